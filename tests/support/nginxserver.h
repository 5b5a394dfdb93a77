#ifndef NGINXSERVER_H
#define NGINXSERVER_H

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// Debian's nginx, started by a test as the current user on a free loopback
// port, with its own configuration, prefix and document folder in a
// temporary folder: real Range, If-Range, ETag and Last-Modified handling.
// Stopped (and waited for) when the object goes.
class NginxServer
{
public:
    NginxServer();
    ~NginxServer();
    NginxServer(const NginxServer &) = delete;
    NginxServer &operator=(const NginxServer &) = delete;

    // False when there is no nginx on the machine (the test then skips).
    static bool available();
    // Starts and waits until it answers; false (with why()) when it cannot.
    bool start();
    QString why() const { return reason; }

    quint16 port() const { return port_; }
    QString baseAddress() const;
    // Writes a file below the document folder (folders made as needed).
    bool put(const QString &path, const QByteArray &data);

private:
    QTemporaryDir dir;
    QProcess process;
    quint16 port_ = 0;
    QString reason;
};

#endif // NGINXSERVER_H
