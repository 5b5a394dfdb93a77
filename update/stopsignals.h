#ifndef STOPSIGNALS_H
#define STOPSIGNALS_H

#include <QObject>

class QSocketNotifier;

// SIGINT, SIGTERM and SIGHUP brought into the event loop: the handler only writes
// the signal's number into a pipe of its own (the one thing it may safely
// do), and the event loop reads it and emits received(). Signals that come
// together are one request. What a request means is the face's: the window
// closes (asking first while a unit is being flashed), the command line
// stops or defers its stop.
//
// The handlers are installed without SA_RESTART, so that a call blocked in
// the kernel returns (EINTR) and the request is heard.
//
// One instance per process at a time; its destruction puts the default
// handlers back.
class StopSignals : public QObject
{
    Q_OBJECT

public:
    explicit StopSignals(QObject *parent = nullptr);
    ~StopSignals() override;

    bool isInstalled() const { return notifier != nullptr; }

signals:
    void received();

private:
    void onReadable();

    QSocketNotifier *notifier = nullptr;
};

#endif // STOPSIGNALS_H
