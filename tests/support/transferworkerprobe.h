#ifndef TRANSFERWORKERPROBE_H
#define TRANSFERWORKERPROBE_H

#include "ticksource.h"
#include "transferworker.h"

// Tests' way into a transfer worker's state and its steps, for ticks made by
// hand on the test's own thread.
class TransferWorkerProbe
{
public:
    explicit TransferWorkerProbe(TransferWorker &worker) : w(worker) {}

    qint32 &transferState() { return w.transferState; }
    qint32 &transferFinished() { return w.transferFinished; }
    qint32 &requestSent() { return w.requestSent; }
    qint32 &imageSize() { return w.imageSize; }
    qint32 &packetCounter() { return w.packetCounter; }
    qint32 &applyingUpdate() { return w.applyingUpdate; }
    TickSource *transferTimer() { return w.transferTimer; }
    bool running() const { return w.running; }

    void startTransfer() { w.startTransfer(); }
    void waitingApplyingUpdate(unsigned char *report) { w.waitingApplyingUpdate(0, report); }
    // The state of a transfer whose packets have all gone out.
    void enterWaitingPhase()
    {
        w.transferFinished = 1;
        for (QElapsedTimer &clock : w.lastKnownStatus)
            clock.start();
        w.armLimitTimer();
    }

private:
    TransferWorker &w;
};

#endif // TRANSFERWORKERPROBE_H
