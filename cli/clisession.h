#ifndef CLISESSION_H
#define CLISESSION_H

#include "foundunit.h"
#include "historyrecord.h"
#include "listedunit.h"
#include "logdownloader.h"
#include "progressline.h"
#include "runend.h"
#include "updatedecision.h"

#include <QElapsedTimer>
#include <QFile>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class BoundImage;
class CommandRun;
class QTimer;
class UnitLink;
class UnitMonitor;
class UnitThread;
class UpdateRun;

// One command of quilmo-cli over the core, by the window's rules: the unit
// link on its thread for discovery, the listing, the transfer and the log;
// an update run per unit for what Connect does first (the history), the
// update server's check and download, and every transfer (the image, its
// records, the sleep lock). What the window shows in a box comes out
// through the run (CommandRun), whose end ends the program.
//
// With --wait a unit not found is waited for through udev's monitor (no
// polling), at most --wait=SECONDS; with --repeat the unit that has ended is
// closed and the next one plugged in is taken, until the count is reached
// or the user stops.
class CliSession : public QObject
{
    Q_OBJECT

public:
    explicit CliSession(CommandRun *run, QObject *parent = nullptr);
    ~CliSession() override;

    // Called once the event loop runs.
    void start();

private:
    enum class State { Idle, Discovering, Busy, WaitingForUnit };

    // Discovery and waiting (clisession.cpp).
    void discover();
    void startWaiting(const QString &line);
    void onHidrawAdded();
    void onUnitNotFound(bool accessDenied);
    void onUnitFound(const FoundUnit &unit);
    void onUnitsListed(const QList<ListedUnit> &units);
    void onWaitLimit();
    // This unit's end: the run's, or with --repeat the next unit's wait.
    void unitEnded(int exitCode);
    void failUnit(const QString &title, const QString &text, RunEnd::Reason reason, int exitCode);

    // What Connect does first and the online check (sessioncheck.cpp).
    void connectCheck();
    void onVerdict(const UpdateDecision::Decision &decision);
    void onResumeAnswered(bool yes);
    void checkOnline();
    void onFindNewVersion(const QString &version, const QString &changeLog);
    void onFindMainNewVersion(const QString &version, const QString &changeLog);
    void onUpdaterBuild(const QUrl &address);
    void onYouHaveLastVersion();
    void onImageReady();
    void onDownloadReceived(qint64 bytes, qint64 total);

    // The transfer (sessiontransfer.cpp).
    void connectTransfer();
    // flash: the file is opened (once, for the whole run) and has the
    // digest asked for, before any unit is looked for. False once the run
    // has failed.
    bool checkFlashFile();
    void askToFlash();
    void flashImage(std::shared_ptr<BoundImage> image, std::optional<int> targetVersion,
                    const QByteArray &expectedSha256);
    // The image the unit's run has ready (downloaded, local, or an
    // interrupted update's), opened now.
    void flashReady();
    void onSendingBytes(qint64 sent, qint64 total);
    void onInstalling();
    void onInstallProgress(int value);
    void onTransferEnded(const RunEnd::End &end);
    // knownBytesPerMs as for ProgressLine (percentSteps: the phase's steps
    // are percents, shown without a pace; the transfer's pace: its time
    // left is the core's estimate). completed: the phase has ended, and its
    // line says 100 %.
    void showProgress(const QString &phase, qint64 done, qint64 total, qint64 knownBytesPerMs = 0);
    void endProgress(bool completed = false);

    // The servers and the bundle the update runs read; the bundle command
    // (sessionbundle.cpp).
    void applySources();
    void makeBundle();
    void checkSite();

    // The log and the history command (sessionlog.cpp).
    // log: the file the log goes to, created here (a fresh name in the
    // current folder when none was given). False once the run has failed.
    bool prepareLogFile();
    void startLog();
    void onLogDownloadProgress(int percent);
    void onLogDownloadFinished(const LogDownloader::Outcome &outcome);
    void showHistory();

    QString unitName() const;
    // A text the window shows, as the window shows it (its translation).
    static QString windowText(const char *text);
    QString dataFile(const char *name) const;

    CommandRun *run;
    UnitThread *unitThread = nullptr;
    UnitLink *link = nullptr;
    UnitMonitor *monitor = nullptr;
    QTimer *waitLimit = nullptr;

    State state = State::Idle;
    bool rediscover = false;
    bool waitAnnounced = false;
    int unitNumber = 0;
    bool anyUnitFailed = false;
    // The user stopped during a transfer: no further unit.
    bool stopAfterUnit = false;
    QString logFile;
    // flash: the file named, held open from the start.
    std::shared_ptr<BoundImage> flashFile;
    // When this run began: a record begun since is of a unit this run sent
    // an image to.
    QDateTime runStarted = QDateTime::currentDateTimeUtc();

    // An update run goes once its own signal is over, and is heard no more.
    struct LaterDeleter {
        void operator()(UpdateRun *update) const;
    };
    // What is known of the current unit, from its discovery to its end;
    // the next unit starts from a fresh one.
    struct UnitState {
        FoundUnit unit;
        // Its update: the history, the check, the download, the transfer,
        // its records.
        std::unique_ptr<UpdateRun, LaterDeleter> update;
        bool questionAsked = false;
        int updaterBuildVersion = 0;
        // What a yes to the open question does.
        std::function<void()> afterYes;
    };
    UnitState current;

    std::unique_ptr<ProgressLine> progress;
    QString progressPhase;
    QElapsedTimer phaseClock;
};

#endif // CLISESSION_H
