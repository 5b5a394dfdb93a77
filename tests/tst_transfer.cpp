// The firmware transfer: whole transfers through the window, the steps of the
// worker tick by tick, the unit's error statuses, a unit that goes away or
// falls silent, and the log download keeping the unit to itself.

#include "messageboxwatcher.h"
#include "quitcatcher.h"
#include "testfiles.h"
#include "testhttpserver.h"
#include "transferrig.h"
#include "transferworkerprobe.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <set>
#include <thread>

namespace {
const QString tail = QStringLiteral("\nCheck the connections between PC and the unit and to try the update again.");
const QString timeoutText = QStringLiteral("Transfer timeout failed.") + tail;
const QString skippedText = QStringLiteral("Transfer failed. Packets skipped.") + tail;
const QString wrongMd5Text = QStringLiteral("Transfer failed. Wrong md5.") + tail;
const QString failedText = QStringLiteral("Updating failed. Wrong file or some internal error.") + tail;
const QString hidTitle = QStringLiteral("Error HID device");
const QString hidText = QStringLiteral("Check the connections between PC and the unit and to try the update again.");
const QString notFoundText = QStringLiteral("File updater is not found.\nCheck the HD free space and try again.");
const QString finishedText = QStringLiteral(
    "Update installed correctly, please close program, and disconnect/power off your controller.\n"
    "When reconnected/power ON your device will have the latest software.");

// Short limits keep the tests quick; long enough for a unit that answers.
constexpr int testReadyLimitMs = 400;
constexpr int testSilenceLimitMs = 400;

using Fault = UnitTransferSide::Fault;

void verifyBox(const MessageBoxWatcher::Box &box, const QString &title, const QString &text,
               QMessageBox::Icon icon = QMessageBox::Critical)
{
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, icon);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(box.hasParent);
}

// Everything queued to the unit thread so far has run there.
void unitThreadAnswers(MainWindowProbe &probe)
{
    TransferWorker *worker = probe.transferWorker();
    if (worker->thread() != QThread::currentThread())
        QMetaObject::invokeMethod(worker, [] {}, Qt::BlockingQueuedConnection);
    QCoreApplication::processEvents();
}

// After a transfer's end: no tick is left that could read or write.
void verifyTicksEnded(TransferRig &rig)
{
    std::vector<int> reads, writes;
    for (int half = 0; half < rig.halfCount(); ++half) {
        reads.push_back(rig.unit(half).readCount());
        writes.push_back(rig.unit(half).writeCount());
    }
    unitThreadAnswers(*rig.probe);
    QVERIFY(!rig.probe->transferTimer());
    QVERIFY(!rig.probe->transferWorker()->isRunning());
    QCOMPARE(rig.probe->unitBusy().user(), UnitBusy::Nobody);
    for (int half = 0; half < rig.halfCount(); ++half) {
        QCOMPARE(rig.unit(half).readCount(), reads[std::size_t(half)]);
        QCOMPARE(rig.unit(half).writeCount(), writes[std::size_t(half)]);
    }
}

// Both lines back where a transfer starts.
void verifyLinesIdle(Ui_MainWindow &ui)
{
    QCOMPARE(ui.labelTransfer->text(), QStringLiteral("Transfer:"));
    QVERIFY(!ui.labelTransfer->isEnabled());
    QVERIFY(!ui.progressBarTransfer->isEnabled());
    QCOMPARE(ui.labelUpdate->text(), QStringLiteral("Update:"));
    QVERIFY(!ui.labelUpdate->isEnabled());
    QVERIFY(!ui.progressBarUpdate->isEnabled());
}

TransferWorker::Unit unitOf(MainWindowProbe &probe)
{
    TransferWorker::Unit unit;
    unit.device = probe.device();
    unit.secondDevice = probe.secondDevice();
    unit.deviceCount = probe.deviceCount();
    unit.headerOffset = probe.headerOffset();
    unit.dataOffset = probe.dataOffset();
    return unit;
}
} // namespace

class TestTransfer : public QObject
{
    Q_OBJECT

private:
    // The image and its backup as the application folder holds them; a
    // transfer, whatever its end, changes neither.
    QByteArray image = TransferRig::image(700);
    const QByteArray backup = QByteArray("the previous image");

    void writeFiles(TransferRig &rig, const QByteArray &bytes)
    {
        image = bytes;
        QVERIFY(rig.writeImage(image));
        QVERIFY(writeFile(rig.dir.file(QStringLiteral("updater.sb.bkp")), backup));
    }

    void verifyFilesUnchanged(TransferRig &rig)
    {
        QVERIFY(readFile(rig.dir.file(QStringLiteral("updater.sb"))) == image);
        QCOMPARE(readFile(rig.dir.file(QStringLiteral("updater.sb.bkp"))), backup);
    }

