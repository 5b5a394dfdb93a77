// The unit link on its own thread, driven as a face without widgets drives
// it: queued calls in, queued signals out. Discovery's reports, a whole
// transfer with its byte counts, a refused transfer, and a log download.

#include "emulatedhid.h"
#include "testappdir.h"
#include "transferworker.h"
#include "unitcatalogue.h"
#include "unitlink.h"
#include "unitmessages.h"
#include "unitlogside.h"
#include "unitthread.h"
#include "unittransferside.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>
#include <thread>

namespace {
namespace TestUnitLinkImage {
// Bytes that differ from packet to packet, so a misplaced packet shows.
QByteArray bytes(int size)
{
    QByteArray image(size, '\0');
    quint32 state = 0x2545F491u;
    for (int i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        image[i] = char(state >> 24);
    }
    return image;
}
} // namespace TestUnitLinkImage

Report firstReport(UnitType type, quint8 version)
{
    return EmulatedUnit::versionReport(UnitCatalogue::entry(type).versionByte, version);
}
} // namespace

class TestUnitLink : public QObject
{
    Q_OBJECT

private:
    EmulatedHid &bus = EmulatedHid::instance();
    std::unique_ptr<TestAppDir> dir;
    std::unique_ptr<UnitThread> unitThread;
    UnitLink *link = nullptr;

    std::shared_ptr<EmulatedUnit> plug(UnitType type, const wchar_t *product, std::optional<int> version)
    {
        auto unit = bus.plug(UnitCatalogue::entry(type).productId, std::wstring(product));
        unit->setFirstReport(version ? std::optional<Report>(firstReport(type, quint8(*version))) : std::nullopt);
        return unit;
    }

    // Discovers and returns what the link found; fails the test on anything else.
    FoundUnit discover()
    {
        QSignalSpy found(link, &UnitLink::unitFound);
        QMetaObject::invokeMethod(link, &UnitLink::discover, Qt::QueuedConnection);
        // The report may come before the wait starts: it is on another thread.
        if (!QTest::qWaitFor([&] { return !found.isEmpty(); }, 10000))
            return FoundUnit();
        return found.at(0).at(0).value<FoundUnit>();
    }

private slots:
    void init()
    {
        bus.reset();
        dir = std::make_unique<TestAppDir>();
        unitThread = std::make_unique<UnitThread>();
        link = unitThread->link();
    }

    void cleanup()
    {
        unitThread.reset();
        link = nullptr;
        QCOMPARE(bus.openHandles(), 0);
        UnitLink::setBytesReportIntervalForTesting(TransferWorker::defaultBytesReportIntervalMs);
        dir.reset();
        bus.reset();
    }

    // What a found unit is told as: type, halves, paths (the half found
    // second first), USB serial number, version (-1 unread; a pair's older).
    void unitFound_data()
    {
        QTest::addColumn<bool>("pair");
        QTest::addColumn<int>("version");       // -1: silent
        QTest::addColumn<int>("secondVersion"); // the other half, for a pair
        QTest::addColumn<QString>("serial");
        QTest::addColumn<int>("reported");
        QTest::newRow("single, serial") << false << 23 << 0 << "QZ-0042" << 23;
        QTest::newRow("single, no serial, silent") << false << -1 << 0 << "" << -1;
        QTest::newRow("pair, older half counts") << true << 41 << 39 << "L-7" << 39;
        QTest::newRow("pair, both silent") << true << -1 << -1 << "" << -1;
    }

