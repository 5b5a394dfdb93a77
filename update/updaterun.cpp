#include "updaterun.h"

#include "diskworker.h"
#include "historykeeper.h"
#include "sleepinhibitor.h"
#include "unitlink.h"
#include "unitmessages.h"
#include "updatechecker.h"

#include <QMetaType>
#include <QMutexLocker>
#include <QUrl>

namespace {

// The record of a transfer the link did not start while the log download
// held the unit (no box is shown for it).
const char *const unitBusyReason = "The unit was busy with its log download.";
const char *const historyUnwritable =
    QT_TRANSLATE_NOOP("MainWindow", "The update history %1 cannot be written: %2. Nothing was sent.");

RunEnd::End endOf(RunEnd::Reason reason, const char *source, const QStringList &arguments = {})
{
    RunEnd::End end;
    end.reason = reason;
    end.source = QString::fromLatin1(source);
    end.arguments = arguments;
    return end;
}

// What the unit link's texts of a failed transfer say, as a reason.
RunEnd::Reason reasonOfFailure(const QString &text)
{
    if (text == QLatin1String(UnitMessages::imageMissing))
        return RunEnd::Reason::ImageUnreadable;
    if (text == QLatin1String(UnitMessages::imageChanged))
        return RunEnd::Reason::ImageChanged;
    return RunEnd::Reason::UnitError;
}

} // namespace

UpdateRun::UpdateRun(UnitLink *link, const QString &directory, QObject *parent)
    : QObject(parent)
    , link(link)
    , disk(new DiskWorker(this))
    , keeper(std::make_unique<HistoryKeeper>(directory))
    , inhibitor(new SleepInhibitor(this))
    , directory(directory)
{
    qRegisterMetaType<RunEnd::End>();
    qRegisterMetaType<UpdateDecision::Decision>();
    // Until a check says otherwise, the image is the one stored.
    ready.path = storedImagePath();

    // Reports of a transfer that is not this run's (halted, or before
    // send()) are dropped here.
    connect(link, &UnitLink::requestWritten, this, &UpdateRun::onRequestWritten);
    connect(link, &UnitLink::sendingStarted, this, [this] {
        if (transferring())
            emit sendingStarted();
    });
    connect(link, &UnitLink::sendingProgress, this, [this](int percent) {
        if (transferring())
            emit sendingProgress(percent);
    });
    connect(link, &UnitLink::sendingBytes, this, [this](qint64 sent, qint64 total) {
        if (transferring())
            emit sendingBytes(sent, total);
    });
    connect(link, &UnitLink::installing, this, &UpdateRun::onInstalling);
    connect(link, &UnitLink::installProgress, this, [this](int value) {
        if (transferring())
            emit installProgress(value);
    });
    connect(link, &UnitLink::updateFinished, this, [this] {
        if (transferring())
            finish(endOf(RunEnd::Reason::Installed, UnitMessages::installed));
    });
    connect(link, &UnitLink::transferFailed, this, &UpdateRun::onTransferFailed);
    connect(link, &UnitLink::linkLost, this, &UpdateRun::onLinkLost);
    connect(link, &UnitLink::transferRefused, this, [this](UnitLink::Refusal why) { onRefused(int(why)); });
}

UpdateRun::~UpdateRun()
{
    // The lines given to the disk thread are written before the keeper goes.
    delete disk;
    disk = nullptr;
    inhibitor->release();
}

void UpdateRun::setUnit(const FoundUnit &unit)
{
    found = unit;
    unitSet = true;
}

QString UpdateRun::storedImagePath() const
{
    return keeper->storedImagePath();
}

QString UpdateRun::historyPath() const
{
    return keeper->filePath();
}

