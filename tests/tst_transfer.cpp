#include "messageboxwatcher.h"
#include "quitcatcher.h"
#include "transferrig.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {
const QString tail = QStringLiteral("\nCheck the connections between PC and the unit and to try the update again.");
const QString timeoutText = QStringLiteral("Transfer timeout failed.") + tail;
const QString skippedText = QStringLiteral("Transfer failed. Packets skipped.") + tail;
const QString wrongMd5Text = QStringLiteral("Transfer failed. Wrong md5.") + tail;
const QString failedText = QStringLiteral("Updating failed. Wrong file or some internal error.") + tail;
const QString hidText = QStringLiteral("Check the connections between PC and the unit and to try the update again.");
const QString notFoundText = QStringLiteral("File updater is not found.\nCheck the HD free space and try again.");
const QString finishedText = QStringLiteral(
    "Update installed correctly, please close program, and disconnect/power off your controller.\n"
    "When reconnected/power ON your device will have the latest software.");

void verifyBox(const MessageBoxWatcher::Box &box, const QString &title, const QString &text,
               QMessageBox::Icon icon = QMessageBox::Critical)
{
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, icon);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(box.hasParent);
}

// Waits for the first box, then for `moreReads` further reads of the unit:
// long enough for a status the unit repeats to have opened another box. Then
// there must have been just the one, never nested.
void expectOneBoxThatStays(MessageBoxWatcher &boxes, const EmulatedUnit &unit, int moreReads, const QString &title,
                           const QString &text)
{
    QVERIFY(boxes.waitForBoxes(1));
    const int reads = unit.readCount();
    QTRY_VERIFY(unit.readCount() >= reads + moreReads);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.deepestNesting(), 1);
    verifyBox(boxes.last(), title, text);
}
} // namespace

class TestTransfer : public QObject
{
    Q_OBJECT

private slots:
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
        const QByteArray image = TransferRig::image(size);
        QVERIFY(rig.writeImage(image));
        for (int half = 0; half < rig.halfCount(); ++half) {
            rig.side(half).setFinishedStatus(std::uint8_t(finished));
            rig.side(half).setInstallReads(5);
            if (reportsBeforeReady)
                rig.side(half).setReportsBeforeReady(
                    {rig.side(half).statusReport(0x50), EmulatedUnit::versionReport(63, 23)});
        }
        MessageBoxWatcher boxes;
        auto &ui = rig.probe->ui();

