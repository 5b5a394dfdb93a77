/*
 * Splits the configured server address into what a test needs to listen there, once, on the first
 * buildServer() call. An address no test can serve is kept as a reason in whyNot, which the skip
 * macro reads.
 */
#include "buildserver.h"

#include "testhttpserver.h"

#include <QUrl>

#ifndef QUILMO_UPDATE_SERVER
#error "QUILMO_UPDATE_SERVER must be the build's update server"
#endif

BuildServer::BuildServer()
    : base(QUILMO_UPDATE_SERVER)
{
    const QUrl url(QString::fromUtf8(base), QUrl::StrictMode);
    const QString host = url.host();
    // QHostAddress parses numeric addresses and looks up no names, so localhost is mapped by hand;
    // another host name gives a null address and fails the loopback check.
    address = host == QLatin1String("localhost") ? QHostAddress(QHostAddress::LocalHost) : QHostAddress(host);
    port = quint16(url.port(80));
    if (!url.isValid() || url.scheme() != QLatin1String("http"))
        whyNot = QStringLiteral("the build's update server %1 is not a plain HTTP address");
    else if (!address.isLoopback())
        whyNot = QStringLiteral("the build's update server %1 is not on a loopback address, so no test can stand "
                                "in for it (configure QUILMO_UPDATE_SERVER=http://127.0.0.1:<port> to run "
                                "these tests)");
    if (!whyNot.isEmpty())
        whyNot = whyNot.arg(QString::fromUtf8(base));
}

const BuildServer &buildServer()
{
    static const BuildServer server;
    return server;
}

bool listenAtBuildServer(TestHttpServer &server)
{
    // 900 tries 100 ms apart wait about 90 s.
    for (int attempt = 0; attempt < 900; ++attempt) {
        if (server.listen(buildServer().address, buildServer().port))
            return true;
        QTest::qWait(100);
    }
    return false;
}

QByteArray sampleImage(int size, int seed)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 31 + seed * 7 + (i >> 8)) & 0xFF);
    return image;
}
