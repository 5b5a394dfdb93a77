#include "updatechecker.h"

#include "applicationdirectory.h"
#include "downloadprogress.h"
#include "downloadretry.h"
#include "diskworker.h"
#include "firmwarestore.h"
#include "imagestore.h"
#include "indexkeys.h"
#include "indexsignature.h"
#include "indextimestore.h"
#include "minisign.h"
#include "partialimage.h"
#include "requestaddress.h"
#include "updaterversion.h"
#include "updateprotocol.h"
#include "updatebundle.h"
#include "updateservers.h"
#include "versionindex.h"

#include <QAuthenticator>
#include <QDateTime>
#include <QDir>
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

int &retryPauseUnitOverride()
{
    static int unit = 0;
    return unit;
}

int retryPauseUnit()
{
    return retryPauseUnitOverride() > 0 ? retryPauseUnitOverride() : 1000;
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
    retryTimer.setSingleShot(true);
    connect(&retryTimer, &QTimer::timeout, this, [this] {
        if (!problemReported && imageStore)
            imageStore->prepare(firmwareDigest.sha256);
    });
}

UpdateChecker::~UpdateChecker()
{
    // The request goes before the manager its reply came from, and before
    // the store it writes into.
    delete request;
    request = nullptr;
    imageStore.reset();
}

QString UpdateChecker::builtInServer()
{
    return serverAddress();
}

void UpdateChecker::setServerAddressForTesting(const QString &baseAddress)
{
    serverAddressOverride() = baseAddress;
}

void UpdateChecker::setWatchdogIntervalForTesting(int milliseconds)
{
    ServerRequest::setWatchdogIntervalForTesting(milliseconds);
}

void UpdateChecker::setRetryPauseUnitForTesting(int milliseconds)
{
    retryPauseUnitOverride() = milliseconds;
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
    const QUrl url = address.accepted ? whereToAsk(address.url) : QUrl();
    if (!url.isValid()) {
        downloadError();
        return nullptr;
    }
    member = address.path;
    return newRequest(url, body);
}

QUrl UpdateChecker::whereToAsk(const QUrl &address) const
{
    const QString bundle = UpdateBundle::folder();
    if (bundle.isEmpty())
        return address;
    const QUrl local = UpdateBundle::localUrl(bundle, address);
    if (!local.isValid())
        qCritical("No file of the bundle can stand for %s", qPrintable(address.toString()));
    return local;
}

QString UpdateChecker::sourceName() const
{
    const QString bundle = UpdateBundle::folder();
    return bundle.isEmpty() ? servers.at(serverIndex) : QStringLiteral("the bundle %1").arg(bundle);
}

void UpdateChecker::checkUpdate()
{
    // A check begins anew: a download of an earlier one, or its pause before
    // another try, ends here (a start it stored stays for a later resume).
    retryTimer.stop();
    if (request)
        request->abort();
    imageStore.reset();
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

    servers = UpdateServers::list(serverAddress());
    serverIndex = 0;
    requestIndex();
}

void UpdateChecker::requestIndex()
{
    rawIndex.clear();
    pendingIndex.clear();
    const QString bundle = UpdateBundle::folder();
    ServerRequest *index =
        newRequest(bundle.isEmpty() ? QUrl(servers.at(serverIndex) + QLatin1String(indexPath), QUrl::TolerantMode)
                                    : UpdateBundle::indexUrl(bundle),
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
            [this, index](ServerRequest::Failure failure, const QString &reason) {
                if (!tryNextServer(index, reason))
                    onIndexFailed(failure);
            });
    index->start();
}

bool UpdateChecker::tryNextServer(const ServerRequest *failed, const QString &reason)
{
    if (!UpdateBundle::folder().isEmpty())
        return false;
    const int status = failed->httpStatus();
    const bool unreachable = failed->failure() == ServerRequest::Failure::Stalled
                             || (failed->failure() == ServerRequest::Failure::Refused && status == 0);
    if (!unreachable && status < 500)
        return false;
    qCritical("The update server %s failed: %s", qPrintable(servers.at(serverIndex)), qPrintable(reason));
    if (serverIndex + 1 >= servers.size())
        return false;
    ++serverIndex;
    qCritical("Trying the next update server: %s", qPrintable(servers.at(serverIndex)));
    requestIndex();
    return true;
}

