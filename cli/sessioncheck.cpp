// quilmo-cli's check: what the history says first (the last update taken or
// not, an interrupted one offered again), then the update server through the
// checker, answered as the window answers it.

#include "clisession.h"

#include "applicationdirectory.h"
#include "clioutput.h"
#include "commandrun.h"
#include "exitcode.h"
#include "terminalquestion.h"
#include "unitlink.h"
#include "unitmessages.h"
#include "updatechecker.h"
#include "updatedecision.h"
#include "historykeeper.h"
#include "updaterversion.h"
#include "updateprotocol.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QUrl>


void CliSession::connectChecker()
{
    checker = new UpdateChecker(nullptr);
    // Queued both ways, as the window's boxes are: nothing is answered
    // inside the checker's own emission.
    connect(checker, &UpdateChecker::findNewVersion, this, &CliSession::onFindNewVersion, Qt::QueuedConnection);
    connect(checker, &UpdateChecker::findMainNewVersion, this, &CliSession::onFindMainNewVersion,
            Qt::QueuedConnection);
    connect(checker, &UpdateChecker::openUpdaterBuild, this, &CliSession::onUpdaterBuild, Qt::QueuedConnection);
    connect(checker, &UpdateChecker::youHaveLastVersion, this, &CliSession::onYouHaveLastVersion,
            Qt::QueuedConnection);
    connect(checker, &UpdateChecker::youHaveProblem, this, &CliSession::onYouHaveProblem, Qt::QueuedConnection);
    connect(checker, &UpdateChecker::downloadReceived, this, &CliSession::onDownloadReceived);
    // Every request reports its progress; only the image's is shown.
    connect(checker, &UpdateChecker::firmwareDownloadStarted, this, [this] { imageDownloading = true; });
    connect(checker, &UpdateChecker::imageAlreadyStored, this, [this](const QString &version) {
        run->output().notice(QCoreApplication::translate("quilmo-cli", "The image of %1 is already here; no download needed.")
                                 .arg(UpdateDecision::versionText(version.toInt(nullptr, 10))));
    });
    // A cut or a busy server: the progress line says what comes next.
    connect(checker, &UpdateChecker::downloadRetrying, this, [this](int retry, int retries, int seconds) {
        endProgress();
        run->output().progress(
            QCoreApplication::translate("quilmo-cli", "The download failed; trying again in %1 s (%2 of %3)...")
                .arg(seconds)
                .arg(retry)
                .arg(retries)
            + QLatin1Char('\n'));
    });
    connect(checker, &UpdateChecker::downloadResumed, this, [this](int percent) {
        endProgress();
        run->output().progress(
            QCoreApplication::translate("quilmo-cli", "The download goes on from %1 %.").arg(percent) + QLatin1Char('\n'));
    });
    connect(checker, &UpdateChecker::changeUpdateFileName, this, [this](const QString &name) { imageFile = name; });
    connect(checker, &UpdateChecker::newUpdateFileDownloaded, this,
            [this](bool ready) {
                if (ready)
                    onImageReady();
            },
            Qt::QueuedConnection);
    connect(run, &CommandRun::offerAnswered, this, &CliSession::onResumeAnswered);
}

void CliSession::applyHistory()
{
    const bool update = run->request().command == CommandLine::Command::Update;
    const UpdateDecision::Decision decision = history->decide(unit);
    // A unit without a serial number is taken for the unit of the newest
    // record of its type. With --repeat that record may be of the unit this
    // run has just updated and let go: the next unit is another one.
    if (unit.serialNumber.isEmpty() && decision.action != UpdateDecision::Action::Nothing) {
        for (const HistoryRecord &record : history->history().records()) {
            if (record.id != decision.recordId)
                continue;
            if (record.began >= runStarted) {
                checkOnline();
                return;
            }
        }
    }

    // check changes nothing: it says what it found and records no check.
    switch (decision.action) {
    case UpdateDecision::Action::Nothing:
        break;
    case UpdateDecision::Action::Taken:
        run->output().notice(CliOutput::failureLine(windowText("Info"), decision.text));
        if (update)
            history->markChecked(decision, unit);
        break;
    case UpdateDecision::Action::NotTaken:
        run->output().warning(CliOutput::failureLine(windowText("Warning"), decision.text));
        if (update)
            history->markChecked(decision, unit);
        break;
    case UpdateDecision::Action::Resume:
        if (!update) {
            run->output().notice(QCoreApplication::translate("quilmo-cli", "%1 (quilmo-cli update offers it)").arg(decision.text));
            break;
        }
        resumeDecision = decision;
        resumeTarget = history->targetVersion(decision.recordId);
        if (run->request().yes)
            run->output().notice(QCoreApplication::translate("quilmo-cli", "%1 Yes (--yes)").arg(decision.text));
        run->offer(TerminalQuestion::withAnswers(decision.text));
        return;
    }
    checkOnline();
}

