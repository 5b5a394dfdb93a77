#ifndef BENCHSESSION_H
#define BENCHSESSION_H

#include "listedunit.h"
#include "progressline.h"
#include "runend.h"
#include "unittype.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BenchUnit;
class BoundImage;
class CommandRun;
class QTimer;
class QUrl;
class SleepInhibitor;
class UnitMonitor;
class UnitThread;
class UpdateRun;

// quilmo-cli update --all: every unit plugged in updated at the same time,
// each by a BenchUnit (a unit link on a thread of its own, an update run),
// and with --wait also each unit plugged in meanwhile, until --repeat N
// units were taken or the user stops.
//
// The units are found by a listing on a link of the bench's own, which
// opens none of the units already on the bench; one look at the HID layer
// runs at a time (a listing or one unit's open). Each image is fetched
// once for the bench: the update server is asked once per unit type (for
// its oldest unit), the image is downloaded once and held open, and every
// unit of the type sends it from a reader of its own over that one open
// file. One sleep lock is held from the first written request to the end.
//
// Each unit gets one line at its end (and with --json its object); the
// transfers share one progress line; the run ends with a summary and
// exit code 0 only when every unit is done.
class BenchSession : public QObject
{
    Q_OBJECT

public:
    explicit BenchSession(CommandRun *run, QObject *parent = nullptr);
    // The units first (each run's history written, each unit thread shut
    // down in order), then the listing's thread.
    ~BenchSession() override;

    // Called once the event loop runs.
    void start();

private:
    // What the bench knows of one unit type's image.
    struct TypeImage {
        enum class State { Unknown, Checking, Ready, UpToDate };
        State state = State::Unknown;
        std::shared_ptr<BoundImage> image;
        QByteArray sha256;
        std::optional<int> latest;
        std::optional<int> target;
    };

    // Finding units (benchsession.cpp).
    void look();
    void onHidrawAdded();
    void onUnitsListed(const QList<ListedUnit> &units);
    void openNext();
    void onUnitFound(BenchUnit *unit);
    void onUnopened(BenchUnit *unit, bool accessDenied, bool busy);
    void onWaitLimit();
    bool takesMore() const;

    // The images (benchimages.cpp).
    // A yes to the bench's open question does what it asked.
    void connectQuestions();
    // The check of checkingType, by the run of its oldest unit waiting.
    void listenToCheck(UpdateRun *update);
    void supply(BenchUnit *unit);
    void checkNext();
    void onFindNewVersion(const QString &version);
    void onFindMainNewVersion(const QString &version);
    void onUpdaterBuild(const QUrl &address);
    void onYouHaveLastVersion();
    void onCheckFailed(const RunEnd::End &end);
    void onImageReady();
    void onDownloadReceived(qint64 bytes, qint64 total);
    void imageReady();
    // The check of checkingType has ended: every unit of it waiting is given
    // what the bench now knows, or ended with failure.
    void resolveWaiting(int exitCode = 0, RunEnd::Reason reason = RunEnd::Reason::Installed,
                        const QString &failure = QString());

    // The units' transfers and ends (benchsession.cpp).
    void onRequestWritten();
    void onStopDeferred();
    void onUnitEnded(BenchUnit *unit);
    void showProgress();
    void clearProgress();
    void eraseProgress();
    void line(const QString &text);
    void endIfDone();
    void summarize();
    bool anyActive() const;
    bool anySending() const;

    CommandRun *run;
    QDateTime started = QDateTime::currentDateTimeUtc();
    std::vector<std::unique_ptr<BenchUnit>> units;
    UnitThread *lister = nullptr;
    UnitMonitor *monitor = nullptr;
    QTimer *waitLimit = nullptr;
    SleepInhibitor *sleepLock = nullptr;

    bool listing = false;
    bool relist = false;
    bool listedOnce = false;
    bool waitAnnounced = false;
    // A unit whose open is under way, and those waiting for theirs.
    BenchUnit *opening = nullptr;
    QList<BenchUnit *> toOpen;
    // paths and serial number of every unit taken or skipped in this run.
    QSet<QString> seen;
    int taken = 0;
    QStringList skipped;
    QJsonArray skippedJson;
    bool stopping = false;
    bool transferAnnounced = false;
    bool sleepLockAsked = false;

    QHash<int, TypeImage> images;
    QList<int> checkQueue;
    int checkingType = -1;
    BenchUnit *checkingUnit = nullptr;
    QList<QMetaObject::Connection> checkConnections;
    bool checkDownloading = false;
    bool questionAsked = false;
    int updaterBuildVersion = 0;
    // What a yes to the open question does.
    std::function<void()> afterYes;

    std::unique_ptr<ProgressLine> progress;
    QElapsedTimer progressClock;
    bool progressShown = false;
};

#endif // BENCHSESSION_H
