/*
 * Accepts connections, reads one request from each and writes back the answer scripted for its
 * target. onNewConnection() gives a socket an empty buffer in pending_, and onReadyRead() fills it
 * until the head is complete. The request is then recorded, an answer is picked from turns_ or
 * answers_, and respond() sends it whole, in timed pieces or cut short. A socket's presence in
 * pending_ means its request has not been taken yet.
 */
#include "testhttpserver.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

// The first match wins when a header is repeated.
QByteArray TestHttpServer::Request::header(const QByteArray &name) const
{
    for (const Header &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    }
    return QByteArray();
}

// Tells an absent header from one sent with an empty value, which header() cannot.
bool TestHttpServer::Request::hasHeader(const QByteArray &name) const
{
    for (const Header &h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

TestHttpServer::Answer TestHttpServer::ok(const QByteArray &body)
{
    Answer a;
    a.body = body;
    return a;
}

// The reason doubles as the body; withStatus() sets the two apart.
TestHttpServer::Answer TestHttpServer::status(int code, const QByteArray &reason)
{
    Answer a;
    a.status = code;
    a.reason = reason;
    a.body = reason;
    return a;
}

TestHttpServer::Answer TestHttpServer::redirect(const QByteArray &location, const QByteArray &body)
{
    Answer a;
    a.status = 302;
    a.reason = "Found";
    a.headers.append({"Location", location});
    a.body = body;
    return a;
}

TestHttpServer::Answer TestHttpServer::inChunks(const QByteArray &body, int chunkSize, int chunkDelayMs)
{
    Answer a;
    a.body = body;
    a.chunkSize = chunkSize;
    a.chunkDelayMs = chunkDelayMs;
    return a;
}

TestHttpServer::Answer TestHttpServer::withStatus(int code, const QByteArray &reason,
                                                  const QByteArray &body)
{
    Answer a;
    a.status = code;
    a.reason = reason;
    a.body = body;
    return a;
}

TestHttpServer::Answer TestHttpServer::droppedAfter(const QByteArray &body, qint64 bytesSent)
{
    Answer a;
    a.body = body;
    a.dropAfter = bytesSent;
    return a;
}

// An image of 100 bytes from byte 40 gives a body of 60 bytes and "bytes 40-99/100". from has to
// lie inside the image, which onReadyRead() checks before calling.
TestHttpServer::Answer TestHttpServer::rangeOf(const QByteArray &image, qint64 from)
{
    Answer a;
    a.status = 206;
    a.reason = "Partial Content";
    a.body = image.mid(int(from));
    a.headers.append({"Content-Range", "bytes " + QByteArray::number(from) + '-'
                                           + QByteArray::number(image.size() - 1) + '/'
                                           + QByteArray::number(image.size())});
    return a;
}

TestHttpServer::Answer TestHttpServer::never()
{
    Answer a;
    a.answer = false;
    return a;
}

TestHttpServer::Answer TestHttpServer::dropped()
{
    Answer a;
    a.drop = true;
    return a;
}

TestHttpServer::TestHttpServer(QObject *parent)
    : QObject(parent)
    , server_(this) // a child, so that the server can move to a thread of its own
{
    connect(&server_, &QTcpServer::newConnection, this, &TestHttpServer::onNewConnection);
}

TestHttpServer::~TestHttpServer() = default;

bool TestHttpServer::listen(quint16 port)
{
    return server_.listen(QHostAddress::LocalHost, port);
}

bool TestHttpServer::listen(const QHostAddress &address, quint16 port)
{
    return server_.listen(address, port);
}

quint16 TestHttpServer::port() const
{
    return server_.serverPort();
}

QString TestHttpServer::baseAddress() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

QString TestHttpServer::address(const QString &target) const
{
    return baseAddress() + target;
}

// Scripted turns are looked up ahead of answers_, so a list left in place would hide the new
// answer.
void TestHttpServer::serve(const QByteArray &target, const Answer &answer)
{
    turns_.remove(target);
    answers_.insert(target, answer);
}

// With an empty list the target falls back to 404, as its single answer is removed as well.
void TestHttpServer::serveInTurn(const QByteArray &target, const QList<Answer> &answers)
{
    answers_.remove(target);
    turns_.insert(target, answers);
}

// TLS connections are recorded with an empty target, so an empty argument finds them.
QList<TestHttpServer::Request> TestHttpServer::requestsFor(const QByteArray &target) const
{
    QList<Request> result;
    for (const Request &r : requests_) {
        if (r.target == target)
            result.append(r);
    }
    return result;
}

void TestHttpServer::onNewConnection()
{
    while (QTcpSocket *socket = server_.nextPendingConnection()) {
        // The socket would otherwise belong to server_; it now goes on disconnection, or with this
        // object at the latest.
        socket->setParent(this);
        pending_.insert(socket, QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            pending_.remove(socket);
            socket->deleteLater();
        });
    }
}

void TestHttpServer::onReadyRead(QTcpSocket *socket)
{
    if (!pending_.contains(socket)) {
        socket->readAll(); // one request per connection; the rest is ignored
        return;
    }
    QByteArray &buffer = pending_[socket];
    buffer += socket->readAll();

    // 0x16 opens a TLS handshake record; a plain server answers it in text.
    if (buffer.startsWith('\x16')) {
        pending_.remove(socket);
        Request hello;
        hello.line = "TLS";
        hello.tls = true;
        requests_.append(hello);
        emit requestReceived(QByteArray());
        socket->write("HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }

    // The head may arrive in several reads; until the blank line is there, the buffer waits in
    // pending_ for the next one.
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return;

    // buffer is a reference into pending_, so the lines are copied out before the entry is
    // removed. Splitting at '\n' leaves a '\r' on the lines, which trimmed() takes off.
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    pending_.remove(socket);

    Request request;
    request.line = lines.value(0).trimmed();
    // value() gives an empty string for a missing word, so a malformed request line leaves the
    // target empty instead of reading out of range.
    const QList<QByteArray> parts = request.line.split(' ');
    request.method = parts.value(0);
    request.target = parts.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        // Only the first colon separates: "Host: a:80" gives "Host" and "a:80". A line without a
        // name before the colon is skipped.
        const int colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    requests_.append(request);

    Answer answer = answers_.value(request.target, status(404, "Not Found"));
    if (turns_.contains(request.target) && !turns_.value(request.target).isEmpty()) {
        QList<Answer> &turns = turns_[request.target];
        // The last answer stays in the list: with A, B and C scripted, four requests get A, B, C
        // and C.
        answer = turns.size() > 1 ? turns.takeFirst() : turns.first();
    }
    if (answer.honourRange && request.header("Range").startsWith("bytes=")) {
        QByteArray etag;
        for (const Header &h : answer.headers) {
            if (h.first.compare("ETag", Qt::CaseInsensitive) == 0)
                etag = h.second;
        }
        // "bytes=500-" becomes "500-" and then 500. A range with an end, such as "bytes=0-99",
        // leaves from at -1 and gets the whole answer, as does a start at or past the end of the
        // body.
        const QByteArray range = request.header("Range").mid(6);
        bool ok = false;
        const qint64 from = range.endsWith('-') ? range.chopped(1).toLongLong(&ok) : -1;
        if (ok && from >= 0 && from < answer.body.size()
            && (!request.hasHeader("If-Range") || request.header("If-Range") == etag)) {
            // rangeOf() builds a fresh Answer, so the scripted headers are saved and put ahead of
            // Content-Range. The scripted pacing and drop settings are not carried over.
            const QList<Header> headers = answer.headers;
            answer = rangeOf(answer.body, from);
            answer.headers = headers + answer.headers;
        }
    }
    // The request is recorded and its answer chosen by now, so a directly connected slot can read
    // the request, and a serve() call made there counts from the next one.
    emit requestReceived(request.target);
    respond(socket, answer);
}

namespace {
// A body of 2500 bytes goes out as chunks of 1000, 1000 and 500 bytes, with the sizes in
// hexadecimal (3e8, 3e8, 1f4), then the closing 0. An empty body is the closing 0 alone.
QByteArray chunked(const QByteArray &body)
{
    QByteArray wire;
    for (int offset = 0; offset < body.size(); offset += 1000) {
        const QByteArray piece = body.mid(offset, 1000);
        wire += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
    }
    return wire + "0\r\n\r\n";
}
} // namespace

void TestHttpServer::respond(QTcpSocket *socket, const Answer &scripted)
{
    Answer answer = scripted;
    // Encoding comes first so that the steps below work on the encoded bytes. Content-Length is
    // dropped because HTTP does not allow it beside Transfer-Encoding.
    if (answer.chunkedEncoding) {
        answer.body = chunked(answer.body);
        answer.announceLength = false;
        answer.headers.append(Header("Transfer-Encoding", "chunked"));
    }
    if (answer.drop) {
        socket->abort();
        return;
    }
    // The socket stays open until the client gives up.
    if (!answer.answer)
        return;

    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + answer.reason + "\r\n";
    for (const Header &h : answer.headers)
        head += h.first + ": " + h.second + "\r\n";
    // Taken from the whole body, not from dropAfter: 1000 bytes cut after 400 still announce 1000,
    // so the client can tell that the reply is short.
    const qint64 length = answer.announcedLength >= 0 ? answer.announcedLength : answer.body.size();
    if (answer.announceLength)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);

    if (answer.dropAfter >= 0) {
        socket->write(answer.body.left(int(answer.dropAfter)));
        cut(socket);
        return;
    }
    // sendPieces() relies on a size above 0, or its offset would never advance.
    if (answer.chunkSize <= 0) {
        socket->write(answer.body);
        finish(socket, answer);
        return;
    }
    sendPieces(socket, answer, 0);
}

// Sends one piece per timer shot and schedules the next from the callback, so the event loop runs
// in between. A body of 2500 bytes in pieces of 1000 goes out from offsets 0, 1000 and 2000, the
// first after the delay too. The guard turns null if the client leaves and the socket is deleted
// meanwhile.
void TestHttpServer::sendPieces(QTcpSocket *socket, const Answer &answer, int offset)
{
    QPointer<QTcpSocket> guard(socket);
    QTimer::singleShot(answer.chunkDelayMs, this, [this, guard, answer, offset] {
        if (!guard)
            return;
        guard->write(answer.body.mid(offset, answer.chunkSize));
        // Hands the piece to the system now, so that pieces are not gathered in the socket's
        // buffer.
        guard->flush();
        const int next = offset + answer.chunkSize;
        if (next < answer.body.size())
            sendPieces(guard, answer, next);
        else
            finish(guard, answer);
    });
}

void TestHttpServer::finish(QTcpSocket *socket, const Answer &answer)
{
    if (!answer.holdOpen)
        socket->disconnectFromHost(); // after what is still buffered has gone out
}

void TestHttpServer::cut(QTcpSocket *socket)
{
    // Closed as a server process that dies mid-answer closes it: what was
    // written still goes out, then the end of the connection. (A reset
    // would let the client's system discard what it has not read yet, and
    // the client would then try the request again.)
    socket->disconnectFromHost();
}
