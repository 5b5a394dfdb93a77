// A whole update driven through the core alone, the way a face without
// widgets drives it: the unit link on its thread finds the emulated unit,
// the update run reads the history, checks against the scripted server,
// asks, downloads and stores the image, sends it and follows the install.
// Then one failure of each kind, each reaching the face exactly once with
// its reason.

#include "applicationdirectory.h"
#include "emulatedhid.h"
#include "testappdir.h"
#include "testfiles.h"
#include "testhttpserver.h"
#include "transferworker.h"
#include "unitcatalogue.h"
#include "unitlink.h"
#include "unitmessages.h"
#include "unitthread.h"
#include "unittransferside.h"
#include "updatechecker.h"
#include "updaterun.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QByteArray indexTarget = "/wp-content/uploads/versions.txt";
constexpr int unitVersion = 23;

// Bytes that differ from packet to packet, so a misplaced packet shows.
QByteArray imageBytes(int size)
{
    QByteArray image(size, '\0');
    quint32 state = 0x2545F491u;
    for (int i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        image[i] = char(state >> 24);
    }
    return image;
}

// The face: hears the link's discovery and the update run's questions and
// ends, answers yes to every question, and keeps the steps it saw and every
// end that reached it (with the run's reason code).
class Face : public QObject
{
public:
    Face(UnitLink *link, const QString &directory) : link(link), run(link, directory)
    {
        connect(link, &UnitLink::unitFound, this, [this](const FoundUnit &unit) {
            steps << "found";
            run.setUnit(unit);
            run.consultHistory(true);
        });
        connect(link, &UnitLink::unitNotFound, this,
                [this](bool denied) { end(denied ? "access denied" : "not found"); });
        connect(&run, &UpdateRun::verdict, this, [this](const UpdateDecision::Decision &) { run.checkOnline(); });

        connect(&run, &UpdateRun::newerFirmware, this, [this](const QString &version, const QString &log) {
            steps << "offered " + version + ": " + log;
            run.acceptNewerFirmware();
        });
        connect(&run, &UpdateRun::newerUpdater, this, [this](const QString &version, const QString &) {
            steps << "updater " + version;
            run.acceptNewerUpdater();
        });
        connect(&run, &UpdateRun::updaterBuild, this, [this](const QUrl &address) { end("newer updater: " + address.toString()); });
        connect(&run, &UpdateRun::upToDate, this, [this] { end("up to date"); });
        connect(&run, &UpdateRun::checkFailed, this, [this](const RunEnd::End &why) {
            end(QStringLiteral("problem %1: %2").arg(QLatin1String(RunEnd::code(why.reason)), why.english()));
        });
        connect(&run, &UpdateRun::imageDownloadBytes, this, [this](qint64, qint64 total) { imageTotals << total; });
        connect(&run, &UpdateRun::imageAlreadyStored, this, [this](const QString &version) { steps << "already here " + version; });
        connect(&run, &UpdateRun::imageReady, this, [this](bool ready) {
            if (!ready) {
                end("not stored");
                return;
            }
            steps << "stored";
            run.sendReady(run.openReadyImage());
        });
        connect(&run, &UpdateRun::requestWritten, this, [this] { steps << "request"; });
        connect(&run, &UpdateRun::installing, this, [this] { steps << "installing"; });
        connect(&run, &UpdateRun::ended, this, [this](const RunEnd::End &why) {
            end(QStringLiteral("%1: %2").arg(QLatin1String(RunEnd::code(why.reason)), why.english()));
        });
    }

    void start() { QMetaObject::invokeMethod(link, &UnitLink::discover, Qt::QueuedConnection); }

    QStringList steps;
    QStringList ends;
    // The announced size of each byte count of the image's download.
    QList<qint64> imageTotals;
    UnitLink *const link;
    UpdateRun run;

private:
    void end(const QString &how) { ends << how; }
};

} // namespace

class TestCoreUpdate : public QObject
{
    Q_OBJECT

private:
    EmulatedHid &bus = EmulatedHid::instance();
    std::unique_ptr<TestAppDir> dir;
    std::unique_ptr<TestHttpServer> server;
    std::unique_ptr<UnitThread> unitThread;
    std::unique_ptr<Face> face;

    QByteArray at(const char *target) const { return server->address(QString::fromLatin1(target)).toUtf8(); }

    // An index that offers ZR8 firmware 24 and keeps the updater at 11.
    QByteArray index(const QByteArray &extra = QByteArray()) const
    {
        return "MainVer=11\n"
               "MacMainBin=http://127.0.0.1/quilmo-12.dmg\n"
               "ZR8Ver=24\n"
               "ZR8Bin=" + at("/fw/zr8.sb") + "\n"
               "ZR8ChangeLog=" + at("/logs/zr8.txt") + "\n" + extra;
    }

