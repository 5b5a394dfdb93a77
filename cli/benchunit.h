#ifndef BENCHUNIT_H
#define BENCHUNIT_H

#include "commandreport.h"
#include "foundunit.h"
#include "listedunit.h"
#include "runend.h"
#include "updatedecision.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class BoundImage;
class UnitThread;
class UpdateRun;

// One unit of update --all: a unit link on a unit thread of its own, which
// opens only this unit, and the unit's update run over it (the history, the
// transfer, the records). The bench (BenchSession) hands it its image, or
// the end that stands for one; the unit tells its stages and its end.
//
// The unit's stages: start() opens it (found or gone), the history is read
// (a Resume is answered yes only with --yes), then needsImage(); send()
// goes through the run to ended(), and so does finish() without a transfer.
// ended() comes once.
class BenchUnit : public QObject
{
    Q_OBJECT

public:
    // listed: the unit as the bench's listing found it. directory: the data
    // folder. yes: --yes (an interrupted update is sent again).
    BenchUnit(const ListedUnit &listed, const QString &directory, const QDateTime &benchStarted, bool yes,
              QObject *parent = nullptr);
    // The run first (its history lines written), then the unit thread (a
    // transfer under way halted, the handles closed).
    ~BenchUnit() override;

    void start();
    void send(std::shared_ptr<BoundImage> image, std::optional<int> targetVersion, const QByteArray &sha256);
    // Ends the unit without a transfer (or stops one that has not written its
    // request yet): failure is the line shown, empty for none.
    void finish(int exitCode, RunEnd::Reason reason, const QString &failure = QString());

    // "ZR8 QLM1000 (/dev/hidraw3)": the type, the serial number when there
    // is one, the halves' paths.
    QString name() const;
    const ListedUnit &listed() const { return listed_; }
    const FoundUnit &unit() const { return found; }
    // The unit's update run, once the unit is found.
    UpdateRun *run() const { return update; }
    bool isFound() const { return foundYet; }
    // The request is written and the unit not yet ended: it is being flashed.
    bool isFlashing() const { return flashing; }
    // send() was called (its pass, its request or its transfer is under way).
    bool isSending() const { return sending; }
    bool hasEnded() const { return endedYet; }
    // The history is read and the unit waits for its image.
    bool awaitsImage() const { return waitingForImage && !endedYet && !sending; }
    qint64 bytesSent() const { return sent; }
    qint64 bytesTotal() const { return total; }
    // What the unit's JSON object says; its exitCode is the unit's.
    CommandReport &report() { return report_; }
    RunEnd::Reason reason() const { return reason_; }

signals:
    void unitOpened();
    // The unit could not be opened: another updater has it open (busy), no
    // permission (accessDenied), or it is gone; ended() does not follow.
    void unopened(bool accessDenied, bool busy);
    // The history is read: the unit waits for the bench's image.
    void needsImage();
    // The history says so first (Taken, NotTaken): a line for the unit.
    void historySays(const UpdateDecision::Decision &decision);
    void requestWritten();
    void progressed();
    void installing();
    void ended();

private:
    void onUnitFound(const FoundUnit &unit);
    void onVerdict(const UpdateDecision::Decision &decision);
    void onEnded(const RunEnd::End &end);

    ListedUnit listed_;
    QString directory;
    QDateTime benchStarted;
    bool yes;
    UnitThread *unitThread = nullptr;
    UpdateRun *update = nullptr;
    FoundUnit found;
    bool foundYet = false;
    bool sending = false;
    bool waitingForImage = false;
    bool flashing = false;
    bool endedYet = false;
    qint64 sent = 0;
    qint64 total = 0;
    CommandReport report_;
    RunEnd::Reason reason_ = RunEnd::Reason::Installed;
};

#endif // BENCHUNIT_H
