/*
 * Runs a firmware transfer to a single unit or a pair of halves as a state machine stepped by a 1
 * ms tick. The prepare functions store unit and image and reset the state, and start() creates the
 * tick source. transmitSlot() then writes the request, polls until the unit is ready, sends one
 * packet a tick and at last reads the install status; requestSent, transferState and
 * transferFinished choose the step. A separate single-shot timer watches the time limits. The
 * worker's own endings call stopTicks() before they emit their signal, so the receiver finds the
 * image and the unit claim given up.
 */
#include "transferworker.h"

#include "boundimage.h"
#include "hidreport.h"
#include "ticksource.h"
#include "transferreports.h"
#include "unitbusy.h"
#include "unitmessages.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cerrno>
#include <limits>

namespace {
constexpr int transferTickMs = 1;
constexpr int readyPollTimeoutMs = 1;
constexpr int installReadTimeoutMs = 100;

// Atomic, so that a limit can be changed on one thread while a transfer reads it on another. Each
// check takes the value of that moment.
std::atomic<int> readyLimitMs{TransferWorker::defaultReadyLimitMs};
std::atomic<int> installSilenceLimitMs{TransferWorker::defaultInstallSilenceLimitMs};
std::atomic<int> bytesReportIntervalMs{TransferWorker::defaultBytesReportIntervalMs};
constexpr qint64 packetDataSize = qint64(HidReport::dataSize);

// The English source: faces translate what they show.
QString text(const char *source)
{
    return QString::fromLatin1(source);
}
} // namespace

void TransferWorker::setTimeLimits(int readyLimit, int installSilenceLimit)
{
    readyLimitMs = readyLimit;
    installSilenceLimitMs = installSilenceLimit;
}

void TransferWorker::setBytesReportInterval(int ms)
{
    bytesReportIntervalMs = ms;
}

TransferWorker::TransferWorker(UnitBusy *busy, QObject *parent)
    : QObject(parent)
    , busy(busy)
    , limitTimer(new QTimer(this))
{
    limitTimer->setSingleShot(true);
    connect(limitTimer, &QTimer::timeout, this, &TransferWorker::onLimitTimer);
}

TransferWorker::~TransferWorker()
{
    delete transferTimer;
}

QString TransferWorker::fileProblemText()
{
    return text(UnitMessages::imageMissing);
}

void TransferWorker::prepare(const Unit &connected, const QByteArray &bytes)
{
    // An earlier transfer is stopped before its image is replaced, so that none of its ticks can
    // meet the new one.
    stopTicks();
    boundImage.reset();
    auto buffer = std::make_unique<QBuffer>();
    // QBuffer takes new data only while it is closed, hence before open().
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    imageTotal = bytes.size();
    imageUnusable = false;
    image = std::move(buffer);
    unit = connected;
    resetState();
}

void TransferWorker::prepareFromFile(const Unit &connected, const QString &imagePath)
{
    QString problem;
    std::shared_ptr<BoundImage> opened = BoundImage::open(imagePath, &problem);
    if (!opened)
        qErrnoWarning("Cannot open the firmware image %s: %s", qPrintable(imagePath), qPrintable(problem));
    // A failed open is passed on as a null image. start() then reports it through
    // transferFailed(), so the caller has one place to listen for errors.
    prepareBound(connected, std::move(opened), false);
}

void TransferWorker::prepareFromImage(const Unit &connected, std::shared_ptr<BoundImage> bound)
{
    prepareBound(connected, std::move(bound), true);
}

void TransferWorker::prepareBound(const Unit &connected, std::shared_ptr<BoundImage> bound, bool digested)
{
    stopTicks();
    image.reset();
    boundImage = std::move(bound);
    // A digest is taken over only from an image handed in with one. Otherwise transferRequest()
    // makes the pass over the file itself.
    boundDigested = digested && boundImage && !boundImage->digests().md5Hex.isEmpty();
    // The image size is counted in 32 bits (BoundImage holds no more).
    imageTotal = boundImage ? boundImage->size() : 0;
    imageUnusable = !boundImage;
    unit = connected;
    resetState();
}

