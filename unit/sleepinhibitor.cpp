#include "sleepinhibitor.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>
#include <QTimer>

namespace {
const char *const loginService = "org.freedesktop.login1";
const char *const loginPath = "/org/freedesktop/login1";
const char *const loginInterface = "org.freedesktop.login1.Manager";

// "block" and not "delay": a delay lock only postpones sleep by a few
// seconds, and an image cut off half-way cannot be resumed after the wake-up.
// The lid switch as well: by default (LidSwitchIgnoreInhibited=yes) the
// login manager suspends on a closed lid whatever sleep locks are held, but
// it always honours a lock on the lid switch itself.
const char *const inhibitWhat = "sleep:handle-lid-switch";
const char *const inhibitWho = "Quilmo updater";
const char *const inhibitWhy = "Updating the firmware of a Quilmo unit";
const char *const inhibitMode = "block";

int &replyTimeoutMs()
{
    static int timeout = 10000;
    return timeout;
}
} // namespace

SleepInhibitor::SleepInhibitor(QObject *parent)
    : QObject(parent)
{
}

SleepInhibitor::~SleepInhibitor()
{
    release();
}

void SleepInhibitor::setReplyTimeoutForTesting(int milliseconds)
{
    replyTimeoutMs() = milliseconds;
}

void SleepInhibitor::take()
{
    if (pending || isHeld())
        return;

    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(loginService), QLatin1String(loginPath),
                                                       QLatin1String(loginInterface), QStringLiteral("Inhibit"));
    call << QLatin1String(inhibitWhat) << QLatin1String(inhibitWho) << QLatin1String(inhibitWhy)
         << QLatin1String(inhibitMode);
    QDBusConnection bus = QDBusConnection::systemBus();
    pending = new QDBusPendingCallWatcher(bus.asyncCall(call, replyTimeoutMs()), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this, &SleepInhibitor::onReply);
    // Without a system bus the call has failed already, and the watcher of
    // such a call never reports: the answer is handed on from the event loop
    // all the same.
    if (pending->isFinished()) {
        if (!bus.isConnected())
            busError = bus.lastError();
        QPointer<QDBusPendingCallWatcher> failed(pending);
        QTimer::singleShot(0, this, [this, failed] {
            if (failed)
                onReply(failed);
        });
    }
}

void SleepInhibitor::release()
{
    // An answer that comes after this is dropped with its watcher, and the
    // descriptor it carries is closed with it.
    if (pending) {
        delete pending;
        pending = nullptr;
    }
    lock = QDBusUnixFileDescriptor();
}

void SleepInhibitor::onReply(QDBusPendingCallWatcher *call)
{
    if (call != pending)
        return;
    pending = nullptr;

    QDBusPendingReply<QDBusUnixFileDescriptor> reply = *call;
    if (reply.isError()) {
        const QDBusError error = busError.isValid() ? busError : reply.error();
        qCritical("No sleep lock from the login manager, the computer may sleep during the update: %s: %s",
                      qPrintable(error.name()), qPrintable(error.message()));
    } else {
        // A descriptor of the lock's own (a duplicate).
        lock.setFileDescriptor(reply.value().fileDescriptor());
    }
    // The reply message holds a descriptor of its own: it goes with the
    // watcher, so that only the lock keeps the login manager's lock alive.
    call->deleteLater();
    emit answered();
}
