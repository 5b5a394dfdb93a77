// The shipped quilmo-updater, end to end: Debian's hidapi (hidraw backend)
// against an emulated hidraw unit, its window on an Xvfb display of its own
// driven through xdotool, the update server a scripted one on 127.0.0.1 at
// the build's default address, and every box checked by the text it shows.

#include "testhttpserver.h"
#include "updaterrun.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>

namespace {
// The build's default update server.
constexpr quint16 serverPort = 8765;
const QByteArray base = "http://127.0.0.1:8765";
const QByteArray indexPath = "/wp-content/uploads/versions.txt";
const QString changeLog = QStringLiteral("Version 2.4\n- Faster jog wheel response\n- Fixed crossfader curve\n");

QByteArray sampleImage(int size, int seed)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 31 + seed * 7 + (i >> 8)) & 0xFF);
    return image;
}

QByteArray readFile(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The port is the build's default server's: a run just before may still be
// letting go of it.
bool listenAtDefault(TestHttpServer &server)
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (server.listen(serverPort))
            return true;
        QTest::qWait(100);
    }
    return false;
}

bool writeFile(const QString &name, const QByteArray &data)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}
} // namespace

class E2eUpdater : public QObject
{
    Q_OBJECT

private slots:
    void onlineUpdate_data();
    void onlineUpdate();
    void indexNotFound_data();
    void indexNotFound();
    void productNotWhitelisted();
    void halfListedTwice();
};

void E2eUpdater::onlineUpdate_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("modelKey");
    QTest::addColumn<QString>("connected");
    QTest::addColumn<int>("nodes");
    QTest::addColumn<int>("imageSize");

    // Front-header layout, an image that ends in a short last packet.
    QTest::newRow("ZR8") << "ZR8" << QByteArray("ZR8") << "ZR8 connected" << 1 << 6007;
    // Rear-header layout on both halves, an image of whole packets (the last
    // packet carries no data).
    QTest::newRow("HAZU31") << "HAZU31" << QByteArray("KOWA44") << "HAZU31 connected" << 2 << 6000;
}

void E2eUpdater::onlineUpdate()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, modelKey);
    QFETCH(QString, connected);
    QFETCH(int, nodes);
    QFETCH(int, imageSize);

    const QByteArray image = sampleImage(imageSize, 1);
    const QByteArray previous = sampleImage(1234, 2);
    TestHttpServer server;
    QVERIFY2(listenAtDefault(server), "127.0.0.1:8765 is taken");
    server.serve(indexPath, TestHttpServer::ok("MainVer=11\nMainChangeLog=" + base + "/main.txt\nMacMainBin=" + base
                                               + "/mac/updater.dmg\n" + modelKey + "Ver=24\n" + modelKey + "Bin=" + base
                                               + "/fw/image.sb\n" + modelKey + "ChangeLog=" + base + "/fw/log.txt\n"));
    server.serve("/fw/log.txt", TestHttpServer::ok(changeLog.toUtf8()));
    server.serve("/fw/image.sb", TestHttpServer::inChunks(image, 1024, 5));

    UpdaterRun run;
    QVERIFY(writeFile(run.appFile(QStringLiteral("updater.sb")), previous));
    QVERIFY2(run.start({QStringLiteral("--type"), type, QStringLiteral("--version"), QStringLiteral("23")}),
             qPrintable(run.failure()));

    run.clickConnect();
    qulonglong box = run.waitForBox(connected);
    QVERIFY2(box, qPrintable(run.failure()));
    run.screen().pressReturn(box);

    box = run.waitForBox(
        QStringLiteral("Your unit current version: 2.3 Latest version: 2.4 Would you like to update to latest version?"));
    QVERIFY2(box, qPrintable(run.failure()));
    QVERIFY(run.screen().clickLabel(box, QStringLiteral("Show Details...")));
    QVERIFY2(run.boxShows(box, changeLog), qPrintable(run.failure()));
    // The details button has the focus now, so Yes is clicked, not Returned.
    QVERIFY(run.screen().clickLabel(box, QStringLiteral("Yes")));

    // Update Device is enabled once the image is stored.
    QTRY_COMPARE_WITH_TIMEOUT(readFile(run.appFile(QStringLiteral("updater.sb"))), image, 15000);
    QCOMPARE(readFile(run.appFile(QStringLiteral("updater.sb.bkp"))), previous);
    run.clickUpdateDevice();

    box = run.waitForBox(QStringLiteral("Update installed correctly, please close program, and disconnect/power off "
                                        "your controller. When reconnected/power ON your device will have the latest "
                                        "software."));
    QVERIFY2(box, qPrintable(run.failure()));
    run.screen().pressReturn(box);
    QCOMPARE(run.waitForExit(), 0);

    const QByteArray md5 = QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex();
    for (int node = 0; node < nodes; ++node) {
        const auto record = run.unitRecord(node);
        QCOMPARE(record.value(QStringLiteral("opens")), QStringLiteral("1"));
        QCOMPARE(record.value(QStringLiteral("requests")), QStringLiteral("1"));
        QCOMPARE(record.value(QStringLiteral("digest")).toUtf8(), md5);
        QCOMPARE(record.value(QStringLiteral("last_packet")), QStringLiteral("1"));
        QCOMPARE(record.value(QStringLiteral("order_errors")), QStringLiteral("0"));
        QCOMPARE(run.unitImage(node), image);
    }
    QCOMPARE(readFile(run.appFile(QStringLiteral("updater.sb"))), image);
    QCOMPARE(readFile(run.appFile(QStringLiteral("updater.sb.bkp"))), previous);
    QCOMPARE(server.requestsFor(indexPath).size(), 1);
    QCOMPARE(server.requestsFor("/fw/image.sb").size(), 1);
}