void TransferWorker::resetState()
{
    transferState = 0;
    transferFinished = 0;
    requestSent = 0;
    // Stands in until transferRequest() sets the real size.
    imageSize = 1;
    packetCounter = 0;
    applyingUpdate = 0;
    fakeProgressValue = 0;
    fakeProgressTicks = 0;
    for (int half = 0; half < 2; ++half) {
        halfReady[half] = false;
        halfFinished[half] = false;
    }
    installShown = false;
    // No percentage is -1, so the first packet always reports its progress.
    shownProgress = -1;
    // The time to get ready counts from here, before the first tick and before the request is
    // written.
    readyClock.start();
    bytesClock.start();
    stopRequested = false;
    // Set before armLimitTimer(), which arms nothing for a transfer that is not running.
    running = true;
    armLimitTimer();
}

void TransferWorker::start()
{
    // A halt() between preparing and starting leaves nothing to start.
    if (!running)
        return;
    if (imageUnusable) {
        endWithError(fileProblemText());
        return;
    }
    transferTimer = new TickSource(this);
    connect(transferTimer, &TickSource::timeout, this, &TransferWorker::transmitSlot);
    // A tick source that cannot be armed would leave the transfer waiting
    // for ever, with nothing on the unit yet.
    if (!transferTimer->start(transferTickMs))
        endWithError(text("Transfer failed. The transfer timer could not be started.\nClose other programs and "
                          "try the update again."));
}

void TransferWorker::begin(const Unit &connected, const QByteArray &bytes)
{
    prepare(connected, bytes);
    start();
}

void TransferWorker::beginFromFile(const Unit &connected, const QString &imagePath)
{
    prepareFromFile(connected, imagePath);
    start();
}

void TransferWorker::beginFromImage(const Unit &connected, std::shared_ptr<BoundImage> bound)
{
    prepareFromImage(connected, std::move(bound));
    start();
}

void TransferWorker::halt()
{
    // None of the result signals is emitted here, so whoever halts the transfer has to update its
    // own state.
    stopTicks();
}

void TransferWorker::stopTicks()
{
    // The old value is kept so that image and claim are given up once per transfer. A further call
    // finds running false and releases no claim that someone may have taken since.
    const bool wasRunning = running;
    running = false;
    limitTimer->stop();
    // This can run inside the tick source's own timeout(), so the slots of TickSource must not
    // touch a member after they emit.
    delete transferTimer;
    transferTimer = nullptr;
    // The image file is not held beyond its transfer.
    if (wasRunning) {
        image.reset();
        boundImage.reset();
    }
    // The unit is free for the log download again.
    if (wasRunning && busy)
        busy->release(UnitBusy::Transfer);
}

void TransferWorker::armLimitTimer()
{
    limitTimer->stop();
    if (!running)
        return;
    qint64 left = -1;
    if (transferFinished != 0) {
        // Installing: the half that has been silent longest decides.
        for (int half = 0; half < halves(); ++half) {
            if (halfFinished[half])
                continue;
            // With a limit of 1000 ms and halves silent for 200 and 500 ms, this gives 800 and
            // then 500, and the timer is set to 500.
            const qint64 halfLeft = installSilenceLimitMs - lastKnownStatus[half].elapsed();
            left = left < 0 ? halfLeft : qMin(left, halfLeft);
        }
        // Every half has finished, so no silence is left to watch.
        if (left < 0 && halfFinished[0] && (halves() == 1 || halfFinished[1]))
            return;
    } else if (transferState == 0) {
        left = readyLimitMs - readyClock.elapsed();
    } else {
        return; // sending: the unit takes packets without answering
    }
    // A limit already passed becomes 0 and fires from the event loop at once, rather than from
    // inside this call.
    limitTimer->start(int(qBound<qint64>(0, left, std::numeric_limits<int>::max())));
}

bool TransferWorker::limitPassed()
{
    // Tested first, because transferState is 0 again once the last packet is out and would look
    // like waiting for ready.
    if (transferFinished != 0) {
        for (int half = 0; half < halves(); ++half) {
            if (!halfFinished[half] && lastKnownStatus[half].elapsed() >= installSilenceLimitMs)
                return true;
        }
        return false;
    }
    return transferState == 0 && readyClock.elapsed() >= readyLimitMs;
}

