#ifndef TICKSOURCE_H
#define TICKSOURCE_H

#include <QElapsedTimer>
#include <QObject>

class QSocketNotifier;
class QTimer;

// The tick source of the firmware transfer: emits timeout() on the thread it
// lives on, on a fixed schedule of one tick per interval from start().
//
// On Linux the schedule is kept by a periodic kernel timer (timerfd) read
// through a socket notifier in the event loop: a tick whose slot takes most
// of an interval does not push the next one back, as a QTimer would (it
// restarts its interval after the slot). A tick that comes late never makes
// up for the missed ones: whatever number of periods has passed, one
// timeout() is emitted, and the schedule stays where it was. Elsewhere a
// precise QTimer stands in; it restarts its interval after each tick, so its
// missed periods are counted against the clock.
class TickSource : public QObject
{
    Q_OBJECT

public:
    enum class Kind {
        Best,         // the kernel timer where there is one, else the QTimer
        PreciseTimer, // the QTimer, wherever it runs (tests take this path too)
    };

    explicit TickSource(QObject *parent = nullptr, Kind kind = Kind::Best);
    ~TickSource() override;

    // False when the schedule could not be armed (the kernel refused the
    // timer); no tick comes then.
    bool start(int intervalMs);
    // Tests make arming the kernel timer fail; the product never calls this.
    static void setArmFailureForTesting(bool fail);
    void stop();
    bool isActive() const;

    // Periods that passed without a tick of their own since start().
    quint64 missedTicks() const { return missed; }
    // The ticks emitted since start().
    quint64 ticks() const { return emitted; }

signals:
    void timeout();

private:
    void onTimerReadable();
    void onTimerTimeout();

    int timerFd = -1;
    QSocketNotifier *notifier = nullptr;
    QTimer *timer = nullptr;
    bool active = false;
    quint64 missed = 0;
    quint64 emitted = 0;
    qint64 intervalNs = 0;
    QElapsedTimer clock; // the QTimer's periods, counted from start()
};

#endif // TICKSOURCE_H
