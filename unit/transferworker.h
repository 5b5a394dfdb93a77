#ifndef TRANSFERWORKER_H
#define TRANSFERWORKER_H

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

#include <hidapi.h>

class BoundImage;
class QIODevice;
class QTimer;
class TickSource;
class UnitBusy;

// The firmware transfer's side of the unit link: on every 1 ms tick one small
// step, either a status poll, the transfer request, one 60-byte packet, or one
// status report per half while the unit installs. A dual unit gets every
// report on both halves. It does all HID traffic of the transfer on the
// thread it lives on (the unit thread, owned by the UnitLink) and reports
// through its signals; it never touches a widget.
//
// Every way a transfer ends (finished, an error status of the unit, a lost
// link, halt()) stops the ticks first and gives the unit back, and only then
// emits its signal: no tick acts after the end has been reported, and a new
// transfer always starts from the beginning.
class TransferWorker : public QObject
{
    Q_OBJECT

public:
    // The connected unit as discovery left it.
    struct Unit {
        hid_device *device = nullptr;
        hid_device *secondDevice = nullptr;
        int deviceCount = 1;
        int headerOffset = 0;
        int dataOffset = 0;
    };

    // A unit that says nothing the protocol knows is not waited on for ever.
    //
    // Ready: a unit that has the request may first erase its flash before it
    // takes packets; that takes seconds on the controllers' parts, never half
    // a minute.
    static constexpr int defaultReadyLimitMs = 30000;
    // Installing: a unit reports its state on every read while it writes and
    // checks the image; a minute in which a half says nothing we know is far
    // beyond any pause of a flash write, yet short enough that the user is
    // told before giving up on the updater.
    static constexpr int defaultInstallSilenceLimitMs = 60000;
    // Tests shorten the limits; the product never calls this.
    static void setTimeLimits(int readyLimitMs, int installSilenceLimitMs);
    // The byte count is reported at most this often, and at the last packet.
    static constexpr int defaultBytesReportIntervalMs = 100;
    // Tests change it; the product never calls this.
    static void setBytesReportInterval(int ms);

    // busy, when given, is released whenever a transfer ends.
    explicit TransferWorker(UnitBusy *busy = nullptr, QObject *parent = nullptr);
    ~TransferWorker() override;

    // Every transfer state back to its start, for the unit and the image
    // given; no tick runs until start(), but the limit for a unit that never
    // gets ready is kept from here on.
    void prepare(const Unit &unit, const QByteArray &image);
    // The same for the image in the file at imagePath, which is opened here
    // and read as the transfer goes: its digest in one pass when the request
    // is built, then each packet's bytes as the packet is sent. A file that
    // cannot be opened or is empty ends the transfer at start() with
    // transferFailed(fileProblemText()), and so does one that cannot be read
    // or changes size while it is sent.
    void prepareFromFile(const Unit &unit, const QString &imagePath);
    // The same for an image opened and digested already (BoundImage::pass):
    // the request names the digest of that pass, and the last packet goes
    // out only when the bytes sent have that pass's SHA-256; otherwise the
    // transfer ends with transferFailed(UnitMessages::imageChanged).
    void prepareFromImage(const Unit &unit, std::shared_ptr<BoundImage> image);
    // Starts the ticks of the prepared transfer on this thread.
    void start();
    // A new transfer from the start: prepare() and start().
    void begin(const Unit &unit, const QByteArray &image);
    void beginFromFile(const Unit &unit, const QString &imagePath);
    void beginFromImage(const Unit &unit, std::shared_ptr<BoundImage> image);
    // Ends the transfer without a report; safe to call when none runs.
    void halt();
    // From any thread: no tick acts from now on, until the next prepare().
    void requestStop() { stopRequested = true; }

    bool isRunning() const { return running; }

    // The end of a transfer whose image file fails it.
    static QString fileProblemText();

    // The texts of transferFailed are the English sources (UnitMessages and
    // the unit's statuses); a face translates them in context "MainWindow"
    // when it shows them.

signals:
    // The transfer request reached the unit (every half): it is being written.
    void requestWritten();
    // A single unit reported ready: the transfer line shows the sending.
    void sendingStarted();
    // The share of the image already sent, in percent; emitted when it changes.
    void sendingProgress(int percent);
    // Image bytes sent so far of the total, at most every
    // defaultBytesReportIntervalMs and always at the last packet.
    void sendingBytes(qint64 sent, qint64 total);
    // The unit took the whole image and installs it (first 0xE only).
    void installing();
    // The install line's value while the unit installs.
    void installProgress(int value);
    // The ends of a transfer, each emitted once, after the ticks stopped.
    void updateFinished();
    void transferFailed(const QString &text);
    // timeLimit: the unit said nothing known within its time limit (rather
    // than a failed call on its handles).
    void linkLost(bool timeLimit);

public slots:
    // One tick of the state machine.
    void transmitSlot();

private:
    friend class MainWindowProbe; // tests reach the state through it
    friend class TransferWorkerProbe;

    void prepareBound(const Unit &unit, std::shared_ptr<BoundImage> image, bool digested);
    void startTransfer();
    void transferRequest(int, unsigned char *report);
    void transfer(unsigned char *report, int);
    void waitingApplyingUpdate(int, unsigned char *report);

    int halves() const { return unit.deviceCount == 2 ? 2 : 1; }
    hid_device *handle(int half) const { return half == 0 ? unit.device : unit.secondDevice; }
    void stopTicks();
    // The time limits are kept by a timer of their own as well: a unit that
    // never gets ready or goes silent ends the transfer even when no tick
    // comes.
    void armLimitTimer();
    void onLimitTimer();
    bool limitPassed();
    void endWithError(const QString &text);
    // why: what failed, for the diagnostic.
    void endWithLostLink(const char *why, bool timeLimit = false);
    void resetState();
    // The packet's bytes from the image, in order; false when the image
    // does not give them.
    bool readPacket(int n, char *bytes);

    UnitBusy *const busy;
    Unit unit;
    // The image, read as it is sent: a file held open from its check on,
    // or a buffer over bytes given.
    std::shared_ptr<BoundImage> boundImage;
    bool boundDigested = false;
    std::unique_ptr<QIODevice> image;
    qint64 imageTotal = 0;
    bool imageUnusable = false;
    TickSource *transferTimer = nullptr;
    QTimer *limitTimer = nullptr;
    QElapsedTimer bytesClock;
    std::atomic<bool> stopRequested{false};
    bool running = false;

    // The transfer's state, as the phases name it: F = transferFinished,
    // S = transferState, R = requestSent.
    qint32 transferState = 0;
    qint32 transferFinished = 0;
    qint32 requestSent = 0;
    qint32 imageSize = 1;
    qint32 packetCounter = 0;
    qint32 applyingUpdate = 0;
    qint32 fakeProgressValue = 0;
    qint32 fakeProgressTicks = 0;

    // A pair moves on only when both halves have: a half's ready and its
    // finished are kept until the other half reports its own.
    bool halfReady[2] = {false, false};
    bool halfFinished[2] = {false, false};
    bool installShown = false;
    int shownProgress = -1;

    // The time limits: from the start of the transfer until ready, and per
    // half from its last known status while the unit installs.
    QElapsedTimer readyClock;
    QElapsedTimer lastKnownStatus[2];
};

#endif // TRANSFERWORKER_H
