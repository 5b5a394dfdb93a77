#include "unitmonitor.h"

#include <QSocketNotifier>

#include <cstring>
#include <libudev.h>

UnitMonitor::UnitMonitor(QObject *parent)
    : QObject(parent)
{
    context = udev_new();
    if (!context) {
        qErrnoWarning("UnitMonitor: no udev context");
        return;
    }
    // "udev": the events udev sends once its rules have run, not the
    // kernel's raw ones (the node's permissions may not be set yet then).
    monitor = udev_monitor_new_from_netlink(context, "udev");
    if (!monitor || udev_monitor_filter_add_match_subsystem_devtype(monitor, "hidraw", nullptr) < 0
        || udev_monitor_enable_receiving(monitor) < 0) {
        qErrnoWarning("UnitMonitor: udev's device monitor cannot be used");
        return;
    }
    const int fd = udev_monitor_get_fd(monitor);
    if (fd < 0) {
        qErrnoWarning("UnitMonitor: udev's device monitor has no socket");
        return;
    }
    notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &UnitMonitor::onReadable);
}

UnitMonitor::~UnitMonitor()
{
    delete notifier;
    notifier = nullptr;
    if (monitor)
        udev_monitor_unref(monitor);
    if (context)
        udev_unref(context);
}

void UnitMonitor::onReadable()
{
    // One event per call; the notifier fires again while more are queued.
    struct udev_device *device = udev_monitor_receive_device(monitor);
    if (!device)
        return;
    const char *action = udev_device_get_action(device);
    const char *node = udev_device_get_devnode(device);
    const bool added = action && std::strcmp(action, "add") == 0 && node;
    const QString devNode = added ? QString::fromUtf8(node) : QString();
    udev_device_unref(device);
    if (added)
        emit hidrawAdded(devNode);
}