void UpdateChecker::downloadError()
{
    qCritical("UpdateChecker::downloadError");
    exitSlot();
}

void UpdateChecker::reportProblem(const QString &msg, const QString &msg2)
{
    if (problemReported)
        return;
    problemReported = true;
    retryTimer.stop();
    if (request)
        request->abort();
    // An image not stored goes with its temporary file, before the box.
    imageStore.reset();
    emit youHaveProblem(msg, msg2);
}

void UpdateChecker::exitSlot()
{
    qCritical("UpdateChecker::exitSlot");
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
    case ServerRequest::Failure::BadRange:
        break;
    }
    return false;
}

void UpdateChecker::onIndexFailed(ServerRequest::Failure failure)
{
    rawIndex.clear();
    if (reportCommonFailure(failure))
        return;
    qCritical("Error by download info file");
    reportProblem(QLatin1String(connectionProblem), noDetail());
}

void UpdateChecker::onIndex(const QByteArray &body)
{
    qCritical("The version index came from %s", qPrintable(sourceName()));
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
    const QString bundle = UpdateBundle::folder();
    const QUrl address = bundle.isEmpty() ? QUrl(servers.at(serverIndex) + QLatin1String(indexPath)
                                                     + QLatin1String(signatureSuffix),
                                                 QUrl::TolerantMode)
                                          : UpdateBundle::signatureUrl(bundle);
    ServerRequest *signature = newRequest(address, ServerReply::Body::Text);
    signature->setKeptLimit(Minisign::maxSignatureFileSize);
    connect(signature, &ServerRequest::done, this, &UpdateChecker::onSignature);
    connect(signature, &ServerRequest::failed, this,
            [this, signature](ServerRequest::Failure failure, const QString &reason) {
                if (!tryNextServer(signature, reason))
                    onSignatureFailed(failure, reason);
            });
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
    qCritical("The index signature could not be fetched: %s", qPrintable(reason));
    reportProblem(QLatin1String(connectionProblem), IndexSignature::userText(IndexSignature::Outcome::NotSigned));
}

