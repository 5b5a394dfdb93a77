#include "emulatedhid.h"
#include "emulatedunit.h"
#include "ticksource.h"
#include "transferworker.h"
#include "transferworkerprobe.h"
#include "unitcatalogue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTest>

namespace {
// Keeps the thread busy without running its event loop, as a slow write does.
void busyFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
    }
}

// Both paths: the kernel timer and the QTimer that stands in elsewhere.
void kinds()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("best") << int(TickSource::Kind::Best);
    QTest::newRow("QTimer") << int(TickSource::Kind::PreciseTimer);
}
} // namespace

class TestTransferTicks : public QObject
{
    Q_OBJECT

private slots:
    // The library's generated code sits in one object with the window's, so
    // the program needs the emulated bus linked in even though no unit is used.
    void initTestCase() { EmulatedHid::instance().reset(); }

    // Ticks come on the grid of the interval, never faster.
    void keepsTheInterval_data() { kinds(); }
    void keepsTheInterval()
    {
        QFETCH(int, kind);
        TickSource ticks(nullptr, TickSource::Kind(kind));
        QSignalSpy spy(&ticks, &TickSource::timeout);
        QElapsedTimer clock;
        clock.start();
        ticks.start(1);
        QVERIFY(ticks.isActive());
        while (spy.count() < 100)
            QVERIFY(spy.wait(1000));
        QVERIFY(clock.elapsed() >= 99);
        QCOMPARE(ticks.ticks(), quint64(spy.count()));
    }

    // A tick that comes late is one tick: the periods missed meanwhile are
    // not made up with a burst (that would send packets back to back), and
    // they are counted.
    void lateTickIsOneTick_data() { kinds(); }
    void lateTickIsOneTick()
    {
        QFETCH(int, kind);
        TickSource ticks(nullptr, TickSource::Kind(kind));
        QSignalSpy spy(&ticks, &TickSource::timeout);
        ticks.start(1);
        QVERIFY(spy.wait(1000));

        const int before = spy.count();
        busyFor(20);
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), before + 1);
        QVERIFY2(ticks.missedTicks() >= 15, QByteArray::number(ticks.missedTicks()));
        // And the ticks go on afterwards.
        QVERIFY(spy.wait(1000));
    }

    void stopEndsTheTicks_data() { kinds(); }
    void stopEndsTheTicks()
    {
        QFETCH(int, kind);
        TickSource ticks(nullptr, TickSource::Kind(kind));
        QSignalSpy spy(&ticks, &TickSource::timeout);
        ticks.start(1);
        QVERIFY(spy.wait(1000));
        busyFor(5); // an expiration is pending when stop() comes
        ticks.stop();
        QVERIFY(!ticks.isActive());
        const int stopped = spy.count();
        QCoreApplication::processEvents();
        QVERIFY(!spy.wait(20));
        QCOMPARE(spy.count(), stopped);
    }

    // A kernel timer that cannot be armed gives no tick, and says so.
    void unarmedTimerSaysSo()
    {
        TickSource::setArmFailureForTesting(true);
        TickSource ticks;
        QSignalSpy spy(&ticks, &TickSource::timeout);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Can't start the transfer timer"));
        const bool armed = ticks.start(1);
        TickSource::setArmFailureForTesting(false);
        QVERIFY(!armed);
        QVERIFY(!ticks.isActive());
        QVERIFY(!spy.wait(20));
    }

    // The limits for a unit that never gets ready, or falls silent while it
    // installs, end the transfer by a timer of their own: here no tick ever
    // comes (none is started), and the unit is not read once.
    void limitsHoldWithoutTicks_data()
    {
        QTest::addColumn<bool>("installing");
        QTest::newRow("never ready") << false;
        QTest::newRow("silent while installing") << true;
    }

    void limitsHoldWithoutTicks()
    {
        QFETCH(bool, installing);
        EmulatedHid &bus = EmulatedHid::instance();
        bus.reset();
        auto unit = bus.plug(UnitCatalogue::entry(ZR8).productId, std::wstring(L"ZR8"));
        TransferWorker::Unit connected;
        connected.device = hid_open_path(unit->path().c_str());
        QVERIFY(connected.device);
        TransferWorker::setTimeLimits(installing ? 60000 : 200, installing ? 200 : 60000);

        TransferWorker worker;
        TransferWorkerProbe probe(worker);
        QSignalSpy lost(&worker, &TransferWorker::linkLost);
        worker.prepare(connected, QByteArray(100, 'x'));
        if (installing)
            probe.enterWaitingPhase();
        const bool ended = lost.wait(10000);
        TransferWorker::setTimeLimits(TransferWorker::defaultReadyLimitMs,
                                      TransferWorker::defaultInstallSilenceLimitMs);
        QVERIFY(ended);
        QCOMPARE(lost.count(), 1);
        QVERIFY(!probe.running());
        QCOMPARE(unit->readCount(), 0);
        hid_close(connected.device);
        bus.reset();
    }
};

QTEST_GUILESS_MAIN(TestTransferTicks)
#include "tst_transferticks.moc"
