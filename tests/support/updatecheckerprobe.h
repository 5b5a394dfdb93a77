#ifndef UPDATECHECKERPROBE_H
#define UPDATECHECKERPROBE_H

#include "updatechecker.h"

#include <QNetworkReply>

// Tests' way into the checker's state. The request in flight (its reply,
// watchdog and body) is an object of its own; the checker keeps the last
// one until the next starts.
class UpdateCheckerProbe
{
public:
    explicit UpdateCheckerProbe(UpdateChecker &checker) : c(checker) {}

    QString &mainVersion() { return c.mainVersion; }
    QString &mainBinUrl() { return c.mainBinUrl; }
    QString &mainChangeLogUrl() { return c.mainChangeLogUrl; }
    QString &firmwareVersion() { return c.firmwareVersion; }
    QString &changeLogUrl() { return c.changeLogUrl; }
    QString &firmwareUrl() { return c.firmwareUrl; }
    // Null until the first request: the network stack is made on first use.
    QNetworkAccessManager *manager() { return c.manager.get(); }
    UnitType &unitType() { return c.unitType; }
    QString &curVersionText() { return c.curVersionText; }

    ServerRequest *request() { return c.request; }
    // The live reply of the request in flight; null once it has ended.
    QNetworkReply *reply() { return c.request ? c.request->networkReply() : nullptr; }
    bool watchdogActive() { return c.request && c.request->watchdogActive(); }
    // What the request in flight has kept of its body.
    QByteArray keptBody() { return c.request ? c.request->keptBody() : QByteArray(); }

private:
    UpdateChecker &c;
};

#endif // UPDATECHECKERPROBE_H
