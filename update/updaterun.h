#ifndef UPDATERUN_H
#define UPDATERUN_H

#include "boundimage.h"
#include "foundunit.h"
#include "runend.h"
#include "updatedecision.h"

#include <QByteArray>
#include <QDateTime>
#include <QMutex>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class DiskWorker;
class HistoryKeeper;
class SleepInhibitor;
class UnitLink;
class UpdateChecker;
class QUrl;

// One unit's update, from the unit found to its end, whichever face shows
// it: what the history says of the unit (taken, not taken, or an interrupted
// update to send again), the transfer of one image held open from its check
// to its last packet, the sleep lock from the written request to the end,
// and the history's lines. Every read and sync of the disk (the history,
// the pass over the image) runs on the run's own disk thread; the answers
// come back on the thread the run lives on, as signals.
//
// A face asks the run's questions (verdict, answered by answerResume) and
// shows its progress and its end (ended, exactly once per send(), once the
// history has the end's line). A run
// holds no global state: several runs, each over its own unit link, may
// exist at once.
class UpdateRun : public QObject
{
    Q_OBJECT

public:
    // link: the unit link of this run's unit, on its unit thread; it
    // outlives the run. directory: the data folder with the history and the
    // stored image.
    UpdateRun(UnitLink *link, const QString &directory, QObject *parent = nullptr);
    // Waits for the history lines given to the disk thread; a transfer under
    // way is left to the unit link's shutdown.
    ~UpdateRun() override;

    // The unit as discovery reported it. A transfer starts only for one.
    void setUnit(const FoundUnit &unit);
    bool hasUnit() const { return unitSet; }
    const FoundUnit &unit() const { return found; }
    // UpdateDecision::ConnectedUnit::othersSince, for a program that takes
    // one unit after another.
    void setOthersSince(const QDateTime &since) { othersSince = since; }

    // What the history says of the unit: verdict() follows. With
    // recordChecks, a Taken or NotTaken verdict is recorded as shown, and a
    // Resume verdict's answer as offered.
    void consultHistory(bool recordChecks);
    // The answer to a Resume verdict. Yes: resumeImage() is the image to
    // send, with resumeTarget() and its digest expected.
    void answerResume(bool yes);
    QString storedImagePath() const;
    std::optional<int> resumeTarget() const { return resumeTargetVersion; }
    QByteArray resumeSha256() const { return resumeDigest; }

    // The online check of the unit's model and version (a unit with no
    // version report counts as the oldest).
    void checkOnline();
    // The user's yes to newerFirmware(): the image is downloaded (or found
    // already stored) and imageReady() follows, or checkFailed().
    void acceptNewerFirmware();
    // The user's yes to newerUpdater(): updaterBuild() follows with the
    // build's address, or checkFailed().
    void acceptNewerUpdater();
    // The version the index offers for the unit's model, once the check has
    // read it; none before, and none that the unit could not hold.
    std::optional<int> latestFirmwareVersion() const;
    // The run's client of the update server.
    UpdateChecker *checker();

    // The image to send once imageReady() has come (the stored one before):
    // where it is, the
    // version it brings (none for a local firmware file) and the SHA-256
    // it was checked by (the store's, or the record's; empty for a local
    // file, which is sent as it is found).
    struct ReadyImage {
        QString path;
        std::optional<int> target;
        QByteArray sha256;
        // A firmware file put beside the application: it stands for the
        // whole check.
        bool local = false;
    };
    const ReadyImage &readyImage() const { return ready; }
    // The ready image opened, once, as a regular file (never through a
    // link); null, with a diagnostic when it is there but refused, when it
    // cannot be.
    std::shared_ptr<BoundImage> openReadyImage() const;

    // Sends image to the unit: one pass over it (its MD5 for the request,
    // its SHA-256 checked against expectedSha256 when that is not empty),
    // its begin line written and synced, then the transfer request; the
    // last packet goes only when the bytes sent have that pass's SHA-256.
    // Ends in ended().
    void send(std::shared_ptr<BoundImage> image, std::optional<int> targetVersion,
              const QByteArray &expectedSha256);
    // send() of the ready image, opened by openReadyImage(), with its
    // version and digest.
    void sendReady(std::shared_ptr<BoundImage> image);
    // Ends the transfer under way without a report of the link's; ended()
    // follows with why, which the history records (ended() comes from the
    // event loop then, once the history has the line).
    void stop(const RunEnd::End &why);

