#ifndef EVENTLOOPLATENESS_H
#define EVENTLOOPLATENESS_H

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// How late the GUI thread serves a timer while the code under test runs: a
// short repeating timer notes the longest gap between two of its ticks
// beyond its interval. A window that freezes for a second shows as a second
// of lateness. Nested event loops (modal boxes) serve it as well.
class EventLoopLateness
{
public:
    explicit EventLoopLateness(int intervalMs = 10) : interval(intervalMs)
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(intervalMs);
        QObject::connect(&timer, &QTimer::timeout, [this] { tick(); });
        clock.start();
        timer.start();
    }

    // The worst lateness so far, in milliseconds, the time since the last
    // tick included.
    qint64 worstMs() const { return qMax(worst, clock.elapsed() - interval); }

private:
    void tick()
    {
        worst = qMax(worst, clock.restart() - interval);
    }

    QTimer timer;
    QElapsedTimer clock;
    qint64 interval;
    qint64 worst = 0;
};

#endif // EVENTLOOPLATENESS_H
