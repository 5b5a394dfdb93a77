#ifndef SLEEPINHIBITOR_H
#define SLEEPINHIBITOR_H

#include <QDBusError>
#include <QDBusUnixFileDescriptor>
#include <QObject>

class QDBusPendingCallWatcher;

// Holds off system sleep while a unit is being flashed: the login manager's
// "sleep" and "handle-lid-switch" inhibitor locks, taken in one call over the
// system bus. The lock lasts exactly as
// long as the file descriptor the login manager hands out stays open, so
// releasing it is closing that descriptor (and a process that dies releases
// it as well).
//
// The request is asynchronous, so the tick that takes the lock never waits
// for the login manager. Where there is no login manager, or it refuses, the
// update goes on without the lock and one diagnostic line says so.
class SleepInhibitor : public QObject
{
    Q_OBJECT

public:
    explicit SleepInhibitor(QObject *parent = nullptr);
    ~SleepInhibitor() override;

    // Asks for the lock; does nothing while it is held or being asked for.
    void take();
    // Gives the lock back, or drops an answer still on its way.
    void release();

    // The login manager's descriptor is in hand.
    bool isHeld() const { return lock.isValid(); }

    // Test seam: how long the login manager may take to answer.
    static void setReplyTimeoutForTesting(int milliseconds);

signals:
    // The answer to take() has arrived (lock or not), or was given up on.
    void answered();

private:
    void onReply(QDBusPendingCallWatcher *call);

    QDBusPendingCallWatcher *pending = nullptr;
    QDBusUnixFileDescriptor lock;
    // Why the system bus could not be reached, when it could not.
    QDBusError busError;
};

#endif // SLEEPINHIBITOR_H
