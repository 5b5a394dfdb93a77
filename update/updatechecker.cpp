#include "updatechecker.h"

#include "applicationdirectory.h"
#include "downloadprogress.h"
#include "firmwarestore.h"
#include "requestaddress.h"
#include "serverreply.h"
#include "updaterversion.h"
#include "updateprotocol.h"
#include "versionindex.h"

#include <QAuthenticator>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <utility>

using namespace UpdateProtocol;

namespace {

QString &serverAddressOverride()
{
    static QString address;
    return address;
}

int &watchdogIntervalOverride()
{
    static int interval = 0;
    return interval;
}

UpdateChecker::OpenUrlHandler &openUrlOverride()
{
    static UpdateChecker::OpenUrlHandler handler;
    return handler;
}

QString serverAddress()
{
    const QString &address = serverAddressOverride();
    return address.isEmpty() ? QStringLiteral(QUILMO_UPDATE_SERVER) : address;
}

int watchdogInterval()
{
    const int interval = watchdogIntervalOverride();
    return interval > 0 ? interval : watchdogIntervalMs;
}

// The bytes a request must bring per watchdog period, in proportion to the
// period: the same rate whatever the period.
qint64 progressFloor()
{
    return qMax<qint64>(1, minBytesPerWatchdogPeriod * watchdogInterval() / watchdogIntervalMs);
}

// The second string of a problem report is present but empty: the window
// then ends the text with a line feed.
QString noDetail()
{
    return QStringLiteral("");
}

} // namespace

UpdateChecker::UpdateChecker(QObject *parent)
    : QObject(parent)
    , watchdogTimer(new QTimer(this))
    , mainBinUrl(QStringLiteral(QUILMO_UPDATE_SERVER "/"))
{
    connect(watchdogTimer, &QTimer::timeout, this, &UpdateChecker::exitSlot);
    connect(&manager, &QNetworkAccessManager::authenticationRequired, this,
            &UpdateChecker::slotAuthenticationRequired);
    connect(&manager, &QNetworkAccessManager::sslErrors, this, &UpdateChecker::sslErrors);
}

UpdateChecker::~UpdateChecker() = default;

void UpdateChecker::setServerAddressForTesting(const QString &baseAddress)
{
    serverAddressOverride() = baseAddress;
}

void UpdateChecker::setWatchdogIntervalForTesting(int milliseconds)
{
    watchdogIntervalOverride() = milliseconds;
}

void UpdateChecker::setOpenUrlHandlerForTesting(OpenUrlHandler handler)
{
    openUrlOverride() = std::move(handler);
}

void UpdateChecker::setUnitType(UnitType type) { unitType = type; }
void UpdateChecker::setCurVersion(unsigned char version) { curVersion = version; }
void UpdateChecker::setCurVersion(QString version) { curVersionText = version; }

void UpdateChecker::checkUpdate()
{
    problemReported = false;

    // A firmware file put beside the application stands for the whole check.
    const QString local = ApplicationDirectory::path() + QLatin1Char('/')
                          + QLatin1String(localFirmwareFileName);
    if (QFile::exists(local)) {
        emit changeUpdateFileName(local);
        emit newUpdateFileDownloaded(true);
        return;
    }

    startRequest(QUrl(serverAddress() + QLatin1String(indexPath), QUrl::TolerantMode),
                 &UpdateChecker::replyFinished, &UpdateChecker::httpReadyRead);
}

void UpdateChecker::downloadError()
{
    qErrnoWarning("UpdateChecker::downloadError");
    exitSlot();
}

void UpdateChecker::startRequest(const QUrl &url, Handler done, Handler read)
{
    QNetworkRequest request(url);
    request.setRawHeader(userAgentHeader, userAgent);
    reply = manager.get(request);
    bodyBytes = 0;
    progressMark = 0;
    connect(reply, &QNetworkReply::finished, this, done);
    connect(reply, &QNetworkReply::readyRead, this, read);
    connect(reply, &QNetworkReply::downloadProgress, this, &UpdateChecker::onDataReadProgress);
    watchdogTimer->start(watchdogInterval());
}

void UpdateChecker::requestStoredAddress(QString &member, Handler done, Handler read)
{
    const RequestAddress::Outcome address = RequestAddress::resolve(member);
    if (!address.accepted) {
        downloadError();
        return;
    }
    member = address.path;
    startRequest(address.url, done, read);
}

void UpdateChecker::restartWatchdog()
{
    watchdogTimer->stop();
    watchdogTimer->start(watchdogInterval());
}