void CliSession::onResumeAnswered(bool yes)
{
    if (run->isFinished() || resumeDecision.action != UpdateDecision::Action::Resume)
        return;
    history->markChecked(resumeDecision, unit);
    resumeDecision = UpdateDecision::Decision();
    if (!yes) {
        checkOnline();
        return;
    }
    // The stored image, with no network: the question was the question.
    questionAsked = true;
    flashFile(history->storedImagePath(), resumeTarget);
}

void CliSession::checkOnline()
{
    checker->setUnitType(unit.type);
    if (unit.version >= 0) {
        checker->setCurVersion(QString::number(unit.version));
    }
    checker->checkUpdate();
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
    // The target is set once a transfer has been decided (flashFile), not
    // for a question that may be answered no, or a stop before it.
    latestTarget = latest;
    questionAsked = true;
    afterYes = [this] { QMetaObject::invokeMethod(checker, &UpdateChecker::onNeedDownloadNewFirmware, Qt::QueuedConnection); };
    run->confirm(TerminalQuestion::updateQuestion(
        unitName(), report.versionBefore.isEmpty() ? QCoreApplication::translate("quilmo-cli", "unknown") : report.versionBefore,
        report.versionLatest));
}

void CliSession::onFindMainNewVersion(const QString &version, const QString &changeLog)
{
    if (run->isFinished())
        return;
    updaterBuildVersion = version.toInt(nullptr, 10);
    run->output().notice(windowText("Your Quilmo updater version: 0.%1\nLatest version: 0.%2")
                             .arg(UpdaterVersion::number)
                             .arg(updaterBuildVersion));
    if (!changeLog.trimmed().isEmpty())
        run->output().notice(QCoreApplication::translate("quilmo-cli", "Change log:") + QLatin1Char('\n') + changeLog.trimmed());
    // Only the address of the build: nothing is opened or downloaded here.
    QMetaObject::invokeMethod(checker, &UpdateChecker::onNeedDownloadNewMainFirmware, Qt::QueuedConnection);
}

void CliSession::onUpdaterBuild(const QUrl &address)
{
    if (run->isFinished())
        return;
    const QString where = address.toString();
    run->report().extra.insert(QStringLiteral("updater"),
                               QJsonObject{{QStringLiteral("version"), QStringLiteral("0.%1").arg(updaterBuildVersion)},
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
                 .arg(updaterBuildVersion)
                 .arg(where),
             FailureReason::NewerUpdater, ExitCode::failure);
}

void CliSession::onYouHaveLastVersion()
{
    if (run->isFinished())
        return;
    if (const std::optional<int> latest = checker->latestFirmwareVersion())
        run->report().versionLatest = UpdateDecision::versionText(*latest);
    run->output().notice(windowText(UnitMessages::lastVersion));
    unitEnded(ExitCode::nothingToDo);
}

void CliSession::onYouHaveProblem(QString msg, const QString &msg2)
{
    const FailureReason::Kind reason = FailureReason::ofCheckerProblem(msg, msg2);
    // Each line as the window's box has it, translated; an empty second
    // line still counts.
    const auto translatedLines = [](const QString &text) {
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString &line : lines)
            line = windowText(line.toUtf8().constData());
        return lines.join(QLatin1Char('\n'));
    };
    msg = translatedLines(msg);
    if (!msg2.isNull())
        msg += QLatin1Char('\n') + translatedLines(msg2);
    endProgress();
    failUnit(windowText("Error"), msg, reason, ExitCode::failure);
}

void CliSession::onDownloadReceived(qint64 bytes, qint64 total)
{
    if (!imageDownloading || transferRunning || run->isFinished())
        return;
    showProgress(QCoreApplication::translate("quilmo-cli", "Downloading"), bytes, total);
}

void CliSession::onImageReady()
{
    if (run->isFinished() || transferRunning)
        return;
    endProgress(true);
    imageDownloading = false;
    if (imageFile.isEmpty())
        imageFile = dataFile(UpdateProtocol::firmwareFileName);
    if (run->request().command == CommandLine::Command::Check) {
        // The local firmware file stands for the whole check, as in the window.
        run->output().notice(QCoreApplication::translate("quilmo-cli", "A local firmware file is ready to flash: %1").arg(imageFile));
        unitEnded(ExitCode::done);
        return;
    }
    if (!questionAsked) {
        askToFlash(imageFile);
        return;
    }
    flashFile(imageFile, latestTarget);
}
