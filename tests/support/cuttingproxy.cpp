#include "cuttingproxy.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>

#include <memory>

CuttingProxy::CuttingProxy(quint16 upstreamPort, QObject *parent)
    : QObject(parent)
    , upstreamPort(upstreamPort)
    , server(this)
{
    connect(&server, &QTcpServer::newConnection, this, &CuttingProxy::onNewConnection);
}

CuttingProxy::~CuttingProxy()
{
    // The sockets go first, with nothing connected to them any more: a
    // socket destroyed says it is disconnected, and the handlers of its
    // connection must not hear that from a proxy half torn down.
    const QList<QTcpSocket *> sockets = findChildren<QTcpSocket *>(QString(), Qt::FindDirectChildrenOnly);
    for (QTcpSocket *socket : sockets) {
        socket->disconnect();
        delete socket;
    }
}

bool CuttingProxy::listen()
{
    return server.listen(QHostAddress::LocalHost, 0);
}

QString CuttingProxy::baseAddress() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
}

void CuttingProxy::cutNext(const QByteArray &path, qint64 bodyBytes, Cut how)
{
    cutPath = path;
    cutBytes = bodyBytes;
    cutHow = how;
}

QList<QByteArray> CuttingProxy::headsFor(const QByteArray &path) const
{
    QList<QByteArray> result;
    for (const auto &head : heads) {
        if (head.first == path)
            result.append(head.second);
    }
    return result;
}

void CuttingProxy::onNewConnection()
{
    while (QTcpSocket *client = server.nextPendingConnection()) {
        client->setParent(this);
        auto *upstream = new QTcpSocket(this);
        upstream->connectToHost(QHostAddress::LocalHost, upstreamPort);
        // Per connection: the request head seen so far, and for an answer
        // to be cut the body bytes it may still carry (-1: no limit).
        struct State {
            QByteArray request;
            QByteArray answerHead;
            bool inBody = false;
            qint64 left = -1;
            QByteArray path;
            bool closed = false;
            Cut how = Cut::Close;
        };
        auto state = std::make_shared<State>();
        // QAbstractSocket, not QTcpSocket: a socket being destroyed still
        // says it is disconnected from QAbstractSocket's destructor, when it
        // is no QTcpSocket any more.
        QPointer<QAbstractSocket> c(client), u(upstream);
        // Nothing hears a socket once it is closed, so its destruction later
        // reaches none of these handlers.
        const auto close = [c, u] {
            if (u) {
                u->disconnect();
                u->deleteLater();
            }
            if (c) {
                c->disconnect();
                c->disconnectFromHost();
                c->deleteLater();
            }
        };
        connect(client, &QTcpSocket::readyRead, this, [this, c, u, state] {
            const QByteArray data = c->readAll();
            state->request += data;
            // Each request head starts a new answer (keep-alive).
            int end;
            while ((end = state->request.indexOf("\r\n\r\n")) >= 0) {
                const QByteArray head = state->request.left(end);
                state->request.remove(0, end + 4);
                const QByteArray path = head.split(' ').value(1);
                heads.append({path, head});
                state->path = path;
                state->inBody = false;
                state->answerHead.clear();
                state->left = -1;
                if (!cutPath.isEmpty() && path == cutPath) {
                    state->left = cutBytes;
                    state->how = cutHow;
                    cutPath.clear();
                }
            }
            u->write(data);
        });
        connect(upstream, &QTcpSocket::readyRead, this, [this, c, u, state, close] {
            QByteArray data = u->readAll();
            if (!c || state->closed)
                return;
            if (state->left < 0) {
                c->write(data);
                return;
            }
            if (!state->inBody) {
                state->answerHead += data;
                const int end = state->answerHead.indexOf("\r\n\r\n");
                if (end < 0) {
                    c->write(data);
                    return;
                }
                const int headPart = data.size() - (state->answerHead.size() - (end + 4));
                c->write(data.left(headPart));
                data = data.mid(headPart);
                state->inBody = true;
            }
            const qint64 pass = qMin<qint64>(state->left, data.size());
            c->write(data.left(int(pass)));
            state->left -= pass;
            if (state->left == 0) {
                state->closed = true;
                emit cut(state->path);
                if (state->how == Cut::Close)
                    close();
            }
        });
        connect(upstream, &QTcpSocket::disconnected, this, close);
        connect(client, &QTcpSocket::disconnected, this, close);
    }
}
