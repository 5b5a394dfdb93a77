// System sleep held off while a unit is flashed: the login manager's sleep
// lock, against a stand-in login manager on a private bus of the test's own.

#include "messageboxwatcher.h"
#include "privatesystembus.h"
#include "quitcatcher.h"
#include "sleepinhibitor.h"
#include "standinloginmanager.h"
#include "transferrig.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QLabel>
#include <QProgressBar>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>

namespace {
// Set for the copy of this program that runs without a system bus.
const char *const busLessChildVariable = "QUILMO_TEST_WITHOUT_SYSTEM_BUS";
bool inBusLessChild()
{
    return !qEnvironmentVariableIsEmpty(busLessChildVariable);
}
// Set for a copy of this program that runs one test in a fresh process, with
// the private bus as its system bus from the start.
const char *const freshChildVariable = "QUILMO_TEST_FRESH_PROCESS";
bool inFreshChild()
{
    return !qEnvironmentVariableIsEmpty(freshChildVariable);
}

// Runs one test function of this program in a process of its own; true when
// it passed there.
bool passesInChild(const char *variable, const QString &function)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(variable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), {function});
    return child.waitForFinished(60000) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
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

    // What the window showed at each step of its bars, and the lock then.
    struct Step {
        bool installBar;
        int value;
        bool held;
        bool released;
    };

    void recordSteps(MainWindowProbe &probe, QList<Step> &steps)
    {
        const auto record = [this, &probe, &steps](bool installBar, int value) {
            const bool released = !loginManager.calls.isEmpty() && loginManager.released(0);
            steps.append({installBar, value, probe.sleepInhibitor()->isHeld(), released});
        };
        connect(probe.ui().progressBarTransfer, &QProgressBar::valueChanged, this,
                [record](int value) { record(false, value); });
        connect(probe.ui().progressBarUpdate, &QProgressBar::valueChanged, this,
                [record](int value) { record(true, value); });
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
            QVERIFY(passesInChild(busLessChildVariable, QStringLiteral("noSystemBus")));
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

    // The system bus is reached only when the lock is first asked for: an
    // inhibitor that exists costs the start-up no connection. Counted by the
    // bus itself, in a process whose system bus has been the private one
    // from the start.
    void connectsOnlyWhenTheLockIsTaken()
    {
        if (!inFreshChild()) {
            QVERIFY(passesInChild(freshChildVariable, QStringLiteral("connectsOnlyWhenTheLockIsTaken")));
            return;
        }
        const auto peers = [] {
            QDBusConnection standIn(StandInLoginManager::connectionName());
            const QStringList names = standIn.interface()->registeredServiceNames().value();
            return int(std::count_if(names.begin(), names.end(),
                                     [](const QString &name) { return name.startsWith(QLatin1Char(':')); }));
        };
        const int before = peers();
        QCOMPARE(before, 1); // the stand-in's own connection

        SleepInhibitor inhibitor;
        QSignalSpy answered(&inhibitor, &SleepInhibitor::answered);
        QCoreApplication::processEvents();
        QCOMPARE(peers(), before);

        inhibitor.take();
        QVERIFY(answered.wait());
        QVERIFY(inhibitor.isHeld());
        QCOMPARE(peers(), before + 1);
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

    // Nothing before the request, the lock from the request through the
    // packets and the install, released when the unit reports finished.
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
        // Long enough in each phase for the lock to be seen in it: a thousand
        // packets, a few hundred reads of installing.
        QVERIFY(rig.writeImage(TransferRig::image(60 * 1000)));
        for (int half = 0; half < rig.halfCount(); ++half)
            rig.side(half).setInstallReads(300);
        // The request's write alone takes its time: the window is seen while
        // the worker is in it.
        rig.unit().setWriteDuration(std::chrono::milliseconds(500));
        MainWindowProbe &probe = *rig.probe;
        connect(probe.transferWorker(), &TransferWorker::requestWritten, this,
                [&rig] { rig.unit().setWriteDuration(std::chrono::microseconds(0)); }, Qt::DirectConnection);
        // The unit reports ready only once the login manager has answered:
        // the lock is then in hand for the packets however slow the host.
        for (int half = 0; half < rig.halfCount(); ++half)
            rig.side(half).setFault(UnitTransferSide::Fault::Silent);
        connect(probe.sleepInhibitor(), &SleepInhibitor::answered, this, [&rig] {
            for (int half = 0; half < rig.halfCount(); ++half)
                rig.side(half).setFault(UnitTransferSide::Fault::None);
        });
        MessageBoxWatcher boxes;
        QList<Step> steps;
        recordSteps(probe, steps);

        const int code = QuitCatcher::runUntilQuit(
            [&] {
                probe.updateDevice();
                QVERIFY(!probe.flashing());
                // The first tick polls, then writes the request.
                QTRY_VERIFY(rig.unit().readCount() >= 1);
                QCOMPARE(rig.side().requestCount(), 0);
                QVERIFY(!probe.flashing());
                QCOMPARE(loginManager.calls.size(), 0);

                QTRY_VERIFY(probe.flashing());
                QCOMPARE(rig.side().requestCount(), 1);
            },
            60000);
        QCOMPARE(code, 0);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().title, QStringLiteral("Info"));

        QCOMPARE(loginManager.calls.size(), 1);
        const StandInLoginManager::Call &call = loginManager.calls.first();
        // The lid switch too: by default a closed lid suspends in spite of
        // a sleep lock. One call, so one descriptor holds both.
        QCOMPARE(call.what, QStringLiteral("sleep:handle-lid-switch"));
        QCOMPARE(call.who, QStringLiteral("Quilmo updater"));
        QCOMPARE(call.why, QStringLiteral("Updating the firmware of a Quilmo unit"));
        QCOMPARE(call.mode, QStringLiteral("block"));

        // From its arrival the lock is held at every step of either bar,
        // sending and installing, up to the finish.
        int firstHeld = -1;
        for (int i = 0; i < steps.size() && firstHeld < 0; ++i)
            firstHeld = steps[i].held ? i : -1;
        QVERIFY(firstHeld >= 0);
        bool heldSending = false;
        bool heldInstalling = false;
        for (int i = firstHeld; i < steps.size(); ++i) {
            const Step &step = steps[i];
            const bool finishStep = step.installBar && step.value == 100;
            if (finishStep)
                break; // the finish shows after the release
            QVERIFY2(step.held && !step.released,
                     qPrintable(QStringLiteral("step %1: %2 bar at %3")
                                    .arg(i)
                                    .arg(QLatin1String(step.installBar ? "update" : "transfer"))
                                    .arg(step.value)));
            heldSending = heldSending || (!step.installBar && step.value > 0 && step.value < 100);
            heldInstalling = heldInstalling || (step.installBar && step.value > 0 && step.value < 100);
        }
        QVERIFY(heldSending);
        QVERIFY(heldInstalling);

        QCOMPARE(probe.ui().labelUpdate->text(), QStringLiteral("Update: finished"));
        QVERIFY(rig.side().digestMatched());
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
        QTest::addColumn<int>("writesBeforeLoss"); // the link breaks after them; -1: never
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("taken");
        const QString error = QStringLiteral("Error");
        const QString hidError = QStringLiteral("Error HID device");
        using Fault = UnitTransferSide::Fault;
        QTest::newRow("0xA timeout") << int(ZR8) << int(Fault::TransferTimeout) << -1 << -1 << error << true;
        QTest::newRow("0xB packets skipped") << int(ZR8) << int(Fault::PacketsSkipped) << -1 << -1 << error << true;
        QTest::newRow("0xC wrong md5") << int(ZR8) << int(Fault::WrongMd5) << -1 << -1 << error << true;
        QTest::newRow("0x7 install failed") << int(KOWA44) << int(Fault::InstallFails) << -1 << -1 << error << true;
        QTest::newRow("link lost while sending") << int(ZR8) << int(Fault::None) << -1 << 30 << hidError << true;
        // The request has not reached every half: the transfer never began,
        // and no lock is asked for.
        QTest::newRow("request write fails") << int(ZR8) << int(Fault::None) << 0 << -1 << hidError << false;
        QTest::newRow("pair, request write fails on secondDevice")
            << int(HAZU31_RIGHT) << int(Fault::None) << 1 << -1 << hidError << false;
    }

    void releasedWhenAnErrorEndsTheTransfer()
    {
        QFETCH(int, type);
        QFETCH(int, fault);
        QFETCH(int, failingHalf);
        QFETCH(int, writesBeforeLoss);
        QFETCH(QString, title);
        QFETCH(bool, taken);
        TransferRig rig{UnitType(type)};
        QVERIFY(rig.writeImage(TransferRig::image(3000)));
        for (int half = 0; half < rig.halfCount(); ++half)
            rig.side(half).setFault(UnitTransferSide::Fault(fault));
        if (failingHalf >= 0)
            rig.unit(failingHalf).setWritesFail(true);
        if (writesBeforeLoss >= 0)
            rig.unit().setWritesFailAfter(writesBeforeLoss);
        MessageBoxWatcher boxes;

        rig.probe->updateDevice();
        QVERIFY(boxes.waitForBoxes(1));
        QCOMPARE(boxes.last().title, title);
        QVERIFY(!rig.probe->flashing());
        if (taken) {
            // The request may still be on its way to the login manager.
            QTRY_COMPARE(loginManager.calls.size(), 1);
            QTRY_VERIFY(loginManager.released(0));
        } else {
            // Whatever was still queued for the window has arrived.
            QCoreApplication::processEvents();
            QCOMPARE(loginManager.calls.size(), 0);
        }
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

    // A slow login manager holds up nothing: packets flow, and the window
    // shows them, while the answer is on its way; the lock counts from its
    // arrival.
    void slowLoginManagerDoesNotHoldUpThePackets()
    {
        TransferRig rig{ZR8};
        QVERIFY(rig.writeImage(TransferRig::image(600 * 1024)));
        MainWindowProbe &probe = *rig.probe;
        loginManager.answer = StandInLoginManager::Answer::Late;
        loginManager.lateMs = 1500;
        MessageBoxWatcher boxes;

        probe.updateDevice();
        QTRY_VERIFY(probe.flashing());
        QCOMPARE(rig.side().requestCount(), 1);
        QTRY_COMPARE(loginManager.calls.size(), 1);

        QTRY_VERIFY(rig.side().packetCount() >= 100 && probe.ui().progressBarTransfer->value() >= 1);
        QVERIFY(!probe.sleepInhibitor()->isHeld());
        QTRY_VERIFY_WITH_TIMEOUT(probe.sleepInhibitor()->isHeld(), 5000);
        QVERIFY(rig.side().phase() == UnitTransferSide::Phase::Receiving);
        QVERIFY(!loginManager.released(0));

        rig.probe.reset();
        rig.window.reset();
        QTRY_VERIFY(loginManager.released(0));
        QCOMPARE(boxes.count(), 0);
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
        // The unit installs until the login manager's answer (or the wait for
        // it) is through: an answer that comes after the update has ended is
        // rightly dropped, and a slow host would end it first.
        rig.side().setInstallReads(std::numeric_limits<int>::max());
        connect(rig.probe->sleepInhibitor(), &SleepInhibitor::answered, this,
                [&rig] { rig.side().setInstallReads(3); });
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
