#ifndef UPDATECHECKERPROBE_H
#define UPDATECHECKERPROBE_H

#include "updatechecker.h"

#include <QTimer>

// Tests' way into the checker's state.
class UpdateCheckerProbe
{
public:
    explicit UpdateCheckerProbe(UpdateChecker &checker) : c(checker) {}

    QTimer *watchdogTimer() { return c.watchdogTimer; }
    QString &mainVersion() { return c.mainVersion; }
    QString &mainBinUrl() { return c.mainBinUrl; }
    QString &mainChangeLogUrl() { return c.mainChangeLogUrl; }
    QString &firmwareVersion() { return c.firmwareVersion; }
    QString &changeLogUrl() { return c.changeLogUrl; }
    QString &firmwareUrl() { return c.firmwareUrl; }
    QNetworkAccessManager &manager() { return c.manager; }
    QNetworkReply *&reply() { return c.reply; }
    UnitType &unitType() { return c.unitType; }
    quint8 &curVersion() { return c.curVersion; }
    QString &curVersionText() { return c.curVersionText; }
    QByteArray &indexData() { return c.indexData; }
    QByteArray &firmwareData() { return c.firmwareData; }
    QString &changeLogText() { return c.changeLogText; }

private:
    UpdateChecker &c;
};

#endif // UPDATECHECKERPROBE_H
