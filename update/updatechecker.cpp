#include "updatechecker.h"

#include "applicationdirectory.h"
#include "diskworker.h"
#include "firmwarestore.h"
#include "imagestore.h"
#include "indexkeys.h"
#include "indexsignature.h"
#include "indextimestore.h"
#include "minisign.h"
#include "requestaddress.h"
#include "updaterversion.h"
#include "updateprotocol.h"
#include "versionindex.h"

#include <QAuthenticator>
#include <QDateTime>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

using namespace UpdateProtocol;

namespace {

QString &serverAddressOverride()
{
    static QString address;
    return address;
}

QString serverAddress()
{
    const QString &address = serverAddressOverride();
    return address.isEmpty() ? QStringLiteral(QUILMO_UPDATE_SERVER) : address;
}

// The second string of a problem report is present but empty: the window
// then ends the text with a line feed.
QString noDetail()
{
    return QStringLiteral("");
}

// A change log contributes each piece up to its first zero byte.
QByteArray upToZeroByte(const QByteArray &piece)
{
    const int zero = piece.indexOf('\0');
    return zero >= 0 ? piece.left(zero) : piece;
}

} // namespace

UpdateChecker::UpdateChecker(QObject *parent)
    : QObject(parent)
    , mainBinUrl(QStringLiteral(QUILMO_UPDATE_SERVER "/"))
{
    // A run killed while it stored an image may have left its temporary
    // files; the current image and its backup are whole either way.
    FirmwareStore::removeLeftovers(ApplicationDirectory::path());
}

UpdateChecker::~UpdateChecker()
{
    // The request goes before the manager its reply came from, and before
    // the store it writes into.
    delete request;
    request = nullptr;
    imageStore.reset();
}

void UpdateChecker::setServerAddressForTesting(const QString &baseAddress)
{
    serverAddressOverride() = baseAddress;
}

void UpdateChecker::setWatchdogIntervalForTesting(int milliseconds)
{
    ServerRequest::setWatchdogIntervalForTesting(milliseconds);
}

void UpdateChecker::setUnitType(UnitType type) { unitType = type; }
void UpdateChecker::setCurVersion(QString version) { curVersionText = version; }

QNetworkAccessManager &UpdateChecker::networkManager()
{
    if (!manager) {
        manager = std::make_unique<QNetworkAccessManager>();
        connect(manager.get(), &QNetworkAccessManager::authenticationRequired, this,
                &UpdateChecker::slotAuthenticationRequired);
        connect(manager.get(), &QNetworkAccessManager::sslErrors, this, &UpdateChecker::sslErrors);
    }
    return *manager;
}

ServerRequest *UpdateChecker::newRequest(const QUrl &url, ServerReply::Body body)
{
    if (request) {
        request->abort();
        request->deleteLater();
    }
    request = new ServerRequest(networkManager(), url, body, this);
    connect(request, &ServerRequest::progress, this, &UpdateChecker::downloadProgress);
    connect(request, &ServerRequest::received, this, &UpdateChecker::downloadReceived);
    return request;
}

ServerRequest *UpdateChecker::requestStoredAddress(QString &member, ServerReply::Body body)
{
    const RequestAddress::Outcome address = RequestAddress::resolve(member);
    if (!address.accepted) {
        downloadError();
        return nullptr;
    }
    member = address.path;
    return newRequest(address.url, body);
}

void UpdateChecker::checkUpdate()
{
    problemReported = false;
    indexVerified = false;
    storedDigest.clear();
    rawIndex.clear();
    pendingIndex.clear();

    // A firmware file put beside the application stands for the whole check.
    const QString local = ApplicationDirectory::path() + QLatin1Char('/')
                          + QLatin1String(localFirmwareFileName);
    if (QFile::exists(local)) {
        emit changeUpdateFileName(local);
        emit newUpdateFileDownloaded(true);
        return;
    }

    ServerRequest *index = newRequest(QUrl(serverAddress() + QLatin1String(indexPath), QUrl::TolerantMode),
                                      ServerReply::Body::Text);
    // The signature is over the bytes as sent; the entries are read
    // without carriage returns.
    index->setFilter([this](const QByteArray &piece) {
        rawIndex += piece;
        return VersionIndex::withoutCarriageReturns(piece);
    });
    // An oversized index ends the check at once: there is no use in the
    // rest of it, however much a server would send.
    index->setKeptLimit(maxIndexSize);
    connect(index, &ServerRequest::done, this, &UpdateChecker::onIndex);
    connect(index, &ServerRequest::failed, this,
            [this](ServerRequest::Failure failure) { onIndexFailed(failure); });
    index->start();
}

