// A whole update driven through the core alone, the way a face without
// widgets drives it: the unit link on its thread finds the emulated unit, the
// checker checks against the scripted server, the decision goes back to the
// checker as a queued call, the image is downloaded and stored, the link
// sends it from its file, and the unit installs it. Then one failure of each
// kind, each reaching the face exactly once.

#include "applicationdirectory.h"
#include "emulatedhid.h"
#include "testappdir.h"
#include "testhttpserver.h"
#include "transferworker.h"
#include "unitcatalogue.h"
#include "unitlink.h"
#include "unitthread.h"
#include "unittransferside.h"
#include "updatechecker.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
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

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The face: hears the core's signals, answers with queued calls, and keeps
// the steps it saw and every end that reached it.
class Face : public QObject
{
public:
    Face(UnitLink *link, UpdateChecker &checker) : link(link), checker(checker)
    {
        connect(link, &UnitLink::unitFound, this, [this](const FoundUnit &unit) {
            steps << "found";
            if (unit.version >= 0) {
                this->checker.setCurVersion(QString::number(unit.version));
            }
            this->checker.setUnitType(unit.type);
            this->checker.checkUpdate();
        });
        connect(link, &UnitLink::unitNotFound, this,
                [this](bool denied) { end(denied ? "access denied" : "not found"); });

        connect(&checker, &UpdateChecker::findNewVersion, this, [this](const QString &version, const QString &log) {
            steps << "offered " + version + ": " + log;
            // Yes, and never from inside the checker's own emission.
            QMetaObject::invokeMethod(&this->checker, &UpdateChecker::onNeedDownloadNewFirmware,
                                      Qt::QueuedConnection);
        });
        connect(&checker, &UpdateChecker::findMainNewVersion, this, [this] { end("newer updater"); });
        connect(&checker, &UpdateChecker::youHaveLastVersion, this, [this] { end("up to date"); });
        connect(&checker, &UpdateChecker::youHaveProblem, this,
                [this](const QString &title, const QString &text) { end("problem: " + title + " / " + text); });
        connect(&checker, &UpdateChecker::newUpdateFileDownloaded, this, [this](bool stored) {
            if (!stored) {
                end("not stored");
                return;
            }
            steps << "stored";
            const QString path = ApplicationDirectory::path() + QStringLiteral("/updater.sb");
            QMetaObject::invokeMethod(
                this->link, [l = this->link, path] { l->startTransferFromFile(path); }, Qt::QueuedConnection);
        });

        connect(link, &UnitLink::requestWritten, this, [this] { steps << "request"; });
        connect(link, &UnitLink::installing, this, [this] { steps << "installing"; });
        connect(link, &UnitLink::updateFinished, this, [this] { end("finished"); });
        connect(link, &UnitLink::transferFailed, this, [this](const QString &text) { end("failed: " + text); });
        connect(link, &UnitLink::linkLost, this, [this] { end("link lost"); });
        connect(link, &UnitLink::transferRefused, this, [this] { end("refused"); });
    }

    void start() { QMetaObject::invokeMethod(link, &UnitLink::discover, Qt::QueuedConnection); }

    QStringList steps;
    QStringList ends;

private:
    void end(const QString &how) { ends << how; }

    UnitLink *const link;
    UpdateChecker &checker;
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
    std::unique_ptr<UpdateChecker> checker;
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
        checker = std::make_unique<UpdateChecker>();
        face = std::make_unique<Face>(unitThread->link(), *checker);
    }

    void cleanup()
    {
        face.reset();
        checker.reset();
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
        QCOMPARE(face->ends, QStringList{"finished"});
        QCOMPARE(face->steps,
                 (QStringList{"found", "offered 24: Faster jog wheel", "stored", "request", "installing"}));
        QVERIFY(readFile(dir->file(QStringLiteral("updater.sb"))) == image);
        QVERIFY(side->received() == image);
        QVERIFY(side->digestMatched());
        QCOMPARE(side->requestCount(), 1);
    }

    // One failure of each kind, from discovery to the unit's install.
    void failures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("end");
        const QString connection = QStringLiteral("problem: Problem with internet connection / ");
        const QString saving = QStringLiteral("problem: Error saving firmware to disk. / ");
        QTest::newRow("no unit") << "no unit" << "not found";
        QTest::newRow("access denied") << "access denied" << "access denied";
        QTest::newRow("index not found") << "index" << connection;
        QTest::newRow("change log not found") << "change log" << connection;
        QTest::newRow("image cut short") << "image" << connection;
        QTest::newRow("image digest mismatch") << "digest" << saving;
        QTest::newRow("image not saved") << "saving" << saving;
        QTest::newRow("unit reports a wrong MD5") << "status" << "failed: Transfer failed. Wrong md5.";
        QTest::newRow("unit gone while sent") << "lost" << "link lost";
        QTest::newRow("silent unit") << "silent" << "link lost";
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