void UpdateChecker::onSignature(const QByteArray &signature)
{
    const QByteArray raw = rawIndex;
    const QByteArray body = pendingIndex;
    rawIndex.clear();
    pendingIndex.clear();
    IndexTimeStore store(ApplicationDirectory::path());
    const std::optional<qint64> newest = store.newestAccepted();
    if (!newest) {
        // Fails closed: a damaged record is no reason to take an older index.
        reportProblem(QLatin1String(connectionProblem),
                      QLatin1String(indexTimeDamaged) + QLatin1Char('\n') + QDir::toNativeSeparators(store.path()));
        return;
    }
    const IndexSignature::Verdict verdict =
        IndexSignature::check(raw, signature, IndexKeys::keys(), *newest, QDateTime::currentSecsSinceEpoch());
    if (verdict.outcome != IndexSignature::Outcome::Accepted) {
        qCritical("The version index is refused: %s", qPrintable(verdict.reason));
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
        qCritical("Can't recog unitType %d", static_cast<int>(unitType));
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
        qCritical("Can't find info about version and binary file");
        reportProblem(QLatin1String(connectionProblem), noDetail());
        return;
    }
    // An index that names a digest it cannot spell is not trusted with the
    // image either.
    if (!firmwareDigest.valid) {
        qCritical("Image digest in the version index is not 64 hexadecimal characters");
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
    if (firmware && *firmware > unit) {
        if (signedIndexVouchesForImage(model)) {
            firmwareVersion = QString::number(*firmware);
            downloadChangeLog();
            return;
        }
        // A version the check does not offer is no latest version.
        latestFirmware.reset();
    }
    emit youHaveLastVersion();
}

std::optional<int> UpdateChecker::usableVersion(const QString &key, const QString &value)
{
    const std::optional<int> version = VersionIndex::parseVersion(value);
    if (!version)
        qCritical(unusableVersionDiagnostic, qPrintable(key), qPrintable(value));
    return version;
}

bool UpdateChecker::signedIndexVouchesForImage(const QString &model) const
{
    // A signed index vouches for an image only through its digest: without
    // one, whoever serves the image could change it.
    if (!IndexKeys::signatureRequired() || !firmwareDigest.sha256.isEmpty())
        return true;
    qCritical("The signed version index names no %s: no firmware is offered",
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
    qCritical(mainChangeLog ? "UpdateChecker::downloadMainChangeLogDone"
                                : "UpdateChecker::downloadChangeLogDone");
    reportProblem(QLatin1String(connectionProblem), noDetail());
    qCritical("Error by download update file");
    emit checkversionError(reason);
}

void UpdateChecker::onNeedDownloadNewFirmware()
{
    if (problemReported)
        return;
    // With index keys only an image a verified index names by its digest
    // is fetched.
    if (IndexKeys::signatureRequired() && (!indexVerified || firmwareDigest.sha256.isEmpty())) {
        qCritical("No verified version index vouches for the image");
        downloadError();
        return;
    }
    const RequestAddress::Outcome address = RequestAddress::resolve(firmwareUrl);
    imageUrl = address.accepted ? whereToAsk(address.url) : QUrl();
    if (!imageUrl.isValid()) {
        downloadError();
        return;
    }
    firmwareUrl = address.path;
    imageRetries = 0;
    imageResumed = false;
    imageDownloadAnnounced = false;
    // The image goes to the disk as it arrives, never whole into memory.
    // The store looks first for the image, or a start of it, already here.
    imageStore = std::make_unique<ImageStore>(ApplicationDirectory::path());
    connect(imageStore.get(), &ImageStore::prepared, this, &UpdateChecker::onImagePrepared);
    connect(imageStore.get(), &ImageStore::stored, this, &UpdateChecker::onImageStored);
    imageStore->prepare(firmwareDigest.sha256);
}

void UpdateChecker::onImagePrepared(ImageStore::Start start, qint64 offset, const QByteArray &validator)
{
    if (problemReported || !imageStore)
        return;
    if (start == ImageStore::Start::AlreadyHere) {
        qCritical("The stored image has the digest the version index names: no download");
        // In the store's own signal: it goes once that is over.
        imageStore.release()->deleteLater();
        // The store found it by that digest: the run sends only an image
        // that still has it.
        storedDigest = firmwareDigest.sha256;
        emit imageAlreadyStored(firmwareVersion);
        emit newUpdateFileDownloaded(true);
        return;
    }
    startImageRequest(offset, validator);
}

void UpdateChecker::startImageRequest(qint64 offset, const QByteArray &validator)
{
    // Without a digest to check it against, only a length tells the image
    // whole.
    ServerRequest *image = newRequest(imageUrl, firmwareDigest.sha256.isEmpty() ? ServerReply::Body::Image
                                                                                : ServerReply::Body::DigestedImage);
    image->setSink(imageStore.get());
    if (offset > 0)
        image->setRange(offset, validator);
    connect(imageStore.get(), &ImageStore::drained, image, &ServerRequest::readMore);
    connect(image, &ServerRequest::imageHead, this, &UpdateChecker::onImageHead);
    connect(image, &ServerRequest::done, this, &UpdateChecker::onImage);
    connect(image, &ServerRequest::failed, this, &UpdateChecker::onImageFailed);
    image->start();
    if (!imageDownloadAnnounced) {
        imageDownloadAnnounced = true;
        emit firmwareDownloadStarted();
    }
}

void UpdateChecker::onImageHead(qint64 from, qint64 total, const QByteArray &etag, const QByteArray &lastModified)
{
    if (from == 0) {
        // From the first byte (a first try, or a server that sent the whole
        // image again): only an image checked against its digest may be
        // gone on with after a cut.
        imageStore->restart(firmwareDigest.sha256.isEmpty() ? QByteArray()
                                                            : PartialImage::validator(etag, lastModified));
        return;
    }
    imageResumed = true;
    qCritical("The image download goes on from byte %lld of %lld", static_cast<long long>(from),
                  static_cast<long long>(total));
    emit downloadResumed(DownloadProgress::percent(from, total));
}

bool UpdateChecker::retryImage(ServerRequest::Failure failure, const QString &reason)
{
    // Only an image that is checked whole against the index's digest is
    // tried again: without one, only a whole first answer vouches for it.
    if (firmwareDigest.sha256.isEmpty() || imageRetries >= DownloadRetry::maxRetries || !imageStore)
        return false;
    const bool worthIt = failure == ServerRequest::Failure::Stalled || failure == ServerRequest::Failure::BadRange
                         || (failure == ServerRequest::Failure::Refused
                             && DownloadRetry::retryableStatus(request->httpStatus()));
    if (!worthIt)
        return false;
    // A range the server does not give as asked is not asked for again.
    if (failure == ServerRequest::Failure::BadRange)
        imageStore->forget();
    else
        imageStore->suspend();
    const std::optional<int> serverPause =
        DownloadRetry::parseRetryAfter(request->retryAfter(), QDateTime::currentDateTimeUtc());
    scheduleImageRetry(reason, DownloadRetry::pauseSeconds(imageRetries + 1, serverPause));
    return true;
}

void UpdateChecker::scheduleImageRetry(const QString &reason, int seconds)
{
    ++imageRetries;
    qCritical("The image download from %s failed (%s): try %d of %d in %d s",
                  qPrintable(imageUrl.toString()), qPrintable(reason), imageRetries, DownloadRetry::maxRetries,
                  seconds);
    emit downloadRetrying(imageRetries, DownloadRetry::maxRetries, seconds);
    retryTimer.start(seconds * retryPauseUnit());
}

void UpdateChecker::onImageFailed(ServerRequest::Failure failure, const QString &reason)
{
    if (failure == ServerRequest::Failure::NotTaken) {
        reportSavingProblem(savingProblem);
        return;
    }
    if (retryImage(failure, reason))
        return;
    if (reportCommonFailure(failure))
        return;
    // An empty image, or one that may have been cut short, is no image: it
    // would be sent to the unit as one.
    qCritical("UpdateChecker::onDone");
    reportProblem(QLatin1String(connectionProblem), noDetail());
    qCritical("Error by download update file");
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
    qCritical("%s", diagnostic);
}

void UpdateChecker::onImageStored(FirmwareStore::Result result)
{
    // A start stored by an earlier try may be what spoilt the image (a
    // machine that lost power keeps what it had not written as zeros): the
    // image is fetched once more from its first byte. Nothing of the
    // mismatch was kept.
    if (result == FirmwareStore::Result::NotMatching && imageResumed
        && imageRetries < DownloadRetry::maxRetries) {
        imageResumed = false;
        scheduleImageRetry(QStringLiteral("the image went on from stored bytes and does not match its digest"),
                           DownloadRetry::pauseSeconds(imageRetries + 1, std::nullopt));
        return;
    }
    // The store has finished with its files either way; it is in its own
    // signal here, so it goes once that is over.
    storedDigest = result == FirmwareStore::Result::Stored ? imageStore->sha256() : QByteArray();
    imageStore.release()->deleteLater();
    switch (result) {
    case FirmwareStore::Result::Stored:
        emit newUpdateFileDownloaded(true);
        return;
    case FirmwareStore::Result::NotMatching:
        qCritical("The downloaded image does not match the digest of the version index");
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
        qCritical("No verified version index names an updater build");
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
