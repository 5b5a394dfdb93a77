#include "closesignalbridge.h"

#include <QCoreApplication>

CloseSignalBridge::CloseSignalBridge(QObject *parent)
    : QObject(parent)
{
    // The close runs from an event of its own, so that the signals are
    // heard again while the window's question is open.
    connect(&stopSignals, &StopSignals::received, this, &CloseSignalBridge::closeWindow, Qt::QueuedConnection);
}

void CloseSignalBridge::setWindow(QWidget *closing)
{
    window = closing;
}

void CloseSignalBridge::closeWindow()
{
    // The window may keep itself open (a unit is being flashed and the user
    // says no), and a close request that comes while its question is open
    // only seems to succeed: the window still shows, and stays.
    if (window) {
        window->close();
        if (window && window->isVisible())
            return;
    }
    QCoreApplication::quit();
}
