#include "transferestimate.h"

#include <cmath>
#include <limits>

void TransferEstimate::add(qint64 elapsedMs, qint64 bytesSent, qint64 bytesTotal)
{
    if (bytesTotal != total) {
        total = bytesTotal;
        samples.clear();
    }
    if (!samples.empty() && elapsedMs < samples.back().elapsedMs)
        return;
    samples.push_back({elapsedMs, qBound<qint64>(0, bytesSent, qMax<qint64>(0, bytesTotal))});
    // Keep the last sample at or before the start of the window, so that the
    // pace spans the whole window once the transfer is that long.
    while (samples.size() > 2 && samples[1].elapsedMs <= elapsedMs - paceWindowMs)
        samples.pop_front();
}

int TransferEstimate::secondsLeft() const
{
    if (samples.empty())
        return -1;
    const Sample &last = samples.back();
    const qint64 left = qMax<qint64>(0, total) - last.bytesSent;
    if (left <= 0)
        return 0;

    double bytesPerMs = nominalBytesPerMs;
    const Sample &first = samples.front();
    const qint64 span = last.elapsedMs - first.elapsedMs;
    if (span >= minimumPaceSpanMs) {
        const qint64 moved = last.bytesSent - first.bytesSent;
        if (moved <= 0)
            return -1;
        bytesPerMs = double(moved) / double(span);
    }
    const double seconds = std::ceil(double(left) / bytesPerMs / 1000.0);
    return seconds > double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(seconds);
}
