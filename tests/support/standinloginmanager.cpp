/*
 * Plays the login manager on a bus connection of its own: Inhibit() records the call, creates a
 * pipe and replies as answer says. The calls list ties the methods together: Inhibit() appends to
 * it, released() polls the read end stored there, and forget() closes those ends and empties it.
 * attach() has to come before setPresent(), which looks the connection up by name.
 */
#include "standinloginmanager.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {
const QString serviceName = QStringLiteral("org.freedesktop.login1");
const QString objectPath = QStringLiteral("/org/freedesktop/login1");

// The locks logind knows; "what" is a colon-separated list of them.
bool knownLocks(const QString &what)
{
    static const QStringList known = {
        QStringLiteral("shutdown"),          QStringLiteral("sleep"),
        QStringLiteral("idle"),              QStringLiteral("handle-power-key"),
        QStringLiteral("handle-suspend-key"), QStringLiteral("handle-hibernate-key"),
        QStringLiteral("handle-lid-switch"), QStringLiteral("handle-reboot-key"),
    };
    // An empty string splits into one empty entry, so "" and "sleep:" are both refused, while
    // "sleep:idle" passes.
    const QStringList locks = what.split(QLatin1Char(':'));
    for (const QString &lock : locks) {
        if (!known.contains(lock))
            return false;
    }
    return true;
}
} // namespace

StandInLoginManager::~StandInLoginManager()
{
    forget();
}

bool StandInLoginManager::attach(const QByteArray &address)
{
    QDBusConnection connection = QDBusConnection::connectToBus(QString::fromLatin1(address), connectionName());
    // The object is exported before the service name is taken, so a caller that finds the name
    // also finds the object.
    return connection.isConnected()
        && connection.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots) && setPresent(true);
}

bool StandInLoginManager::setPresent(bool present)
{
    QDBusConnection connection(connectionName());
    if (!present)
        return connection.unregisterService(serviceName);
    // A name that is already registered counts as success, whichever connection holds it.
    return connection.interface()->isServiceRegistered(serviceName) || connection.registerService(serviceName);
}

void StandInLoginManager::detach()
{
    QDBusConnection::disconnectFromBus(connectionName());
}

// Call indexes used with released() start again from 0 after this; lateMs keeps its value.
void StandInLoginManager::forget()
{
    for (const Call &call : qAsConst(calls)) {
        if (call.readEnd >= 0)
            ::close(call.readEnd);
    }
    calls.clear();
    answer = Answer::Lock;
}

bool StandInLoginManager::released(int i) const
{
    if (calls.at(i).readEnd < 0)
        return false; // refused: there was no lock
    // Nothing is written to the pipe, so only POLLHUP matters; poll() reports it without being
    // asked, and the zero timeout makes this a momentary check.
    pollfd p{calls.at(i).readEnd, POLLIN, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & POLLHUP);
}

QDBusUnixFileDescriptor StandInLoginManager::Inhibit(const QString &what, const QString &who, const QString &why,
                                                     const QString &mode)
{
    const bool validMode = mode == QLatin1String("block") || mode == QLatin1String("delay");
    if (!knownLocks(what) || !validMode) {
        calls.append({what, who, why, mode, -1});
        sendErrorReply(QDBusError::InvalidArgs,
                       validMode ? QStringLiteral("Unknown lock in what") : QStringLiteral("Invalid mode"));
        return {};
    }

    // O_CLOEXEC keeps the ends out of programs started meanwhile, whose copies of the write end
    // would hold back the hang-up.
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        qFatal("StandInLoginManager: no pipe");
    calls.append({what, who, why, mode, ends[0]});
    // The constructor duplicates the descriptor, so the original has to be closed too, or
    // released() would stay false. With Refuse and Never the duplicate goes when this method
    // returns, and released() then turns true.
    QDBusUnixFileDescriptor lock(ends[1]); // a duplicate travels
    ::close(ends[1]);

    switch (answer) {
    case Answer::Lock:
        return lock;
    case Answer::Refuse:
        sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), QStringLiteral("Permission denied"));
        return {};
    case Answer::Late: {
        // The reply is built now because message() belongs to the current call. The lambda's copy
        // of it keeps the write end open until the timer fires.
        setDelayedReply(true);
        const QDBusMessage reply = message().createReply(QVariant::fromValue(lock));
        QTimer::singleShot(lateMs, this, [reply] { QDBusConnection(connectionName()).send(reply); });
        return {};
    }
    case Answer::Never:
        setDelayedReply(true);
        return {};
    }
    return {};
}