    void unitFound()
    {
        QFETCH(bool, pair);
        QFETCH(int, version);
        QFETCH(int, secondVersion);
        QFETCH(QString, serial);
        QFETCH(int, reported);
        auto opt = [](int v) { return v < 0 ? std::optional<int>() : std::optional<int>(v); };
        std::shared_ptr<EmulatedUnit> first, second;
        if (pair) {
            first = plug(HAZU58_RIGHT, L"HAZU-58 R", opt(version));
            second = plug(HAZU58_LEFT, L"HAZU-58 L", opt(secondVersion));
        } else {
            first = plug(WQN7, L"WQN-7", opt(version));
        }
        first->setSerialNumber(serial.toStdWString());
        if (version < 0)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Can't read current version"));
        if (pair && secondVersion < 0)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Can't read current version"));
        UnitLink::setVersionReadTimeoutForTesting(100);
        const FoundUnit unit = discover();
        UnitLink::setVersionReadTimeoutForTesting(0);

        QCOMPARE(int(unit.type), int(pair ? HAZU58_RIGHT : WQN7));
        QCOMPARE(unit.halves, pair ? 2 : 1);
        QStringList paths{QString::fromStdString(first->path())};
        if (pair)
            paths << QString::fromStdString(second->path());
        QCOMPARE(unit.paths, paths);
        QCOMPARE(unit.serialNumber, serial);
        QCOMPARE(unit.version, reported);
        // Every HID call of discovery was made off the test's thread.
        QVERIFY(!first->ioThreads().count(std::this_thread::get_id()));
        QVERIFY(first->isOpen());

        // Asked again with the unit open: the same unit, not opened twice.
        const FoundUnit again = discover();
        QCOMPARE(again.paths, paths);
        QCOMPARE(again.version, reported);
        QCOMPARE(first->openCount(), 1);
    }

    void notFound_data()
    {
        QTest::addColumn<bool>("plugged");
        QTest::addColumn<bool>("accessDenied");
        QTest::newRow("nothing there") << false << false;
        QTest::newRow("node not ours") << true << true;
    }

