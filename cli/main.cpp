// quilmo-cli: the updater from a terminal, for scripts, shops and the
// firmware team. A QCoreApplication: no display, no widgets.

#include "applicationdirectory.h"
#include "benchsession.h"
#include "clidiagnostics.h"
#include "clioutput.h"
#include "clisession.h"
#include "commandline.h"
#include "commandreport.h"
#include "commandrun.h"
#include "exitcode.h"
#include "folderlock.h"
#include "indexkeys.h"
#include "runreport.h"
#include "standarddescriptors.h"
#include "translations.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QNetworkProxyFactory>

#include <csignal>
#include <unistd.h>

int main(int argc, char *argv[])
{
    // Before anything opens a descriptor: a closed stdout must not become
    // the report's file, nor a closed stderr the stop signals' pipe.
    StandardDescriptors::ensureOpen();
    // A terminal or pipe that has gone fails a write (EPIPE) instead of
    // ending the run: a transfer goes on to its end, and is recorded.
    ::signal(SIGPIPE, SIG_IGN);
    // Diagnostics reach stderr through this after the report has them.
    CliDiagnostics::install();
    // A report of its own, beside the window's ("quilmo-cli-<start>.txt"),
    // made only for a command that talks to a unit or to the update server:
    // --help, --version, history and bad usage leave none, and so remove
    // none of the reports kept.
    RunReport report(QStringLiteral("quilmo-cli"), RunReport::defaultFolder(), QDateTime::currentDateTime(),
                     RunReport::File::OnKeep);
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    QCoreApplication app(argc, argv);
    // The questions, notices, help, usage errors and the core's failure
    // texts in the user's language, as in the window; options stay as typed.
    const Translations translations;
    // The installed updater's data folder, shared with the window: the same
    // image, backup and history, wherever the command line runs from.
    QCoreApplication::setApplicationName(QStringLiteral("quilmo-updater"));
    ApplicationDirectory::useUserDataFolder();

    // By descriptor: each line goes out as it is written, also into a pipe
    // (stdio would hold stdout's lines until the end).
    QFile out, err;
    out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);

    const CommandLine::Result parsed = CommandLine::parse(app.arguments().mid(1));
    const CommandLine::Request &request = parsed.request;
    if (!parsed.ok()) {
        const QString line = QStringLiteral("quilmo-cli: %1").arg(parsed.error);
        err.write((line + QLatin1Char('\n')).toUtf8());
        if (request.json) {
            CommandReport usage;
            usage.command = CommandLine::commandName(request.command);
            usage.failure = line;
            usage.reason = RunEnd::Reason::Usage;
            usage.exitCode = ExitCode::failure;
            out.write(usage.toJsonLine());
        }
        return ExitCode::failure;
    }
    if (request.help) {
        out.write(CommandLine::helpText(request.command).toUtf8());
        return ExitCode::done;
    }
    if (request.version) {
        out.write(CommandLine::versionText().toUtf8());
        return ExitCode::done;
    }

    if (CommandRun::writesReport(request) && report.keep())
        RunReport::note("command", CommandLine::versionText().trimmed() + QStringLiteral(": ")
                                       + app.arguments().mid(1).join(QLatin1Char(' ')));

    // One updater at a time in the data folder, for what writes there.
    using Command = CommandLine::Command;
    FolderLock folderLock(ApplicationDirectory::path());
    if ((request.command == Command::Update || request.command == Command::Flash
         || (request.command == Command::Check && IndexKeys::signatureRequired()))
        && !folderLock.acquire()) {
        CommandReport refused;
        refused.command = CommandLine::commandName(request.command);
        refused.failure = QStringLiteral("quilmo-cli: %1").arg(folderLock.refusalText());
        refused.reason = RunEnd::Reason::Busy;
        refused.exitCode = ExitCode::failure;
        RunReport::note("failure", QString::fromLatin1(RunEnd::code(RunEnd::Reason::Busy)) + QStringLiteral(": ") + refused.failure);
        // The window's last line of an error box, as every failure line has it.
        if (!RunReport::activePath().isEmpty())
            refused.failure += QLatin1Char(' ') + QCoreApplication::translate("MainWindow", "A report of this run is in %1.")
                                                      .arg(RunReport::activePath());
        err.write((refused.failure + QLatin1Char('\n')).toUtf8());
        if (request.json)
            out.write(refused.toJsonLine());
        return ExitCode::failure;
    }

    CliDiagnostics::setQuiet(request.quiet);
    CliOutput output({request.json, request.quiet}, &out, &err);
    CommandRun run(request, &output, {STDIN_FILENO, ::isatty(STDIN_FILENO) == 1, &err});
    QObject::connect(&run, &CommandRun::finished, &app, &QCoreApplication::exit, Qt::QueuedConnection);
    int result;
    if (request.all) {
        // Every unit at once, each on a unit thread of its own.
        BenchSession bench(&run);
        QMetaObject::invokeMethod(&bench, &BenchSession::start, Qt::QueuedConnection);
        result = app.exec();
    } else {
        CliSession session(&run);
        QMetaObject::invokeMethod(&session, &CliSession::start, Qt::QueuedConnection);
        result = app.exec();
        // The session goes here: the unit thread is shut down in order
        // before the run and the output it reports through.
    }
    return result;
}
