#include "serverrequest.h"

#include "downloadprogress.h"
#include "updateprotocol.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

using namespace UpdateProtocol;

namespace {

int &watchdogIntervalOverride()
{
    static int interval = 0;
    return interval;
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

// A streamed body is read in pieces of this size at most, and the network
// layer holds no more than four of them while the sink is busy.
constexpr qint64 streamPieceSize = 64 * 1024;

} // namespace

ServerRequest::ServerRequest(QNetworkAccessManager &manager, const QUrl &url, ServerReply::Body body,
                             QObject *parent)
    : QObject(parent)
    , manager(manager)
    , requestUrl(url)
    , bodyKind(body)
{
    // Repeating: a period without progress is a stall however often it comes.
    connect(&watchdog, &QTimer::timeout, this, [this] {
        fail(Failure::Stalled, QStringLiteral("no progress for %1 ms").arg(watchdog.interval()));
    });
}

ServerRequest::~ServerRequest()
{
    release();
}

void ServerRequest::setWatchdogIntervalForTesting(int milliseconds)
{
    watchdogIntervalOverride() = milliseconds;
}

void ServerRequest::setFilter(Filter f) { filter = std::move(f); }
void ServerRequest::setKeptLimit(qint64 bytes) { keptLimit = bytes; }
void ServerRequest::setSink(BodySink *s) { sink = s; }

void ServerRequest::start()
{
    QNetworkRequest request(requestUrl);
    request.setRawHeader(userAgentHeader, userAgent);
    reply = manager.get(request);
    if (sink)
        reply->setReadBufferSize(streamPieceSize * 4);
    connect(reply, &QNetworkReply::readyRead, this, &ServerRequest::readMore);
    connect(reply, &QNetworkReply::downloadProgress, this, &ServerRequest::onProgress);
    connect(reply, &QNetworkReply::finished, this, &ServerRequest::onFinished);
    // The network layer reports progress at most every 150 ms, so a small
    // first piece may never be reported: the announced size is looked at as
    // soon as the head is in.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && DownloadProgress::exceedsLimit(0, announced.toLongLong()))
            fail(Failure::OverLimit, QStringLiteral("more than %1 bytes").arg(maxDownloadSize));
    });
    watchdog.start(watchdogInterval());
}

void ServerRequest::abort()
{
    ended = true;
    release();
}

void ServerRequest::release()
{
    watchdog.stop();
    if (!reply)
        return;
    QNetworkReply *const gone = reply;
    reply = nullptr;
    // Cut loose first: an abort finishes the reply, which must not reach
    // this request again.
    disconnect(gone, nullptr, this, nullptr);
    if (gone->isRunning())
        gone->abort();
    gone->deleteLater();
}

void ServerRequest::fail(Failure failure, const QString &reason)
{
    if (ended)
        return;
    ended = true;
    failedWith = failure;
    release();
    emit failed(failure, reason);
}

void ServerRequest::onProgress(qint64 received, qint64 total)
{
    if (ended)
        return;
    // Only progress worth the name keeps the watchdog away: a trickle below
    // the floor lets it fire as for a silent server.
    if (received - progressMark >= progressFloor()) {
        progressMark = received;
        watchdog.start(watchdogInterval());
    }
    if (DownloadProgress::exceedsLimit(received, total)) {
        fail(Failure::OverLimit, QStringLiteral("more than %1 bytes").arg(maxDownloadSize));
        return;
    }
    emit progress(DownloadProgress::percent(received, total));
    emit this->received(received, total);
}

void ServerRequest::readMore()
{
    while (!ended && reply && reply->bytesAvailable() > 0) {
        if (sink && !sink->wantsMore())
            return; // the sink's owner calls again once it has caught up
        if (DownloadProgress::exceedsLimit(bodyBytes + reply->bytesAvailable(), 0)) {
            fail(Failure::OverLimit, QStringLiteral("more than %1 bytes").arg(maxDownloadSize));
            return;
        }
        const QByteArray piece = sink ? reply->read(streamPieceSize) : reply->readAll();
        bodyBytes += piece.size();
        if (sink) {
            if (!sink->take(piece)) {
                fail(Failure::NotTaken, QStringLiteral("the body could not be stored"));
                return;
            }
            continue;
        }
        kept += filter ? filter(piece) : piece;
        if (keptLimit >= 0 && kept.size() > keptLimit) {
            fail(Failure::TooLong, QStringLiteral("more than %1 bytes").arg(keptLimit));
            return;
        }
    }
    if (!ended && networkFinished && reply && reply->bytesAvailable() <= 0)
        complete();
}

void ServerRequest::onFinished()
{
    watchdog.stop();
    networkFinished = true;
    readMore(); // whatever is still unread, then the end
}

QString ServerRequest::answerFault() const
{
    if (reply->error() != QNetworkReply::NoError)
        return reply->errorString();
    ServerReply::Received answer;
    answer.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    answer.announcedLength = announced.isValid() ? announced.toLongLong() : -1;
    answer.chunked = reply->rawHeader("Transfer-Encoding").toLower().contains("chunked");
    answer.bytes = bodyBytes;
    return ServerReply::fault(answer, bodyKind);
}

void ServerRequest::complete()
{
    const QString fault = answerFault();
    if (!fault.isEmpty()) {
        fail(Failure::Refused, fault);
        return;
    }
    ended = true;
    release();
    const QByteArray body = kept;
    kept.clear();
    emit done(body);
}