void TransferWorker::onLimitTimer()
{
    if (!running || stopRequested)
        return;
    // A status from a half restarts that half's clock but not this timer, so the limit is checked
    // afresh. Armed for 1000 ms with a status heard at 700, the timer fires at 1000, finds 300 ms
    // of silence and is set again for the remaining 700.
    if (limitPassed()) {
        endWithLostLink("The unit said nothing the transfer knows within its time limit", true);
        return;
    }
    armLimitTimer();
}

void TransferWorker::endWithError(const QString &message)
{
    // The message is laid out for a box; its line breaks become spaces to keep the log entry on
    // one line.
    qErrnoWarning("The transfer ended: %s", qPrintable(QString(message).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    // Stopped before the signal, since a receiver may prepare the next transfer from its slot. For
    // the same reason callers return right after this function and touch no state.
    stopTicks();
    emit transferFailed(message);
}

void TransferWorker::endWithLostLink(const char *why, bool timeLimit)
{
    // errno is hidapi's for a failed call; a time limit leaves none.
    if (timeLimit)
        errno = 0;
    qErrnoWarning("The link to the unit was lost: %s", why);
    stopTicks();
    // The flag lets the receiver tell a unit that stayed silent from a call that failed.
    emit linkLost(timeLimit);
}

void TransferWorker::transmitSlot()
{
    // After a requested stop ticks may still arrive; they do nothing until stopTicks() deletes
    // their source.
    if (!running || stopRequested)
        return;

    unsigned char report[HidReport::outputSize] = {};

    // While the unit installs, the update bar steps on every second tick.
    if (applyingUpdate == 1) {
        // The bar is not measured, only moved: the first tick counts, the second emits and starts
        // the count again. The values 0 to 99 thus take 200 ticks, after which the bar rests at 99
        // until the unit reports its end.
        const qint32 ticks = fakeProgressTicks++;
        if (ticks > 0 && fakeProgressValue <= 99) {
            emit installProgress(fakeProgressValue);
            ++fakeProgressValue;
            fakeProgressTicks = 0;
        }
    }

    if (transferFinished != 0) {
        // The output buffer serves as input buffer here: its 65 bytes have room for a 64-byte
        // input report.
        waitingApplyingUpdate(0, report);
        return;
    }

    if (transferState == 0) {
        startTransfer();
        // startTransfer() may have ended the transfer and dropped the image, which the steps below
        // would use.
        if (!running)
            return;
    }
    // The flags are read again: the tick that sees the unit ready already
    // carries the first packet.
    if (requestSent == 0)
        transferRequest(0, report);
    else if (transferState == 1)
        transfer(report, 0);
}

void TransferWorker::startTransfer()
{
    using namespace TransferReports;

    if (readyClock.elapsed() >= readyLimitMs) {
        endWithLostLink("The unit did not get ready for the transfer in time", true);
        return;
    }

    bool timedOut = false;
    bool skipped = false;
    for (int half = 0; half < halves(); ++half) {
        unsigned char input[HidReport::inputSize] = {};
        const int got = hid_read_timeout(handle(half), input, HidReport::inputSize, readyPollTimeoutMs);
        if (got < 0) {
            endWithLostLink("Reading the unit's status failed");
            return;
        }
        // No report within the poll is no error. halfReady keeps what earlier ticks saw, so the
        // halves of a pair may get ready at different times.
        if (got == 0)
            continue;
        const int status = statusNibble(input, unit.headerOffset);
        if (status == statusReady)
            halfReady[half] = true;
        timedOut = timedOut || status == statusTimeout;
        skipped = skipped || status == statusPacketsSkipped;
    }

    // An error of either half ends the transfer, reported once.
    if (timedOut) {
        endWithError(text(QT_TRANSLATE_NOOP("MainWindow",
                                            "Transfer timeout failed.\nCheck the connections between PC and the unit "
                                            "and to try the update again.")));
        return;
    }
    // When one half reports a timeout and the other skipped packets, the timeout above is the one
    // shown.
    if (skipped) {
        endWithError(text(QT_TRANSLATE_NOOP("MainWindow",
                                            "Transfer failed. Packets skipped.\nCheck the connections between PC and "
                                            "the unit and to try the update again.")));
        return;
    }

    // A pair takes packets only once both halves have said so.
    if (halfReady[0] && (halves() == 1 || halfReady[1])) {
        transferState = 1;
        // A pair gets no sendingStarted(); its first sign of sending is sendingProgress() with 0.
        if (halves() == 1)
            emit sendingStarted();
    }
}

void TransferWorker::transferRequest(int, unsigned char *report)
{
    // imageSize only feeds the percentage; the packets themselves go by imageTotal.
    imageSize = qint32(imageTotal);
    QByteArray digest;
    if (boundImage) {
        // The digest of the pass the image was checked by; a file not
        // digested yet gets that pass here.
        if (!boundDigested && !boundImage->pass()) {
            qErrnoWarning("Cannot read the firmware image");
            endWithError(fileProblemText());
            return;
        }
        boundDigested = true;
        digest = boundImage->digests().md5Hex;
    } else {
        // One pass over the buffer for its digest, then back to its start.
        digest = TransferReports::imageDigest(image.get());
        if (digest.isEmpty() || !image->seek(0)) {
            endWithError(fileProblemText());
            return;
        }
    }
    TransferReports::fillTransferRequestWithDigest(report, digest, unit.headerOffset);

    for (int half = 0; half < halves(); ++half) {
        // A failed request is not tried again, unlike a packet to a single unit.
        if (hid_write(handle(half), report, HidReport::outputSize) == -1) {
            endWithLostLink("Writing the transfer request to the unit failed");
            return;
        }
    }
    // Set only once each half has the request, as the next ticks go on to packets.
    requestSent = 1;
    emit requestWritten();
}

void TransferWorker::transfer(unsigned char *report, int)
{
    const int progress = TransferReports::transferProgress(packetCounter, imageSize);
    // Only a changed value is emitted: an image of 600000 bytes needs 100 packets for one percent,
    // so 99 of 100 ticks stay quiet.
    if (progress != shownProgress) {
        shownProgress = progress;
        emit sendingProgress(progress);
    }

    // Packets count from 1, and the progress above is taken before this step, so it covers only
    // packets already sent.
    ++packetCounter;
    char bytes[HidReport::dataSize];
    if (!readPacket(packetCounter, bytes)) {
        qErrnoWarning("Cannot read the firmware image");
        // A held image gave all its bytes to its pass: one that gives fewer
        // now has been cut since.
        endWithError(boundImage ? text(UnitMessages::imageChanged) : fileProblemText());
        return;
    }
    // NoPacket would count as last too, but cannot occur, as the counter is at least 1 here.
    const bool last = TransferReports::fillPacketFrom(report, bytes, imageTotal, packetCounter, unit.headerOffset,
                                                      unit.dataOffset);
    // The last packet goes only after the bytes of the image that was
    // checked: a file rewritten meanwhile is never installed.
    if (last && boundImage && !boundImage->sentMatches()) {
        // No call has failed here, and qErrnoWarning() would otherwise add the text of an old
        // error.
        errno = 0;
        qErrnoWarning("The firmware image %s changed after it was checked; its last packet is not sent",
                      qPrintable(boundImage->path()));
        endWithError(text(UnitMessages::imageChanged));
        return;
    }
    if (last) {
        // These flags send the following ticks to waitingApplyingUpdate(). They also have to be
        // set before armLimitTimer(), which chooses the limit by them.
        transferState = 0;
        transferFinished = 1;
        packetCounter = 0;
        // From here on each half has to keep telling its state.
        for (int half = 0; half < halves(); ++half)
            lastKnownStatus[half].start();
        armLimitTimer();
    }

    // No acknowledgement per packet. A single unit gets a report whose write
    // failed once more; a write that fails for good is a unit gone away.
    for (int half = 0; half < halves(); ++half) {
        int written = hid_write(handle(half), report, HidReport::outputSize);
        if (written == -1 && halves() == 1)
            written = hid_write(handle(half), report, HidReport::outputSize);
        if (written == -1) {
            endWithLostLink("Writing a packet to the unit failed");
            return;
        }
    }

    // Limits the signals to one per interval instead of one per packet. The last packet always
    // reports, so the receiver sees the full total.
    if (last || bytesClock.elapsed() >= bytesReportIntervalMs) {
        bytesClock.restart();
        const qint64 total = imageTotal;
        // The last packet has already zeroed packetCounter, so the total is given outright instead
        // of being worked out from it.
        emit sendingBytes(last ? total : qMin(total, qint64(packetCounter) * packetDataSize), total);
    }
}

bool TransferWorker::readPacket(int n, char *bytes)
{
    // Packet 3 of a 120-byte image wants 0 bytes: nothing is read, but the checks on the image
    // still apply.
    const qint64 wanted = TransferReports::packetBytes(n, imageTotal);
    // A bound image is read by offset. The buffer below goes on from where the previous packet
    // stopped, which relies on transferRequest() having rewound it and on the numbers rising one
    // by one.
    if (boundImage)
        return boundImage->read(qint64(n - 1) * packetDataSize, bytes, wanted);
    if (wanted > 0 && image->read(bytes, wanted) != wanted)
        return false;
    // The last packet is sent only for the image whose digest went out: a
    // file that has grown or shrunk since is not it.
    if (wanted < qint64(HidReport::dataSize) && image->size() != imageTotal)
        return false;
    return true;
}

void TransferWorker::waitingApplyingUpdate(int, unsigned char *report)
{
    using namespace TransferReports;

    for (int half = 0; half < halves(); ++half) {
        // A half that has finished has nothing more to say.
        if (halfFinished[half])
            continue;
        // This may wait 100 ms for each half, far longer than a tick. The tick source does not
        // make up for missed ticks, so no backlog of reads builds up.
        const int got = hid_read_timeout(handle(half), report, HidReport::inputSize, installReadTimeoutMs);
        if (got < 0) {
            endWithLostLink("Reading the unit's status while it installs failed");
            return;
        }
        if (got == 0)
            continue;

        const int status = statusNibble(report, unit.headerOffset);
        // Only these four states count as a sign of life. A unit that keeps sending some other
        // status, such as ready, still runs into the silence limit.
        if (status == statusApplying || status == statusFinished || status == statusWrongMd5
            || status == statusUpdateFailed)
            lastKnownStatus[half].start();

        if (status == statusApplying) {
            applyingUpdate = 1;
            // Both halves repeat this status, but installing() is emitted once per transfer.
            if (!installShown) {
                installShown = true;
                emit installing();
            }
        }
        if (status == statusFinished)
            halfFinished[half] = true;
        // An error of one half ends the transfer for both, even if the other has already finished.
        if (status == statusWrongMd5) {
            endWithError(text(QT_TRANSLATE_NOOP("MainWindow",
                                                "Transfer failed. Wrong md5.\nCheck the connections between PC and the "
                                                "unit and to try the update again.")));
            return;
        }
        if (status == statusUpdateFailed) {
            endWithError(text(QT_TRANSLATE_NOOP("MainWindow",
                                                "Updating failed. Wrong file or some internal error.\nCheck the "
                                                "connections between PC and the unit and to try the update again.")));
            return;
        }
    }

    // Judged after the reads, so that a status arriving on this tick still counts before the
    // silence is measured.
    bool allFinished = true;
    for (int half = 0; half < halves(); ++half) {
        if (halfFinished[half])
            continue;
        allFinished = false;
        if (lastKnownStatus[half].elapsed() >= installSilenceLimitMs) {
            endWithLostLink("The unit went silent while installing", true);
            return;
        }
    }
    // A pair is done only when both halves are. The half that finished first is neither read nor
    // timed while the other goes on.
    if (allFinished) {
        applyingUpdate = 0;
        stopTicks();
        emit updateFinished();
    }
}
