#ifndef ACCESSIBILITYBUS_H
#define ACCESSIBILITYBUS_H

#include "childprocess.h"

#include <QString>
#include <QTemporaryDir>

// A screen reader's buses of a test's own: a private session D-Bus and, on
// it, AT-SPI's accessibility bus (at-spi-bus-launcher, which starts that bus
// and its registry). Nothing of the machine's session is used: a program
// given sessionAddress() finds the accessibility bus there, as it would in
// a desktop session with a screen reader on.
class AccessibilityBus
{
public:
    AccessibilityBus() = default;
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus &) = delete;
    AccessibilityBus &operator=(const AccessibilityBus &) = delete;

    // Starts both for the X display of the test's own (the launcher names
    // the bus on its root window too, where Qt looks first) and waits until
    // the accessibility bus answers; false with the reason in failure().
    bool start(const QString &display, int timeoutMs = 20000);
    QString sessionAddress() const { return session_; }
    QString accessibilityAddress() const { return accessibility_; }
    // The runtime folder the launcher keeps its socket in.
    QString runtimeDir() const { return runtime_.path(); }
    const QString &failure() const { return failure_; }

private:
    QTemporaryDir runtime_;
    ChildProcess sessionBus_;
    ChildProcess launcher_;
    QString session_;
    QString accessibility_;
    QString failure_;
};

#endif // ACCESSIBILITYBUS_H
