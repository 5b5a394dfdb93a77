// quilmo-cli's check: what the unit's update run says of the history first
// (the last update taken or not, an interrupted one offered again), then of
// the update server, answered as the window answers it.

#include "clisession.h"

#include "applicationdirectory.h"
#include "clioutput.h"
#include "commandrun.h"
#include "exitcode.h"
#include "terminalquestion.h"
#include "unitlink.h"
#include "unitmessages.h"
#include "updatedecision.h"
#include "updaterun.h"
#include "updaterversion.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QUrl>


void CliSession::connectCheck()
{
    UpdateRun *update = current.update.get();
    // The run asks from the event loop; the answers go back the same way.
    connect(update, &UpdateRun::newerFirmware, this, &CliSession::onFindNewVersion);
    connect(update, &UpdateRun::newerUpdater, this, &CliSession::onFindMainNewVersion);
    connect(update, &UpdateRun::updaterBuild, this, &CliSession::onUpdaterBuild);
    connect(update, &UpdateRun::upToDate, this, &CliSession::onYouHaveLastVersion);
    connect(update, &UpdateRun::checkFailed, this, [this](const RunEnd::End &end) {
        endProgress();
        failUnit(windowText("Error"), end.translated(), end.reason, ExitCode::failure);
    });
    connect(update, &UpdateRun::imageDownloadBytes, this, &CliSession::onDownloadReceived);
    connect(update, &UpdateRun::imageAlreadyStored, this, [this](const QString &version) {
        run->output().notice(CliOutput::imageAlreadyHereLine(version.toInt(nullptr, 10)));
    });
    // A cut or a busy server: the progress line says what comes next.
    connect(update, &UpdateRun::imageDownloadRetrying, this, [this](int retry, int retries, int seconds) {
        endProgress();
        run->output().progress(CliOutput::downloadRetryLine(retry, retries, seconds) + QLatin1Char('\n'));
    });
    connect(update, &UpdateRun::imageDownloadResumed, this, [this](int percent) {
        endProgress();
        run->output().progress(CliOutput::downloadResumedLine(percent) + QLatin1Char('\n'));
    });
    // Answered once the store's own emission is over.
    connect(update, &UpdateRun::imageReady, this,
            [this](bool ready) {
                if (ready)
                    onImageReady();
            },
            Qt::QueuedConnection);
}

void CliSession::onVerdict(const UpdateDecision::Decision &decision)
{
    if (run->isFinished())
        return;
    const bool update = run->request().command == CommandLine::Command::Update;
    switch (decision.action) {
    case UpdateDecision::Action::Nothing:
        break;
    case UpdateDecision::Action::Taken:
        run->output().notice(CliOutput::failureLine(windowText("Info"), decision.text));
        break;
    case UpdateDecision::Action::NotTaken:
        run->output().warning(CliOutput::failureLine(windowText("Warning"), decision.text));
        break;
    case UpdateDecision::Action::Resume:
        if (!update) {
            run->output().notice(QCoreApplication::translate("quilmo-cli", "%1 (quilmo-cli update offers it)").arg(decision.text));
            break;
        }
        if (run->request().yes)
            run->output().notice(QCoreApplication::translate("quilmo-cli", "%1 Yes (--yes)").arg(decision.text));
        run->offer(TerminalQuestion::withAnswers(decision.text));
        return;
    }
    checkOnline();
}

void CliSession::onResumeAnswered(bool yes)
{
    if (run->isFinished() || !current.update)
        return;
    UpdateRun &update = *current.update;
    update.answerResume(yes);
    if (!yes) {
        checkOnline();
        return;
    }
    // The stored image, with no network: the question was the question.
    current.questionAsked = true;
    flashReady();
}

void CliSession::checkOnline()
{
    if (current.update)
        current.update->checkOnline();
}

