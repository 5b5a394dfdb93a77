// quilmo-cli's bundle and site-check: the core's bundle maker and site
// check, their lines and their end; and the servers and the bundle that
// check and update read.

#include "clisession.h"

#include "bundlemaker.h"
#include "clioutput.h"
#include "commandrun.h"
#include "exitcode.h"
#include "sitecheck.h"
#include "updatebundle.h"
#include "updateservers.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

void CliSession::applySources()
{
    const CommandLine::Request &request = run->request();
    UpdateServers::setCommandLineServers(request.servers);
    // QDir takes an empty path as the current directory, so without --from an empty string is
    // passed on instead of that folder.
    UpdateBundle::setFolder(request.from.isEmpty() ? QString() : QDir(request.from).absolutePath());
}

void CliSession::makeBundle()
{
    const CommandLine::Request &request = run->request();
    const QString folder = QDir(request.file).absolutePath();
    auto *maker = new BundleMaker(folder, request.models, this);
    // Both handlers use this one array and may run after this function has returned, so each holds
    // a share of it.
    auto files = std::make_shared<QJsonArray>();
    connect(maker, &BundleMaker::fileWritten, this, [this, files](const QString &path, qint64 size) {
        run->output().notice(QCoreApplication::translate("quilmo-cli", "%1 (%2 bytes)").arg(path).arg(size));
        files->append(QJsonObject{{QStringLiteral("path"), path}, {QStringLiteral("size"), size}});
    });
    connect(maker, &BundleMaker::finished, this, [this, folder, files](const QString &error) {
        // Done before the error is looked at, so that a failed run's JSON object also lists the
        // files written until then; finish() hands the report over, so nothing put in later would
        // appear.
        run->report().extra.insert(QStringLiteral("bundle"),
                                   QJsonObject{{QStringLiteral("folder"), folder}, {QStringLiteral("files"), *files}});
        if (!error.isEmpty()) {
            run->report().failure = run->output().failure(
                windowText("Error"), QCoreApplication::translate("quilmo-cli", "The bundle was not made: %1").arg(error));
            run->finish(ExitCode::failure);
            return;
        }
        // The one arg() fills both places of %1.
        run->output().notice(
            QCoreApplication::translate("quilmo-cli", "The bundle is in %1; 'quilmo-cli update --from %1' reads it.")
                .arg(folder));
        run->finish(ExitCode::done);
    });
    maker->start();
}

// Turns the site check's lines into notices, warnings and the JSON object's site entry;
// request().file, the bundle's folder in makeBundle(), is the site here.
void CliSession::checkSite()
{
    auto *check = new SiteCheck(run->request().file, this);
    auto lines = std::make_shared<QJsonArray>();
    connect(check, &SiteCheck::reportLine, this, [this, lines](const QString &text, bool fault) {
        // A fault is a reason why the site is not sound: seen whatever the mode.
        if (fault)
            run->output().warning(text);
        else
            run->output().notice(text);
        // Faults and notices go into one list, in the order they came, each with its flag.
        lines->append(QJsonObject{{QStringLiteral("text"), text}, {QStringLiteral("fault"), fault}});
    });
    connect(check, &SiteCheck::finished, this, [this, lines](bool sound) {
        run->report().extra.insert(QStringLiteral("site"),
                                   QJsonObject{{QStringLiteral("sound"), sound}, {QStringLiteral("lines"), *lines}});
        // An unsound site ends with 1 and no failure text of its own: the lines marked as faults
        // give the reasons.
        run->finish(sound ? ExitCode::done : ExitCode::failure);
    });
    check->start();
}