void UpdateRun::consultHistory(bool recordChecks)
{
    recordingChecks = recordChecks;
    HistoryKeeper *history = keeper.get();
    const FoundUnit unit = found;
    const QDateTime since = othersSince;
    struct Verdict {
        UpdateDecision::Decision decision;
        std::optional<int> target;
        QByteArray sha256;
    };
    disk->run<Verdict>(
        [history, unit, since, recordChecks] {
            Verdict result;
            result.decision = history->decide(unit, since);
            const UpdateDecision::Action action = result.decision.action;
            if (recordChecks && (action == UpdateDecision::Action::Taken || action == UpdateDecision::Action::NotTaken))
                history->markChecked(result.decision, unit);
            if (action == UpdateDecision::Action::Resume) {
                result.target = history->targetVersion(result.decision.recordId);
                result.sha256 = history->imageSha256(result.decision.recordId);
            }
            return result;
        },
        this,
        [this](const Verdict &result) {
            lastDecision = result.decision;
            resumeTargetVersion = result.target;
            resumeDigest = result.sha256;
            emit verdict(result.decision);
        });
}

void UpdateRun::answerResume(bool yes)
{
    if (lastDecision.action != UpdateDecision::Action::Resume)
        return;
    if (recordingChecks) {
        HistoryKeeper *history = keeper.get();
        const UpdateDecision::Decision decision = lastDecision;
        const FoundUnit unit = found;
        disk->post([history, decision, unit] { history->markChecked(decision, unit); });
    }
    lastDecision = UpdateDecision::Decision();
    if (!yes) {
        resumeTargetVersion.reset();
        resumeDigest.clear();
        return;
    }
    // The stored image, whose digest the record has: no network needed.
    ready = ReadyImage();
    ready.path = storedImagePath();
    ready.target = resumeTargetVersion;
    ready.sha256 = resumeDigest;
}

UpdateChecker *UpdateRun::checker()
{
    if (updateChecker)
        return updateChecker;
    updateChecker = new UpdateChecker(this);
    UpdateChecker *const c = updateChecker;
    // The questions and ends reach the face from the event loop: nothing is
    // answered inside the checker's own emission.
    connect(c, &UpdateChecker::findNewVersion, this, [this](const QString &version, const QString &changeLog) {
        bool isNumber = false;
        const int offered = version.toInt(&isNumber, 10);
        offeredVersion = isNumber ? std::optional<int>(offered) : std::nullopt;
        emit newerFirmware(version, changeLog);
    }, Qt::QueuedConnection);
    connect(c, &UpdateChecker::findMainNewVersion, this, &UpdateRun::newerUpdater, Qt::QueuedConnection);
    connect(c, &UpdateChecker::youHaveLastVersion, this, &UpdateRun::upToDate, Qt::QueuedConnection);
    connect(c, &UpdateChecker::youHaveProblem, this,
            [this](const QString &text, const QString &detail) { emit checkFailed(RunEnd::checkProblem(text, detail)); },
            Qt::QueuedConnection);
    // The build's address first, then the notice that closes the run.
    connect(c, &UpdateChecker::openUpdaterBuild, this, &UpdateRun::updaterBuild, Qt::QueuedConnection);
    // Progress as it comes.
    connect(c, &UpdateChecker::firmwareDownloadStarted, this, [this] {
        imageRequested = true;
        emit imageDownloadStarted();
    });
    connect(c, &UpdateChecker::downloadProgress, this, &UpdateRun::downloadProgress);
    connect(c, &UpdateChecker::downloadReceived, this, [this](qint64 bytes, qint64 total) {
        if (imageRequested)
            emit imageDownloadBytes(bytes, total);
    });
    connect(c, &UpdateChecker::downloadRetrying, this, &UpdateRun::imageDownloadRetrying);
    connect(c, &UpdateChecker::downloadResumed, this, &UpdateRun::imageDownloadResumed);
    connect(c, &UpdateChecker::imageAlreadyStored, this, &UpdateRun::imageAlreadyStored);
    connect(c, &UpdateChecker::changeUpdateFileName, this, [this](const QString &name) { localImage = name; });
    connect(c, &UpdateChecker::newUpdateFileDownloaded, this, &UpdateRun::onCheckerImage);
    return updateChecker;
}

void UpdateRun::checkOnline()
{
    UpdateChecker *c = checker();
    offeredVersion.reset();
    imageRequested = false;
    localImage.clear();
    c->setUnitType(found.type);
    // A unit with no version report is checked as the oldest.
    c->setCurVersion(found.version >= 0 ? QString::number(found.version) : QString());
    c->checkUpdate();
}