void E2eUpdater::indexNotFound_data()
{
    QTest::addColumn<QStringList>("unitOptions");
    QTest::newRow("unit answers") << QStringList{"--type", "ZR8"};
    // No first report within the second it is waited for: the unit is still
    // announced and checked for.
    QTest::newRow("silent unit") << QStringList{"--type", "ZR8", "--silent"};
}

void E2eUpdater::indexNotFound()
{
    QFETCH(QStringList, unitOptions);
    TestHttpServer server; // answers 404 to everything
    QVERIFY2(listenAtDefault(server), "127.0.0.1:8765 is taken");

    UpdaterRun run;
    QVERIFY2(run.start(unitOptions), qPrintable(run.failure()));
    run.clickConnect();
    qulonglong box = run.waitForBox(QStringLiteral("ZR8 connected"));
    QVERIFY2(box, qPrintable(run.failure()));
    run.screen().pressReturn(box);

    box = run.waitForBox(QStringLiteral("Problem with internet connection"));
    QVERIFY2(box, qPrintable(run.failure()));
    QCOMPARE(run.boxes().size(), 1);
    run.screen().pressReturn(box);
    QCOMPARE(run.waitForExit(), 0);

    QCOMPARE(server.requestsFor(indexPath).size(), 1);
    QCOMPARE(server.requests().size(), 1);
    QVERIFY(!QFile::exists(run.appFile(QStringLiteral("updater.sb"))));
    QCOMPARE(run.unitRecord(0).value(QStringLiteral("reports")), QStringLiteral("0"));
}

void E2eUpdater::productNotWhitelisted()
{
    TestHttpServer server;
    QVERIFY2(listenAtDefault(server), "127.0.0.1:8765 is taken");

    UpdaterRun run;
    QVERIFY2(run.start({QStringLiteral("--type"), QStringLiteral("ZR8"), QStringLiteral("--product"),
                        QStringLiteral("ZR8 MK2")}),
             qPrintable(run.failure()));
    run.clickConnect();
    const qulonglong box = run.waitForBox(QStringLiteral("Device is not found. Please connect."));
    QVERIFY2(box, qPrintable(run.failure()));
    run.screen().pressReturn(box);
    // Connect stays available and nothing else happens: the updater waits.
    QTRY_VERIFY(run.boxes().isEmpty());
    QTest::qWait(300);
    QVERIFY(run.boxes().isEmpty());
    run.stop();

    QCOMPARE(run.unitRecord(0).value(QStringLiteral("opens")), QStringLiteral("0"));
    QVERIFY(server.requests().isEmpty());
}

void E2eUpdater::halfListedTwice()
{
    // Each half's report descriptor has two top-level collections, so hidapi
    // lists each half twice under one path. The pair is still the two halves,
    // each opened once.
    TestHttpServer server;
    QVERIFY2(listenAtDefault(server), "127.0.0.1:8765 is taken");

    UpdaterRun run;
    QVERIFY2(run.start({QStringLiteral("--type"), QStringLiteral("HAZU31"), QStringLiteral("--two-collections")}),
             qPrintable(run.failure()));
    run.clickConnect();
    const qulonglong box = run.waitForBox(QStringLiteral("HAZU31 connected"));
    QVERIFY2(box, qPrintable(run.failure()));
    run.stop();

    QCOMPARE(run.unitRecord(0).value(QStringLiteral("opens")), QStringLiteral("1"));
    QCOMPARE(run.unitRecord(1).value(QStringLiteral("opens")), QStringLiteral("1"));
}

QTEST_GUILESS_MAIN(E2eUpdater)
#include "e2e_updater.moc"
