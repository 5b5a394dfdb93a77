#ifndef PRIVATESYSTEMBUS_H
#define PRIVATESYSTEMBUS_H

#include <QByteArray>
#include <QProcess>

// Tests never reach the machine's own system bus: every test program starts
// with the system bus address pointed at nothing (so the updater finds no
// login manager), and a test that needs a bus starts this one, a private
// dbus-daemon of its own, before the first use of the system bus in the
// process (QtDBus reads the address once).
class PrivateSystemBus
{
public:
    PrivateSystemBus();
    ~PrivateSystemBus(); // stops the daemon, by its own process id

    PrivateSystemBus(const PrivateSystemBus &) = delete;
    PrivateSystemBus &operator=(const PrivateSystemBus &) = delete;

    bool isRunning() const { return !busAddress.isEmpty(); }
    QByteArray address() const { return busAddress; }
    QString errorString() const { return error; }

private:
    QProcess daemon;
    QByteArray busAddress;
    QString error;
};

#endif // PRIVATESYSTEMBUS_H
