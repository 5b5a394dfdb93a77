// quilmo-cli update --all: one check and one download per unit type for the
// whole bench. The update server is asked by the run of a type's oldest
// unit waiting;
// the image it gives is opened once and held for the run, and every unit of
// the type sends it from a reader of its own over that one open file (the
// store may put another type's image in its place meanwhile).

#include "benchsession.h"

#include "applicationdirectory.h"
#include "benchunit.h"
#include "boundimage.h"
#include "clioutput.h"
#include "commandrun.h"
#include "exitcode.h"
#include "historykeeper.h"
#include "terminalquestion.h"
#include "unitmessages.h"
#include "updaterun.h"
#include "updatedecision.h"
#include "updateprotocol.h"

#include <QCoreApplication>
#include <QUrl>

#include <unistd.h>

namespace {
QString windowText(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

QString typeName(int type)
{
    FoundUnit named;
    named.type = UnitType(type);
    return HistoryKeeper::unitName(named);
}
} // namespace

void BenchSession::connectQuestions()
{
    connect(run, &CommandRun::confirmed, this, [this] {
        if (auto next = std::move(afterYes))
            next();
    });
}

void BenchSession::listenToCheck(UpdateRun *update)
{
    const auto listen = [this](QMetaObject::Connection connection) { checkConnections.append(connection); };
    listen(connect(update, &UpdateRun::newerFirmware, this,
                   [this](const QString &version, const QString &) { onFindNewVersion(version); }));
    listen(connect(update, &UpdateRun::newerUpdater, this,
                   [this](const QString &version, const QString &) { onFindMainNewVersion(version); }));
    listen(connect(update, &UpdateRun::updaterBuild, this, &BenchSession::onUpdaterBuild));
    listen(connect(update, &UpdateRun::upToDate, this, &BenchSession::onYouHaveLastVersion));
    listen(connect(update, &UpdateRun::checkFailed, this, &BenchSession::onCheckFailed));
    listen(connect(update, &UpdateRun::imageDownloadStarted, this, [this] { checkDownloading = true; }));
    listen(connect(update, &UpdateRun::imageDownloadBytes, this, &BenchSession::onDownloadReceived));
    listen(connect(update, &UpdateRun::imageAlreadyStored, this,
                   [this](const QString &version) { line(CliOutput::imageAlreadyHereLine(version.toInt(nullptr, 10))); }));
    listen(connect(update, &UpdateRun::imageDownloadRetrying, this, [this](int retry, int retries, int seconds) {
        clearProgress();
        line(CliOutput::downloadRetryLine(retry, retries, seconds));
    }));
    listen(connect(update, &UpdateRun::imageDownloadResumed, this, [this](int percent) {
        clearProgress();
        line(CliOutput::downloadResumedLine(percent));
    }));
    // Answered once the store's own emission is over.
    listen(connect(update, &UpdateRun::imageReady, this,
                   [this](bool ready) {
                       if (ready)
                           onImageReady();
                   },
                   Qt::QueuedConnection));
}

void BenchSession::supply(BenchUnit *unit)
{
    if (unit->hasEnded())
        return;
    if (stopping) {
        unit->finish(ExitCode::stopped, RunEnd::Reason::Stopped);
        return;
    }
    const int type = int(unit->unit().type);
    TypeImage &known = images[type];
    const int version = unit->unit().version;
    const bool upToDate = known.latest && version >= *known.latest;
    if ((known.state == TypeImage::State::Ready || known.state == TypeImage::State::UpToDate) && upToDate) {
        unit->report().versionLatest = UpdateDecision::versionText(*known.latest);
        line(QStringLiteral("%1: %2").arg(unit->name(), windowText(UnitMessages::lastVersion)));
        unit->finish(ExitCode::nothingToDo, RunEnd::Reason::UpToDate);
        return;
    }
    if (known.state == TypeImage::State::Ready) {
        if (known.latest)
            unit->report().versionLatest = UpdateDecision::versionText(*known.latest);
        if (!transferAnnounced) {
            // From here a stop waits for the transfers under way.
            transferAnnounced = true;
            run->transferRequested();
        }
        unit->send(known.image->another(), known.target, known.sha256);
        return;
    }
    if (known.state != TypeImage::State::Checking) {
        // A type checked up to date, but this unit is older: asked again.
        known.state = TypeImage::State::Checking;
        checkQueue.append(type);
    }
    checkNext();
}

void BenchSession::checkNext()
{
    if (checkingType >= 0 || checkQueue.isEmpty())
        return;
    checkingType = checkQueue.takeFirst();
    checkDownloading = false;
    questionAsked = false;
    // The oldest unit of the type waiting decides whether there is anything
    // newer, through its own run; one with no version report counts as the
    // oldest.
    BenchUnit *oldest = nullptr;
    for (const auto &unit : units) {
        if (!unit->awaitsImage() || int(unit->unit().type) != checkingType)
            continue;
        if (!oldest || unit->unit().version < oldest->unit().version)
            oldest = unit.get();
    }
    if (!oldest) {
        checkingType = -1;
        checkNext();
        return;
    }
    checkingUnit = oldest;
    listenToCheck(oldest->run());
    oldest->run()->checkOnline();
}

void BenchSession::onFindNewVersion(const QString &version)
{
    if (run->isFinished() || checkingType < 0)
        return;
    const int latest = version.toInt(nullptr, 10);
    TypeImage &known = images[checkingType];
    known.latest = latest;
    known.target = latest;
    line(QCoreApplication::translate("quilmo-cli", "Latest version: %1 (newer than the unit's)")
             .arg(UpdateDecision::versionText(latest)));
    questionAsked = true;
    afterYes = [this] {
        if (checkingUnit)
            checkingUnit->run()->acceptNewerFirmware();
    };
    // One question for every unit of the type.
    std::optional<int> oldest;
    for (const auto &unit : units)
        if (unit->awaitsImage() && int(unit->unit().type) == checkingType && unit->unit().version >= 0
            && (!oldest || unit->unit().version < *oldest))
            oldest = unit->unit().version;
    run->confirm(TerminalQuestion::updateQuestion(
        typeName(checkingType),
        oldest ? UpdateDecision::versionText(*oldest) : QCoreApplication::translate("quilmo-cli", "unknown"),
        UpdateDecision::versionText(latest)));
}

void BenchSession::onFindMainNewVersion(const QString &version)
{
    if (run->isFinished() || checkingType < 0)
        return;
    updaterBuildVersion = version.toInt(nullptr, 10);
    // Only the address of the build: nothing is opened or downloaded here.
    checkingUnit->run()->acceptNewerUpdater();
}

void BenchSession::onUpdaterBuild(const QUrl &address)
{
    if (run->isFinished() || checkingType < 0)
        return;
    // A newer updater comes first: no unit of the type is written.
    const QString failure = CliOutput::failureLine(
        windowText("Info"), QCoreApplication::translate(
                                "quilmo-cli", "A newer Quilmo updater (0.%1) comes first: install it from %2, then update the unit.")
                                .arg(updaterBuildVersion)
                                .arg(address.toString()));
    images[checkingType].state = TypeImage::State::Unknown;
    resolveWaiting(ExitCode::failure, RunEnd::Reason::NewerUpdater, failure);
}

void BenchSession::onYouHaveLastVersion()
{
    if (run->isFinished() || checkingType < 0)
        return;
    TypeImage &known = images[checkingType];
    known.state = TypeImage::State::UpToDate;
    known.latest = checkingUnit->run()->latestFirmwareVersion();
    if (!known.latest)
        known.latest = 0;
    resolveWaiting();
}

void BenchSession::onCheckFailed(const RunEnd::End &end)
{
    if (run->isFinished() || checkingType < 0)
        return;
    clearProgress();
    images[checkingType].state = TypeImage::State::Unknown;
    resolveWaiting(ExitCode::failure, end.reason, CliOutput::failureLine(windowText("Error"), end.translated()));
}

void BenchSession::onDownloadReceived(qint64 bytes, qint64 total)
{
    // The download's own line only while no transfer shares the terminal.
    if (!checkDownloading || run->isFinished() || anySending())
        return;
    if (!progress) {
        progress = std::make_unique<ProgressLine>(QCoreApplication::translate("quilmo-cli", "Downloading"),
                                                  ProgressLine::formFor(STDERR_FILENO), 0,
                                                  ProgressLine::columnsOf(STDERR_FILENO));
        progressClock.start();
    }
    const QString text = progress->update(bytes, total, progressClock.elapsed());
    if (!text.isEmpty()) {
        run->output().progress(text);
        progressShown = true;
    }
}

void BenchSession::onImageReady()
{
    if (run->isFinished() || checkingType < 0)
        return;
    if (checkDownloading && progress) {
        // The download's line ends at 100 %, as the single unit's does.
        run->output().progress(progress->finish(true));
        progress.reset();
        progressShown = false;
    }
    checkDownloading = false;
    const QString file = checkingUnit->run()->readyImage().path;
    if (!questionAsked) {
        // A local firmware file, as the window takes it: asked for once.
        questionAsked = true;
        images[checkingType].target.reset();
        const int type = checkingType;
        afterYes = [this, type] {
            if (checkingType == type)
                imageReady();
        };
        run->confirm(TerminalQuestion::flashQuestion(typeName(checkingType),
                                                     QCoreApplication::translate("quilmo-cli", "unknown"), file));
        return;
    }
    imageReady();
}

void BenchSession::imageReady()
{
    TypeImage &known = images[checkingType];
    // Opened once for the whole bench: the bytes each unit sends are the
    // bytes the store checked.
    known.image = checkingUnit->run()->openReadyImage();
    known.sha256 = checkingUnit->run()->readyImage().sha256;
    if (!known.image) {
        known.state = TypeImage::State::Unknown;
        resolveWaiting(ExitCode::failure, RunEnd::Reason::ImageUnreadable,
                       CliOutput::failureLine(windowText("Error"), windowText(UnitMessages::imageMissing)));
        return;
    }
    known.state = TypeImage::State::Ready;
    resolveWaiting();
}

void BenchSession::resolveWaiting(int exitCode, RunEnd::Reason reason, const QString &failure)
{
    const int type = checkingType;
    checkingType = -1;
    for (const QMetaObject::Connection &connection : std::as_const(checkConnections))
        disconnect(connection);
    checkConnections.clear();
    checkingUnit = nullptr;
    for (const auto &unit : units) {
        BenchUnit *waiting = unit.get();
        if (!waiting->awaitsImage() || int(waiting->unit().type) != type)
            continue;
        if (!failure.isEmpty())
            waiting->finish(exitCode, reason, failure);
        else
            supply(waiting);
    }
    checkNext();
}