        QVERIFY(QuitCatcher::quits([&] { rig.probe->updateDevice(); }, 60000));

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
        QCOMPARE(rig.probe->applyingUpdate(), 0);
    }

    // Tick by tick: the request, then one packet per tick with the bar at the
    // share already sent, then the waiting phase.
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
        const QByteArray image = TransferRig::image(size);
        QVERIFY(rig.writeImage(image));
        MainWindowProbe &probe = *rig.probe;
        auto &ui = probe.ui();
        const int h = probe.headerOffset();

        probe.updateDevice();
        QVERIFY(probe.transferTimer());
        QVERIFY(probe.transferTimer()->isActive());
        QVERIFY(!ui.updateDeviceButton->isEnabled());
        QVERIFY(!ui.downloadLogFile->isEnabled());
        probe.transferTimer()->stop(); // the test makes the ticks

        // Tick 1: the unit is not ready yet; the request goes out.
        probe.transmitSlot();
        QCOMPARE(probe.requestSent(), 1);
        QCOMPARE(probe.transferState(), 0);
        QCOMPARE(probe.imageSize(), size);
        std::vector<Report> written = rig.unit().writtenReports();
        QCOMPARE(int(written.size()), 1);
        Report request(65, 0);
        request[std::size_t(h + 1)] = 0x80;
        const QByteArray digest = QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex();
        std::copy(digest.begin(), digest.end(), request.begin() + 2);
        QVERIFY(written[0] == request);

        // Each following tick carries one packet; the first of them sees ready.
        for (int packet = 1; packet <= bar.size(); ++packet) {
            probe.transmitSlot();
            QCOMPARE(ui.progressBarTransfer->value(), bar[packet - 1]);
            QCOMPARE(rig.unit().writeCount(), packet + 1);
        }
        QCOMPARE(ui.labelTransfer->text(), QStringLiteral("Transfer: in progress"));
        QVERIFY(ui.labelTransfer->isEnabled());
        QVERIFY(ui.progressBarTransfer->isEnabled());
        written = rig.unit().writtenReports();
        const Report &last = written.back();
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(last.data()) + h + 1, 4).toHex(), lastHeader.toHex());
        QCOMPARE(probe.transferFinished(), 1);
        QCOMPARE(probe.transferState(), 0);
        QCOMPARE(probe.packetCounter(), 0);
        QVERIFY(rig.side().received() == image);

        // Waiting phase: no packet more, the unit's 0xE moves the display.
        probe.transmitSlot();
        QCOMPARE(rig.unit().writeCount(), bar.size() + 1);
        QCOMPARE(ui.labelUpdate->text(), QStringLiteral("Update: in progress. Do not power off device!"));
        QVERIFY(ui.labelUpdate->isEnabled());
        QVERIFY(ui.progressBarUpdate->isEnabled());
        QCOMPARE(probe.applyingUpdate(), 1);
    }

    // 0xA or 0xB instead of ready, reported on every poll: one box, the
    // sending phase ends, and nothing but the request reaches the unit.
    void readyFaults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("text");
        QTest::newRow("0xA timeout") << int(UnitTransferSide::Fault::TransferTimeout) << timeoutText;
        QTest::newRow("0xB packets skipped") << int(UnitTransferSide::Fault::PacketsSkipped) << skippedText;
    }

    void readyFaults()
    {
        QFETCH(int, fault);
        QFETCH(QString, text);
        TransferRig rig{ZR8};
        QVERIFY(rig.writeImage(TransferRig::image(500)));
        rig.side().setFault(UnitTransferSide::Fault(fault));
        MessageBoxWatcher boxes;

        rig.probe->updateDevice();
        expectOneBoxThatStays(boxes, rig.unit(), 30, QStringLiteral("Error"), text);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(rig.probe->transferFinished(), 1);
        QCOMPARE(rig.probe->transferState(), 0);
        QCOMPARE(rig.probe->packetCounter(), 0);
        QCOMPARE(rig.unit().writeCount(), 1);
        QCOMPARE(rig.side().packetCount(), 0);
    }

    // The two halves of a dual unit while waiting for ready.
    void dualReady_data()
    {
        QTest::addColumn<int>("first");   // device; -1: no report
        QTest::addColumn<int>("second");  // secondDevice
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("finished");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("0x9_ with 0x5_") << 0x93 << 0x50 << 1 << 0 << QStringList{};
        QTest::newRow("0x5_ with 0x9_") << 0x50 << 0x9F << 1 << 0 << QStringList{};
        QTest::newRow("0x9_ with 0xA_") << 0x90 << 0xA0 << 0 << 1 << QStringList{timeoutText};
        QTest::newRow("0xA_ with 0xB_") << 0xA0 << 0xB1 << 0 << 1 << QStringList{timeoutText, skippedText};
        QTest::newRow("0x5_ with 0x5_") << 0x50 << 0x50 << 0 << 0 << QStringList{};
        QTest::newRow("no report from device") << -1 << 0x90 << 0 << 0 << QStringList{};
    }

    void dualReady()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, state);
        QFETCH(int, finished);
        QFETCH(QStringList, texts);
        TransferRig rig{HAZU58_RIGHT};
        if (first >= 0)
            rig.unit(0).queueInput(rig.side(0).statusReport(std::uint8_t(first)));
        rig.unit(1).queueInput(rig.side(1).statusReport(std::uint8_t(second)));
        MessageBoxWatcher boxes;

        rig.probe->startTransfer();

        QCOMPARE(rig.probe->transferState(), state);
        QCOMPARE(rig.probe->transferFinished(), finished);
        QCOMPARE(boxes.count(), texts.size());
        for (int i = 0; i < texts.size(); ++i)
            verifyBox(boxes.boxes()[i], QStringLiteral("Error"), texts[i]);
        QVERIFY(boxes.deepestNesting() <= 1);
        QCOMPARE(rig.unit(1).readCount(), first >= 0 ? 1 : 0);
        // A dual unit's ready leaves the transfer line as it was.
        QCOMPARE(rig.probe->ui().labelTransfer->text(), QStringLiteral("Transfer:"));
    }

    // A request write that fails: one box however long the ticks go on, and
    // the sending phase is over.
    void requestWriteFails_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("failingHalf");
        QTest::addColumn<bool>("always");
        QTest::addColumn<int>("requestSent");
        QTest::newRow("single, every write") << int(ZR8) << 0 << true << 0;
        QTest::newRow("single, the first write") << int(KOWA44) << 0 << false << 0;
        QTest::newRow("pair, device") << int(HAZU31_RIGHT) << 0 << true << 1;
        QTest::newRow("pair, secondDevice") << int(HAZU31_RIGHT) << 1 << true << 1;
    }

    void requestWriteFails()
    {
        QFETCH(int, type);
        QFETCH(int, failingHalf);
        QFETCH(bool, always);
        QFETCH(int, requestSent);
        TransferRig rig{UnitType(type)};
        QVERIFY(rig.writeImage(TransferRig::image(500)));
        if (always)
            rig.unit(failingHalf).setWritesFail(true);
        else
            rig.unit(failingHalf).setNthWriteFails(1);
        MessageBoxWatcher boxes;

        rig.probe->updateDevice();
        expectOneBoxThatStays(boxes, rig.unit(), 3, QStringLiteral("Error HID device"), hidText);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(rig.probe->requestSent(), requestSent);
        QCOMPARE(rig.probe->transferFinished(), 1);
        for (int half = 0; half < rig.halfCount(); ++half) {
            QCOMPARE(rig.unit(half).writeCount(), 1);
            QCOMPARE(rig.side(half).packetCount(), 0);
        }
    }

    // A single unit gets a packet whose write failed once more, and ends up
    // with the whole image.
    void packetWriteIsRetried()
    {
        TransferRig rig{ZR8};
        const QByteArray image = TransferRig::image(600);
        QVERIFY(rig.writeImage(image));
        rig.unit().setNthWriteFails(3); // request, packet 1, packet 2
        MessageBoxWatcher boxes;

        QVERIFY(QuitCatcher::quits([&] { rig.probe->updateDevice(); }));

        QVERIFY(rig.side().received() == image);
        QCOMPARE(rig.unit().writeCount(), 11 + 2);
        QCOMPARE(boxes.count(), 1);
        verifyBox(boxes.last(), QStringLiteral("Info"), finishedText, QMessageBox::Information);
    }

    // The unit's verdict after the last packet, repeated on every read: one
    // box, and the waiting goes on without a quit.
    void installFaults_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("lostPacketOnHalf"); // -1: none
        QTest::addColumn<QString>("text");
        QTest::newRow("0xC wrong md5") << int(ZR8) << int(UnitTransferSide::Fault::WrongMd5) << -1 << wrongMd5Text;
        QTest::newRow("0x7 failed") << int(KOWA44) << int(UnitTransferSide::Fault::InstallFails) << -1 << failedText;
        // The halves get no second write: a lost packet spoils the image.
        QTest::newRow("pair, packet lost on secondDevice")
            << int(HAZU31_RIGHT) << int(UnitTransferSide::Fault::None) << 1 << wrongMd5Text;
    }

    void installFaults()
    {
        QFETCH(int, type);
        QFETCH(int, fault);
        QFETCH(int, lostPacketOnHalf);
        QFETCH(QString, text);
        TransferRig rig{UnitType(type)};
        QVERIFY(rig.writeImage(TransferRig::image(300)));
        for (int half = 0; half < rig.halfCount(); ++half)
            rig.side(half).setFault(UnitTransferSide::Fault(fault));
        if (lostPacketOnHalf >= 0)
            rig.unit(lostPacketOnHalf).setNthWriteFails(3);
        MessageBoxWatcher boxes;

        rig.probe->updateDevice();
        expectOneBoxThatStays(boxes, rig.unit(), 30, QStringLiteral("Error"), text);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(rig.probe->transferTimer());
        QCOMPARE(rig.probe->transferFinished(), 1);
        if (lostPacketOnHalf >= 0) {
            QVERIFY(!rig.side(lostPacketOnHalf).digestMatched());
            QVERIFY(rig.side(1 - lostPacketOnHalf).digestMatched());
        }
    }

    // A dual unit's status while it installs comes from secondDevice; the
    // report of device only has to arrive.
    void dualWaiting_data()
    {
        QTest::addColumn<int>("first"); // -1: no report
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("quits");
        QTest::addColumn<int>("applying");
        QTest::newRow("0xF0 on device is ignored") << 0xF0 << 0xE0 << false << 1;
        QTest::newRow("0xF0 on secondDevice finishes") << 0xE0 << 0xF5 << true << 0;
        QTest::newRow("no report from device") << -1 << 0xF0 << false << 0;
    }

    void dualWaiting()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, quits);
        QFETCH(int, applying);
        TransferRig rig{HAZU31_RIGHT};
        rig.probe->transferFinished() = 1;
        if (first >= 0)
            rig.unit(0).queueInput(rig.side(0).statusReport(std::uint8_t(first)));
        rig.unit(1).queueInput(rig.side(1).statusReport(std::uint8_t(second)));
        MessageBoxWatcher boxes;
        unsigned char report[65] = {};

        QCOMPARE(QuitCatcher::quits([&] { rig.probe->waitingApplyingUpdate(report); }, 1000), quits);

        QCOMPARE(boxes.count(), quits ? 1 : 0);
        QCOMPARE(rig.probe->applyingUpdate(), applying);
        QCOMPARE(rig.unit(1).readCount(), first >= 0 ? 1 : 0);
    }

    // While the unit installs the update bar steps on every second tick up
    // to 99; only the finished status sets 100.
    void fakeProgress()
    {
        TransferRig rig{ZR8};
        MainWindowProbe &probe = *rig.probe;
        QProgressBar &bar = *probe.ui().progressBarUpdate;
        probe.transferFinished() = 1;
        rig.side().setRepeatedStatus(0xE0);
        bar.reset(); // -1, so that the first step to 0 shows

        probe.transmitSlot();
        QCOMPARE(probe.applyingUpdate(), 1);
        QCOMPARE(bar.value(), -1);
        for (int tick = 1; tick <= 210; ++tick) {
            probe.transmitSlot();
            const int expected = tick < 2 ? -1 : qMin(tick / 2 - 1, 99);
            QCOMPARE(bar.value(), expected);
        }

        rig.side().setRepeatedStatus(0xF0);
        MessageBoxWatcher boxes;
        QVERIFY(QuitCatcher::quits([&] { probe.transmitSlot(); }));
        QCOMPARE(bar.value(), 100);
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
        QVERIFY(!rig.probe->transferTimer());
        QCOMPARE(rig.probe->transferFinished(), 1);
        QCOMPARE(rig.unit().readCount(), 0);
        QCOMPARE(rig.unit().writeCount(), 0);
        QVERIFY(!rig.probe->ui().updateDeviceButton->isEnabled());
    }

    // Update Device toggles the ticks; a second press finds the image still
    // open, shows the not-found box and the ticks stop.
    void secondPressStopsTheTicks()
    {
        TransferRig rig{ZR8};
        QVERIFY(rig.writeImage(TransferRig::image(100)));
        rig.side().setFault(UnitTransferSide::Fault::Silent);
        MessageBoxWatcher boxes;

        rig.probe->updateDevice();
        QVERIFY(rig.probe->transferTimer());
        QTRY_VERIFY(rig.side().requestCount() == 1);
        QCOMPARE(boxes.count(), 0);

        rig.probe->updateDevice();
        QCOMPARE(boxes.count(), 1);
        verifyBox(boxes.last(), QStringLiteral("Error"), notFoundText);
        QVERIFY(!rig.probe->transferTimer());
    }

    // A log download shares the handle: while it runs, Update Device leaves
    // the unit alone even when enabled.
    void logDownloadKeepsTheUnit()
    {
        TransferRig rig{ZR8};
        QVERIFY(rig.writeImage(TransferRig::image(100)));
        rig.probe->logDownloadStarted() = true;
        rig.probe->ui().updateDeviceButton->setEnabled(true);
        MessageBoxWatcher boxes;

        rig.probe->updateDevice();
        QVERIFY(!rig.probe->transferTimer());
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(rig.unit().readCount(), 0);
        QCOMPARE(rig.unit().writeCount(), 0);

        rig.probe->logFinishShown() = true;
        rig.probe->updateDevice();
        QVERIFY(rig.probe->transferTimer());
        QTRY_VERIFY(rig.side().requestCount() == 1);
    }
};

QTEST_MAIN(TestTransfer)
#include "tst_transfer.moc"
