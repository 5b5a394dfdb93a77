// System sleep held off while a unit is flashed: the login manager's sleep
// lock, against a stand-in login manager on a private bus of the test's own.

#include "messageboxwatcher.h"
#include "privatesystembus.h"
#include "quitcatcher.h"
#include "standinloginmanager.h"
#include "transferrig.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTest>

#include <memory>

namespace {
// Set for the copy of this program that runs without a system bus.
const char *const busLessChildVariable = "QUILMO_TEST_WITHOUT_SYSTEM_BUS";
bool inBusLessChild()
{
    return !qEnvironmentVariableIsEmpty(busLessChildVariable);
}

// What qErrnoWarning and its kin wrote while a test ran.
QStringList diagnostics;
void recordDiagnostic(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        diagnostics.append(message);
}

int lockDiagnostics()
{
    int count = 0;
    for (const QString &line : qAsConst(diagnostics))
        count += line.startsWith(QLatin1String("No sleep lock from the login manager")) ? 1 : 0;
    return count;
}
} // namespace

class TestSleepInhibitor : public QObject
{
    Q_OBJECT

    std::unique_ptr<PrivateSystemBus> bus;
    StandInLoginManager loginManager;
    QtMessageHandler previousHandler = nullptr;

    void setLoginManagerPresent(bool present) { QVERIFY(loginManager.setPresent(present)); }

    // Ticks by hand until done() holds, at most maxTicks; events in between,
    // so that the bus's answers arrive as they would between timer ticks.
    static bool tickUntil(MainWindowProbe &probe, const std::function<bool()> &done, int maxTicks = 200)
    {
        for (int i = 0; i < maxTicks && !done(); ++i) {
            probe.transmitSlot();
            QCoreApplication::processEvents();
        }
        return done();
    }

    void startBus()
    {
        bus = std::make_unique<PrivateSystemBus>();
        QVERIFY2(bus->isRunning(), qPrintable(bus->errorString()));
        QVERIFY(loginManager.attach(bus->address()));
    }

private slots:
    void init()
    {
        diagnostics.clear();
        previousHandler = qInstallMessageHandler(recordDiagnostic);
        // QtDBus looks the system bus up once per process and never again:
        // the case without one runs in a process of its own.
        if (inBusLessChild())
            return;
        if (!bus)
            startBus();
        loginManager.forget();
        setLoginManagerPresent(true);
    }