    // Runs the face until its first end, then a little longer, so that a
    // second end would be seen.
    void runToEnd()
    {
        face->start();
        QTRY_VERIFY_WITH_TIMEOUT(!face->ends.isEmpty(), 20000);
        QTest::qWait(300);
    }

private slots:
    // Nothing of the desktop is in a program that links the core alone.
    void initTestCase()
    {
        const QByteArray maps = readFile(QStringLiteral("/proc/self/maps"));
        QVERIFY(!maps.contains("libQt5Widgets"));
        QVERIFY(!maps.contains("libQt5Gui"));
    }

    void init()
    {
        bus.reset();
        dir = std::make_unique<TestAppDir>();
        server = std::make_unique<TestHttpServer>();
        QVERIFY(server->listen());
        UpdateChecker::setServerAddressForTesting(server->baseAddress());
        unitThread = std::make_unique<UnitThread>();
        face = std::make_unique<Face>(unitThread->link(), dir->path());
    }

    void cleanup()
    {
        face.reset();
        unitThread.reset();
        QCOMPARE(bus.openHandles(), 0);
        UpdateChecker::setServerAddressForTesting(QString());
        TransferWorker::setTimeLimits(TransferWorker::defaultReadyLimitMs,
                                      TransferWorker::defaultInstallSilenceLimitMs);
        server.reset();
        dir.reset();
        bus.reset();
    }

    // Found, checked, offered, downloaded and stored, sent, installed: the
    // unit holds the image the server has, and the update ends once.
    void wholeUpdate()
    {
        const QByteArray image = imageBytes(3000);
        auto unit = bus.plug(UnitCatalogue::entry(ZR8).productId, L"ZR8");
        unit->setFirstReport(EmulatedUnit::versionReport(UnitCatalogue::entry(ZR8).versionByte, unitVersion));
        auto side = std::make_shared<UnitTransferSide>(UnitCatalogue::entry(ZR8).headerOffset,
                                                       UnitCatalogue::entry(ZR8).dataOffset);
        unit->addProtocol(side);
        const QByteArray sha256 = QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex();
        server->serve(indexTarget, TestHttpServer::ok(index("ZR8Sha256=" + sha256 + "\n")));
        server->serve("/logs/zr8.txt", TestHttpServer::ok("Faster jog wheel"));
        server->serve("/fw/zr8.sb", TestHttpServer::ok(image));

        runToEnd();
        QCOMPARE(face->ends, QStringList{"installed: " + QString::fromLatin1(UnitMessages::installed)});
        QCOMPARE(face->steps,
                 (QStringList{"found", "offered 24: Faster jog wheel", "stored", "request", "installing"}));
        QVERIFY(readFile(dir->file(QStringLiteral("updater.sb"))) == image);
        QVERIFY(side->received() == image);
        QVERIFY(side->digestMatched());
        QCOMPARE(side->requestCount(), 1);
        // The image's progress is the image's alone, not the index's or the
        // change log's.
        QVERIFY(!face->imageTotals.isEmpty());
        for (const qint64 total : std::as_const(face->imageTotals))
            QCOMPARE(total, qint64(image.size()));
        // The history has the run's target and the digest of what was sent.
        const QList<QJsonObject> lines = historyLines(face->run.historyPath());
        QVERIFY(lines.size() >= 3);
        QCOMPARE(lines.first().value("targetVersion").toVariant().toString(), QStringLiteral("24"));
        QCOMPARE(lines.first().value("sha256").toString(), QString::fromLatin1(sha256));
        QCOMPARE(lines.last().value("outcome").toString(), QStringLiteral("installed"));

        // The same unit again, plugged in at 2.3: the image the index names is
        // the one stored, so it is not downloaded a second time.
        face.reset();
        unitThread.reset();
        const int imageRequests = server->requestsFor("/fw/zr8.sb").size();
        unitThread = std::make_unique<UnitThread>();
        face = std::make_unique<Face>(unitThread->link(), dir->path());
        runToEnd();
        QCOMPARE(face->steps.mid(1, 3),
                 (QStringList{"offered 24: Faster jog wheel", "already here 24", "stored"}));
        QCOMPARE(face->ends.size(), 1);
        QVERIFY2(face->ends.first().startsWith("installed"), qPrintable(face->ends.first()));
        QCOMPARE(server->requestsFor("/fw/zr8.sb").size(), imageRequests);
    }

