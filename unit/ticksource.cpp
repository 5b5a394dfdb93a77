/*
 * Turns a kernel timer or a QTimer into one stream of timeout() signals. The constructor picks the
 * source once, and start() and stop() then act on whichever exists. Both slots check active before
 * they emit, so an event still queued when stop() ran gives no tick. The two counters start again
 * from zero with each start().
 */
#include "ticksource.h"

#include <QSocketNotifier>
#include <QTimer>

#include <atomic>

#ifdef Q_OS_LINUX
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#endif

namespace {
std::atomic<bool> armFailure{false};
} // namespace

void TickSource::setArmFailureForTesting(bool fail)
{
    armFailure = fail;
}

TickSource::TickSource(QObject *parent, Kind kind)
    : QObject(parent)
{
#ifdef Q_OS_LINUX
    if (kind == Kind::Best)
        timerFd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (timerFd >= 0) {
        notifier = new QSocketNotifier(timerFd, QSocketNotifier::Read, this);
        notifier->setEnabled(false);
        connect(notifier, &QSocketNotifier::activated, this, &TickSource::onTimerReadable);
        return;
    }
    if (kind == Kind::Best)
        qErrnoWarning("Can't create the transfer timer, falling back to QTimer\n");
#endif
    timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, &TickSource::onTimerTimeout);
}

TickSource::~TickSource()
{
    stop();
#ifdef Q_OS_LINUX
    if (timerFd >= 0) {
        // The notifier goes before its descriptor is closed, so that the event loop never watches
        // a closed one.
        delete notifier;
        notifier = nullptr;
        ::close(timerFd);
    }
#endif
}

bool TickSource::start(int intervalMs)
{
    missed = 0;
    emitted = 0;
    // Widened before the multiplication: from 2148 ms on the product no longer fits an int.
    intervalNs = qint64(intervalMs) * 1000000;
    active = true;
    clock.start();
    if (timer) {
        timer->start(intervalMs);
        return true;
    }
#ifdef Q_OS_LINUX
    const long nanoseconds = long(intervalMs) * 1000000L;
    itimerspec schedule = {};
    // tv_nsec has to stay below one second: 1500 ms becomes 1 s and 500000000 ns.
    schedule.it_interval.tv_sec = nanoseconds / 1000000000L;
    schedule.it_interval.tv_nsec = nanoseconds % 1000000000L;
    schedule.it_value = schedule.it_interval;
    if (schedule.it_value.tv_sec == 0 && schedule.it_value.tv_nsec == 0)
        schedule.it_value.tv_nsec = 1; // an all-zero value would disarm the timer
    if (armFailure) {
        errno = EINVAL;
    } else if (::timerfd_settime(timerFd, 0, &schedule, nullptr) == 0) {
        notifier->setEnabled(true);
        return true;
    }
    qErrnoWarning("Can't start the transfer timer\n");
    active = false;
#endif
    return false;
}

void TickSource::stop()
{
    active = false;
    if (timer) {
        timer->stop();
        return;
    }
#ifdef Q_OS_LINUX
    itimerspec disarmed = {};
    ::timerfd_settime(timerFd, 0, &disarmed, nullptr);
    notifier->setEnabled(false);
    // Drop an expiration that came in before the disarm.
    std::uint64_t expirations = 0;
    // The descriptor is non-blocking, so the read fails and ends the loop once the count is taken.
    while (::read(timerFd, &expirations, sizeof expirations) > 0) {
    }
#endif
}

bool TickSource::isActive() const
{
    return active;
}

void TickSource::onTimerReadable()
{
#ifdef Q_OS_LINUX
    // The read hands over the expirations since the last read and resets them: a 4 here is one
    // tick and three missed periods.
    std::uint64_t expirations = 0;
    const ssize_t got = ::read(timerFd, &expirations, sizeof expirations);
    if (got != ssize_t(sizeof expirations) || expirations == 0 || !active)
        return;
    // One tick however late we are: the periods that passed are not caught up.
    missed += expirations - 1;
    ++emitted;
    emit timeout();
#endif
}

void TickSource::onTimerTimeout()
{
    if (!active)
        return;
    ++emitted;
    // The periods of the schedule that have passed, against the ticks that
    // came: every period without a tick of its own is a missed one.
    if (intervalNs > 0) {
        const quint64 periods = quint64(clock.nsecsElapsed() / intervalNs);
        // With 10 periods passed and 4 ticks emitted, this one included, missed becomes 6. The
        // test keeps missed from going down and the subtraction from wrapping.
        if (periods > emitted + missed)
            missed = periods - emitted;
    }
    emit timeout();
}