void UpdateRun::acceptNewerFirmware()
{
    if (!updateChecker)
        return;
    QMetaObject::invokeMethod(updateChecker, &UpdateChecker::onNeedDownloadNewFirmware, Qt::QueuedConnection);
}

void UpdateRun::acceptNewerUpdater()
{
    if (!updateChecker)
        return;
    QMetaObject::invokeMethod(updateChecker, &UpdateChecker::onNeedDownloadNewMainFirmware, Qt::QueuedConnection);
}

std::optional<int> UpdateRun::latestFirmwareVersion() const
{
    return updateChecker ? updateChecker->latestFirmwareVersion() : std::nullopt;
}

void UpdateRun::onCheckerImage(bool stored)
{
    if (!stored) {
        emit imageReady(false);
        return;
    }
    ReadyImage image;
    if (!localImage.isEmpty()) {
        // A local file names no version, and is sent as it is found.
        image.path = localImage;
        image.local = true;
    } else {
        // The image the yes to the offer brought: its version is the
        // history's target.
        image.path = storedImagePath();
        image.target = offeredVersion;
        // The digest the store computed of the image it put in place: only
        // an image that still has it is sent.
        image.sha256 = updateChecker->storedSha256();
    }
    ready = image;
    emit imageReady(true);
}

std::shared_ptr<BoundImage> UpdateRun::openReadyImage() const
{
    // A FIFO, a device or a link where the image belongs is no image: the
    // open never blocks, and never follows a link.
    RegularFile::Opened opened;
    std::shared_ptr<BoundImage> image = BoundImage::open(ready.path, RegularFile::Links::Refuse, &opened);
    if (!image && !opened.ok() && !opened.missing())
        qCritical("The firmware image %s is refused: %s", qPrintable(ready.path), qPrintable(opened.reason()));
    return image;
}

void UpdateRun::sendReady(std::shared_ptr<BoundImage> image)
{
    send(std::move(image), ready.target, ready.sha256);
}

void UpdateRun::send(std::shared_ptr<BoundImage> bound, std::optional<int> targetVersion,
                     const QByteArray &expectedSha256)
{
    if (isRunning())
        return;
    if (!bound) {
        finish(endOf(RunEnd::Reason::ImageUnreadable, UnitMessages::imageMissing));
        return;
    }
    // A transfer starts only at a unit that discovery reported.
    if (!unitSet) {
        finish(endOf(RunEnd::Reason::NoUnit, UnitMessages::hidError));
        return;
    }
    phase = Phase::Checking;
    image = std::move(bound);
    passDigests = BoundImage::Digests();
    target = targetVersion;
    expected = expectedSha256;
    recordOpen = false;

    HistoryKeeper *history = keeper.get();
    const std::shared_ptr<BoundImage> held = image;
    const FoundUnit unit = found;
    const QByteArray wanted = expectedSha256;
    gate = std::make_shared<Gate>();
    UnitLink *const unitLink = link;
    disk->run<Begun>(
        [history, held, unit, targetVersion, wanted, unitLink, gate = gate] {
            Begun begun;
            begun.passed = held->pass();
            if (!begun.passed)
                return begun;
            begun.digests = held->digests();
            begun.matches = wanted.isEmpty() || begun.digests.sha256 == wanted;
            if (!begun.matches)
                return begun;
            // No record, no transfer: the request waits for this line.
            begun.recorded = history->begin(unit, targetVersion, begun.digests.sha256, begun.digests.size,
                                            &begun.error);
            if (!begun.recorded)
                return begun;
            // Straight to the unit thread, unless the run was stopped: a
            // stop either comes before this (nothing is started) or halts
            // what was started here.
            QMutexLocker locked(&gate->mutex);
            if (!gate->stopped) {
                QMetaObject::invokeMethod(
                    unitLink, [unitLink, held] { unitLink->startTransferOfImage(held); }, Qt::QueuedConnection);
            }
            return begun;
        },
        this, [this, gate = gate](const Begun &begun) {
            bool stopped = false;
            {
                QMutexLocker locked(&gate->mutex);
                stopped = gate->stopped;
            }
            onBegun(begun, stopped);
        });
}

