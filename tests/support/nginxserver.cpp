/*
 * Runs a real nginx for a test: start() prepares the folder, picks a port, writes the
 * configuration, launches the process and polls until a connection succeeds. Each failure on that
 * path leaves its text in reason. put() only writes below the same www folder, so files can be
 * added before or after the start.
 */
#include "nginxserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {
QString nginxProgram()
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("nginx"));
    if (!found.isEmpty())
        return found;
    // /usr/sbin is often not in an ordinary user's PATH, so the usual place is tried as well.
    return QFileInfo::exists(QStringLiteral("/usr/sbin/nginx")) ? QStringLiteral("/usr/sbin/nginx") : QString();
}
} // namespace

NginxServer::NginxServer() = default;

NginxServer::~NginxServer()
{
    if (process.state() != QProcess::NotRunning) {
        // A polite stop comes first, and a kill follows if nginx is still there after 5 seconds.
        // The process must end before dir, which holds its files, is removed.
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
}

bool NginxServer::available()
{
    return !nginxProgram().isEmpty();
}

QString NginxServer::baseAddress() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

bool NginxServer::put(const QString &path, const QByteArray &data)
{
    // The path is appended as it is, so it must begin with a slash: "/a/b.bin" lands in
    // www/a/b.bin. An existing file is overwritten.
    const QString file = dir.path() + QStringLiteral("/www") + path;
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(data) == data.size();
}

bool NginxServer::start()
{
    if (!dir.isValid()) {
        reason = QStringLiteral("no temporary folder");
        return false;
    }
    QDir().mkpath(dir.path() + QStringLiteral("/www"));
    // A free port, then let go for nginx: another program may take it in
    // between, which start() then reports.
    {
        // The probe's scope ends before nginx starts, since its listening socket would keep nginx
        // from binding the port.
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0)) {
            reason = QStringLiteral("no free loopback port");
            return false;
        }
        port_ = probe.serverPort();
    }
    const QString d = dir.path();
    // Without a daemon or master process, nginx stays the very process that QProcess started, so
    // terminate() reaches it. The pid, log and temporary paths lie in the test's folder, which an
    // ordinary user can write to.
    const QByteArray config = QStringLiteral(
        "daemon off;\nmaster_process off;\nworker_processes 1;\npid %1/nginx.pid;\nerror_log %1/error.log;\n"
        "events { worker_connections 64; }\n"
        "http {\n  access_log off;\n  client_body_temp_path %1/body;\n  proxy_temp_path %1/proxy;\n"
        "  fastcgi_temp_path %1/fastcgi;\n  uwsgi_temp_path %1/uwsgi;\n  scgi_temp_path %1/scgi;\n"
        "  server { listen 127.0.0.1:%2; root %1/www; }\n}\n")
                                 .arg(d)
                                 .arg(port_)
                                 .toUtf8();
    QFile conf(d + QStringLiteral("/nginx.conf"));
    if (!conf.open(QIODevice::WriteOnly) || conf.write(config) != config.size()) {
        reason = QStringLiteral("cannot write nginx.conf");
        return false;
    }
    conf.close();
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -e names the error log on the command line, because nginx opens a log before it has read the
    // configuration.
    process.start(nginxProgram(), {QStringLiteral("-p"), d, QStringLiteral("-c"), d + QStringLiteral("/nginx.conf"),
                                   QStringLiteral("-e"), d + QStringLiteral("/error.log")});
    if (!process.waitForStarted(10000)) {
        reason = QStringLiteral("nginx does not start: %1").arg(process.errorString());
        return false;
    }
    // Up once it takes a connection; a loaded machine may take a while.
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        // An nginx that has exited, for instance because the port was taken, ends the wait early
        // instead of using up the 20 seconds.
        if (process.state() == QProcess::NotRunning)
            break;
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port_);
        if (socket.waitForConnected(500))
            return true;
        // A refused connection returns at once, so this wait also paces the attempts.
        process.waitForFinished(50); // lets the process end be seen
    }
    QFile log(d + QStringLiteral("/error.log"));
    log.open(QIODevice::ReadOnly);
    reason = QStringLiteral("nginx does not answer on port %1: %2").arg(port_).arg(QString::fromUtf8(log.readAll()));
    return false;
}
