/*
 * Sorts incoming stop signals: while flashing_ is set, a signal is remembered and announced by
 * stopDeferred; otherwise stopRequested asks for the stop at once.
 */
#include "stopsignalguard.h"

StopSignalGuard::StopSignalGuard(QObject *parent)
    : QObject(parent)
{
    connect(&stopSignals, &StopSignals::received, this, &StopSignalGuard::onSignal);
}

QString StopSignalGuard::deferredLine()
{
    return tr("A firmware update is in progress; it will finish first.");
}

void StopSignalGuard::onSignal()
{
    if (flashing_) {
        askedWhileFlashing = true;
        emit stopDeferred();
    } else {
        emit stopRequested();
    }
}
