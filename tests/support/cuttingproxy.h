#ifndef CUTTINGPROXY_H
#define CUTTINGPROXY_H

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

// A TCP relay on 127.0.0.1 in front of a real HTTP server (nginx), which
// can cut an answer as a network would: after a set number of body bytes
// of the next answer to a path, the connection ends. Every request head
// that passes is recorded.
class CuttingProxy : public QObject
{
    Q_OBJECT

public:
    explicit CuttingProxy(quint16 upstreamPort, QObject *parent = nullptr);
    ~CuttingProxy() override;

    bool listen();
    QString baseAddress() const;

    // How an answer is cut: its connection closed, or kept open with
    // nothing more sent (a stalled server; the client gives up on it).
    enum class Cut { Close, Stall };

    // The next answer to a request for path is cut after bodyBytes bytes of
    // its body (once).
    void cutNext(const QByteArray &path, qint64 bodyBytes, Cut how = Cut::Close);

    // The request heads that passed, in order, for a path.
    QList<QByteArray> headsFor(const QByteArray &path) const;

signals:
    void cut(const QByteArray &path);

private:
    struct Relay;
    void onNewConnection();

    quint16 upstreamPort;
    QTcpServer server;
    QByteArray cutPath;
    qint64 cutBytes = -1;
    Cut cutHow = Cut::Close;
    QList<QPair<QByteArray, QByteArray>> heads; // path, head
};

#endif // CUTTINGPROXY_H