    // Runs Update Device to the closing notice, with every half mended.
    void verifyNewTransferFinishes(TransferRig &rig, MessageBoxWatcher &boxes, int requestsBefore)
    {
        for (int half = 0; half < rig.halfCount(); ++half) {
            rig.side(half).setFault(Fault::None);
            rig.side(half).setRepeatedStatus(std::nullopt);
        }
        const int shown = boxes.count();
        QVERIFY(rig.probe->ui().updateDeviceButton->isEnabled());
        QVERIFY(QuitCatcher::quits([&] { rig.probe->ui().updateDeviceButton->click(); }));
        QCOMPARE(boxes.count(), shown + 1);
        verifyBox(boxes.last(), QStringLiteral("Info"), finishedText, QMessageBox::Information);
        for (int half = 0; half < rig.halfCount(); ++half) {
            QCOMPARE(rig.side(half).requestCount(), requestsBefore + 1);
            QCOMPARE(rig.side(half).orderErrors(), 0);
            QVERIFY(rig.side(half).received() == image);
            QVERIFY(rig.side(half).digestMatched());
        }
        verifyFilesUnchanged(rig);
    }

private slots:
    void init() { TransferWorker::setTimeLimits(testReadyLimitMs, testSilenceLimitMs); }

    void cleanup()
    {
        TransferWorker::setTimeLimits(TransferWorker::defaultReadyLimitMs,
                                      TransferWorker::defaultInstallSilenceLimitMs);
    }

