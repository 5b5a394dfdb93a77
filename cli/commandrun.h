#ifndef COMMANDRUN_H
#define COMMANDRUN_H

#include "commandline.h"
#include "commandreport.h"
#include "runend.h"

#include <QObject>

class CliOutput;
class QIODevice;
class StopSignalGuard;
class TerminalQuestion;

// What every command of quilmo-cli shares, around the work the core does:
// its question, Ctrl-C, and its end with one exit code and, with --json,
// one JSON object.
//
// - confirm(): --yes answers at once; on a terminal the question is asked;
//   without one nothing is flashed: a line says so. A No (or no terminal)
//   ends the run with exit code 2, after a line that says so; a yes emits
//   confirmed.
// - SIGINT or SIGTERM before transferRequested(): the run ends at once with
//   exit code 130 (the command's objects are torn down, nothing was sent).
//   From transferRequested() until transferEnded(): the line "A firmware
//   update is in progress; it will finish first." and the transfer goes on;
//   transferEnded() then says that the run is to end with the transfer.
// - A failure is one line on stderr as the window's box has it, ending, as
//   the box does, with where the run's report is; the report has it too
//   (with its reason code), and so has the JSON object.
// - finish() ends the run once; later calls are ignored. A progress line
//   still open is ended first, so that what follows (the shell's prompt)
//   starts on a line of its own.
class CommandRun : public QObject
{
    Q_OBJECT

public:
    struct Input {
        int fd = 0;                  // where an answer is read from
        bool isTerminal = false;     // whether a question may be asked there
        QIODevice *prompt = nullptr; // where the question is written (stderr)
    };

    CommandRun(const CommandLine::Request &request, CliOutput *output, Input input, QObject *parent = nullptr);
    ~CommandRun() override;

    const CommandLine::Request &request() const { return request_; }
    CliOutput &output() { return *output_; }
    CommandReport &report() { return report_; }

    void confirm(const QString &text);
    // A question whose No goes on rather than ending the run: --yes answers
    // it yes, on a terminal it is asked, without one it is answered no.
    // offerAnswered follows.
    void offer(const QString &text);

    void transferRequested();
    // The transfer has ended (finished, or an error ended it). True when
    // the user asked to stop meanwhile: the run is to end now, with no
    // further unit.
    bool transferEnded();

    // Whether a run of the command writes a report: one that talks to a
    // unit or to the update server does; help, --version and history do
    // not.
    static bool writesReport(const CommandLine::Request &request);

    // A failure as the window's box would show it: the line on stderr, in
    // the run's report and in the JSON object, with its reason. The run
    // goes on (with --repeat, to the next unit); fail() ends it.
    void recordFailure(const QString &title, const QString &text, RunEnd::Reason reason);
    // A failure and the end of the run.
    void fail(const QString &title, const QString &text, RunEnd::Reason reason, int exitCode);
    void finish(int exitCode);
    bool isFinished() const { return finished_; }

signals:
    void confirmed();
    void offerAnswered(bool yes);
    // SIGINT or SIGTERM came while a transfer runs: the run is to end with
    // the transfers under way, starting no other.
    void stopDeferred();
    void finished(int exitCode);

private:
    void ask(const QString &text);

    CommandLine::Request request_;
    CliOutput *output_;
    Input input_;
    CommandReport report_;
    StopSignalGuard *guard;
    TerminalQuestion *question = nullptr;
    // The question open is an offer(), whose No does not end the run.
    bool offering = false;
    bool finished_ = false;
};

#endif // COMMANDRUN_H