void CliSession::onFindNewVersion(const QString &version, const QString &changeLog)
{
    if (run->isFinished())
        return;
    const int latest = version.toInt(nullptr, 10);
    CommandReport &report = run->report();
    report.versionLatest = UpdateDecision::versionText(latest);
    run->output().notice(
        QCoreApplication::translate("quilmo-cli", "Latest version: %1 (newer than the unit's)").arg(report.versionLatest));
    if (!changeLog.trimmed().isEmpty())
        run->output().notice(QCoreApplication::translate("quilmo-cli", "Change log:") + QLatin1Char('\n') + changeLog.trimmed());
    if (run->request().command == CommandLine::Command::Check) {
        unitEnded(ExitCode::done);
        return;
    }
    // The target is set once a transfer has been decided (flashImage), not
    // for a question that may be answered no, or a stop before it.
    current.questionAsked = true;
    current.afterYes = [this] {
        if (current.update)
            current.update->acceptNewerFirmware();
    };
    run->confirm(TerminalQuestion::updateQuestion(
        unitName(), report.versionBefore.isEmpty() ? QCoreApplication::translate("quilmo-cli", "unknown") : report.versionBefore,
        report.versionLatest));
}

void CliSession::onFindMainNewVersion(const QString &version, const QString &changeLog)
{
    if (run->isFinished())
        return;
    current.updaterBuildVersion = version.toInt(nullptr, 10);
    run->output().notice(windowText("Your Quilmo updater version: 0.%1\nLatest version: 0.%2")
                             .arg(UpdaterVersion::number)
                             .arg(current.updaterBuildVersion));
    if (!changeLog.trimmed().isEmpty())
        run->output().notice(QCoreApplication::translate("quilmo-cli", "Change log:") + QLatin1Char('\n') + changeLog.trimmed());
    // Only the address of the build: nothing is opened or downloaded here.
    current.update->acceptNewerUpdater();
}

void CliSession::onUpdaterBuild(const QUrl &address)
{
    if (run->isFinished())
        return;
    const QString where = address.toString();
    run->report().extra.insert(QStringLiteral("updater"),
                               QJsonObject{{QStringLiteral("version"), QStringLiteral("0.%1").arg(current.updaterBuildVersion)},
                                           {QStringLiteral("address"), where}});
    if (run->request().command == CommandLine::Command::Check) {
        run->output().notice(QCoreApplication::translate("quilmo-cli", "A newer Quilmo updater build: %1").arg(where));
        unitEnded(ExitCode::done);
        return;
    }
    // A newer updater comes first; the unit's firmware waits for it.
    failUnit(windowText("Info"),
             QCoreApplication::translate(
                 "quilmo-cli", "A newer Quilmo updater (0.%1) comes first: install it from %2, then update the unit.")
                 .arg(current.updaterBuildVersion)
                 .arg(where),
             RunEnd::Reason::NewerUpdater, ExitCode::failure);
}

void CliSession::onYouHaveLastVersion()
{
    if (run->isFinished())
        return;
    if (const std::optional<int> latest = current.update ? current.update->latestFirmwareVersion() : std::nullopt)
        run->report().versionLatest = UpdateDecision::versionText(*latest);
    run->output().notice(windowText(UnitMessages::lastVersion));
    unitEnded(ExitCode::nothingToDo);
}

void CliSession::onDownloadReceived(qint64 bytes, qint64 total)
{
    if (run->isFinished() || (current.update && current.update->isRunning()))
        return;
    showProgress(QCoreApplication::translate("quilmo-cli", "Downloading"), bytes, total);
}

void CliSession::onImageReady()
{
    if (run->isFinished() || !current.update || current.update->isRunning())
        return;
    endProgress(true);
    const UpdateRun::ReadyImage &image = current.update->readyImage();
    if (run->request().command == CommandLine::Command::Check) {
        // The local firmware file stands for the whole check, as in the window.
        run->output().notice(QCoreApplication::translate("quilmo-cli", "A local firmware file is ready to flash: %1").arg(image.path));
        unitEnded(ExitCode::done);
        return;
    }
    // Opened once, at the yes: the bytes sent are the ones with the store's
    // digest.
    if (!current.questionAsked) {
        current.questionAsked = true;
        current.afterYes = [this] { flashReady(); };
        run->confirm(TerminalQuestion::flashQuestion(
            unitName(),
            current.unit.version >= 0 ? UpdateDecision::versionText(current.unit.version)
                                      : QCoreApplication::translate("quilmo-cli", "unknown"),
            image.path));
        return;
    }
    flashReady();
}
