// unitmonitor-probe: the core's UnitMonitor alone, for the hidraw emulator's
// testbed. Prints "watching" once the monitor is set up, then for each hidraw
// node announced "added <node> listed=<n>", n being the records hidapi lists
// for the units' vendor at that moment, and ends after COUNT nodes (1).
// Exit code 2 when udev's monitor cannot be set up.

#include "unitmonitor.h"

#include <QCoreApplication>

#include <cstdio>
#include <hidapi.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int expected = argc > 1 ? QByteArray(argv[1]).toInt() : 1;
    UnitMonitor monitor;
    if (!monitor.isWatching())
        return 2;
    int seen = 0;
    QObject::connect(&monitor, &UnitMonitor::hidrawAdded, &app, [&](const QString &node) {
        int listed = 0;
        hid_device_info *all = hid_enumerate(0x7A5C, 0);
        for (hid_device_info *d = all; d; d = d->next)
            ++listed;
        hid_free_enumeration(all);
        std::printf("added %s listed=%d\n", qPrintable(node), listed);
        std::fflush(stdout);
        if (++seen >= expected)
            app.quit();
    });
    std::puts("watching");
    std::fflush(stdout);
    const int code = app.exec();
    hid_exit();
    return code;
}
