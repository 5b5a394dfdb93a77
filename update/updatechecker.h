#ifndef UPDATECHECKER_H
#define UPDATECHECKER_H

#include "imagedigest.h"
#include "serverreply.h"
#include "unittype.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QUrl>

#include <functional>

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

    // Test seams; the product never calls them. An empty address, an
    // interval of 0 and an empty handler restore the defaults: the
    // compiled-in update server, 30 s, and the desktop's handler for web
    // addresses.
    using OpenUrlHandler = std::function<bool(const QUrl &)>;
    static void setServerAddressForTesting(const QString &baseAddress);
    static void setWatchdogIntervalForTesting(int milliseconds);
    static void setOpenUrlHandlerForTesting(OpenUrlHandler handler);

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
    // The address of a newer updater build, for the desktop's handler of web
    // addresses; emitted before startDownloadMainUpdate.
    void openWebAddress(const QUrl &address);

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

    using Handler = void (UpdateChecker::*)();

    // Issues a GET for url with the updater's one header, keeps the reply in
    // `reply`, wires it to done and read, and starts the watchdog.
    void startRequest(const QUrl &url, Handler done, Handler read);
    // The request address rule applied to a stored member, then the request.
    void requestStoredAddress(QString &member, Handler done, Handler read);
    void finishChangeLog(bool mainChangeLog);
    // False (and the problem reported) when what has arrived with what the
    // reply holds would pass the download size limit.
    bool withinDownloadLimit(qint64 kept);
    // Shows one problem per check: the request in flight is aborted without
    // reaching its handlers, and the watchdog stops. Nothing of the check
    // goes on after it.
    void reportProblem(const QString &msg, const QString &msg2);
    void restartWatchdog();
    // Why the finished reply does not count as the file asked for (a network
    // error, a status other than 200, a body shorter than announced; for an
    // image also an empty or unframed body); empty when it counts.
    QString replyFault(ServerReply::Body body) const;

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

    // The change log's bytes, decoded once the reply has finished so that a
    // character split between two chunks stays whole.
    QByteArray changeLogBytes;
    bool problemReported = false;
    // Body bytes of the reply in flight as they came from the server, and
    // how many of them had come when the watchdog was last restarted.
    qint64 bodyBytes = 0;
    qint64 progressMark = 0;
    // The digest the index names for the unit's image, if any.
    ImageDigest::Expected firmwareDigest;
};

#endif // UPDATECHECKER_H
