/*
 * Brings up the two buses as child processes, each step feeding the next. The session bus prints
 * its address, the launcher is started with that address in its environment, and dbus-send then
 * asks over the same bus for the accessibility bus's address. A step that fails stores its reason
 * and returns false, leaving whatever already runs to the destructor.
 */
#include "accessibilitybus.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QTest>

namespace {
const QString launcherPath = QStringLiteral("/usr/libexec/at-spi-bus-launcher");

// Asks with SIGTERM first and kills only after 5 s, so ending one process can take up to 10 s. A
// process that was never started is skipped.
void end(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}
} // namespace

AccessibilityBus::~AccessibilityBus()
{
    // The launcher ends the accessibility bus it started, whose end ends the
    // registry on it; then the session bus.
    end(launcher_);
    end(sessionBus_);
}

bool AccessibilityBus::start(const QString &display, int timeoutMs)
{
    // Shared by both polling loops: if the session bus takes 3 s of 20, the launcher has 17 left.
    // The waits of 5 s below have limits of their own, so the call can outlast timeoutMs.
    QDeadlineTimer deadline(timeoutMs);
    if (!runtime_.isValid()) {
        failure_ = QStringLiteral("no runtime folder");
        return false;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // None of the machine's session: no display but the test's, no buses.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());

    sessionBus_.setProcessEnvironment(environment);
    sessionBus_.setStandardErrorFile(QProcess::nullDevice());
    // Without forking, the daemon stays the direct child that end() can terminate; its address
    // comes as a line on standard output.
    sessionBus_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    // Also stops when the daemon exits early; the line read is then empty, which is taken as the
    // failure.
    while (!sessionBus_.canReadLine() && !deadline.hasExpired() && sessionBus_.state() != QProcess::NotRunning)
        QTest::qWait(10);
    session_ = QString::fromUtf8(sessionBus_.readLine()).trimmed();
    if (session_.isEmpty()) {
        failure_ = QStringLiteral("the session bus did not start");
        return false;
    }
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), session_);

    // A copy, so that only the launcher gets the display; the dbus-send calls below keep the
    // environment without one.
    QProcessEnvironment launcherEnvironment = environment;
    launcherEnvironment.insert(QStringLiteral("DISPLAY"), display);
    launcher_.setProcessEnvironment(launcherEnvironment);
    launcher_.setStandardOutputFile(QProcess::nullDevice());
    launcher_.setStandardErrorFile(QProcess::nullDevice());
    launcher_.start(launcherPath, {QStringLiteral("--launch-immediately"), QStringLiteral("--a11y=1"),
                                   QStringLiteral("--screen-reader=1")});
    if (!launcher_.waitForStarted(5000)) {
        failure_ = launcherPath + QStringLiteral(" did not start");
        return false;
    }
    // The launcher answers on the session bus once its bus is up.
    while (!deadline.hasExpired() && launcher_.state() == QProcess::Running) {
        // Each try is a new process, since a failed dbus-send has exited. The literal reply is the
        // bare address with padding, which trimmed() removes.
        QProcess ask;
        ask.setProcessEnvironment(environment);
        ask.start(QStringLiteral("dbus-send"),
                  {QStringLiteral("--session"), QStringLiteral("--print-reply=literal"),
                   QStringLiteral("--reply-timeout=2000"), QStringLiteral("--dest=org.a11y.Bus"),
                   QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus.GetAddress")});
        if (ask.waitForFinished(5000) && ask.exitCode() == 0) {
            accessibility_ = QString::fromUtf8(ask.readAllStandardOutput()).trimmed();
            if (!accessibility_.isEmpty())
                return true;
        }
        QTest::qWait(50);
    }
    failure_ = QStringLiteral("the accessibility bus did not answer");
    return false;
}
