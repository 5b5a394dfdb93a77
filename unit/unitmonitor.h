#ifndef UNITMONITOR_H
#define UNITMONITOR_H

#include <QObject>
#include <QString>

struct udev;
struct udev_monitor;
class QSocketNotifier;

// Tells when a hidraw node is plugged in, through udev's device monitor: the
// events come after udev has applied its rules (the node's owner and mode),
// so a node announced here can be opened at once when the rules allow it.
// No polling: the monitor's socket sits in the event loop.
//
// Whether the new node is a whitelisted unit is discovery's question; this
// class only says that a hidraw node has come. Set it up before looking for
// units the first time: a unit plugged in between that look and the
// monitor's start would go unheard. The halves of a dual unit come as two
// nodes, each with its own event.
class UnitMonitor : public QObject
{
    Q_OBJECT

public:
    explicit UnitMonitor(QObject *parent = nullptr);
    ~UnitMonitor() override;

    // False when udev's monitor could not be set up (a diagnostic says why);
    // nothing is then ever announced.
    bool isWatching() const { return notifier != nullptr; }

signals:
    // A hidraw node was added; devNode is its /dev path ("/dev/hidraw3").
    void hidrawAdded(const QString &devNode);

private:
    void onReadable();

    struct udev *context = nullptr;
    struct udev_monitor *monitor = nullptr;
    QSocketNotifier *notifier = nullptr;
};

#endif // UNITMONITOR_H