    void notFound()
    {
        QFETCH(bool, plugged);
        QFETCH(bool, accessDenied);
        if (plugged)
            plug(ZR8, L"ZR8", 1)->setOpenFailsWith(EACCES);
        QSignalSpy notFound(link, &UnitLink::unitNotFound);
        QSignalSpy found(link, &UnitLink::unitFound);
        QMetaObject::invokeMethod(link, &UnitLink::discover, Qt::QueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(notFound.count(), 1, 10000);
        QCOMPARE(notFound.at(0).at(0).toBool(), accessDenied);
        QCOMPARE(found.count(), 0);
    }

    // A whole transfer: its reports in order, one end, and the byte counts
    // climbing to the image's size at the last packet.
    void wholeTransfer_data()
    {
        QTest::addColumn<int>("reportIntervalMs");
        QTest::newRow("every packet") << 0;
        QTest::newRow("product interval") << TransferWorker::defaultBytesReportIntervalMs;
    }

    void wholeTransfer()
    {
        QFETCH(int, reportIntervalMs);
        UnitLink::setBytesReportIntervalForTesting(reportIntervalMs);
        auto unit = plug(ZR8, L"ZR8", 12);
        auto side = std::make_shared<UnitTransferSide>(UnitCatalogue::entry(ZR8).headerOffset,
                                                       UnitCatalogue::entry(ZR8).dataOffset);
        unit->addProtocol(side);
        QCOMPARE(discover().version, 12);

        QStringList steps;
        const auto note = [&](const char *step) { return [&steps, step] { steps << step; }; };
        connect(link, &UnitLink::requestWritten, this, note("request"));
        connect(link, &UnitLink::sendingStarted, this, note("sending"));
        connect(link, &UnitLink::installing, this, note("installing"));
        connect(link, &UnitLink::transferFailed, this, note("failed"));
        connect(link, &UnitLink::linkLost, this, note("lost"));
        connect(link, &UnitLink::transferRefused, this, note("refused"));
        QSignalSpy bytes(link, &UnitLink::sendingBytes);
        QSignalSpy finished(link, &UnitLink::updateFinished);

        const QByteArray image(1000, '\x5a'); // 17 packets, the last with 40 bytes
        QMetaObject::invokeMethod(link, [this, image] { link->startTransfer(image); }, Qt::QueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(steps, (QStringList{"request", "sending", "installing"}));
        QVERIFY(side->received() == image);

        QVERIFY(!bytes.isEmpty());
        qint64 last = 0;
        for (const QList<QVariant> &report : bytes) {
            QCOMPARE(report.at(1).toLongLong(), qint64(image.size()));
            QVERIFY(report.at(0).toLongLong() >= last);
            last = report.at(0).toLongLong();
        }
        QCOMPARE(last, qint64(image.size()));
        if (reportIntervalMs == 0)
            QCOMPARE(bytes.count(), 17);
    }

    // The image read from its file as it is sent: one that cannot be read,
    // is empty, or changes size once its digest has gone out ends the
    // transfer with the file's text, once, and without the last packet (the
    // unit is never told that an image other than the one its request named
    // is whole); the unit is free for the next transfer, which sends the file
    // byte for byte.
    void imageFileProblems_data()
    {
        QTest::addColumn<QString>("problem");
        QTest::newRow("no file") << "missing";
        QTest::newRow("empty file") << "empty";
        QTest::newRow("cut while sent") << "shrinks";
        QTest::newRow("grown while sent") << "grows";
    }

    void imageFileProblems()
    {
        QFETCH(QString, problem);
        auto unit = plug(ZR8, L"ZR8", 12);
        auto side = std::make_shared<UnitTransferSide>(UnitCatalogue::entry(ZR8).headerOffset,
                                                       UnitCatalogue::entry(ZR8).dataOffset);
        unit->addProtocol(side);
        QCOMPARE(discover().version, 12);

        const QString path = dir->file(QStringLiteral("updater.sb"));
        // Beyond what a read of the file takes ahead, and long enough to send
        // that the change comes well before the end.
        const QByteArray image = TestUnitLinkImage::bytes(120000);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (problem != "empty")
                QCOMPARE(file.write(image), qint64(image.size()));
        }
        if (problem == "missing")
            QVERIFY(QFile::remove(path));
        const bool changes = problem == "shrinks" || problem == "grows";
        if (problem == "missing")
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Cannot (open|read) the firmware image"));
        if (changes)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^(Cannot read the firmware image|The firmware "
                                                                   "image .* changed after it was checked)"));

        QSignalSpy failed(link, &UnitLink::transferFailed);
        QSignalSpy finished(link, &UnitLink::updateFinished);
        QSignalSpy lost(link, &UnitLink::linkLost);
        QSignalSpy written(link, &UnitLink::requestWritten);
        QMetaObject::invokeMethod(link, [this, path] { link->startTransferFromFile(path); }, Qt::QueuedConnection);
        if (problem == "shrinks" || problem == "grows") {
            QTRY_COMPARE_WITH_TIMEOUT(written.count(), 1, 10000);
            if (problem == "shrinks")
                QVERIFY(QFile::resize(path, 1000));
            else
                QVERIFY(QFile::resize(path, image.size() + 1));
        }
        QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, 20000);
        QTest::qWait(50);
        QCOMPARE(failed.count(), 1);
        // A file changed while it is sent is said to have changed (its bytes
        // sent are not the ones digested); one that is not there, to be missing.
        const QStringList said{TransferWorker::fileProblemText(), QString::fromLatin1(UnitMessages::imageChanged)};
        if (changes)
            QVERIFY2(said.contains(failed.at(0).at(0).toString()), qPrintable(failed.at(0).at(0).toString()));
        else
            QCOMPARE(failed.at(0).at(0).toString(), TransferWorker::fileProblemText());
        QCOMPARE(finished.count() + lost.count(), 0);
        QVERIFY(!side->lastPacketSeen());
        if (problem == "missing" || problem == "empty")
            QCOMPARE(side->requestCount(), 0);

