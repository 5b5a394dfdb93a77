#ifndef TRANSFERESTIMATE_H
#define TRANSFERESTIMATE_H

#include "hidreport.h"

#include <QtGlobal>

#include <deque>

// The time left of an image being sent, from the bytes left and the pace of
// the last seconds. Until the transfer has run long enough to measure its
// pace, the nominal one counts: one 60-byte packet per 1 ms tick. Pure
// arithmetic: it is fed the time, it reads no clock.
class TransferEstimate
{
public:
    // The unit's pace, the same for every face: one packet of image bytes
    // a 1 ms tick.
    static constexpr double nominalBytesPerMs = double(HidReport::dataSize);
    // The pace is measured over this last stretch of the transfer...
    static constexpr qint64 paceWindowMs = 3000;
    // ...once it spans at least this much.
    static constexpr qint64 minimumPaceSpanMs = 1000;

    // elapsedMs since the transfer started, bytesSent of bytesTotal so far.
    // A new total starts a new estimate; time going back is ignored.
    void add(qint64 elapsedMs, qint64 bytesSent, qint64 bytesTotal);

    // Whole seconds left, rounded up; 0 once every byte is sent; -1 when
    // nothing is known (nothing fed yet, or nothing moved over the last
    // seconds).
    int secondsLeft() const;

private:
    struct Sample {
        qint64 elapsedMs;
        qint64 bytesSent;
    };
    qint64 total = -1;
    std::deque<Sample> samples;
};

#endif // TRANSFERESTIMATE_H
