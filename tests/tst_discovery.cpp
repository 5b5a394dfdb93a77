// Discovery against emulated units: the catalogue, the whitelist, dual-unit
// pairing, open failures and the version read.

#include "emulatedhid.h"
#include "mainwindowprobe.h"
#include "messageboxwatcher.h"
#include "testappdir.h"
#include "testhttpserver.h"
#include "udevruleadvice.h"
#include "unitcatalogue.h"
#include "updatecheckerprobe.h"
#include "logdownloaderprobe.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <vector>

namespace {
const QString notFound = QStringLiteral("Device is not found.\nPlease connect.");
const QString localFirmware = QStringLiteral("SUPER_MEGA_UPDATE.sb");

// A first report with the version at byte 62 or 63 and a decoy at the other.
Report firstReport(int versionByte, quint8 version)
{
    Report report = EmulatedUnit::versionReport(versionByte, version);
    report[versionByte == 63 ? 62 : 63] = 0xEE;
    return report;
}
} // namespace

class TestDiscovery : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppDir> dir;
    std::unique_ptr<MessageBoxWatcher> boxes;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<MainWindowProbe> probe;
    EmulatedHid &bus = EmulatedHid::instance();

    // Presses Connect and waits until the press is over: the version read
    // runs off the GUI thread, the box and the hand-over follow it.
    void press()
    {
        probe->ui().connect_button->click();
        QVERIFY2(QTest::qWaitFor([this] { return !probe->discoveryRunning(); }, 5000), "the press never ended");
    }
    std::shared_ptr<EmulatedUnit> plug(UnitType type, const wchar_t *product, int version = 23)
    {
        auto unit = bus.plug(UnitCatalogue::entry(type).productId, std::wstring(product));
        unit->setFirstReport(firstReport(UnitCatalogue::entry(type).versionByte, static_cast<quint8>(version)));
        return unit;
    }
    void verifyNotFound()
    {
        QCOMPARE(boxes->count(), 1);
        QCOMPARE(boxes->last().title, QStringLiteral("Error"));
        QCOMPARE(boxes->last().icon, QMessageBox::Critical);
        QCOMPARE(boxes->last().text, notFound);
        QVERIFY(boxes->last().hasParent);
        QVERIFY(probe->ui().connect_button->isEnabled());
    }
    void verifyAnnounced(const QString &message)
    {
        QCOMPARE(boxes->count(), 1);
        QCOMPARE(boxes->last().title, QStringLiteral("Info"));
        QCOMPARE(boxes->last().icon, QMessageBox::Information);
        QCOMPARE(boxes->last().text, message);
        QVERIFY(!probe->ui().connect_button->isEnabled());
        // The check ran: with a local firmware file it offers that file at once.
        QCOMPARE(probe->imagePath(), dir->file(localFirmware));
        QVERIFY(probe->ui().updateDeviceButton->isEnabled());
    }