void UpdateChecker::downloadError()
{
    qErrnoWarning("UpdateChecker::downloadError");
    exitSlot();
}

void UpdateChecker::reportProblem(const QString &msg, const QString &msg2)
{
    if (problemReported)
        return;
    problemReported = true;
    if (request)
        request->abort();
    // An image not stored goes with its temporary file, before the box.
    imageStore.reset();
    emit youHaveProblem(msg, msg2);
}

void UpdateChecker::exitSlot()
{
    qErrnoWarning("UpdateChecker::exitSlot");
    reportProblem(QLatin1String(connectionProblem), noDetail());
}

bool UpdateChecker::reportCommonFailure(ServerRequest::Failure failure)
{
    switch (failure) {
    case ServerRequest::Failure::Stalled:
    case ServerRequest::Failure::TooLong:
        exitSlot();
        return true;
    case ServerRequest::Failure::OverLimit:
        downloadError();
        return true;
    case ServerRequest::Failure::Refused:
    case ServerRequest::Failure::NotTaken:
        break;
    }
    return false;
}

void UpdateChecker::onIndexFailed(ServerRequest::Failure failure)
{
    rawIndex.clear();
    if (reportCommonFailure(failure))
        return;
    qErrnoWarning("Error by download info file");
    reportProblem(QLatin1String(connectionProblem), noDetail());
}

void UpdateChecker::onIndex(const QByteArray &body)
{
    if (IndexKeys::signatureRequired()) {
        requestSignature(body);
        return;
    }
    rawIndex.clear();
    decide(body);
}

void UpdateChecker::requestSignature(const QByteArray &body)
{
    pendingIndex = body;
    const QUrl address(serverAddress() + QLatin1String(indexPath) + QLatin1String(signatureSuffix),
                       QUrl::TolerantMode);
    ServerRequest *signature = newRequest(address, ServerReply::Body::Text);
    signature->setKeptLimit(Minisign::maxSignatureFileSize);
    connect(signature, &ServerRequest::done, this, &UpdateChecker::onSignature);
    connect(signature, &ServerRequest::failed, this, &UpdateChecker::onSignatureFailed);
    signature->start();
}

void UpdateChecker::onSignatureFailed(ServerRequest::Failure failure, const QString &reason)
{
    rawIndex.clear();
    pendingIndex.clear();
    if (failure == ServerRequest::Failure::Stalled || failure == ServerRequest::Failure::OverLimit) {
        reportCommonFailure(failure);
        return;
    }
    // No whole signature came (none there, a redirect, cut short, too long):
    // the index is as unsigned as one with a wrong signature.
    qErrnoWarning("The index signature could not be fetched: %s", qPrintable(reason));
    reportProblem(QLatin1String(connectionProblem), IndexSignature::userText(IndexSignature::Outcome::NotSigned));
}

void UpdateChecker::onSignature(const QByteArray &signature)
{
    const QByteArray raw = rawIndex;
    const QByteArray body = pendingIndex;
    rawIndex.clear();
    pendingIndex.clear();
    IndexTimeStore store(ApplicationDirectory::path());
    const IndexSignature::Verdict verdict = IndexSignature::check(
        raw, signature, IndexKeys::keys(), store.newestAccepted(), QDateTime::currentSecsSinceEpoch());
    if (verdict.outcome != IndexSignature::Outcome::Accepted) {
        qErrnoWarning("The version index is refused: %s", qPrintable(verdict.reason));
        reportProblem(QLatin1String(connectionProblem), IndexSignature::userText(verdict.outcome));
        return;
    }
    // The index holds; a time that cannot be kept only weakens the next
    // check against an older index, it does not make this one less true.
    // Its sync and rename wait on the disk: never on this thread.
    if (!indexTimeWriter)
        indexTimeWriter = std::make_unique<DiskWorker>();
    indexTimeWriter->post([directory = ApplicationDirectory::path(), timestamp = verdict.timestamp] {
        IndexTimeStore kept(directory);
        if (!kept.accept(timestamp))
            qErrnoWarning("The index time could not be kept in %s", qPrintable(kept.path()));
    });
    indexVerified = true;
    decide(body);
}

