#include "updatechecker.h"

#include <QAuthenticator>
#include <QNetworkReply>
#include <QTimer>

UpdateChecker::UpdateChecker(QObject *parent)
    : QObject(nullptr)
    , watchdogTimer(new QTimer(this))
{
    Q_UNUSED(parent);
    connect(watchdogTimer, &QTimer::timeout, this, &UpdateChecker::exitSlot);
    connect(&manager, &QNetworkAccessManager::authenticationRequired, this,
            &UpdateChecker::slotAuthenticationRequired);
    connect(&manager, &QNetworkAccessManager::sslErrors, this, &UpdateChecker::sslErrors);
}

UpdateChecker::~UpdateChecker() = default;

void UpdateChecker::setUnitType(UnitType type) { unitType = type; }
void UpdateChecker::setCurVersion(unsigned char version) { curVersion = version; }
void UpdateChecker::setCurVersion(QString version) { curVersionText = version; }

void UpdateChecker::checkUpdate() {}
void UpdateChecker::downloadError() {}
void UpdateChecker::onNeedDownloadNewFirmware() {}
void UpdateChecker::onNeedDownloadNewMainFirmware() {}
void UpdateChecker::downloadChangeLog() {}
void UpdateChecker::downloadMainChangeLog() {}
void UpdateChecker::exitSlot() {}
void UpdateChecker::onDataReadProgress(qint64, qint64) {}
void UpdateChecker::replyFinished() {}
void UpdateChecker::httpReadyRead() {}
void UpdateChecker::httpReadyRead2() {}
void UpdateChecker::httpReadyRead3() {}
void UpdateChecker::replyFinishedOnDone() {}
void UpdateChecker::downloadChangeLogDone() {}
void UpdateChecker::downloadMainChangeLogDone() {}
void UpdateChecker::sslErrors(QNetworkReply *, QList<QSslError>) {}
void UpdateChecker::slotAuthenticationRequired(QNetworkReply *, QAuthenticator *) {}
