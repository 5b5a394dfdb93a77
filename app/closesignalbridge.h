#ifndef CLOSESIGNALBRIDGE_H
#define CLOSESIGNALBRIDGE_H

#include "stopsignals.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

// SIGINT, SIGTERM and SIGHUP (StopSignals) as close requests: the window is closed,
// and asks first while a unit is being flashed. Once the window has closed,
// or when there is no window, the application quits and the process ends
// with exit code 0.
//
// One bridge at a time; its destruction puts the default handlers back.
class CloseSignalBridge : public QObject
{
    Q_OBJECT

public:
    explicit CloseSignalBridge(QObject *parent = nullptr);

    // The window a signal closes; signals before it is set just quit.
    void setWindow(QWidget *window);

    bool isInstalled() const { return stopSignals.isInstalled(); }

private:
    void closeWindow();

    QPointer<QWidget> window;
    StopSignals stopSignals;
};

#endif // CLOSESIGNALBRIDGE_H
