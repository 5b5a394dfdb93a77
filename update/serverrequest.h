#ifndef SERVERREQUEST_H
#define SERVERREQUEST_H

#include "serverreply.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

// Where a streamed body goes, piece by piece, instead of being kept in
// memory. Called on the thread of the request.
class BodySink
{
public:
    virtual ~BodySink() = default;
    // Takes the next piece; false when it cannot, which fails the request.
    virtual bool take(const QByteArray &piece) = 0;
    // False while the sink is still busy with what it was given: the
    // request then leaves the rest in the network layer until its owner
    // calls readMore().
    virtual bool wantsMore() const { return true; }
};

// One GET of the update server, from the request to its end: the reply, the
// watchdog with its progress floor, the size limit and the rule that only a
// whole 200 answer counts. It ends in exactly one of done() or failed(), and
// lets go of its reply when it ends. Lives on the thread that created it.
class ServerRequest : public QObject
{
    Q_OBJECT

public:
    enum class Failure {
        Refused,    // the answer does not count (network error, status, cut short)
        Stalled,    // no progress worth the name for a watchdog period
        OverLimit,  // announced or delivered more than the largest download
        TooLong,    // the kept body passed the limit set for it
        NotTaken,   // the sink could not take a piece
    };
    Q_ENUM(Failure)

    using Filter = std::function<QByteArray(const QByteArray &)>;

    ServerRequest(QNetworkAccessManager &manager, const QUrl &url, ServerReply::Body body,
                  QObject *parent = nullptr);
    ~ServerRequest() override;

    // Set before start(). Each piece goes through the filter before it is
    // kept; a kept body longer than the limit fails the request at once.
    void setFilter(Filter filter);
    void setKeptLimit(qint64 bytes);
    // The pieces go to the sink, and done() carries an empty body.
    void setSink(BodySink *sink);

    void start();
    // Ends the request without done() or failed(); nothing more is said.
    void abort();

    QUrl url() const { return requestUrl; }
    bool isRunning() const { return reply != nullptr; }
    // The live reply; null before start and once the request has ended.
    QNetworkReply *networkReply() const { return reply; }
    bool watchdogActive() const { return watchdog.isActive(); }
    // What has been kept so far (emptied when done() hands it over).
    QByteArray keptBody() const { return kept; }
    // How the request ended; meaningful once failed() was emitted.
    Failure failure() const { return failedWith; }

    // Test seam; the product never calls it. An interval of 0 restores 30 s.
    static void setWatchdogIntervalForTesting(int milliseconds);

public slots:
    // Reads what the network layer holds, as far as the sink wants it.
    void readMore();

signals:
    void progress(int percent);
    // The bytes so far and the announced size (-1 when none was).
    void received(qint64 bytes, qint64 total);
    void done(QByteArray body);
    void failed(ServerRequest::Failure failure, QString reason);

private:
    void onProgress(qint64 received, qint64 total);
    void onFinished();
    void complete();
    void fail(Failure failure, const QString &reason);
    void release();
    QString answerFault() const;

    QNetworkAccessManager &manager;
    const QUrl requestUrl;
    const ServerReply::Body bodyKind;
    Filter filter;
    qint64 keptLimit = -1;
    BodySink *sink = nullptr;

    QNetworkReply *reply = nullptr;
    QTimer watchdog;
    QByteArray kept;
    // Body bytes as they came from the server, and how many of them had
    // come when the watchdog was last restarted.
    qint64 bodyBytes = 0;
    qint64 progressMark = 0;
    bool networkFinished = false;
    bool ended = false;
    Failure failedWith = Failure::Refused;
};

#endif // SERVERREQUEST_H
