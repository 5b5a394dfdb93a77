#ifndef TICKSOURCE_H
#define TICKSOURCE_H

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
// precise QTimer stands in.
class TickSource : public QObject
{
    Q_OBJECT

public:
    explicit TickSource(QObject *parent = nullptr);
    ~TickSource() override;

    void start(int intervalMs);
    void stop();
    bool isActive() const;

    // Periods that passed without a tick of their own since start().
    quint64 missedTicks() const { return missed; }

signals:
    void timeout();

private:
    void onTimerReadable();

    int timerFd = -1;
    QSocketNotifier *notifier = nullptr;
    QTimer *timer = nullptr;
    bool active = false;
    quint64 missed = 0;
};

#endif // TICKSOURCE_H