    // Image to unit and back: Update Device, request, packets, install, the
    // closing notice and the quit; the unit compares its image byte for byte.
    void wholeTransfer_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("finished");
        QTest::addColumn<bool>("reportsBeforeReady");
        QTest::newRow("ZR8, 130 bytes") << int(ZR8) << 130 << 0xF0 << false;
        QTest::newRow("ZR8, 120 bytes") << int(ZR8) << 120 << 0xF0 << false;
        QTest::newRow("ZR8, 60 bytes") << int(ZR8) << 60 << 0xF0 << false;
        QTest::newRow("PLK41, 59 bytes") << int(PLK41) << 59 << 0xF0 << false;
        QTest::newRow("KOWA44, 130 bytes, 0xFF") << int(KOWA44) << 130 << 0xFF << false;
        QTest::newRow("ZR6, other reports before ready") << int(ZR6) << 1000 << 0xF3 << true;
        QTest::newRow("HAZU31 pair, 130 bytes") << int(HAZU31_RIGHT) << 130 << 0xF0 << true;
        QTest::newRow("ZR8, 300 KiB") << int(ZR8) << 300 * 1024 << 0xF0 << false;
        QTest::newRow("HAZU58 pair, 300 KiB") << int(HAZU58_RIGHT) << 300 * 1024 << 0xF0 << false;
    }

    void wholeTransfer()
    {
        QFETCH(int, type);
        QFETCH(int, size);
        QFETCH(int, finished);
        QFETCH(bool, reportsBeforeReady);
        TransferRig rig{UnitType(type)};
        writeFiles(rig, TransferRig::image(size));
        for (int half = 0; half < rig.halfCount(); ++half) {
            rig.side(half).setFinishedStatus(std::uint8_t(finished));
            rig.side(half).setInstallReads(5);
            if (reportsBeforeReady)
                rig.side(half).setReportsBeforeReady(
                    {rig.side(half).statusReport(0x50), EmulatedUnit::versionReport(63, 23)});
        }
        MessageBoxWatcher boxes;
        auto &ui = rig.probe->ui();
        // What the transfer bar reads after each step of the sending: the
        // window's own slots for the step have run by then.
        QStringList sendingTexts;
        connect(rig.probe->transferWorker(), &TransferWorker::sendingProgress, ui.progressBarTransfer,
                [&] { sendingTexts << ui.progressBarTransfer->text(); });

        QVERIFY(QuitCatcher::quits([&] { rig.probe->updateDevice(); }, 60000));

        QVERIFY(!sendingTexts.isEmpty());
        for (const QString &text : sendingTexts)
            QVERIFY2(QRegularExpression(QStringLiteral("^\\d+% \u00b7 \\d+:\\d\\d left$")).match(text).hasMatch(),
                     qPrintable(text));
        QCOMPARE(ui.progressBarTransfer->text(), QStringLiteral("100%"));

        const int packets = size / 60 + 1;
        for (int half = 0; half < rig.halfCount(); ++half) {
            UnitTransferSide &side = rig.side(half);
            QCOMPARE(side.requestCount(), 1);
            QCOMPARE(side.requestDigest(), QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex());
            QCOMPARE(side.packetCount(), packets);
            QCOMPARE(side.orderErrors(), 0);
            QCOMPARE(side.lastPacketCount(), size % 60);
            QVERIFY(side.received() == image);
            QVERIFY(side.digestMatched());
            QCOMPARE(rig.unit(half).writeCount(), packets + 1);
        }
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.deepestNesting(), 1);
        verifyBox(boxes.last(), QStringLiteral("Info"), finishedText, QMessageBox::Information);

        QCOMPARE(ui.labelTransfer->text(), QStringLiteral("Transfer: completed"));
        QVERIFY(!ui.labelTransfer->isEnabled());
        QCOMPARE(ui.progressBarTransfer->value(), 100);
        QVERIFY(!ui.progressBarTransfer->isEnabled());
        QCOMPARE(ui.labelUpdate->text(), QStringLiteral("Update: finished"));
        QVERIFY(!ui.labelUpdate->isEnabled());
        QCOMPARE(ui.progressBarUpdate->value(), 100);
        QVERIFY(!ui.progressBarUpdate->isEnabled());
        QVERIFY(!ui.updateDeviceButton->isEnabled());
        verifyTicksEnded(rig);
        verifyFilesUnchanged(rig);

        // Every read and write of the transfer was made on the unit thread.
        std::thread::id unitThread;
        QMetaObject::invokeMethod(
            rig.probe->transferWorker(), [] { return std::this_thread::get_id(); }, Qt::BlockingQueuedConnection,
            &unitThread);
        QVERIFY(unitThread != std::this_thread::get_id());
        for (int half = 0; half < rig.halfCount(); ++half)
            QVERIFY(rig.unit(half).ioThreads() == std::set<std::thread::id>{unitThread});
    }

    // Tick by tick on the worker: the request, then one packet per tick with
    // the bar at the share already sent, then the waiting phase.
    void tickByTick_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("bar");
        QTest::addColumn<QByteArray>("lastHeader");
        QTest::newRow("130 bytes, front header") << int(ZR8) << 130 << QList<int>{0, 46, 92}
                                                 << QByteArray::fromHex("d00a0003");
        QTest::newRow("130 bytes, rear header") << int(KOWA23) << 130 << QList<int>{0, 46, 92}
                                                << QByteArray::fromHex("d00a0003");
        QTest::newRow("120 bytes") << int(ZR8) << 120 << QList<int>{0, 50, 100} << QByteArray::fromHex("d0000003");
        QTest::newRow("59 bytes") << int(ZR8) << 59 << QList<int>{0} << QByteArray::fromHex("d03b0001");
    }

    void tickByTick()
    {
        QFETCH(int, type);
        QFETCH(int, size);
        QFETCH(QList<int>, bar);
        QFETCH(QByteArray, lastHeader);
        TransferRig rig{UnitType(type)};
        const QByteArray bytes = TransferRig::image(size);
        const int h = rig.probe->headerOffset();
        TransferWorker worker;
        TransferWorkerProbe probe(worker);
        QSignalSpy requestWritten(&worker, &TransferWorker::requestWritten);
        QSignalSpy started(&worker, &TransferWorker::sendingStarted);
        QSignalSpy progress(&worker, &TransferWorker::sendingProgress);
        QSignalSpy installing(&worker, &TransferWorker::installing);
        worker.prepare(unitOf(*rig.probe), bytes);
        QVERIFY(!probe.transferTimer()); // the test makes the ticks

        // Tick 1: the unit is not ready yet; the request goes out.
        worker.transmitSlot();
        QCOMPARE(probe.requestSent(), 1);
        QCOMPARE(probe.transferState(), 0);
        QCOMPARE(probe.imageSize(), size);
        QCOMPARE(requestWritten.count(), 1);
        std::vector<Report> written = rig.unit().writtenReports();
        QCOMPARE(int(written.size()), 1);
        Report request(65, 0);
        request[std::size_t(h + 1)] = 0x80;
        const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
        std::copy(digest.begin(), digest.end(), request.begin() + 2);
        QVERIFY(written[0] == request);

        // Each following tick carries one packet; the first of them sees ready.
        for (int packet = 1; packet <= bar.size(); ++packet) {
            worker.transmitSlot();
            QCOMPARE(progress.count(), packet);
            QCOMPARE(progress.last().at(0).toInt(), bar[packet - 1]);
            QCOMPARE(rig.unit().writeCount(), packet + 1);
        }
        QCOMPARE(started.count(), 1);
        written = rig.unit().writtenReports();
        const Report &last = written.back();
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(last.data()) + h + 1, 4).toHex(), lastHeader.toHex());
        QCOMPARE(probe.transferFinished(), 1);
        QCOMPARE(probe.transferState(), 0);
        QCOMPARE(probe.packetCounter(), 0);
        QVERIFY(rig.side().received() == bytes);

        // Waiting phase: no packet more, the unit's 0xE moves the display.
        worker.transmitSlot();
        QCOMPARE(rig.unit().writeCount(), bar.size() + 1);
        QCOMPARE(installing.count(), 1);
        QCOMPARE(probe.applyingUpdate(), 1);
        QCOMPARE(requestWritten.count(), 1);
    }

    // The unit's error statuses, on a single unit or on either half of a
    // pair: one box, the lines back at rest, the ticks over, so that a stale
    // 0xF left in the unit cannot announce success; Update Device then sends
    // the image again from the start.
    void transferErrors_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("fault0"); // device
        QTest::addColumn<int>("fault1"); // secondDevice, for a pair
        QTest::addColumn<QString>("text");
        QTest::newRow("0xA before ready") << int(ZR8) << int(Fault::TransferTimeout) << 0 << timeoutText;
        QTest::newRow("0xB before ready") << int(KOWA44) << int(Fault::PacketsSkipped) << 0 << skippedText;
        QTest::newRow("0xC after the image") << int(ZR8) << int(Fault::WrongMd5) << 0 << wrongMd5Text;
        QTest::newRow("0x7 after the image") << int(KOWA23) << int(Fault::InstallFails) << 0 << failedText;
        QTest::newRow("pair: 0xA on one half, ready on the other")
            << int(HAZU58_RIGHT) << int(Fault::None) << int(Fault::TransferTimeout) << timeoutText;
        QTest::newRow("pair: 0xA and 0xB") << int(HAZU58_RIGHT) << int(Fault::TransferTimeout)
                                           << int(Fault::PacketsSkipped) << timeoutText;
        QTest::newRow("pair: 0x7 on device, finished on secondDevice")
            << int(HAZU31_RIGHT) << int(Fault::InstallFails) << int(Fault::None) << failedText;
        QTest::newRow("pair: finished on device, 0xC on secondDevice")
            << int(HAZU31_RIGHT) << int(Fault::None) << int(Fault::WrongMd5) << wrongMd5Text;
    }

    void transferErrors()
    {
        QFETCH(int, type);
        QFETCH(int, fault0);
        QFETCH(int, fault1);
        QFETCH(QString, text);
        TransferRig rig{UnitType(type)};
        writeFiles(rig, TransferRig::image(700));
        rig.side(0).setFault(Fault(fault0));
        if (rig.halfCount() == 2)
            rig.side(1).setFault(Fault(fault1));
        for (int half = 0; half < rig.halfCount(); ++half)
            rig.side(half).setInstallReads(4);
        MessageBoxWatcher boxes;
        auto &ui = rig.probe->ui();

        rig.probe->updateDevice();
        QVERIFY(boxes.waitForBoxes(1));
        verifyBox(boxes.last(), QStringLiteral("Error"), text);
        // A stale "finished" byte from now on changes nothing.
        for (int half = 0; half < rig.halfCount(); ++half)
            rig.side(half).setRepeatedStatus(0xF0);
        verifyTicksEnded(rig);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.deepestNesting(), 1);
        verifyLinesIdle(ui);
        QVERIFY(ui.updateDeviceButton->isEnabled());
        QVERIFY(!ui.connect_button->isEnabled());
        QVERIFY(rig.probe->device());
        verifyFilesUnchanged(rig);

        verifyNewTransferFinishes(rig, boxes, 1);
    }

    // A unit that goes away (reads or writes return -1) or says nothing the
    // protocol knows: the ticks end, one "Error HID device" box, the handles
    // are closed and Connect can open the unit again.
    void lostLink_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("half");       // the half that fails
        QTest::addColumn<int>("readsLeft");  // reports read before reads fail; -1: they don't
        QTest::addColumn<int>("writesLeft"); // writes taken before writes fail; -1: they don't
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("repeated");   // a status reported on every read; -1: none
        QTest::addColumn<bool>("installShown");

        const int none = int(Fault::None);
        // Writes and reads failing.
        QTest::newRow("request write") << int(ZR8) << 0 << -1 << 0 << none << -1 << false;
        QTest::newRow("during the packets") << int(ZR8) << 0 << -1 << 6 << none << -1 << false;
        QTest::newRow("last packet") << int(KOWA44) << 0 << -1 << 12 << none << -1 << false;
        QTest::newRow("reads in the ready poll") << int(ZR8) << 0 << 0 << -1 << none << -1 << false;
        QTest::newRow("reads while installing") << int(ZR8) << 0 << 3 << -1 << none << -1 << true;
        QTest::newRow("pair: secondDevice during the packets") << int(HAZU58_RIGHT) << 1 << -1 << 5 << none << -1
                                                               << false;
        QTest::newRow("pair: device during the packets") << int(HAZU31_RIGHT) << 0 << -1 << 3 << none << -1
                                                         << false;
        QTest::newRow("pair: request write on secondDevice") << int(HAZU31_RIGHT) << 1 << -1 << 0 << none << -1
                                                             << false;
        QTest::newRow("pair: reads of device while installing") << int(HAZU58_RIGHT) << 0 << 3 << -1 << none << -1
                                                                << true;
        // Time limits.
        QTest::newRow("silent before ready") << int(ZR8) << 0 << -1 << -1 << int(Fault::Silent) << -1 << false;
        QTest::newRow("only unknown statuses before ready") << int(ZR8) << 0 << -1 << -1 << none << 0x50 << false;
        QTest::newRow("pair: one half never ready") << int(HAZU31_RIGHT) << 1 << -1 << -1 << int(Fault::Silent)
                                                    << -1 << false;
        QTest::newRow("silent after the last packet") << int(ZR8) << 0 << -1 << -1 << int(Fault::FallsSilentInstalling)
                                                      << -1 << false;
        QTest::newRow("unknown statuses after the last packet") << int(KOWA23) << 0 << -1 << -1
                                                                << int(Fault::UnknownWhileInstalling) << -1 << false;
        QTest::newRow("silent while installing") << int(ZR8) << 0 << -1 << -1 << int(Fault::FallsSilentInstalling)
                                                 << -1 << true;
        QTest::newRow("pair: one half silent while installing") << int(HAZU58_RIGHT) << 1 << -1 << -1
                                                                << int(Fault::FallsSilentInstalling) << -1 << true;
    }

    void lostLink()
    {
        QFETCH(int, type);
        QFETCH(int, half);
        QFETCH(int, readsLeft);
        QFETCH(int, writesLeft);
        QFETCH(int, fault);
        QFETCH(int, repeated);
        QFETCH(bool, installShown);
        TransferRig rig{UnitType(type)};
        writeFiles(rig, TransferRig::image(700)); // 12 packets
        for (int h = 0; h < rig.halfCount(); ++h)
            rig.side(h).setInstallReads(installShown ? 3 : 0);
        // A half that says nothing has to be the one that fails.
        rig.side(half).setFault(Fault(fault));
        if (fault == int(Fault::None) && installShown)
            rig.side(half).setInstallReads(1000);
        if (repeated >= 0)
            rig.side(half).setRepeatedStatus(std::uint8_t(repeated));
        rig.unit(half).setReadsFailAfter(readsLeft);
        rig.unit(half).setWritesFailAfter(writesLeft);
        MessageBoxWatcher boxes;
        auto &ui = rig.probe->ui();
        // What the window showed before the end.
        bool sawInstall = false;
        connect(rig.probe->transferWorker(), &TransferWorker::installing, this, [&] { sawInstall = true; });

        rig.probe->updateDevice();
        QVERIFY(boxes.waitForBoxes(1, 10000));
        verifyBox(boxes.last(), hidTitle, hidText);
        verifyTicksEnded(rig);
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(sawInstall, installShown);

        // Handles closed, the link ready to be made again.
        QCOMPARE(rig.probe->device(), nullptr);
        QCOMPARE(rig.probe->secondDevice(), nullptr);
        for (int h = 0; h < rig.halfCount(); ++h)
            QVERIFY(!rig.unit(h).isOpen());
        QCOMPARE(EmulatedHid::instance().openHandles(), 0);
        QVERIFY(ui.connect_button->isEnabled());
        QVERIFY(ui.updateDeviceButton->isEnabled());
        verifyLinesIdle(ui);
        verifyFilesUnchanged(rig);

        // What the unit received: a failing writer got its taken writes only.
        if (writesLeft >= 0)
            QCOMPARE(int(rig.unit(half).writtenReports().size()), writesLeft);
        // No packet goes out before every half is ready.
        if (fault == int(Fault::Silent) || repeated >= 0) {
            for (int h = 0; h < rig.halfCount(); ++h)
                QCOMPARE(rig.side(h).packetCount(), 0);
        }
    }

    // After a lost link: Connect opens the unit again and Update Device sends
    // the kept image from the start.
    void retryAfterLostLink()
    {
        // The check after Connect finds the unit up to date.
        TestHttpServer server;
        QVERIFY(server.listen());
        UpdateChecker::setServerAddressForTesting(server.baseAddress());
        const QByteArray base = server.baseAddress().toUtf8();
        server.serve("/wp-content/uploads/versions.txt",
                     TestHttpServer::ok("MainVer=11\r\nMacMainBin=" + base + "/mac/updater.dmg\r\nZR8Ver=23\r\nZR8Bin="
                                        + base + "/fw/image.sb\r\nZR8ChangeLog=" + base + "/fw/changes.txt\r\n"));
        TransferRig rig{ZR8};
        writeFiles(rig, TransferRig::image(1000));
        rig.unit().setFirstReport(EmulatedUnit::versionReport(63, 23));
        rig.unit().setWritesFailAfter(7);
        MessageBoxWatcher boxes;
        auto &ui = rig.probe->ui();

        rig.probe->updateDevice();
        QVERIFY(boxes.waitForBoxes(1));
        verifyBox(boxes.last(), hidTitle, hidText);
        QVERIFY(ui.connect_button->isEnabled());
        verifyTicksEnded(rig);

        // Pressed before the unit is back: nothing reaches any unit.
        ui.updateDeviceButton->click();
        QVERIFY(boxes.waitForBoxes(2));
        verifyBox(boxes.last(), hidTitle, hidText);
        QCOMPARE(rig.side().requestCount(), 1);

        rig.unit().setWritesFailAfter(-1);
        ui.connect_button->click();
        QVERIFY(boxes.waitForBoxes(4));
        QCOMPARE(boxes.boxes().at(2).text, QStringLiteral("ZR8 connected"));
        QCOMPARE(boxes.boxes().at(3).text, QStringLiteral("Your unit has the latest software"));
        QVERIFY(rig.probe->device());
        QVERIFY(!ui.connect_button->isEnabled());
        UpdateChecker::setServerAddressForTesting(QString());

        verifyNewTransferFinishes(rig, boxes, 1);
        QCOMPARE(rig.unit().openCount(), 2);
    }

    // The two halves of a pair while waiting for ready: both must have said
    // so; an error of either is reported once.
    void dualReady_data()
    {
        QTest::addColumn<QList<int>>("first");  // device, one status per poll; -1: no report
        QTest::addColumn<QList<int>>("second"); // secondDevice
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");      // the failure reported, if any
        QTest::newRow("0x9_ with 0x5_") << QList<int>{0x93} << QList<int>{0x50} << 0 << QString();
        QTest::newRow("0x9_ with 0x9_") << QList<int>{0x90} << QList<int>{0x9F} << 1 << QString();
        QTest::newRow("ready one poll apart") << QList<int>{0x90, -1} << QList<int>{0x50, 0x91} << 1 << QString();
        QTest::newRow("no report from device, then ready")
            << QList<int>{-1, 0x90} << QList<int>{0x90, -1} << 1 << QString();
        QTest::newRow("0x9_ with 0xA_") << QList<int>{0x90} << QList<int>{0xA0} << 0 << timeoutText;
        QTest::newRow("0xB_ with 0x9_") << QList<int>{0xB0} << QList<int>{0x90} << 0 << skippedText;
        QTest::newRow("0xA_ with 0xB_") << QList<int>{0xA0} << QList<int>{0xB1} << 0 << timeoutText;
    }

    void dualReady()
    {
        QFETCH(QList<int>, first);
        QFETCH(QList<int>, second);
        QFETCH(int, state);
        QFETCH(QString, text);
        TransferRig rig{HAZU58_RIGHT};
        TransferWorker worker;
        TransferWorkerProbe probe(worker);
        QSignalSpy failed(&worker, &TransferWorker::transferFailed);
        QSignalSpy started(&worker, &TransferWorker::sendingStarted);
        worker.prepare(unitOf(*rig.probe), TransferRig::image(100));

        for (int poll = 0; poll < first.size() && probe.running(); ++poll) {
            if (first[poll] >= 0)
                rig.unit(0).queueInput(rig.side(0).statusReport(std::uint8_t(first[poll])));
            if (second[poll] >= 0)
                rig.unit(1).queueInput(rig.side(1).statusReport(std::uint8_t(second[poll])));
            probe.startTransfer();
        }

        QCOMPARE(probe.transferState(), state);
        QCOMPARE(failed.count(), text.isEmpty() ? 0 : 1);
        if (!text.isEmpty())
            QCOMPARE(failed.first().at(0).toString(), text);
        QCOMPARE(probe.running(), text.isEmpty());
        // A pair's ready leaves the transfer line as it was.
        QCOMPARE(started.count(), 0);
    }

    // A pair while it installs: finished only when both halves have said so,
    // and an error of either half ends the transfer.
    void dualWaiting_data()
    {
        QTest::addColumn<QList<int>>("first");  // device, one status per tick; -1: no report
        QTest::addColumn<QList<int>>("second"); // secondDevice
        QTest::addColumn<bool>("finished");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("applying");
        QTest::newRow("0xF0 on device only") << QList<int>{0xF0} << QList<int>{0xE0} << false << QString() << 1;
        QTest::newRow("0xF0 on secondDevice only") << QList<int>{0xE0} << QList<int>{0xF5} << false << QString()
                                                   << 1;
        QTest::newRow("both finished") << QList<int>{0xF0} << QList<int>{0xFF} << true << QString() << 0;
        QTest::newRow("finished one tick apart") << QList<int>{0xF0, -1} << QList<int>{0xE0, 0xF0} << true
                                                 << QString() << 0;
        QTest::newRow("0x7 on device, 0xF on secondDevice")
            << QList<int>{0x70} << QList<int>{0xF0} << false << failedText << 0;
        QTest::newRow("0xF on device, 0xC on secondDevice")
            << QList<int>{0xF0} << QList<int>{0xC0} << false << wrongMd5Text << 0;
        QTest::newRow("no report from device") << QList<int>{-1} << QList<int>{0xF0} << false << QString() << 0;
    }

    void dualWaiting()
    {
        QFETCH(QList<int>, first);
        QFETCH(QList<int>, second);
        QFETCH(bool, finished);
        QFETCH(QString, text);
        QFETCH(int, applying);
        TransferRig rig{HAZU31_RIGHT};
        TransferWorker worker;
        TransferWorkerProbe probe(worker);
        QSignalSpy finishedSpy(&worker, &TransferWorker::updateFinished);
        QSignalSpy failed(&worker, &TransferWorker::transferFailed);
        worker.prepare(unitOf(*rig.probe), TransferRig::image(100));
        probe.enterWaitingPhase();
        unsigned char report[65] = {};

        for (int tick = 0; tick < first.size() && probe.running(); ++tick) {
            if (first[tick] >= 0)
                rig.unit(0).queueInput(rig.side(0).statusReport(std::uint8_t(first[tick])));
            if (second[tick] >= 0)
                rig.unit(1).queueInput(rig.side(1).statusReport(std::uint8_t(second[tick])));
            probe.waitingApplyingUpdate(report);
        }

        QCOMPARE(finishedSpy.count(), finished ? 1 : 0);
        QCOMPARE(failed.count(), text.isEmpty() ? 0 : 1);
        if (!text.isEmpty())
            QCOMPARE(failed.first().at(0).toString(), text);
        QCOMPARE(probe.applyingUpdate(), applying);
        QCOMPARE(probe.running(), !finished && text.isEmpty());
    }

    // While the unit installs the update bar steps on every second tick up
    // to 99; only the finished status sets 100.
    void fakeProgress()
    {
        TransferRig rig{ZR8};
        TransferWorker worker;
        TransferWorkerProbe probe(worker);
        QSignalSpy steps(&worker, &TransferWorker::installProgress);
        worker.prepare(unitOf(*rig.probe), TransferRig::image(100));
        probe.enterWaitingPhase();
        rig.side().setRepeatedStatus(0xE0);

        worker.transmitSlot();
        QCOMPARE(probe.applyingUpdate(), 1);
        QCOMPARE(steps.count(), 0);
        for (int tick = 1; tick <= 210; ++tick) {
            worker.transmitSlot();
            const int expected = tick < 2 ? -1 : qMin(tick / 2 - 1, 99);
            QCOMPARE(steps.isEmpty() ? -1 : steps.last().at(0).toInt(), expected);
        }
        QCOMPARE(steps.count(), 100);

        // Only the finished status ends it.
        rig.side().setRepeatedStatus(0xF0);
        QSignalSpy finished(&worker, &TransferWorker::updateFinished);
        worker.transmitSlot();
        QCOMPARE(finished.count(), 1);
        QVERIFY(!probe.running());
    }

    // No image, no transfer: a stray "finished" byte in the unit must never
    // announce an update that was not sent.
    void noImage_data()
    {
        QTest::addColumn<bool>("fileExists");
        QTest::newRow("missing file") << false;
        QTest::newRow("empty file") << true;
    }

    void noImage()
    {
        QFETCH(bool, fileExists);
        TransferRig rig{ZR8};
        if (fileExists)
            QVERIFY(rig.writeImage(QByteArray()));
        rig.side().setRepeatedStatus(0xF0);
        MessageBoxWatcher boxes;

        rig.probe->updateDevice();

        QCOMPARE(boxes.count(), 1);
        verifyBox(boxes.last(), QStringLiteral("Error"), notFoundText);
        unitThreadAnswers(*rig.probe);
        QVERIFY(!rig.probe->transferTimer());
        QCOMPARE(rig.unit().readCount(), 0);
        QCOMPARE(rig.unit().writeCount(), 0);
        QVERIFY(!rig.probe->ui().updateDeviceButton->isEnabled());
    }

    // A second press while the transfer runs finds the image open, shows the
    // not-found box and stops the ticks.
    void secondPressStopsTheTicks()
    {
        TransferRig rig{ZR8};
        QVERIFY(rig.writeImage(TransferRig::image(100)));
        rig.side().setFault(Fault::Silent);
        TransferWorker::setTimeLimits(TransferWorker::defaultReadyLimitMs, TransferWorker::defaultInstallSilenceLimitMs);
        MessageBoxWatcher boxes;

        rig.probe->updateDevice();
        QTRY_VERIFY(rig.side().requestCount() == 1);
        QCOMPARE(boxes.count(), 0);

        rig.probe->updateDevice();
        QCOMPARE(boxes.count(), 1);
        verifyBox(boxes.last(), QStringLiteral("Error"), notFoundText);
        verifyTicksEnded(rig);
    }

    // The report that the request was written can reach the window after
    // the window has stopped that transfer: it must not take the sleep lock
    // or make closing ask. The test's thread runs no event while the unit
    // thread writes the request, so the report is still queued at the stop.
    void requestReportAfterStop()
    {
        TransferRig rig{ZR8};
        QVERIFY(rig.writeImage(TransferRig::image(100)));
        rig.side().setFault(Fault::Silent);
        TransferWorker::setTimeLimits(TransferWorker::defaultReadyLimitMs, TransferWorker::defaultInstallSilenceLimitMs);
        MessageBoxWatcher boxes;

        rig.probe->updateDevice();
        QDeadlineTimer deadline(10000);
        while (rig.side().requestCount() == 0 && !deadline.hasExpired())
            QThread::yieldCurrentThread();
        QCOMPARE(rig.side().requestCount(), 1);
        QVERIFY(!rig.probe->flashing());

        rig.probe->updateDevice(); // the image is open: the transfer stops
        QCOMPARE(boxes.count(), 1);
        unitThreadAnswers(*rig.probe);
        QCoreApplication::processEvents();
        QVERIFY(!rig.probe->flashing());
        QVERIFY(!rig.probe->transferRunning());
        verifyTicksEnded(rig);
    }

    // A tick source that cannot be armed ends the transfer with its box at
    // once, instead of a transfer that never ticks.
    void unarmedTicksEndTheTransfer()
    {
        TransferRig rig{ZR8};
        writeFiles(rig, TransferRig::image(100));
        MessageBoxWatcher boxes;
        TickSource::setArmFailureForTesting(true);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Can't start the transfer timer"));
        rig.probe->updateDevice();
        const bool shown = boxes.waitForBoxes(1, 10000);
        TickSource::setArmFailureForTesting(false);
        QVERIFY(shown);
        verifyBox(boxes.last(), QStringLiteral("Error"),
                  QStringLiteral("Transfer failed. The transfer timer could not be started.\n"
                                 "Close other programs and try the update again."));
        verifyTicksEnded(rig);
        QCOMPARE(rig.unit().writeCount(), 0);
        QVERIFY(!rig.probe->flashing());
        QVERIFY(rig.probe->ui().updateDeviceButton->isEnabled());
        verifyLinesIdle(rig.probe->ui());
        verifyFilesUnchanged(rig);
        // The next press, with a timer that arms, sends the image.
        verifyNewTransferFinishes(rig, boxes, 0);
    }

    // A single unit gets a packet whose write failed once more, and ends up
    // with the whole image.
    void packetWriteIsRetried()
    {
        TransferRig rig{ZR8};
        writeFiles(rig, TransferRig::image(600));
        rig.unit().setNthWriteFails(3); // request, packet 1, packet 2
        MessageBoxWatcher boxes;

        QVERIFY(QuitCatcher::quits([&] { rig.probe->updateDevice(); }));

        QVERIFY(rig.side().received() == image);
        QCOMPARE(rig.unit().writeCount(), 11 + 2);
        QCOMPARE(boxes.count(), 1);
        verifyBox(boxes.last(), QStringLiteral("Info"), finishedText, QMessageBox::Information);
    }

    // The log download and the transfer share the handle and never use it
    // together: whichever started first keeps the unit, and the other's
    // button does nothing while it does.
    void unitKeptByOne_data()
    {
        QTest::addColumn<bool>("logFirst");
        QTest::newRow("log download first") << true;
        QTest::newRow("transfer first") << false;
    }

    void unitKeptByOne()
    {
        QFETCH(bool, logFirst);
        TransferRig rig{ZR8};
        QVERIFY(rig.writeImage(TransferRig::image(100)));
        rig.side().setFault(Fault::Silent); // the transfer waits for ready
        TransferWorker::setTimeLimits(TransferWorker::defaultReadyLimitMs, TransferWorker::defaultInstallSilenceLimitMs);
        rig.probe->logDownloader()->setDevice(rig.probe->device(), ZR8);
        auto &ui = rig.probe->ui();
        MessageBoxWatcher boxes;

        if (logFirst) {
            rig.probe->downloadLogFilePressed();
            QTRY_COMPARE(rig.unit().writeCount(), 1); // the log request, from the unit thread
            ui.updateDeviceButton->setEnabled(true); // as the checker may do
            ui.updateDeviceButton->click();
            // (The unit thread is busy in the download's wait for the unit.)
            QCoreApplication::processEvents();
            QCOMPARE(rig.probe->unitBusy().user(), UnitBusy::LogDownload);
            QVERIFY(!rig.probe->transferTimer());
            QCOMPARE(rig.side().requestCount(), 0);
            QCOMPARE(rig.unit().writeCount(), 1);
        } else {
            ui.updateDeviceButton->setEnabled(true);
            ui.updateDeviceButton->click();
            QTRY_COMPARE(rig.side().requestCount(), 1);
            rig.probe->downloadLogFilePressed();
            QVERIFY(!rig.probe->logDownloadStarted());
            QCOMPARE(rig.probe->unitBusy().user(), UnitBusy::Transfer);
            const int reads = rig.unit().readCount();
            QTRY_VERIFY(rig.unit().readCount() > reads + 5); // the ready poll goes on
            QCOMPARE(rig.unit().writeCount(), 1); // the transfer request only
        }
        QCOMPARE(boxes.count(), 0);
    }
};

QTEST_MAIN(TestTransfer)
#include "tst_transfer.moc"
