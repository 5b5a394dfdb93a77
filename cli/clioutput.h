#ifndef CLIOUTPUT_H
#define CLIOUTPUT_H

#include <QSet>
#include <QString>

class CommandReport;
class QIODevice;

// Where quilmo-cli's words go. Failures: one line each on stderr, always.
// Notices (what a command found and did): stdout, but neither with --json
// (stdout is then the one JSON object) nor with --quiet. Progress: stderr,
// neither with --json nor with --quiet. Whatever comes after a progress line
// that is still open (rewritten in place, no line feed yet) starts on a line
// of its own, a diagnostic too (CliDiagnostics keeps whether one is open).
// A terminal or pipe that has gone drops what is written to it: nothing here
// ends a command.
class CliOutput
{
public:
    struct Mode {
        bool json = false;
        bool quiet = false;
    };

    CliOutput(Mode mode, QIODevice *out, QIODevice *err);

    // A failure the window shows as a box, on one line: the title, ": ", and
    // the box's text with its lines joined by a blank (blank lines and
    // leading and trailing blanks dropped). No title, or no text: the other
    // alone.
    static QString failureLine(const QString &title, const QString &text);
    // The download's lines, for one unit's run and for a bench's.
    static QString imageAlreadyHereLine(int version);
    static QString downloadRetryLine(int retry, int retries, int seconds);
    static QString downloadResumedLine(int percent);

    // Writes the failure line and returns it (for the JSON object).
    QString failure(const QString &title, const QString &text);
    // A line that must be seen whatever the mode (why nothing was done);
    // the run's report has it too.
    void warning(const QString &line);
    void notice(const QString &line);
    void progress(const QString &text);
    // Ends a progress line still open.
    void endLine();
    // The command's JSON object, with --json.
    void report(const CommandReport &report);

    Mode mode() const { return mode_; }

private:
    void write(QIODevice *device, const QString &text);
    void write(QIODevice *device, const QByteArray &bytes);
    // The one write to a device, dropped once the device has failed.
    void send(QIODevice *device, const QByteArray &bytes);

    Mode mode_;
    QIODevice *out;
    QIODevice *err;
    // The devices whose reader has gone: written to no more.
    QSet<QIODevice *> gone;
};

#endif // CLIOUTPUT_H
