#ifndef STANDINLOGINMANAGER_H
#define STANDINLOGINMANAGER_H

#include <QDBusContext>
#include <QDBusUnixFileDescriptor>
#include <QList>
#include <QObject>
#include <QString>

// The login manager as the updater sees it, for a private bus of a test's
// own (PrivateSystemBus): Inhibit hands out the write end of a fresh pipe and
// keeps the read end, which reports a hang-up once every copy of the write
// end, the updater's included, is closed; so a test sees the lock released.
//
// Like the login manager, it refuses a call whose "what" names a lock it
// does not know, or whose mode is neither "block" nor "delay", with an
// InvalidArgs error; such a call is recorded with no descriptor.
//
// It is exported on a connection of its own (connectionName()), so that the
// updater's call really crosses the bus, descriptor passing included.
class StandInLoginManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    enum class Answer {
        Lock,   // at once, with the descriptor
        Refuse, // an AccessDenied error, as polkit's refusal comes
        Late,   // with the descriptor, lateMs after the call
        Never,  // no answer at all
    };

    struct Call {
        QString what, who, why, mode;
        int readEnd = -1;
    };

    static QString connectionName() { return QStringLiteral("login1 stand-in"); }

    ~StandInLoginManager() override;

    // Connects to the bus at address, exports the manager object and, when
    // present, takes the login manager's service name.
    bool attach(const QByteArray &address);
    bool setPresent(bool present);
    void detach();

    // Closes the read ends, forgets the calls and goes back to Answer::Lock.
    void forget();

    // The updater's end of the pipe of call i is closed (the lock released).
    bool released(int i) const;

    Answer answer = Answer::Lock;
    int lateMs = 0;
    QList<Call> calls;

public slots:
    Q_SCRIPTABLE QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why,
                                                 const QString &mode);
};

#endif // STANDINLOGINMANAGER_H