void UpdateChecker::reportProblem(const QString &msg, const QString &msg2)
{
    if (problemReported)
        return;
    problemReported = true;
    watchdogTimer->stop();
    if (reply && reply->isRunning()) {
        // Cut loose first: the abort finishes the reply, and its handler
        // must not report it a second time.
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
    }
    emit youHaveProblem(msg, msg2);
}

bool UpdateChecker::withinDownloadLimit(qint64 kept)
{
    if (!DownloadProgress::exceedsLimit(kept + reply->bytesAvailable(), 0))
        return true;
    downloadError();
    return false;
}

void UpdateChecker::exitSlot()
{
    qErrnoWarning("UpdateChecker::exitSlot");
    reportProblem(QLatin1String(connectionProblem), noDetail());
}

void UpdateChecker::onDataReadProgress(qint64 done, qint64 total)
{
    // Only progress worth the name keeps the watchdog away: a trickle below
    // the floor lets it fire as for a silent server.
    if (done - progressMark >= progressFloor()) {
        progressMark = done;
        restartWatchdog();
    }
    if (DownloadProgress::exceedsLimit(done, total)) {
        downloadError();
        return;
    }
    emit downloadProgress(DownloadProgress::percent(done, total));
}

QString UpdateChecker::replyFault(ServerReply::Body body) const
{
    if (reply->error() != QNetworkReply::NoError)
        return reply->errorString();
    ServerReply::Received answer;
    answer.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    answer.announcedLength = announced.isValid() ? announced.toLongLong() : -1;
    answer.chunked = reply->rawHeader("Transfer-Encoding").toLower().contains("chunked");
    answer.bytes = bodyBytes;
    return ServerReply::fault(answer, body);
}

void UpdateChecker::httpReadyRead()
{
    if (!withinDownloadLimit(indexData.size()))
        return;
    const QByteArray chunk = reply->readAll();
    bodyBytes += chunk.size();
    indexData += VersionIndex::withoutCarriageReturns(chunk);
    // An oversized index ends the check at once: there is no use in the
    // rest of it, however much a server would send.
    if (indexData.size() > maxIndexSize)
        exitSlot();
}

void UpdateChecker::replyFinished()
{
    watchdogTimer->stop();
    if (problemReported)
        return;
    httpReadyRead(); // whatever is still unread
    if (problemReported)
        return;
    // An empty index counts as delivered: it is reported as one without
    // the entries the check needs.
    const QString fault = replyFault(ServerReply::Body::Text);
    if (!fault.isEmpty()) {
        qErrnoWarning("Error by download info file");
        reportProblem(QLatin1String(connectionProblem), noDetail());
        return;
    }

    const QMap<QString, QString> entries = VersionIndex::parse(indexData);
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

    // A newer updater comes first; the unit's firmware waits for it. The
    // change-log request takes over `reply`, and its success empties the
    // index.
    if (VersionIndex::isNewerUpdater(mainVersion, UpdaterVersion::number)) {
        downloadMainChangeLog();
        return;
    }

    // Released before the change-log request stores its own reply.
    reply->deleteLater();
    reply = nullptr;
    indexData.clear();

    if (VersionIndex::isNewerFirmware(firmwareVersion, curVersionText))
        downloadChangeLog();
    else
        emit youHaveLastVersion();
}

void UpdateChecker::downloadChangeLog()
{
    if (problemReported)
        return;
    changeLogBytes.clear();
    requestStoredAddress(changeLogUrl, &UpdateChecker::downloadChangeLogDone,
                         &UpdateChecker::httpReadyRead3);
}

void UpdateChecker::downloadMainChangeLog()
{
    if (problemReported)
        return;
    changeLogBytes.clear();
    requestStoredAddress(mainChangeLogUrl, &UpdateChecker::downloadMainChangeLogDone,
                         &UpdateChecker::httpReadyRead3);
}

void UpdateChecker::httpReadyRead3()
{
    if (!withinDownloadLimit(changeLogBytes.size()))
        return;
    QByteArray chunk = reply->readAll();
    bodyBytes += chunk.size();
    const int zero = chunk.indexOf('\0');
    if (zero >= 0)
        chunk.truncate(zero);
    changeLogBytes += chunk;
}

void UpdateChecker::downloadChangeLogDone() { finishChangeLog(false); }
void UpdateChecker::downloadMainChangeLogDone() { finishChangeLog(true); }

