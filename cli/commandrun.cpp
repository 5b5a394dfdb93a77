/*
 * Brings a command's answers, stops and failures to one exit code. A command asks through
 * confirm() or offer(), which share one terminal question, and hears the answer as a signal; an
 * answer that needs no asking is queued, so it comes after the call has returned. Failures are
 * gathered in report_ as they come, and finish() hands that to the output and emits finished. From
 * then on finished_ makes later failures, ends and typed answers do nothing.
 */
#include "commandrun.h"

#include "clioutput.h"
#include "exitcode.h"
#include "runreport.h"
#include "stopsignalguard.h"
#include "terminalquestion.h"

#include <QCoreApplication>

CommandRun::CommandRun(const CommandLine::Request &request, CliOutput *output, Input input, QObject *parent)
    : QObject(parent)
    , request_(request)
    , output_(output)
    , input_(input)
    , guard(new StopSignalGuard(this))
{
    report_.command = CommandLine::commandName(request.command);
    connect(guard, &StopSignalGuard::stopRequested, this, [this]() { finish(ExitCode::stopped); });
    connect(guard, &StopSignalGuard::stopDeferred, this,
            [this]() {
                output_->warning(StopSignalGuard::deferredLine());
                emit stopDeferred();
            });
}

CommandRun::~CommandRun() = default;

void CommandRun::offer(const QString &text)
{
    switch (TerminalQuestion::way(request_.yes, input_.isTerminal)) {
    case TerminalQuestion::Way::AnswerYes:
    case TerminalQuestion::Way::NoTerminal: {
        // Serves both cases: true with --yes, and false without a terminal, where the run goes on
        // as after a No.
        const bool yes = request_.yes;
        QMetaObject::invokeMethod(this, [this, yes] { emit offerAnswered(yes); }, Qt::QueuedConnection);
        return;
    }
    case TerminalQuestion::Way::Ask:
        break;
    }
    offering = true;
    ask(text);
}

void CommandRun::confirm(const QString &text)
{
    // An earlier offer() leaves this true, and a No would then emit offerAnswered instead of
    // ending the run.
    offering = false;
    switch (TerminalQuestion::way(request_.yes, input_.isTerminal)) {
    case TerminalQuestion::Way::AnswerYes:
        // From the event loop, as an asked question's answer comes.
        QMetaObject::invokeMethod(this, &CommandRun::confirmed, Qt::QueuedConnection);
        return;
    case TerminalQuestion::Way::NoTerminal:
        output_->warning(TerminalQuestion::noTerminalLine());
        finish(ExitCode::nothingToDo);
        return;
    case TerminalQuestion::Way::Ask:
        break;
    }
    ask(text);
}

void CommandRun::ask(const QString &text)
{
    // Made at the first question and kept: connecting the kept object again for a second one would
    // deliver each answer twice.
    if (!question) {
        question = new TerminalQuestion(input_.fd, input_.prompt, this);
        connect(question, &TerminalQuestion::answered, this, [this](bool yes) {
            if (finished_)
                return;
            if (offering)
                emit offerAnswered(yes);
            else if (yes)
                emit confirmed();
            else {
                output_->warning(TerminalQuestion::answeredNoLine());
                finish(ExitCode::nothingToDo);
            }
        });
    }
    question->ask(text);
}

void CommandRun::transferRequested()
{
    guard->setFlashing(true);
}

bool CommandRun::transferEnded()
{
    guard->setFlashing(false);
    return guard->stopAskedWhileFlashing();
}

bool CommandRun::writesReport(const CommandLine::Request &request)
{
    // Looked at before the command: update --help writes no report, though Update is listed below.
    if (request.help || request.version)
        return false;
    switch (request.command) {
    case CommandLine::Command::List:
    case CommandLine::Command::Check:
    case CommandLine::Command::Update:
    case CommandLine::Command::Flash:
    case CommandLine::Command::Log:
        return true;
    default:
        return false;
    }
}

void CommandRun::recordFailure(const QString &title, const QString &text, RunEnd::Reason reason)
{
    if (finished_)
        return;
    // Noted before the path is added, so the report does not name itself.
    RunReport::note("failure", QString::fromLatin1(RunEnd::code(reason)) + QStringLiteral(": ") + CliOutput::failureLine(title, text));
    // The window's last line of an error box, in its words.
    QString shown = text;
    const QString where = RunReport::activePath();
    if (!where.isEmpty())
        shown += QLatin1Char('\n') + QCoreApplication::translate("MainWindow", "A report of this run is in %1.").arg(where);
    // A later failure, such as the next unit's with --repeat, replaces this one in the JSON
    // object.
    report_.failure = output_->failure(title, shown);
    report_.reason = reason;
}

void CommandRun::fail(const QString &title, const QString &text, RunEnd::Reason reason, int exitCode)
{
    if (finished_)
        return;
    // Must come before finish(), after which recordFailure() does nothing and the report has been
    // handed to the output.
    recordFailure(title, text, reason);
    finish(exitCode);
}

void CommandRun::finish(int exitCode)
{
    if (finished_)
        return;
    // Set before anything is written or emitted, so that a slot calling finish() again returns at
    // once.
    finished_ = true;
    output_->endLine();
    report_.exitCode = exitCode;
    output_->report(report_);
    emit finished(exitCode);
}
