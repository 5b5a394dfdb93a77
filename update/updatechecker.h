#ifndef UPDATECHECKER_H
#define UPDATECHECKER_H

#include "unittype.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslError>
#include <QString>

class QAuthenticator;
class QNetworkReply;
class QTimer;

// The client of the update server: fetches the version index, decides between
// a newer updater build, a newer unit firmware and up to date, fetches change
// logs and the firmware image. Lives on the GUI thread.
class UpdateChecker : public QObject
{
    Q_OBJECT

public:
    explicit UpdateChecker(QObject *parent = nullptr);
    ~UpdateChecker() override;

    void setUnitType(UnitType type);
    void setCurVersion(unsigned char version);
    void setCurVersion(QString version);
    void checkUpdate();
    void downloadError();

signals:
    void findMainNewVersion(QString newVersion, QString changeLog);
    void findNewVersion(QString newVersion, QString changeLog);
    void youHaveLastVersion();
    void checkversionError(QString error);
    void downloadProgress(int percent);
    void newUpdateFileDownloaded(bool);
    void youHaveProblem(QString, QString);
    void changeUpdateFileName(QString);
    void startDownloadMainUpdate();

public slots:
    void onNeedDownloadNewFirmware();
    void onNeedDownloadNewMainFirmware();
    void downloadChangeLog();
    void downloadMainChangeLog();

private slots:
    void exitSlot();
    void onDataReadProgress(qint64 done, qint64 total);
    void replyFinished();
    void httpReadyRead();
    void httpReadyRead2();
    void httpReadyRead3();
    void replyFinishedOnDone();
    void downloadChangeLogDone();
    void downloadMainChangeLogDone();
    void sslErrors(QNetworkReply *, QList<QSslError> errors);
    void slotAuthenticationRequired(QNetworkReply *, QAuthenticator *);

private:
    friend class UpdateCheckerProbe; // tests reach the state through it

    QTimer *watchdogTimer;
    QString mainVersion;
    QString mainBinUrl;
    QString mainChangeLogUrl;
    QString firmwareVersion;
    QString changeLogUrl;
    QString firmwareUrl;
    QNetworkAccessManager manager;
    QNetworkReply *reply = nullptr;
    UnitType unitType = ZR8;
    quint8 curVersion = 0;
    QString curVersionText;
    QByteArray indexData;
    QByteArray firmwareData;
    QString changeLogText;
};

#endif // UPDATECHECKER_H
