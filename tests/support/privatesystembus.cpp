/*
 * Starts a private dbus-daemon, reads the address it prints and puts that in the environment as
 * the system bus. busAddress is filled only after a complete line has arrived, so isRunning()
 * stays false on either failure, with the reason in error.
 */
#include "privatesystembus.h"

#include <QtGlobal>

#include <signal.h>
#include <sys/types.h>

namespace {
// Before main(): no test program may fall through to the machine's bus.
const bool noSystemBus = qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/quilmo-tests/system_bus_socket");
} // namespace

PrivateSystemBus::PrivateSystemBus()
{
    Q_UNUSED(noSystemBus);
    // --nofork keeps the daemon as the direct child, so the process id signalled in the destructor
    // is its own.
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--print-address"), QStringLiteral("--nofork")});
    if (!daemon.waitForStarted(10000)) {
        error = QStringLiteral("dbus-daemon does not start: ") + daemon.errorString();
        return;
    }
    // Output may arrive in pieces, so it waits until a whole line is there; each wait has its own
    // 10 seconds.
    while (!daemon.canReadLine()) {
        if (!daemon.waitForReadyRead(10000)) {
            error = QStringLiteral("dbus-daemon prints no address");
            return;
        }
    }
    busAddress = daemon.readLine().trimmed();
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", busAddress);
}

PrivateSystemBus::~PrivateSystemBus()
{
    if (daemon.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(daemon.processId()), SIGTERM);
    if (!daemon.waitForFinished(5000)) {
        ::kill(pid_t(daemon.processId()), SIGKILL);
        daemon.waitForFinished(5000);
    }
}
