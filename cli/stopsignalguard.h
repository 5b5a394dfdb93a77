#ifndef STOPSIGNALGUARD_H
#define STOPSIGNALGUARD_H

#include "stopsignals.h"

#include <QObject>

// SIGINT, SIGTERM and SIGHUP (StopSignals) for quilmo-cli, so that neither
// Ctrl-C nor a closed terminal can brick a unit. While nothing is being flashed a signal asks for a clean
// stop (stopRequested: the command ends with exit code 130, nothing
// changed). From the transfer request until the unit has finished or an
// error has ended the transfer (setFlashing) a signal is deferred instead:
// stopDeferred asks the command to say "A firmware update is in progress;
// it will finish first." and the transfer goes on.
//
// One guard at a time; its destruction puts the default handlers back.
class StopSignalGuard : public QObject
{
    Q_OBJECT

public:
    explicit StopSignalGuard(QObject *parent = nullptr);

    bool isInstalled() const { return stopSignals.isInstalled(); }

    // Set from the transfer request on, cleared once the transfer has ended.
    void setFlashing(bool flashing) { flashing_ = flashing; }
    bool isFlashing() const { return flashing_; }
    // A signal came while flashing: the command stops once the transfer has
    // ended (no next unit of a --repeat).
    bool stopAskedWhileFlashing() const { return askedWhileFlashing; }

    static QString deferredLine();

signals:
    void stopRequested();
    void stopDeferred();

private:
    void onSignal();

    StopSignals stopSignals;
    bool flashing_ = false;
    bool askedWhileFlashing = false;
};

#endif // STOPSIGNALGUARD_H