        const QByteArray next = TestUnitLinkImage::bytes(1000);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(next), qint64(next.size()));
        }
        QMetaObject::invokeMethod(link, [this, path] { link->startTransferFromFile(path); }, Qt::QueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        QCOMPARE(failed.count(), 1);
        QVERIFY(side->received() == next);
        QVERIFY(side->digestMatched());
    }

    // A transfer asked for with no unit open is refused, and nothing ticks.
    void transferWithoutUnit()
    {
        QSignalSpy refused(link, &UnitLink::transferRefused);
        QSignalSpy written(link, &UnitLink::requestWritten);
        QMetaObject::invokeMethod(link, [this] { link->startTransfer(QByteArray(100, 'x')); }, Qt::QueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(refused.count(), 1, 10000);
        QCOMPARE(refused.at(0).at(0).value<UnitLink::Refusal>(), UnitLink::Refusal::NoUnit);
        QCoreApplication::processEvents();
        QCOMPARE(written.count(), 0);
    }

    // The log download through the link: the request and every
    // acknowledgement on the unit thread, one end with its outcome, and a
    // transfer asked for meanwhile is refused. Its end gives the unit back:
    // a second start (there is one download a run) claims nothing, and the
    // next transfer is sent.
    void logDownload()
    {
        auto unit = plug(ZR8, L"ZR8", 12);
        const QByteArray log(63 * 2 + 7, 'L');
        auto logSide = UnitLogSide::attach(unit, log, false);
        auto transferSide = std::make_shared<UnitTransferSide>(UnitCatalogue::entry(ZR8).headerOffset,
                                                               UnitCatalogue::entry(ZR8).dataOffset);
        unit->addProtocol(transferSide);
        discover();

        QSignalSpy finished(link, &UnitLink::logDownloadFinished);
        QSignalSpy refused(link, &UnitLink::transferRefused);
        QMetaObject::invokeMethod(link, &UnitLink::startLogDownload, Qt::QueuedConnection);
        QMetaObject::invokeMethod(link, [this] { link->startTransfer(QByteArray(100, 'x')); }, Qt::QueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
        const auto outcome = finished.at(0).at(0).value<LogDownloader::Outcome>();
        QVERIFY(!outcome.incomplete);
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.at(0).at(0).value<UnitLink::Refusal>(), UnitLink::Refusal::LogDownloadRuns);
        QCOMPARE(logSide->requestThreads().size(), std::size_t(1));
        QVERIFY(logSide->requestThreads().front() != std::this_thread::get_id());
        for (auto id : logSide->acknowledgementThreads())
            QCOMPARE(id, logSide->requestThreads().front());

        QSignalSpy updated(link, &UnitLink::updateFinished);
        QMetaObject::invokeMethod(link, &UnitLink::startLogDownload, Qt::QueuedConnection);
        const QByteArray image = TestUnitLinkImage::bytes(600);
        QMetaObject::invokeMethod(link, [this, image] { link->startTransfer(image); }, Qt::QueuedConnection);
        QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 20000);
        QCOMPARE(refused.count(), 1);
        QVERIFY(transferSide->received() == image);
        QCOMPARE(logSide->requestThreads().size(), std::size_t(1));
    }

    // Who holds the unit: a claim is the holder's as often as it asks, the
    // other is refused, and only the holder's release frees it.
    void unitBusy()
    {
        UnitBusy busy;
        QVERIFY(busy.claim(UnitBusy::Transfer));
        QVERIFY(busy.claim(UnitBusy::Transfer));
        QVERIFY(!busy.claim(UnitBusy::LogDownload));
        busy.release(UnitBusy::LogDownload);
        QCOMPARE(busy.user(), UnitBusy::Transfer);
        busy.release(UnitBusy::Transfer);
        QCOMPARE(busy.user(), UnitBusy::Nobody);
        QVERIFY(busy.claim(UnitBusy::LogDownload));
        QVERIFY(!busy.claim(UnitBusy::Transfer));
    }
};

QTEST_GUILESS_MAIN(TestUnitLink)
#include "tst_unitlink.moc"