void UpdateChecker::finishChangeLog(bool mainChangeLog)
{
    watchdogTimer->stop();
    if (problemReported)
        return;
    httpReadyRead3();
    if (problemReported)
        return;
    changeLogText += QString::fromUtf8(changeLogBytes);
    changeLogBytes.clear();

    // An empty change log is announced as one.
    const QString fault = replyFault(ServerReply::Body::Text);
    if (fault.isEmpty()) {
        // The prompt runs inside the emission and an accepted one starts the
        // firmware download, which stores its own reply: release ours first.
        reply->deleteLater();
        reply = nullptr;
        indexData.clear();
        if (mainChangeLog)
            emit findMainNewVersion(mainVersion, changeLogText);
        else
            emit findNewVersion(firmwareVersion, changeLogText);
        changeLogText.clear();
        return;
    }

    qErrnoWarning(mainChangeLog ? "UpdateChecker::downloadMainChangeLogDone"
                                : "UpdateChecker::downloadChangeLogDone");
    reportProblem(QLatin1String(connectionProblem), noDetail());
    qErrnoWarning("Error by download update file");
    emit checkversionError(fault);
}

void UpdateChecker::onNeedDownloadNewFirmware()
{
    if (problemReported)
        return;
    firmwareData.clear();
    requestStoredAddress(firmwareUrl, &UpdateChecker::replyFinishedOnDone,
                         &UpdateChecker::httpReadyRead2);
}

void UpdateChecker::httpReadyRead2()
{
    if (!withinDownloadLimit(firmwareData.size()))
        return;
    // Read straight into the image, sized once from the announced length:
    // no temporary copy of each chunk and no regrowing of a large buffer.
    const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (announced > firmwareData.capacity() && announced <= maxDownloadSize)
        firmwareData.reserve(static_cast<int>(announced));
    const int kept = firmwareData.size();
    const qint64 available = reply->bytesAvailable();
    firmwareData.resize(kept + static_cast<int>(available));
    const qint64 read = reply->read(firmwareData.data() + kept, available);
    firmwareData.resize(kept + static_cast<int>(qMax<qint64>(read, 0)));
    bodyBytes += qMax<qint64>(read, 0);
}

void UpdateChecker::replyFinishedOnDone()
{
    watchdogTimer->stop();
    if (problemReported)
        return;
    if (reply->bytesAvailable() > 0)
        httpReadyRead2();
    if (problemReported)
        return;
    // An empty image, or one that may have been cut short, is no image: it
    // would be sent to the unit as one.
    const QString fault = replyFault(ServerReply::Body::Image);
    if (!fault.isEmpty()) {
        qErrnoWarning("UpdateChecker::onDone");
        reportProblem(QLatin1String(connectionProblem), noDetail());
        qErrnoWarning("Error by download update file");
        emit checkversionError(fault);
        return;
    }

    // Checked before anything is written: an image that is not the one the
    // index names never reaches the folder, let alone the unit.
    if (!ImageDigest::matches(firmwareData, firmwareDigest)) {
        qErrnoWarning("The downloaded image does not match the digest of the version index");
        reportProblem(QLatin1String(savingProblem),
                      QLatin1String(savingAdvice) + QLatin1Char('\n') + QLatin1String(imageMismatch));
        return;
    }

    switch (FirmwareStore::store(ApplicationDirectory::path(), firmwareData)) {
    case FirmwareStore::Result::Stored:
        break;
    case FirmwareStore::Result::NotWritten:
    case FirmwareStore::Result::NotMoved:
        reportProblem(QLatin1String(savingProblem), QLatin1String(savingAdvice));
        qErrnoWarning(savingProblem);
        return;
    case FirmwareStore::Result::NotFound:
        reportProblem(QLatin1String(savingProblem), QLatin1String(savingAdvice));
        qErrnoWarning("Error not found update file");
        emit checkversionError(reply->errorString());
        return;
    }

    reply->deleteLater();
    reply = nullptr;
    indexData.clear();
    firmwareData.clear();
    emit newUpdateFileDownloaded(true);
}

void UpdateChecker::onNeedDownloadNewMainFirmware()
{
    if (problemReported)
        return;
    // Only a web address goes to the system, and as one argument: nothing
    // else in the index may start a program here.
    const QUrl build = RequestAddress::webAddress(mainBinUrl);
    if (!build.isValid()) {
        downloadError();
        return;
    }
    // Opening an address is the desktop's: the face does it on this signal.
    if (const UpdateChecker::OpenUrlHandler &handler = openUrlOverride())
        handler(build);
    else
        emit openWebAddress(build);
    emit startDownloadMainUpdate();
}

// The errors stay in force: the reply fails, and its handler reports it.
void UpdateChecker::sslErrors(QNetworkReply *, QList<QSslError>) {}

// No credentials: a server that asks for them fails the request.
void UpdateChecker::slotAuthenticationRequired(QNetworkReply *, QAuthenticator *) {}