    // What the check alone can end in, with nothing sent.
    void checkEnds_data()
    {
        // A line of the index replaced by another.
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("end");
        QTest::newRow("up to date") << QByteArray("ZR8Ver=24") << QByteArray("ZR8Ver=23") << "up to date";
        QTest::newRow("newer updater first") << QByteArray("MainVer=11")
                                             << QByteArray("MainVer=12\nMainChangeLog=@log@")
                                             << "newer updater: http://127.0.0.1/quilmo-12.dmg";
        QTest::newRow("no image for the model") << QByteArray("ZR8Bin=") << QByteArray("ZR8Binary=")
                                                << "problem server-error: Problem with internet connection";
    }

    void checkEnds()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, end);
        auto unit = bus.plug(UnitCatalogue::entry(ZR8).productId, L"ZR8");
        unit->setFirstReport(EmulatedUnit::versionReport(UnitCatalogue::entry(ZR8).versionByte, unitVersion));
        auto side = std::make_shared<UnitTransferSide>(UnitCatalogue::entry(ZR8).headerOffset,
                                                       UnitCatalogue::entry(ZR8).dataOffset);
        unit->addProtocol(side);
        server->serve(indexTarget, TestHttpServer::ok(index().replace(from, to.replace("@log@", at("/logs/zr8.txt")))));
        server->serve("/logs/zr8.txt", TestHttpServer::ok("Faster jog wheel"));
        runToEnd();
        QCOMPARE(face->ends.size(), 1);
        QVERIFY2(face->ends.first().startsWith(end), qPrintable(face->ends.first()));
        QCOMPARE(side->requestCount(), 0);
    }

    // One failure of each kind, from discovery to the unit's install.
    void failures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("end");
        const QString connection = QStringLiteral("problem server-error: Problem with internet connection\n");
        const QString saving = QStringLiteral("problem save-failed: Error saving firmware to disk.\n");
        QTest::newRow("no unit") << "no unit" << "not found";
        QTest::newRow("access denied") << "access denied" << "access denied";
        QTest::newRow("index not found") << "index" << connection;
        QTest::newRow("change log not found") << "change log" << connection;
        QTest::newRow("image cut short") << "image" << connection;
        QTest::newRow("image digest mismatch") << "digest" << "problem digest-mismatch: Error saving firmware to disk.\n";
        QTest::newRow("image not saved") << "saving" << saving;
        QTest::newRow("unit reports a wrong MD5") << "status" << "unit-error: Transfer failed. Wrong md5.";
        QTest::newRow("unit gone while sent") << "lost" << "lost-link";
        QTest::newRow("silent unit") << "silent" << "time-limit";
    }

    void failures()
    {
        QFETCH(QString, fault);
        QFETCH(QString, end);
        const QByteArray image = imageBytes(3000);
        std::shared_ptr<UnitTransferSide> side;
        if (fault != "no unit") {
            auto unit = bus.plug(UnitCatalogue::entry(ZR8).productId, L"ZR8");
            unit->setFirstReport(EmulatedUnit::versionReport(UnitCatalogue::entry(ZR8).versionByte, unitVersion));
            side = std::make_shared<UnitTransferSide>(UnitCatalogue::entry(ZR8).headerOffset,
                                                      UnitCatalogue::entry(ZR8).dataOffset);
            unit->addProtocol(side);
            if (fault == "access denied")
                unit->setOpenFailsWith(EACCES);
            if (fault == "lost")
                unit->setWritesFailAfter(5); // the request and a few packets
            if (fault == "status")
                side->setFault(UnitTransferSide::Fault::WrongMd5);
            if (fault == "silent") {
                side->setFault(UnitTransferSide::Fault::Silent);
                TransferWorker::setTimeLimits(300, 300);
            }
        }
        const QByteArray digest = fault == "digest" ? QByteArray(64, 'a')
                                                    : QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex();
        if (fault != "index")
            server->serve(indexTarget, TestHttpServer::ok(index("ZR8Sha256=" + digest + "\n")));
        if (fault != "change log")
            server->serve("/logs/zr8.txt", TestHttpServer::ok("Faster jog wheel"));
        server->serve("/fw/zr8.sb", fault == "image" ? TestHttpServer::droppedAfter(image, 1000)
                                                     : TestHttpServer::ok(image));
        if (fault == "saving")
            QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("updater.sb.upd")));

        runToEnd();
        QCOMPARE(face->ends.size(), 1);
        QVERIFY2(face->ends.first().startsWith(end), qPrintable(face->ends.first()));
        // No image the server did not vouch for takes the unit's image's place.
        if (fault == "image" || fault == "digest" || fault == "saving")
            QVERIFY(!QFile::exists(dir->file(QStringLiteral("updater.sb"))));
        if (side && fault != "status" && fault != "silent" && fault != "lost")
            QCOMPARE(side->requestCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestCoreUpdate)
#include "tst_coreupdate.moc"