void UpdateRun::onBegun(const Begun &begun, bool stopped)
{
    passDigests = begun.digests;
    if (stopped) {
        // Stopped meanwhile: a line begun has its end too.
        if (begun.recorded)
            disk->post([history = keeper.get(), reason = stoppedReason] { history->end(HistoryOutcome::Failed, reason); });
        return;
    }
    if (!begun.passed) {
        finish(endOf(RunEnd::Reason::ImageUnreadable, UnitMessages::imageMissing));
        return;
    }
    if (!begun.matches) {
        qErrnoWarning(0, "The firmware image %s does not have the SHA-256 it was checked by", qPrintable(image->path()));
        finish(endOf(RunEnd::Reason::DigestMismatch, UnitMessages::imageChanged));
        return;
    }
    if (!begun.recorded) {
        finish(endOf(RunEnd::Reason::HistoryUnwritable, historyUnwritable, {keeper->filePath(), begun.error}));
        return;
    }
    recordOpen = true;
    // The unit thread has the transfer: its reports come after this.
    if (phase == Phase::Checking)
        phase = Phase::Requested;
}

void UpdateRun::stop(const RunEnd::End &why)
{
    if (!transferring())
        return;
    if (phase == Phase::Checking) {
        // The pass or the begin line is under way: its end is recorded
        // when it is back, and nothing is started after this.
        stoppedReason = why.english();
        QMutexLocker locked(&gate->mutex);
        gate->stopped = true;
    }
    // No tick acts from here on; then wait until the link has ended the
    // transfer (at most the tick under way).
    link->requestTransferStop();
    QMetaObject::invokeMethod(link, &UnitLink::haltTransfer, Qt::BlockingQueuedConnection);
    finish(why);
}

void UpdateRun::onRequestWritten()
{
    // A request written before a halt may arrive after it.
    if (phase != Phase::Requested && phase != Phase::Checking)
        return;
    phase = Phase::Flashing;
    if (!sleepLockElsewhere)
        inhibitor->take();
    emit requestWritten();
}

void UpdateRun::onInstalling()
{
    if (!transferring())
        return;
    // The whole image is out; installed or not, the history says so now
    // (once: the unit link reports installing once a transfer, and the
    // keeper writes "sent" once a record).
    record(int(HistoryOutcome::Sent), QString());
    emit installing();
}

void UpdateRun::onTransferFailed(const QString &text)
{
    if (!transferring())
        return;
    RunEnd::End end;
    end.reason = reasonOfFailure(text);
    end.source = text;
    finish(end);
}

void UpdateRun::onLinkLost(bool timeLimit)
{
    if (!transferring())
        return;
    finish(endOf(timeLimit ? RunEnd::Reason::TimeLimit : RunEnd::Reason::LostLink, UnitMessages::hidError));
}

void UpdateRun::onRefused(int why)
{
    if (!transferring())
        return;
    if (UnitLink::Refusal(why) == UnitLink::Refusal::LogDownloadRuns)
        finish(endOf(RunEnd::Reason::Busy, unitBusyReason));
    else
        finish(endOf(RunEnd::Reason::NoUnit, UnitMessages::hidError));
}

void UpdateRun::record(int outcome, const QString &reason)
{
    if (!recordOpen)
        return;
    HistoryKeeper *history = keeper.get();
    disk->post([history, outcome, reason] { history->end(HistoryOutcome(outcome), reason); });
}

void UpdateRun::finish(const RunEnd::End &end)
{
    const bool installed = end.reason == RunEnd::Reason::Installed;
    const bool recorded = recordOpen;
    record(int(installed ? HistoryOutcome::Installed : HistoryOutcome::Failed), installed ? QString() : end.english());
    recordOpen = false;
    image.reset();
    inhibitor->release();
    if (!recorded) {
        phase = Phase::Idle;
        emit ended(end);
        return;
    }
    // The end is told once the history has it: a face that ends the program
    // with its box leaves the record whole.
    phase = Phase::Ending;
    disk->run<bool>([] { return true; }, this, [this, end](bool) {
        phase = Phase::Idle;
        emit ended(end);
    });
}