private slots:
    void init()
    {
        bus.reset();
        dir = std::make_unique<TestAppDir>();
        // A local firmware file keeps the update check off the network.
        QFile local(dir->file(localFirmware));
        QVERIFY(local.open(QIODevice::WriteOnly));
        boxes = std::make_unique<MessageBoxWatcher>();
        window = std::make_unique<MainWindow>();
        probe = std::make_unique<MainWindowProbe>(*window);
    }

    void cleanup()
    {
        UpdateChecker::setServerAddressForTesting(QString());
        UnitLink::setVersionReadTimeoutForTesting(0);
        probe.reset();
        window.reset();
        boxes.reset();
        dir.reset();
    }

    void singleUnit_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("headerOffset");
        QTest::addColumn<int>("dataOffset");
        QTest::addColumn<int>("versionByte");
        QTest::addColumn<int>("productId");

        const struct { UnitType type; const char *message; int header, data, versionByte, productId; } rows[] = {
            {ZR8, "ZR8 connected", 0, 5, 63, 0x0A21},
            {ZR6, "ZR6 connected", 0, 5, 63, 0x0A22},
            {ZRK, "ZRK connected", 0, 5, 63, 0x0A20},
            {LUNO_XT, "LUNO XT connected", 0, 5, 63, 0x0B31},
            {LUNO_SE, "LUNO SE connected", 0, 5, 63, 0x0B32},
            {DRAVIK5Q, "DRAVIK5Q connected", 0, 5, 62, 0x0C41},
            {DRAVIK9Q, "DRAVIK9Q connected", 0, 5, 62, 0x0C42},
            {PLK86, "PLK86/PLK72 connected", 0, 5, 62, 0x0D51},
            {PLK41, "PLK41/PLK35 connected", 0, 5, 62, 0x0D52},
            {WQN3, "WQN-3 connected", 0, 5, 63, 0x0E61},
            {WQN7, "WQN-7 connected", 0, 5, 63, 0x0E62},
            {KOWA44, "KOWA44 connected", 60, 1, 63, 0x0F71},
            {KOWA23, "KOWA23 connected", 60, 1, 63, 0x0F72},
        };
        for (const auto &row : rows) {
            QTest::newRow(row.message) << int(row.type) << QString::fromLatin1(row.message) << row.header
                                       << row.data << row.versionByte << row.productId;
        }
    }

    // A whitelisted unit of each single type is announced with its message,
    // its version is read from the right byte, it is handed to the log
    // downloader and the checker, and no later type is probed.
    void singleUnit()
    {
        QFETCH(int, type);
        QFETCH(QString, message);
        QFETCH(int, headerOffset);
        QFETCH(int, dataOffset);
        QFETCH(int, versionByte);
        QFETCH(int, productId);

        auto unit = bus.plug(static_cast<unsigned short>(productId), std::wstring(L"ZR8"));
        unit->setFirstReport(firstReport(versionByte, 23));
        press();

        verifyAnnounced(message);
        QCOMPARE(int(probe->unitType()), type);
        QCOMPARE(int(probe->headerOffset()), headerOffset);
        QCOMPARE(int(probe->dataOffset()), dataOffset);
        QCOMPARE(int(probe->unitVersion()), 23);
        QVERIFY(probe->device() != nullptr);
        QCOMPARE(int(probe->deviceCount()), 1);

        UpdateCheckerProbe checker(*probe->updateChecker());
        QCOMPARE(checker.curVersionText(), QStringLiteral("23"));
        QCOMPARE(int(checker.unitType()), type);
        LogDownloaderProbe log(*probe->logDownloader());
        QCOMPARE(log.hidDevice(), probe->device());
        QCOMPARE(int(log.deviceType()), type);

        QCOMPARE(int(bus.enumerations().size()), type + 1);
        QCOMPARE(bus.enumerations().back(),
                 std::make_pair(UnitCatalogue::vendorId, static_cast<unsigned short>(productId)));
        QCOMPARE(bus.listsFreed(), bus.listsReturned());
    }

    void whitelist_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("product"); // null: a record without a product string
        QTest::addColumn<bool>("found");

        QTest::newRow("ZR8 id, PLK-41 string") << int(ZR8) << "PLK-41" << true;
        QTest::newRow("KOWA23 id, HAZU-58 R string") << int(KOWA23) << "HAZU-58 R" << true;
        QTest::newRow("LUNO XT, own name") << int(LUNO_XT) << "LUNO XT" << false;
        QTest::newRow("LUNO SE, whitelisted") << int(LUNO_SE) << "DRAVIK9" << true;
        QTest::newRow("other case") << int(ZR8) << "zr8" << false;
        QTest::newRow("trailing blank") << int(ZR8) << "ZR8 " << false;
        QTest::newRow("empty") << int(ZR8) << "" << false;
        QTest::newRow("no product string") << int(ZR8) << QString() << false;
    }

    void whitelist()
    {
        QFETCH(int, type);
        QFETCH(QString, product);
        QFETCH(bool, found);

        auto unit = bus.plug(UnitCatalogue::entry(UnitType(type)).productId,
                             product.isNull() ? std::nullopt : std::optional<std::wstring>(product.toStdWString()));
        unit->setFirstReport(firstReport(63, 40));
        press();

        if (found) {
            verifyAnnounced(QString::fromLatin1(UnitCatalogue::entry(UnitType(type)).message));
            QCOMPARE(int(probe->unitType()), type);
        } else {
            verifyNotFound();
            QCOMPARE(int(bus.enumerations().size()), 17);
            QVERIFY(bus.openedPaths().empty());
            QCOMPARE(int(probe->unitType()), int(KOWA23));
        }
        QCOMPARE(bus.listsFreed(), bus.listsReturned());
    }

    // Several records under one product ID: the first whitelisted one wins.
    void firstAcceptedRecordOfAList()
    {
        bus.plug(UnitCatalogue::entry(ZR6).productId, std::wstring(L"nope"));
        auto second = plug(ZR6, L"ZR6", 31);
        plug(ZR6, L"ZR6", 32);
        press();
        verifyAnnounced(QStringLiteral("ZR6 connected"));
        QCOMPARE(bus.openedPaths(), std::vector<std::string>{second->path()});
        QCOMPARE(int(probe->unitVersion()), 31);
    }

    // A unit that cannot be opened does not stop the scan: a later type is found.
    void openFailureLetsLaterTypeBeFound()
    {
        auto broken = plug(ZR8, L"ZR8");
        broken->setOpenFails(true);
        auto later = plug(KOWA23, L"KOWA-23");
        press();
        verifyAnnounced(QStringLiteral("KOWA23 connected"));
        QCOMPARE(bus.openedPaths(), (std::vector<std::string>{broken->path(), later->path()}));
        QCOMPARE(bus.openHandles(), 1);
    }

    void openFailureAlone()
    {
        plug(WQN7, L"WQN-7")->setOpenFails(true);
        press();
        verifyNotFound();
    }

    void accessDenied_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("pair");
        QTest::addColumn<bool>("laterUnit");
        QTest::addColumn<bool>("deniedLine");

        QTest::newRow("single, EACCES") << EACCES << false << false << true;
        QTest::newRow("single, EPERM") << EPERM << false << false << true;
        QTest::newRow("single, other failure") << ENODEV << false << false << false;
        QTest::newRow("half of a pair, EACCES") << EACCES << true << false << true;
        QTest::newRow("half of a pair, other failure") << EIO << true << false << false;
        QTest::newRow("denied, a later unit opens") << EACCES << false << true << false;
    }

    // A unit that is there but may not be opened is told apart from an
    // absent one: the box says so and how to allow access.
    void accessDenied()
    {
        QFETCH(int, error);
        QFETCH(bool, pair);
        QFETCH(bool, laterUnit);
        QFETCH(bool, deniedLine);

        if (pair) {
            plug(HAZU58_LEFT, L"HAZU-58 L");
            plug(HAZU58_RIGHT, L"HAZU-58 R")->setOpenFailsWith(error);
        } else {
            plug(ZR6, L"ZR6")->setOpenFailsWith(error);
        }
        if (laterUnit)
            plug(KOWA23, L"KOWA-23");
        press();

        if (laterUnit) {
            verifyAnnounced(QStringLiteral("KOWA23 connected"));
            return;
        }
        // The advice for this system (tst_udevruleadvice has its cases).
        const QString denied = QLatin1Char('\n') + UdevRuleAdvice::line();
        QCOMPARE(boxes->count(), 1);
        QCOMPARE(boxes->last().title, QStringLiteral("Error"));
        QCOMPARE(boxes->last().icon, QMessageBox::Critical);
        QCOMPARE(boxes->last().text, deniedLine ? notFound + denied : notFound);
        QVERIFY(probe->ui().connect_button->isEnabled());
        QCOMPARE(bus.openHandles(), 0);

        // Once access is granted, the next press finds the unit and says no more of it.
        for (const auto &unit : bus.unitsMatching(0, 0))
            unit->setOpenFails(false);
        press();
        QVERIFY(boxes->waitForBoxes(2));
        QCOMPARE(boxes->last().title, QStringLiteral("Info"));
    }

    // No first report within the time-out: still announced, still checked,
    // the version stays what it was.
    void versionTimeout()
    {
        auto unit = plug(PLK86, L"PLK-86");
        unit->setFirstReport(std::nullopt);
        probe->unitVersion() = 7;
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Can't read current version"));
        press();
        verifyAnnounced(QStringLiteral("PLK86/PLK72 connected"));
        QCOMPARE(int(probe->unitVersion()), 7);
        UpdateCheckerProbe checker(*probe->updateChecker());
        QCOMPARE(checker.curVersionText(), QString());
        QCOMPARE(int(checker.unitType()), int(PLK86));
    }

    // The unit goes away while its version is awaited: the read fails at
    // once, well before its time-out, and the unit is still announced.
    void versionReadError()
    {
        auto unit = plug(ZRK, L"ZRK");
        unit->setFirstReport(std::nullopt);
        probe->unitVersion() = 7;
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Can't read current version"));
        probe->ui().connect_button->click();
        QTRY_COMPARE(unit->readCount(), 1);
        QCOMPARE(boxes->count(), 0);
        unit->unplug();
        QTRY_COMPARE_WITH_TIMEOUT(boxes->count(), 1, UnitCatalogue::versionReadTimeoutMs / 2);
        QTRY_VERIFY(!probe->discoveryRunning());
        verifyAnnounced(QStringLiteral("ZRK connected"));
        QCOMPARE(int(probe->unitVersion()), 7);
        QCOMPARE(UpdateCheckerProbe(*probe->updateChecker()).curVersionText(), QString());
    }

    void windowAnswersWhileVersionIsRead_data()
    {
        QTest::addColumn<bool>("pair");
        QTest::newRow("single unit") << false;
        QTest::newRow("pair") << true;
    }

    // While discovery waits for a silent unit's version report the window
    // answers: a queued call and a timer posted to the GUI thread are
    // delivered while the read is still under way, Connect is disabled and
    // the connected box waits for the read. The read's time-out is made
    // longer than any test, so that only the unit's report ends it: the
    // read is in progress when the calls arrive however loaded the machine.
    void windowAnswersWhileVersionIsRead()
    {
        QFETCH(bool, pair);
        UnitLink::setVersionReadTimeoutForTesting(10 * 60 * 1000);
        std::vector<std::shared_ptr<EmulatedUnit>> units;
        if (pair) {
            units.push_back(plug(HAZU31_RIGHT, L"HAZU-31 R")); // device: read first
            units.push_back(plug(HAZU31_LEFT, L"HAZU-31 L"));
        } else {
            units.push_back(plug(ZR8, L"ZR8"));
        }
        for (auto &unit : units)
            unit->setFirstReport(std::nullopt);
        window->show();

        probe->ui().connect_button->click();
        QTRY_COMPARE(units.front()->readCount(), 1);

        bool called = false;
        bool timed = false;
        QMetaObject::invokeMethod(this, [&] { called = true; }, Qt::QueuedConnection);
        QTimer::singleShot(0, this, [&] { timed = true; });
        QTRY_VERIFY(called && timed);
        QVERIFY(probe->versionReadRunning());
        QCOMPARE(boxes->count(), 0);
        QVERIFY(!probe->ui().connect_button->isEnabled());

        // The unit speaks: the read ends with its version, the box follows.
        for (auto &unit : units)
            unit->queueInput(firstReport(63, 33));
        QVERIFY(boxes->waitForBoxes(1, 10000));
        QTRY_VERIFY(!probe->discoveryRunning());
        verifyAnnounced(QString::fromLatin1(pair ? "HAZU31 connected" : "ZR8 connected"));
        QCOMPARE(int(probe->unitVersion()), 33);
    }

    // The window goes while discovery still waits for the version report:
    // the read is waited for, the handles are closed, no box follows.
    void shutdownWhileVersionIsAwaited()
    {
        auto unit = plug(KOWA44, L"KOWA-44");
        unit->setFirstReport(std::nullopt);
        probe->ui().connect_button->click();
        QTRY_COMPARE(unit->readCount(), 1);
        QVERIFY(probe->versionReadRunning());
        probe.reset();
        window.reset();
        QCOMPARE(bus.openHandles(), 0);
        QCOMPARE(unit->closeCount(), 1);
        QCoreApplication::processEvents(); // a continuation left queued would run here
        QCOMPARE(boxes->count(), 0);
    }

    void dualPair_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QString>("message");

        QTest::newRow("HAZU31") << int(HAZU31_LEFT) << int(HAZU31_RIGHT) << "HAZU31 connected";
        QTest::newRow("HAZU58") << int(HAZU58_LEFT) << int(HAZU58_RIGHT) << "HAZU58 connected";
        // The halves are not checked for belonging together: the second decides.
        QTest::newRow("HAZU31 L + HAZU58 R") << int(HAZU31_LEFT) << int(HAZU58_RIGHT) << "HAZU58 connected";
        QTest::newRow("HAZU31 R + HAZU58 L") << int(HAZU31_RIGHT) << int(HAZU58_LEFT) << "HAZU58 connected";
    }

    // The half found first becomes secondDevice, the one found second device;
    // the pair's version is its older half's, in unitVersion and in the checker.
    void dualPair()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QString, message);

        auto firstHalf = plug(UnitType(first), L"HAZU-31 L", 41);
        auto secondHalf = plug(UnitType(second), L"HAZU-31 R", 42);
        press();

        verifyAnnounced(message);
        QCOMPARE(int(probe->deviceCount()), 2);
        QCOMPARE(int(probe->unitType()), second);
        QCOMPARE(bus.openedPaths(), (std::vector<std::string>{secondHalf->path(), firstHalf->path()}));
        QVERIFY(probe->device() && probe->secondDevice());
        QCOMPARE(int(probe->unitVersion()), 41);
        UpdateCheckerProbe checker(*probe->updateChecker());
        QCOMPARE(checker.curVersionText(), QStringLiteral("41"));
        QCOMPARE(int(checker.unitType()), second);
        // A dual unit is not handed to the log downloader.
        QCOMPARE(LogDownloaderProbe(*probe->logDownloader()).hidDevice(), nullptr);
        QCOMPARE(bus.listsFreed(), bus.listsReturned());
        // The scan stopped at the second half's type.
        QCOMPARE(int(bus.enumerations().size()), second + 1);
    }

    void pairVersionRule_data()
    {
        QTest::addColumn<int>("first");  // -1: that half's read failed
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("expected"); // -1: unknown

        QTest::newRow("equal") << 21 << 21 << 21;
        QTest::newRow("first older") << 20 << 21 << 20;
        QTest::newRow("second older") << 21 << 20 << 20;
        QTest::newRow("extremes") << 255 << 0 << 0;
        QTest::newRow("first unread") << -1 << 21 << 21;
        QTest::newRow("second unread") << 20 << -1 << 20;
        QTest::newRow("neither read") << -1 << -1 << -1;
    }

    // A pair is only as new as its older half.
    void pairVersionRule()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, expected);
        const auto version = [](int v) { return v < 0 ? std::nullopt : std::optional<quint8>(quint8(v)); };
        QCOMPARE(UnitCatalogue::pairVersion(version(first), version(second)), version(expected));
    }

    void pairPromptShowsComparedVersion_data()
    {
        QTest::addColumn<int>("left");  // -1: the half sends no first report
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("shown");

        QTest::newRow("left newer") << 21 << 20 << "2.0";
        QTest::newRow("right newer") << 20 << 21 << "2.0";
        QTest::newRow("left silent") << -1 << 21 << "2.1";
        QTest::newRow("right silent") << 20 << -1 << "2.0";
    }

    // Against a real index that lists 2.2: the prompt shows the version the
    // checker compared, and a pair with one half behind is offered the update.
    void pairPromptShowsComparedVersion()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(QString, shown);

        QVERIFY(QFile::remove(dir->file(localFirmware)));
        TestHttpServer server;
        QVERIFY(server.listen());
        UpdateChecker::setServerAddressForTesting(server.baseAddress());
        const QByteArray base = server.baseAddress().toUtf8();
        server.serve("/wp-content/uploads/versions.txt",
                     TestHttpServer::ok("MainVer=11\nMacMainBin=" + base + "/mac/updater.dmg\nKOWA44Ver=22\n"
                                        "KOWA44Bin=" + base + "/fw/image.sb\nKOWA44ChangeLog=" + base
                                        + "/fw/changes.txt\n"));
        server.serve("/fw/changes.txt", TestHttpServer::ok("Pads light up.\n"));

        auto leftHalf = plug(HAZU31_LEFT, L"HAZU-31 L", qMax(left, 0));
        auto rightHalf = plug(HAZU31_RIGHT, L"HAZU-31 R", qMax(right, 0));
        if (left < 0)
            leftHalf->setFirstReport(std::nullopt);
        if (right < 0)
            rightHalf->setFirstReport(std::nullopt);
        if (left < 0 || right < 0)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Can't read current version"));
        boxes->answerNext(MessageBoxWatcher::Answer::Ok); // "HAZU31 connected"
        boxes->answerNext(MessageBoxWatcher::Answer::No); // the firmware prompt
        press();

        QVERIFY(boxes->waitForBoxes(2));
        QCOMPARE(boxes->boxes().at(0).text, QStringLiteral("HAZU31 connected"));
        QCOMPARE(boxes->boxes().at(1).text,
                 QStringLiteral("Your unit current version: %1\nLatest version: 2.2").arg(shown));
        UpdateCheckerProbe checker(*probe->updateChecker());
        QCOMPARE(checker.curVersionText(), QString(shown).remove(QLatin1Char('.')));
        QCOMPARE(checker.curVersionText(), QString::number(probe->unitVersion()));
    }

    // Two accepted records under one dual-half type form the pair by themselves.
    void twoRecordsOfOneHalfType()
    {
        auto a = plug(HAZU58_LEFT, L"HAZU-58 L", 1);
        auto b = plug(HAZU58_LEFT, L"HAZU-58 L", 2);
        press();
        verifyAnnounced(QStringLiteral("HAZU58 connected"));
        QCOMPARE(bus.openedPaths(), (std::vector<std::string>{b->path(), a->path()}));
        QCOMPARE(int(bus.enumerations().size()), int(HAZU58_LEFT) + 1);
    }

    // hidraw lists a device once per top-level collection, every record under
    // the same path: such records are one device, never a pair, and a device
    // is opened once.
    void oneDeviceListedTwice_data()
    {
        QTest::addColumn<int>("leftCollections");
        QTest::addColumn<bool>("rightPlugged");
        QTest::addColumn<int>("rightCollections");

        QTest::newRow("a lone half") << 2 << false << 1;
        QTest::newRow("a lone half, three records") << 3 << false << 1;
        QTest::newRow("left listed twice, right once") << 2 << true << 1;
        QTest::newRow("both halves listed twice") << 2 << true << 2;
    }

    void oneDeviceListedTwice()
    {
        QFETCH(int, leftCollections);
        QFETCH(bool, rightPlugged);
        QFETCH(int, rightCollections);

        auto left = plug(HAZU31_LEFT, L"HAZU-31 L", 20);
        bus.setTopLevelCollections(left, leftCollections);
        std::shared_ptr<EmulatedUnit> right;
        if (rightPlugged) {
            right = plug(HAZU31_RIGHT, L"HAZU-31 R", 21);
            bus.setTopLevelCollections(right, rightCollections);
        }
        press();

        if (!rightPlugged) {
            verifyNotFound();
            QVERIFY(bus.openedPaths().empty());
            QCOMPARE(int(bus.enumerations().size()), 17);
        } else {
            verifyAnnounced(QStringLiteral("HAZU31 connected"));
            QCOMPARE(int(probe->deviceCount()), 2);
            QCOMPARE(bus.openedPaths(), (std::vector<std::string>{right->path(), left->path()}));
            QCOMPARE(left->openCount(), 1);
            QCOMPARE(right->openCount(), 1);
        }
        QCOMPARE(bus.listsFreed(), bus.listsReturned());
    }

    // One half alone is not a unit; once the partner is plugged in, the next
    // press finds the pair.
    void lonelyHalfThenPair()
    {
        plug(HAZU31_LEFT, L"HAZU-31 L");
        press();
        verifyNotFound();
        QCOMPARE(int(bus.enumerations().size()), 17);
        QVERIFY(bus.openedPaths().empty());
        QCOMPARE(bus.listsFreed(), bus.listsReturned());

        plug(HAZU31_RIGHT, L"HAZU-31 R");
        press();
        QCOMPARE(boxes->count(), 2);
        QCOMPARE(boxes->last().text, QStringLiteral("HAZU31 connected"));
        QCOMPARE(int(probe->deviceCount()), 2);
    }

    // While a first half is held, a single unit of a later type is not opened.
    void heldHalfBlocksLaterSingle()
    {
        plug(HAZU31_LEFT, L"HAZU-31 L");
        plug(KOWA23, L"KOWA-23");
        press();
        verifyNotFound();
        QVERIFY(bus.openedPaths().empty());
    }

    // A half that opened while its partner did not is closed again, so a
    // later press can open it.
    void halfOpenPairIsClosed_data()
    {
        QTest::addColumn<bool>("firstFails");
        QTest::newRow("first half fails") << true;
        QTest::newRow("second half fails") << false;
    }

    void halfOpenPairIsClosed()
    {
        QFETCH(bool, firstFails);
        auto left = plug(HAZU58_LEFT, L"HAZU-58 L");
        auto right = plug(HAZU58_RIGHT, L"HAZU-58 R");
        (firstFails ? left : right)->setOpenFails(true);
        press();
        verifyNotFound();
        QCOMPARE(bus.openHandles(), 0);
        QCOMPARE(probe->device(), nullptr);
        QCOMPARE(probe->secondDevice(), nullptr);
        QCOMPARE(bus.closedPaths().size(), std::size_t(1));

        (firstFails ? left : right)->setOpenFails(false);
        press();
        QCOMPARE(boxes->count(), 2);
        QCOMPARE(boxes->last().text, QStringLiteral("HAZU58 connected"));
        QCOMPARE(bus.openHandles(), 2);
    }

    // A connected unit's handles are closed and hidapi shut down with the window.
    void shutdownClosesHandles()
    {
        plug(HAZU31_LEFT, L"HAZU-31 L");
        plug(HAZU31_RIGHT, L"HAZU-31 R");
        press();
        QCOMPARE(bus.openHandles(), 2);
        QThread *logThread = probe->logThread();
        QVERIFY(logThread->isRunning());
        probe.reset();
        window.reset();
        QCOMPARE(bus.openHandles(), 0);
        QCOMPARE(bus.exitCalls(), 1);
    }
};

QTEST_MAIN(TestDiscovery)
#include "tst_discovery.moc"
