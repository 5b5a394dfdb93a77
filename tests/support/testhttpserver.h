#ifndef TESTHTTPSERVER_H
#define TESTHTTPSERVER_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// A scripted HTTP/1.1 server on 127.0.0.1 for the update checker's tests.
// Each path gets the answer a test scripted for it (404 otherwise); every
// request line and header is recorded. Every answer closes its connection.
// A client that opens with a TLS handshake is recorded as such and answered
// in plain HTTP, which fails its handshake.
class TestHttpServer : public QObject
{
    Q_OBJECT

public:
    using Header = QPair<QByteArray, QByteArray>;

    struct Request {
        QByteArray line; // "GET /path HTTP/1.1"; "TLS" for a TLS client hello
        bool tls = false;
        QByteArray method;
        QByteArray target;
        QList<Header> headers;
        // The value of a header, its name compared without case; empty when
        // absent.
        QByteArray header(const QByteArray &name) const;
        bool hasHeader(const QByteArray &name) const;
    };

    struct Answer {
        int status = 200;
        QByteArray reason = "OK";
        QList<Header> headers;
        QByteArray body;
        // The Content-Length sent: -1 sends the body's size; anything else is
        // sent as it stands (a larger one leaves the reply short when the
        // connection closes).
        qint64 announcedLength = -1;
        // false: no Content-Length at all; the body ends when the connection
        // closes.
        bool announceLength = true;
        // 0 sends the body at once; otherwise in pieces of this size, each
        // after chunkDelayMs.
        int chunkSize = 0;
        int chunkDelayMs = 0;
        bool answer = true;       // false: read the request, never answer
        bool holdOpen = false;    // after the body, keep the connection open
        bool drop = false;        // close the connection without an answer
        // >= 0: the head and only this many bytes of the body go out, then
        // the connection ends (the announced length stays the whole body's).
        qint64 dropAfter = -1;
        // true: "Transfer-Encoding: chunked" in place of a Content-Length;
        // the body goes out in chunks of up to 1000 bytes and a last, empty
        // one. dropAfter and chunkSize then count the encoded bytes.
        bool chunkedEncoding = false;
        // true: a request with "Range: bytes=N-" (and an If-Range equal to
        // the answer's ETag header, where it sends one) gets a 206 with the
        // body from byte N, as a real server answers it.
        bool honourRange = false;
    };

    static Answer ok(const QByteArray &body);
    static Answer status(int code, const QByteArray &reason);
    static Answer redirect(const QByteArray &location, const QByteArray &body = QByteArray());
    static Answer inChunks(const QByteArray &body, int chunkSize, int chunkDelayMs);
    // Any status with a body of its own; the Content-Length is the body's.
    static Answer withStatus(int code, const QByteArray &reason, const QByteArray &body);
    // The whole body announced, part of it sent, then the connection ends.
    static Answer droppedAfter(const QByteArray &body, qint64 bytesSent);
    // A 206 with the part of image from byte from to its end, its
    // Content-Range saying so.
    static Answer rangeOf(const QByteArray &image, qint64 from);
    static Answer never();   // accepts the request and answers nothing
    static Answer dropped(); // closes the connection at once

    explicit TestHttpServer(QObject *parent = nullptr);
    ~TestHttpServer() override;

    // Listens on 127.0.0.1 at port, or at a free port when port is 0.
    bool listen(quint16 port = 0);
    // Listens on another local address (a loopback one, in tests).
    bool listen(const QHostAddress &address, quint16 port);
    quint16 port() const;
    QString baseAddress() const;                  // "http://127.0.0.1:<port>"
    QString address(const QString &target) const; // baseAddress() + target

    // The answer for a request target (path and query, exactly).
    void serve(const QByteArray &target, const Answer &answer);
    // The answers for the target's requests in turn, the last one for every
    // request after it. Takes the place of serve() for the target.
    void serveInTurn(const QByteArray &target, const QList<Answer> &answers);

    const QList<Request> &requests() const { return requests_; }
    QList<Request> requestsFor(const QByteArray &target) const;

signals:
    void requestReceived(const QByteArray &target);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const Answer &answer);
    void sendPieces(QTcpSocket *socket, const Answer &answer, int offset);
    void finish(QTcpSocket *socket, const Answer &answer);
    void cut(QTcpSocket *socket);

    QTcpServer server_;
    QHash<QByteArray, Answer> answers_;
    QHash<QByteArray, QList<Answer>> turns_;
    QHash<QTcpSocket *, QByteArray> pending_;
    QList<Request> requests_;
};

#endif // TESTHTTPSERVER_H