    // No system bus at all, as on a machine without D-Bus: the transfer
    // completes, one diagnostic line.
    void noSystemBus()
    {
        if (!inBusLessChild()) {
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QLatin1String(busLessChildVariable), QStringLiteral("1"));
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("noSystemBus")});
            QVERIFY(child.waitForFinished(60000));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
            return;
        }
        TransferRig rig{ZR8};
        const QByteArray image = TransferRig::image(6000);
        QVERIFY(rig.writeImage(image));
        MessageBoxWatcher boxes;

        QVERIFY(QuitCatcher::quits([&] { rig.probe->updateDevice(); }));

        QVERIFY(rig.side().received() == image);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Info"));
        QCOMPARE(lockDiagnostics(), 1);
    }

    void cleanup()
    {
        qInstallMessageHandler(previousHandler);
        SleepInhibitor::setReplyTimeoutForTesting(10000);
    }

    void cleanupTestCase()
    {
        loginManager.detach();
        loginManager.forget();
        bus.reset();
    }

    // Tick by tick: nothing before the request, the lock from the request
    // through the packets and the install, released when the unit reports
    // finished.
    void heldFromRequestToFinish_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("ZR8") << int(ZR8);
        QTest::newRow("HAZU31 pair") << int(HAZU31_RIGHT);
    }

    void heldFromRequestToFinish()
    {
        QFETCH(int, type);
        TransferRig rig{UnitType(type)};
        QVERIFY(rig.writeImage(TransferRig::image(600)));
        for (int half = 0; half < rig.halfCount(); ++half)
            rig.side(half).setInstallReads(5);
        MainWindowProbe &probe = *rig.probe;
        MessageBoxWatcher boxes;

        probe.updateDevice();
        probe.transferTimer()->stop(); // the test makes the ticks
        QCoreApplication::processEvents();
        QCOMPARE(loginManager.calls.size(), 0);

        probe.transmitSlot(); // the request
        QCOMPARE(rig.side().requestCount(), 1);
        QVERIFY(probe.flashing());
        QTRY_VERIFY(probe.sleepInhibitor()->isHeld());
        QCOMPARE(loginManager.calls.size(), 1);
        const StandInLoginManager::Call &call = loginManager.calls.first();
        QCOMPARE(call.what, QStringLiteral("sleep"));
        QCOMPARE(call.who, QStringLiteral("Quilmo updater"));
        QCOMPARE(call.why, QStringLiteral("Updating the firmware of a Quilmo unit"));
        QCOMPARE(call.mode, QStringLiteral("block"));
        QVERIFY(!loginManager.released(0));

        QVERIFY(tickUntil(probe, [&] { return rig.side().packetCount() == 5; }));
        QVERIFY(!loginManager.released(0));
        QVERIFY(tickUntil(probe, [&] { return probe.transferFinished() == 1; }));
        QVERIFY(tickUntil(probe, [&] { return probe.applyingUpdate() == 1; }));
        QVERIFY(!loginManager.released(0));
        QVERIFY(probe.flashing());

        QVERIFY(QuitCatcher::quits([&] {
            tickUntil(probe, [&] { return probe.ui().labelUpdate->text() == QLatin1String("Update: finished"); });
        }));
        QCOMPARE(boxes.count(), 1);
        QVERIFY(!probe.flashing());
        QVERIFY(!probe.sleepInhibitor()->isHeld());
        QTRY_VERIFY(loginManager.released(0));
        QCOMPARE(loginManager.calls.size(), 1);
        QCOMPARE(lockDiagnostics(), 0);
    }

    // Each error that ends the transfer gives the lock back with its box.
    void releasedWhenAnErrorEndsTheTransfer_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("failingHalf"); // request write fails there; -1: none
        QTest::newRow("0xA timeout") << int(ZR8) << int(UnitTransferSide::Fault::TransferTimeout) << -1;
        QTest::newRow("0xB packets skipped") << int(ZR8) << int(UnitTransferSide::Fault::PacketsSkipped) << -1;
        QTest::newRow("0xC wrong md5") << int(ZR8) << int(UnitTransferSide::Fault::WrongMd5) << -1;
        QTest::newRow("0x7 install failed") << int(KOWA44) << int(UnitTransferSide::Fault::InstallFails) << -1;
        // Taken for the first half and let go in the same tick: the answer
        // comes after the release.
        QTest::newRow("pair, request write fails on secondDevice")
            << int(HAZU31_RIGHT) << int(UnitTransferSide::Fault::None) << 1;
    }

    void releasedWhenAnErrorEndsTheTransfer()
    {
        QFETCH(int, type);
        QFETCH(int, fault);
        QFETCH(int, failingHalf);
        TransferRig rig{UnitType(type)};
        QVERIFY(rig.writeImage(TransferRig::image(3000)));
        for (int half = 0; half < rig.halfCount(); ++half)
            rig.side(half).setFault(UnitTransferSide::Fault(fault));
        if (failingHalf >= 0)
            rig.unit(failingHalf).setWritesFail(true);
        MessageBoxWatcher boxes;

        rig.probe->updateDevice();
        QVERIFY(boxes.waitForBoxes(1));
        QCOMPARE(boxes.last().title, QString::fromLatin1(failingHalf >= 0 ? "Error HID device" : "Error"));
        QVERIFY(!rig.probe->flashing());
        // The request may still be on its way to the login manager.
        QTRY_COMPARE(loginManager.calls.size(), 1);
        QTRY_VERIFY(loginManager.released(0));
        QVERIFY(!rig.probe->sleepInhibitor()->isHeld());
        QCOMPARE(lockDiagnostics(), 0);
    }

    // The window going away mid-transfer (the application ending) releases
    // the lock with the rest of the shutdown.
    void releasedAtExit()
    {
        TransferRig rig{ZR8};
        QVERIFY(rig.writeImage(TransferRig::image(600 * 1024)));
        MessageBoxWatcher boxes;

        rig.probe->updateDevice();
        QTRY_VERIFY(rig.probe->sleepInhibitor()->isHeld());
        QVERIFY(rig.side().phase() == UnitTransferSide::Phase::Receiving);
        QVERIFY(!loginManager.released(0));

        rig.probe.reset();
        rig.window.reset();
        QTRY_VERIFY(loginManager.released(0));
        QCOMPARE(boxes.count(), 0);
    }

    // A slow login manager holds up nothing: the tick that asks returns at
    // once, packets flow while the answer is on its way, and the lock counts
    // from its arrival.
    void slowLoginManagerDoesNotHoldUpTheTicks()
    {
        TransferRig rig{ZR8};
        QVERIFY(rig.writeImage(TransferRig::image(60 * 1000)));
        MainWindowProbe &probe = *rig.probe;
        loginManager.answer = StandInLoginManager::Answer::Late;
        loginManager.lateMs = 1500;
        MessageBoxWatcher boxes;

        probe.updateDevice();
        probe.transferTimer()->stop();
        QElapsedTimer clock;
        clock.start();
        probe.transmitSlot(); // the request
        const qint64 requestTickMs = clock.elapsed();
        QCOMPARE(rig.side().requestCount(), 1);
        QVERIFY2(requestTickMs < 100, qPrintable(QString::number(requestTickMs)));

        QVERIFY(tickUntil(probe, [&] { return rig.side().packetCount() == 100; }));
        QVERIFY(!probe.sleepInhibitor()->isHeld());
        QTRY_COMPARE(loginManager.calls.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(probe.sleepInhibitor()->isHeld(), 5000);
        QVERIFY(!loginManager.released(0));

        rig.probe.reset();
        rig.window.reset();
        QTRY_VERIFY(loginManager.released(0));
        QCOMPARE(lockDiagnostics(), 0);
    }

    // Without the lock the update goes on as before; one line says why.
    void transferGoesOnWithoutTheLock_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("size");
        QTest::newRow("no login manager") << false << int(StandInLoginManager::Answer::Lock) << 6000;
        QTest::newRow("login manager refuses") << true << int(StandInLoginManager::Answer::Refuse) << 6000;
        // Long enough for the wait for an answer to run out mid-transfer.
        QTest::newRow("login manager never answers") << true << int(StandInLoginManager::Answer::Never) << 90 * 1000;
    }

    void transferGoesOnWithoutTheLock()
    {
        QFETCH(bool, present);
        QFETCH(int, answer);
        QFETCH(int, size);
        setLoginManagerPresent(present);
        loginManager.answer = StandInLoginManager::Answer(answer);
        SleepInhibitor::setReplyTimeoutForTesting(300);
        TransferRig rig{ZR8};
        const QByteArray image = TransferRig::image(size);
        QVERIFY(rig.writeImage(image));
        MessageBoxWatcher boxes;

        QVERIFY(QuitCatcher::quits([&] { rig.probe->updateDevice(); }, 60000));

        QVERIFY(rig.side().received() == image);
        QVERIFY(rig.side().digestMatched());
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Info"));
        QCOMPARE(lockDiagnostics(), 1);
        QCOMPARE(loginManager.calls.size(), present ? 1 : 0);
        QVERIFY(!rig.probe->sleepInhibitor()->isHeld());
    }
};

QTEST_MAIN(TestSleepInhibitor)
#include "tst_sleepinhibitor.moc"
