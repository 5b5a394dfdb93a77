#ifndef UPDATECHECKER_H
#define UPDATECHECKER_H

#include "firmwarestore.h"
#include "imagedigest.h"
#include "serverrequest.h"
#include "unittype.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslError>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class ImageStore;
class QAuthenticator;
class DiskWorker;
class QNetworkAccessManager;
class QNetworkReply;

// The client of the update server: fetches the version index, decides between
// a newer updater build, a newer unit firmware and up to date, fetches change
// logs and the firmware image. A short flow over requests of their own:
// index -> decision -> change log -> prompt -> image -> store. The answers
// to its prompts come back as calls of its slots, never from inside its own
// emissions. Lives on the GUI thread; knows no widget.
class UpdateChecker : public QObject
{
    Q_OBJECT

public:
    explicit UpdateChecker(QObject *parent = nullptr);
    ~UpdateChecker() override;

    void setUnitType(UnitType type);
    // The firmware version the index offers for the unit's model, once the
    // index has been read; none before, or when the index's value is not
    // one the unit can hold.
    std::optional<int> latestFirmwareVersion() const { return latestFirmware; }
    // The SHA-256 the store computed of the image it put in place, once
    // newUpdateFileDownloaded(true) has come for a download; empty for a
    // local firmware file and before.
    QByteArray storedSha256() const { return storedDigest; }
    void setCurVersion(QString version);
    void checkUpdate();
    void downloadError();

    // Test seams; the product never calls them. An empty address and an
    // interval of 0 restore the defaults: the compiled-in update server and
    // 30 s.
    static void setServerAddressForTesting(const QString &baseAddress);
    static void setWatchdogIntervalForTesting(int milliseconds);

signals:
    void findMainNewVersion(QString newVersion, QString changeLog);
    void findNewVersion(QString newVersion, QString changeLog);
    void youHaveLastVersion();
    void checkversionError(QString error);
    void downloadProgress(int percent);
    // As downloadProgress, in bytes: those so far and the announced size
    // (-1 when none was), for a face that shows a pace.
    void downloadReceived(qint64 bytes, qint64 total);
    void newUpdateFileDownloaded(bool);
    void youHaveProblem(QString, QString);
    void changeUpdateFileName(QString);
    // The firmware image request has gone out (after an accepted prompt).
    void firmwareDownloadStarted();
    // The address of a newer updater build, checked to be a web address:
    // whoever shows the updater opens it with the desktop's handler. Comes
    // just before startDownloadMainUpdate().
    void openUpdaterBuild(QUrl address);
    void startDownloadMainUpdate();

public slots:
    void onNeedDownloadNewFirmware();
    void onNeedDownloadNewMainFirmware();
    void downloadChangeLog();
    void downloadMainChangeLog();

private slots:
    void exitSlot();
    void sslErrors(QNetworkReply *, QList<QSslError> errors);
    void slotAuthenticationRequired(QNetworkReply *, QAuthenticator *);

private:
    friend class UpdateCheckerProbe; // tests reach the state through it

    // The steps of the flow, each the end of one request.
    void onIndex(const QByteArray &body);
    void onIndexFailed(ServerRequest::Failure failure);
    // In a build with index keys: the index's signature, fetched beside it.
    void requestSignature(const QByteArray &body);
    void onSignature(const QByteArray &signature);
    void onSignatureFailed(ServerRequest::Failure failure, const QString &reason);
    // The entries of an index that may be used: the decision.
    void decide(const QByteArray &body);
    // False (and said so) when a build with index keys is offered an image
    // the index names no digest for.
    bool signedIndexVouchesForImage(const QString &model) const;
    // The index's version under key, or none (and one diagnostic line).
    static std::optional<int> usableVersion(const QString &key, const QString &value);
    void onChangeLog(bool mainChangeLog, const QByteArray &body);
    void onChangeLogFailed(bool mainChangeLog, ServerRequest::Failure failure, const QString &reason);
    void onImage();
    void onImageFailed(ServerRequest::Failure failure, const QString &reason);
    void onImageStored(FirmwareStore::Result result);
    void reportSavingProblem(const char *diagnostic);

    // Created on first use: the network stack costs start-up time that a
    // window without a unit need not pay.
    QNetworkAccessManager &networkManager();
    // The next request of the flow; the previous one is let go.
    ServerRequest *newRequest(const QUrl &url, ServerReply::Body body);
    // The request address rule applied to a stored member; null (and the
    // problem reported) when the address is rejected.
    ServerRequest *requestStoredAddress(QString &member, ServerReply::Body body);
    void requestChangeLog(bool mainChangeLog);
    // The failures every request shares: a stall and the size limit.
    // False for any other.
    bool reportCommonFailure(ServerRequest::Failure failure);
    // Shows one problem per check: the request in flight is ended without
    // reaching the flow. Nothing of the check goes on after it.
    void reportProblem(const QString &msg, const QString &msg2);

    QString mainVersion;
    QString mainBinUrl;
    QString mainChangeLogUrl;
    QString firmwareVersion;
    QString changeLogUrl;
    QString firmwareUrl;
    // The index as the server sent it, carriage returns and all: what its
    // signature is over. Kept from its request until it is checked.
    QByteArray rawIndex;
    // The index without carriage returns, waiting for its signature.
    QByteArray pendingIndex;
    std::unique_ptr<QNetworkAccessManager> manager;
    // The request in flight, or the last one until the next starts.
    ServerRequest *request = nullptr;
    // Where the image goes as it arrives, from its request until stored.
    std::unique_ptr<ImageStore> imageStore;
    UnitType unitType = ZR8;
    QString curVersionText;

    bool problemReported = false;
    std::optional<int> latestFirmware;
    // In a build with index keys: the last index was signed by one of them.
    // Nothing of an index that is not (the updater build's address among
    // it) is ever offered.
    bool indexVerified = false;
    // The digest the index names for the unit's image, if any.
    ImageDigest::Expected firmwareDigest;
    QByteArray storedDigest;
    // Keeps the accepted index's time on a thread of its own; its
    // destruction waits for the write under way.
    std::unique_ptr<DiskWorker> indexTimeWriter;
};

#endif // UPDATECHECKER_H
