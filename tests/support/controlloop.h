#ifndef CONTROLLOOP_H
#define CONTROLLOOP_H

#include "ticksource.h"
#include "transferreports.h"

#include <QByteArray>
#include <QObject>
#include <QThread>

#include <hidapi.h>

// The reference for the transfer's pace: a bare loop that sends an image to a
// unit with the program's tick source and no-catch-up rule, one report per
// tick (the transfer request, then the packets, a failed write tried once
// more), and nothing else: no window, no ready poll, no status reads. Started
// on a thread of its own; it quits that thread after the last packet.
class ControlLoop : public QObject
{
public:
    ControlLoop(hid_device *handle, const QByteArray &image, int headerOffset, int dataOffset)
        : handle(handle)
        , image(image)
        , headerOffset(headerOffset)
        , dataOffset(dataOffset)
    {
    }

    void start()
    {
        ticks = new TickSource(this);
        connect(ticks, &TickSource::timeout, this, [this] { tick(); });
        ticks->start(1);
    }

    unsigned long long missed = 0;
    bool done = false;

private:
    void tick()
    {
        unsigned char report[65] = {};
        if (!requestSent) {
            TransferReports::fillTransferRequest(report, image, headerOffset);
            hid_write(handle, report, sizeof report);
            requestSent = true;
            return;
        }
        ++packet;
        const bool last = TransferReports::fillPacket(report, image, packet, headerOffset, dataOffset);
        if (hid_write(handle, report, sizeof report) == -1)
            hid_write(handle, report, sizeof report);
        if (last) {
            missed = ticks->missedTicks();
            delete ticks;
            ticks = nullptr;
            done = true;
            thread()->quit();
        }
    }

    hid_device *const handle;
    const QByteArray image;
    const int headerOffset;
    const int dataOffset;
    TickSource *ticks = nullptr;
    bool requestSent = false;
    int packet = 0;
};

#endif // CONTROLLOOP_H