void UpdateChecker::decide(const QByteArray &body)
{
    // An empty index counts as delivered: it is reported as one without
    // the entries the check needs.
    const QMap<QString, QString> entries = VersionIndex::parse(body);
    if (!VersionIndex::knowsUnitType(unitType))
        qErrnoWarning("Can't recog unitType %d", static_cast<int>(unitType));
    const QString model = VersionIndex::modelKey(unitType);

    firmwareVersion = entries.value(model + QLatin1String(versionSuffix));
    firmwareUrl = entries.value(model + QLatin1String(binSuffix));
    changeLogUrl = entries.value(model + QLatin1String(changeLogSuffix));
    mainVersion = entries.value(QLatin1String(mainVersionKey));
    mainChangeLogUrl = entries.value(QLatin1String(mainChangeLogKey));
    mainBinUrl = entries.value(QLatin1String(mainBinKey));
    firmwareDigest = ImageDigest::parse(entries.value(model + QLatin1String(sha256Suffix)));

    if (firmwareVersion.isEmpty() || firmwareUrl.isEmpty() || changeLogUrl.isEmpty()
        || mainBinUrl.isEmpty() || mainVersion.isEmpty()) {
        qErrnoWarning("Can't find info about version and binary file");
        reportProblem(QLatin1String(connectionProblem), noDetail());
        return;
    }
    // An index that names a digest it cannot spell is not trusted with the
    // image either.
    if (!firmwareDigest.valid) {
        qErrnoWarning("Image digest in the version index is not 64 hexadecimal characters");
        reportProblem(QLatin1String(connectionProblem), noDetail());
        return;
    }

    // A newer updater comes first; the unit's firmware waits for it. A
    // version the unit (or the updater) cannot hold offers nothing; the
    // prompt shows the number as it was read ("024" as 24).
    const std::optional<int> updater = usableVersion(QLatin1String(mainVersionKey), mainVersion);
    if (updater && *updater > UpdaterVersion::number) {
        mainVersion = QString::number(*updater);
        downloadMainChangeLog();
        return;
    }
    const std::optional<int> firmware = usableVersion(model + QLatin1String(versionSuffix), firmwareVersion);
    latestFirmware = firmware;
    // A unit whose version could not be read stands at 0.
    const int unit = VersionIndex::parseVersion(curVersionText).value_or(0);
    if (firmware && *firmware > unit && signedIndexVouchesForImage(model)) {
        firmwareVersion = QString::number(*firmware);
        downloadChangeLog();
        return;
    }
    emit youHaveLastVersion();
}

std::optional<int> UpdateChecker::usableVersion(const QString &key, const QString &value)
{
    const std::optional<int> version = VersionIndex::parseVersion(value);
    if (!version)
        qErrnoWarning(unusableVersionDiagnostic, qPrintable(key), qPrintable(value));
    return version;
}

bool UpdateChecker::signedIndexVouchesForImage(const QString &model) const
{
    // A signed index vouches for an image only through its digest: without
    // one, whoever serves the image could change it.
    if (!IndexKeys::signatureRequired() || !firmwareDigest.sha256.isEmpty())
        return true;
    qErrnoWarning("The signed version index names no %s: no firmware is offered",
                  qPrintable(model + QLatin1String(sha256Suffix)));
    return false;
}

void UpdateChecker::downloadChangeLog() { requestChangeLog(false); }
void UpdateChecker::downloadMainChangeLog() { requestChangeLog(true); }

void UpdateChecker::requestChangeLog(bool mainChangeLog)
{
    if (problemReported)
        return;
    ServerRequest *log = requestStoredAddress(mainChangeLog ? mainChangeLogUrl : changeLogUrl,
                                              ServerReply::Body::Text);
    if (!log)
        return;
    log->setFilter(upToZeroByte);
    connect(log, &ServerRequest::done, this,
            [this, mainChangeLog](const QByteArray &body) { onChangeLog(mainChangeLog, body); });
    connect(log, &ServerRequest::failed, this,
            [this, mainChangeLog](ServerRequest::Failure failure, const QString &reason) {
                onChangeLogFailed(mainChangeLog, failure, reason);
            });
    log->start();
}

void UpdateChecker::onChangeLog(bool mainChangeLog, const QByteArray &body)
{
    // Decoded once the whole log is in, so that a character split between
    // two pieces stays whole. An empty change log is announced as one.
    const QString text = QString::fromUtf8(body);
    if (mainChangeLog)
        emit findMainNewVersion(mainVersion, text);
    else
        emit findNewVersion(firmwareVersion, text);
}

