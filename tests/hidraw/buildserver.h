#ifndef BUILDSERVER_H
#define BUILDSERVER_H

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QTest>

class TestHttpServer;

// The update server the shipped programs were built to ask
// (QUILMO_UPDATE_SERVER). A test can stand in for it only where it can
// listen: plain HTTP on a loopback address.
struct BuildServer {
    QByteArray base; // as configured, e.g. "http://127.0.0.1:31362"
    QHostAddress address;
    quint16 port = 0;
    QString whyNot; // empty when a test can serve it

    BuildServer();
};

const BuildServer &buildServer();

// The port is the build's server's, which the tests of one suite take in
// turns: a run just before may still be letting go of it. Another build
// folder has a port of its own, but a folder configured with the same
// address by hand shares it: its runs (each well under a minute) are waited
// for.
bool listenAtBuildServer(TestHttpServer &server);

// The tests that answer the programs' requests; the others run in any build.
#define SKIP_UNLESS_BUILD_SERVER_SERVABLE()                                                                            \
    do {                                                                                                               \
        if (!buildServer().whyNot.isEmpty())                                                                           \
            QSKIP(qPrintable(buildServer().whyNot));                                                                   \
    } while (false)

// An image of the given size whose bytes depend on seed.
QByteArray sampleImage(int size, int seed);

#endif // BUILDSERVER_H
