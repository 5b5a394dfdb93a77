// quilmo-cli: the updater from a terminal, for scripts, shops and the
// firmware team. A QCoreApplication: no display, no widgets.

#include "clioutput.h"
#include "commandline.h"
#include "commandrun.h"
#include "exitcode.h"
#include "runreport.h"
#include "translations.h"

#include <QCoreApplication>
#include <QFile>

#include <unistd.h>

int main(int argc, char *argv[])
{
    // A report of its own, beside the window's ("quilmo-cli-<start>.txt").
    const RunReport report(QStringLiteral("quilmo-cli"));
    QCoreApplication app(argc, argv);
    // The questions, notices and the core's failure texts in the user's
    // language, as in the window; options and help stay as typed.
    const Translations translations;
    QFile out, err;
    out.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered);
    err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered);

    const CommandLine::Result parsed = CommandLine::parse(app.arguments().mid(1));
    const CommandLine::Request &request = parsed.request;
    if (!parsed.ok()) {
        err.write(QStringLiteral("quilmo-cli: %1\n").arg(parsed.error).toUtf8());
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

    CliOutput output({request.json, request.quiet}, &out, &err);
    CommandRun run(request, &output, {STDIN_FILENO, ::isatty(STDIN_FILENO) == 1, &err});
    QObject::connect(&run, &CommandRun::finished, &app, &QCoreApplication::exit, Qt::QueuedConnection);
    // The commands reach the unit and the update server through the core's
    // unit link and checker; this build does not carry them yet.
    QMetaObject::invokeMethod(
        &run,
        [&run]() {
            run.fail(QStringLiteral("Error"),
                     QStringLiteral("quilmo-cli %1 is not available in this build.").arg(run.report().command),
                     ExitCode::failure);
        },
        Qt::QueuedConnection);
    return app.exec();
}