void UpdateChecker::onChangeLogFailed(bool mainChangeLog, ServerRequest::Failure failure,
                                      const QString &reason)
{
    if (reportCommonFailure(failure))
        return;
    qErrnoWarning(mainChangeLog ? "UpdateChecker::downloadMainChangeLogDone"
                                : "UpdateChecker::downloadChangeLogDone");
    reportProblem(QLatin1String(connectionProblem), noDetail());
    qErrnoWarning("Error by download update file");
    emit checkversionError(reason);
}

void UpdateChecker::onNeedDownloadNewFirmware()
{
    if (problemReported)
        return;
    // With index keys only an image a verified index names by its digest
    // is fetched.
    if (IndexKeys::signatureRequired() && (!indexVerified || firmwareDigest.sha256.isEmpty())) {
        qErrnoWarning("No verified version index vouches for the image");
        downloadError();
        return;
    }
    // Without a digest to check it against, only a length tells the image
    // whole.
    ServerRequest *image = requestStoredAddress(firmwareUrl, firmwareDigest.sha256.isEmpty()
                                                                 ? ServerReply::Body::Image
                                                                 : ServerReply::Body::DigestedImage);
    if (!image)
        return;
    // The image goes to the disk as it arrives, never whole into memory.
    imageStore = std::make_unique<ImageStore>(ApplicationDirectory::path());
    image->setSink(imageStore.get());
    connect(imageStore.get(), &ImageStore::drained, image, &ServerRequest::readMore);
    connect(imageStore.get(), &ImageStore::stored, this, &UpdateChecker::onImageStored);
    connect(image, &ServerRequest::done, this, &UpdateChecker::onImage);
    connect(image, &ServerRequest::failed, this, &UpdateChecker::onImageFailed);
    image->start();
    emit firmwareDownloadStarted();
}

void UpdateChecker::onImageFailed(ServerRequest::Failure failure, const QString &reason)
{
    if (failure == ServerRequest::Failure::NotTaken) {
        reportSavingProblem(savingProblem);
        return;
    }
    if (reportCommonFailure(failure))
        return;
    // An empty image, or one that may have been cut short, is no image: it
    // would be sent to the unit as one.
    qErrnoWarning("UpdateChecker::onDone");
    reportProblem(QLatin1String(connectionProblem), noDetail());
    qErrnoWarning("Error by download update file");
    emit checkversionError(reason);
}

void UpdateChecker::onImage()
{
    // Synced and put in place off this thread; an image that is not the
    // one the index names never takes the current one's place.
    imageStore->finish(firmwareDigest.sha256);
}

void UpdateChecker::reportSavingProblem(const char *diagnostic)
{
    reportProblem(QLatin1String(savingProblem), QLatin1String(savingAdvice));
    qErrnoWarning("%s", diagnostic);
}

void UpdateChecker::onImageStored(FirmwareStore::Result result)
{
    // The store has finished with its files either way; it is in its own
    // signal here, so it goes once that is over.
    storedDigest = result == FirmwareStore::Result::Stored ? imageStore->sha256() : QByteArray();
    imageStore.release()->deleteLater();
    switch (result) {
    case FirmwareStore::Result::Stored:
        emit newUpdateFileDownloaded(true);
        return;
    case FirmwareStore::Result::NotMatching:
        qErrnoWarning("The downloaded image does not match the digest of the version index");
        reportProblem(QLatin1String(savingProblem),
                      QLatin1String(savingAdvice) + QLatin1Char('\n') + QLatin1String(imageMismatch));
        return;
    case FirmwareStore::Result::NotWritten:
    case FirmwareStore::Result::NotMoved:
        reportSavingProblem(savingProblem);
        return;
    }
}

void UpdateChecker::onNeedDownloadNewMainFirmware()
{
    if (problemReported)
        return;
    // With index keys only a verified index names an updater build.
    if (IndexKeys::signatureRequired() && !indexVerified) {
        qErrnoWarning("No verified version index names an updater build");
        downloadError();
        return;
    }
    // Only a web address goes to the system, and as one argument: nothing
    // else in the index may start a program here.
    const QUrl build = RequestAddress::webAddress(mainBinUrl);
    if (!build.isValid()) {
        downloadError();
        return;
    }
    emit openUpdaterBuild(build);
    emit startDownloadMainUpdate();
}

// The errors stay in force: the reply fails, and its request reports it.
void UpdateChecker::sslErrors(QNetworkReply *, QList<QSslError>) {}

// No credentials: a server that asks for them fails the request.
void UpdateChecker::slotAuthenticationRequired(QNetworkReply *, QAuthenticator *) {}