    // From send() until ended().
    bool isRunning() const { return phase != Phase::Idle; }
    // From the written request until ended(): the unit is being written,
    // the sleep lock is held (or asked for).
    bool isFlashing() const { return phase == Phase::Flashing; }
    // The bytes of the image being sent; its pass's digests once the pass
    // is done.
    qint64 imageSize() const { return image ? image->size() : 0; }
    BoundImage::Digests imageDigests() const { return passDigests; }
    QString historyPath() const;
    SleepInhibitor *sleepInhibitor() const { return inhibitor; }
    // A program that writes several units at once holds one sleep lock for
    // all of them: this run then takes and gives back none of its own.
    void setSleepLockHeldElsewhere(bool elsewhere) { sleepLockElsewhere = elsewhere; }

signals:
    void verdict(const UpdateDecision::Decision &decision);

    // The check: a newer firmware for the unit or a newer updater build
    // (version as the index has it, and the change log, empty when there
    // is none); the unit up to date; or a problem, which ends the check.
    void newerFirmware(const QString &version, const QString &changeLog);
    void newerUpdater(const QString &version, const QString &changeLog);
    void upToDate();
    void checkFailed(const RunEnd::End &end);
    // The address of the newer updater build after acceptNewerUpdater(),
    // checked to be a web address: a face may open it with the desktop's
    // handler. Nothing is downloaded or run.
    void updaterBuild(const QUrl &address);
    // Each request of the check in turn (the index, a change log, the
    // image), in percent.
    void downloadProgress(int percent);
    // The image's download: its request is out; its bytes so far of the
    // announced size (-1 when none was); a failed try to be tried again in
    // seconds (retry of retries); a try that goes on from the bytes stored
    // (percent in); the image the index names already stored, so nothing
    // is downloaded.
    void imageDownloadStarted();
    void imageDownloadBytes(qint64 bytes, qint64 total);
    void imageDownloadRetrying(int retry, int retries, int seconds);
    void imageDownloadResumed(int percent);
    void imageAlreadyStored(const QString &version);
    // An image to send is at hand (readyImage()), or, false, no longer.
    void imageReady(bool ready);

    // The transfer's progress, as UnitLink's, of this run's transfer only.
    void requestWritten();
    void sendingStarted();
    void sendingProgress(int percent);
    void sendingBytes(qint64 sent, qint64 total);
    void installing();
    void installProgress(int value);
    void ended(const RunEnd::End &end);

private:
    // Ending: the end's history line is on its way to the disk; ended()
    // comes once it is written.
    enum class Phase { Idle, Checking, Requested, Flashing, Ending };
    bool transferring() const { return phase != Phase::Idle && phase != Phase::Ending; }
    struct Begun {
        bool passed = false;
        bool matches = false;
        bool recorded = false;
        QString error;
        BoundImage::Digests digests;
    };

    void onBegun(const Begun &begun, bool stopped);
    void onRequestWritten();
    void onInstalling();
    void onTransferFailed(const QString &text);
    void onLinkLost(bool timeLimit);
    void onRefused(int why);
    // The end: the history's line (none before a begin line), the sleep
    // lock given back, ended().
    void finish(const RunEnd::End &end);
    void record(int outcome, const QString &reason);
    void onCheckerImage(bool stored);

    // Between the disk thread that starts the transfer and a stop.
    struct Gate {
        QMutex mutex;
        bool stopped = false;
    };

    UnitLink *const link;
    DiskWorker *disk = nullptr;
    // Used on the disk thread only.
    std::unique_ptr<HistoryKeeper> keeper;
    SleepInhibitor *inhibitor = nullptr;
    QString directory;

    FoundUnit found;
    bool unitSet = false;
    QDateTime othersSince;
    bool recordingChecks = false;
    UpdateDecision::Decision lastDecision;
    std::optional<int> resumeTargetVersion;
    QByteArray resumeDigest;

    // Made on the first check: a run that only sends needs none.
    UpdateChecker *updateChecker = nullptr;
    // The version of the newer firmware offered: an image downloaded
    // brings it, for only a yes to the offer downloads one.
    std::optional<int> offeredVersion;
    // From the image's request on: the check's progress is the image's.
    bool imageRequested = false;
    QString localImage;
    ReadyImage ready;

    Phase phase = Phase::Idle;
    std::shared_ptr<BoundImage> image;
    BoundImage::Digests passDigests;
    std::optional<int> target;
    QByteArray expected;
    bool recordOpen = false;
    QString stoppedReason;
    std::shared_ptr<Gate> gate;
    bool sleepLockElsewhere = false;
};

Q_DECLARE_METATYPE(RunEnd::End)
Q_DECLARE_METATYPE(UpdateDecision::Decision)

#endif // UPDATERUN_H
