#ifndef UNITLINK_H
#define UNITLINK_H

#include "foundunit.h"
#include "listedunit.h"
#include "logdownloader.h"
#include "nodelock.h"
#include "unitbusy.h"
#include "unitpairing.h"
#include "unittype.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <hidapi.h>

#include <memory>

class BoundImage;
class QThread;
class TransferWorker;

// The one owner of the connected unit: its HID handles, discovery
// (enumeration, whitelist, pairing, open, version read), the firmware
// transfer worker, the log downloader and who of the two uses the unit.
// Every HID call of the updater is made on the thread this object lives on,
// the unit thread; UnitThread creates both and shuts them down in order.
//
// Faces (the window, the command line) drive it only by queued calls to its
// public slots (QMetaObject::invokeMethod with Qt::QueuedConnection, or a
// connection from an object of their own thread) and hear of it only through
// its signals, which reach them queued. It knows nothing of windows, boxes
// or buttons: every outcome is a signal, every text a unit-side fact.
//
// A transfer reports requestWritten, sendingStarted (single units), then
// sendingProgress/sendingBytes, installing, installProgress, and ends in
// exactly one of updateFinished, transferFailed or linkLost; a refused start
// ends in transferRefused instead. Reports of a transfer that the face has
// halted may still be on their way when haltTransfer() returns: a face drops
// reports that come while it runs no transfer.
class UnitLink : public QObject
{
    Q_OBJECT

public:
    // Why a transfer did not start.
    enum class Refusal {
        NoUnit,        // no unit is open (never connected, or the link was lost)
        LogDownloadRuns,
    };
    Q_ENUM(Refusal)

    // Created on any thread without a parent, then moved to the unit thread
    // (UnitThread does both). Creates the log downloader, whose log file
    // exists from then on.
    explicit UnitLink(QObject *parent = nullptr);
    ~UnitLink() override;

    // From any thread: no transfer tick acts from now on (until the next
    // startTransfer); haltTransfer() then ends the transfer on the unit thread.
    void requestTransferStop();
    // From any thread (a log download's wait for the unit does not return to
    // the event loop until it sees this): ends the log download after the
    // step it is in, with logDownloadFinished.
    void stopLogDownload();

    // Test seams; the product never calls them. The wait between two
    // byte-count reports, and the wait for a unit's version report (0
    // restores the catalogue's time-out).
    static void setBytesReportIntervalForTesting(int ms);
    static void setVersionReadTimeoutForTesting(int ms);

public slots:
    // Looks for a supported unit, opens it and reads its version; ends in
    // unitFound or unitNotFound. With a unit already open it reports that
    // unit again; while its version is read, the coming unitFound answers.
    void discover();
    // discover(), but only the unit at these hidraw paths (a pair: both
    // halves) is looked for: a bench of several units gives each unit a
    // link of its own. An empty list looks for any unit again.
    void discoverAt(const QStringList &paths);
    // Lists every supported unit plugged in (UnitPairing::listAll), each
    // opened, its version read (up to the catalogue's time-out a half) and
    // closed again; ends in unitsListed. The unit discovery opened, if any,
    // is left alone and listed as it is.
    void listUnits();
    // Every supported unit plugged in, as listUnits() pairs them, but none
    // opened: each is listed with opened true and version -1 (the link that
    // then opens it tells the rest), and every unit with a half at one of
    // takenPaths (units that links of their own have open) is left out.
    void listUnitsBeside(const QStringList &takenPaths);
    // Sends image to the open unit. Ends as told above.
    void startTransfer(const QByteArray &image);
    // Sends the image in the file at path, read as it is sent, so that the
    // image is never whole in memory. A file that cannot be read, is empty
    // or changes size while it is sent ends the transfer with transferFailed
    // and TransferWorker::fileProblemText().
    void startTransferFromFile(const QString &path);
    // Sends an image opened and digested already (BoundImage::pass), from
    // its one descriptor; its last packet only when the bytes sent are the
    // bytes digested (TransferWorker::prepareFromImage).
    void startTransferOfImage(std::shared_ptr<BoundImage> image);
    // Ends the transfer without a report; harmless when none runs.
    void haltTransfer();
    // Starts reading the unit's log (once per run); ends in
    // logDownloadFinished. Ignored while a transfer holds the unit.
    void startLogDownload();
    // Closes the unit's handles; Connect (discover) opens it again.
    void closeUnit();
    // On the unit thread, before it quits: a transfer halted, a log download
    // interrupted, a version read waited for (at most its time-out), the
    // handles closed, hidapi exited. UnitThread calls it; nothing is asked
    // of the link afterwards.
    void shutDown();

signals:
    // Discovery's ends.
    void unitFound(const FoundUnit &unit);
    void unitNotFound(bool accessDenied);
    // A supported unit is there, but another updater has it open.
    void unitInUse();
    void unitsListed(const QList<ListedUnit> &units);

    // The firmware transfer.
    void transferRefused(UnitLink::Refusal why);
    void requestWritten();
    void sendingStarted();
    void sendingProgress(int percent);
    // Image bytes sent of the total, at most every ~100 ms and at the last
    // packet.
    void sendingBytes(qint64 sent, qint64 total);
    void installing();
    void installProgress(int value);
    void updateFinished();
    // text: the English source (TransferWorker), translated by a face.
    void transferFailed(const QString &text);
    // timeLimit as TransferWorker::linkLost.
    void linkLost(bool timeLimit);

    // The log download.
    void logDownloadProgress(int percent);
    void logDownloadFinished(const LogDownloader::Outcome &outcome);

private:
    friend class MainWindowProbe; // tests reach the state through it
    friend class UnitLinkProbe;

    bool openUnit(const UnitPairing::Step &step);
    // Locks the node, then opens it; nothing opens where another updater
    // holds the node's lock (busy).
    static hid_device *openLocked(const QByteArray &path, NodeLock &lock, bool &accessDenied, bool &busy);
    void startVersionRead();
    void waitForVersionRead();
    void closeHandles();
    void connectTransferWorker();
    void connectLogDownloader();
    // Starts a transfer through begin(worker, unit) when the open unit can
    // take one, or says why not with transferRefused.
    template <typename Begin>
    void startTransferWith(const Begin &begin);

    LogDownloader *logDownloader = nullptr;
    TransferWorker *transferWorker = nullptr;
    UnitBusy unitBusy;

    hid_device *device = nullptr;
    hid_device *secondDevice = nullptr;
    int deviceCount = 1;
    UnitType unitType = ZR8;
    int headerOffset = 0;
    int dataOffset = 0;
    FoundUnit found;
    bool accessDenied = false;
    bool inUse = false;
    // Held from the open of each half to its close.
    NodeLock deviceLock;
    NodeLock secondDeviceLock;

    // The short-lived thread that awaits the version report, from the open
    // until unitFound.
    QThread *versionThread = nullptr;
    bool logDownloadBegun = false;
    // discoverAt's paths; empty: any unit.
    QStringList onlyPaths;
};

Q_DECLARE_METATYPE(LogDownloader::Outcome)

#endif // UNITLINK_H
