// A whole run as a user has it: Connect finds the unit, the check offers new
// firmware with its change log, Yes downloads it, Update Device sends it, the
// unit installs it and the updater ends with its notice.

#include "emulatedhid.h"
#include "mainwindowprobe.h"
#include "messageboxwatcher.h"
#include "quitcatcher.h"
#include "testappdir.h"
#include "testhttpserver.h"
#include "unitcatalogue.h"
#include "unittransferside.h"
#include "updatechecker.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// Test firmware whose bytes show where they belong. The factor 131 is odd, so values repeat only
// after 256 steps, and i / 60 shifts the pattern by one every 60 bytes: index 1 gives 131, index 2
// gives 6 and index 60 gives 181. Lost or swapped pieces therefore change the result.
QByteArray imageOf(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + i / 60) & 0xFF);
    return bytes;
}
} // namespace

class TestOnlineUpdate : public QObject
{
    Q_OBJECT

private slots:
    void init() { EmulatedHid::instance().reset(); }
    // The server address is a static setting that would outlast the test. QTest runs cleanup()
    // after a failed check too, so the next row never inherits the address of a server that is
    // gone.
    void cleanup() { UpdateChecker::setServerAddressForTesting(QString()); }

    void fromConnectToInstalledFirmware_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("product");
        QTest::addColumn<QByteArray>("modelKey");
        QTest::newRow("front-header unit") << int(DRAVIK9Q) << "DRAVIK9" << QByteArray("DRAVIK");
        QTest::newRow("rear-header unit") << int(KOWA44) << "KOWA-44" << QByteArray("KOWA44");
    }

    void fromConnectToInstalledFirmware()
    {
        QFETCH(int, type);
        QFETCH(QString, product);
        QFETCH(QByteArray, modelKey);
        // The catalogue entry supplies the product id, version byte, offsets and message, so the
        // emulated unit and the expected texts follow the same table.
        const UnitCatalogue::Entry &entry = UnitCatalogue::entry(UnitType(type));

        TestAppDir dir;
        TestHttpServer server;
        // Listening comes first, because the base address is written into the checker's setting
        // and into the served index.
        QVERIFY(server.listen());
        UpdateChecker::setServerAddressForTesting(server.baseAddress());
        // 49169 bytes, which is six times 8192 plus 17, so the image does not divide evenly and
        // its end has to be handled as well.
        const QByteArray firmware = imageOf(48 * 1024 + 17);
        const QByteArray base = server.baseAddress().toUtf8();
        // The index offers version 24 to a unit that reports 23, hence the prompt with 2.4 and
        // 2.3. MainVer is the 11 of the updater's own title, and no box about a newer updater is
        // expected.
        server.serve("/wp-content/uploads/versions.txt",
                     TestHttpServer::ok("MainVer=11\r\nMacMainBin=" + base + "/mac/updater.dmg\r\n"
                                        + modelKey + "Ver=24\r\n"
                                        + modelKey + "Bin=" + base + "/fw/image.sb\r\n"
                                        + modelKey + "ChangeLog=" + base + "/fw/changes.txt\r\n"));
        server.serve("/fw/changes.txt", TestHttpServer::ok("Jog wheels respond faster.\n"));
        server.serve("/fw/image.sb", TestHttpServer::inChunks(firmware, 8192, 1));

        auto unit = EmulatedHid::instance().plug(entry.productId, product.toStdWString());
        unit->setFirstReport(EmulatedUnit::versionReport(entry.versionByte, 23));
        auto side = std::make_shared<UnitTransferSide>(entry.headerOffset, entry.dataOffset);
        side->setInstallReads(20);
        unit->addProtocol(side);

        MessageBoxWatcher boxes;
        // Answers are queued in the order the boxes appear, before the click that starts the run.
        // None is queued for the third box, the closing notice.
        boxes.answerNext(MessageBoxWatcher::Answer::Ok);  // "... connected"
        boxes.answerNext(MessageBoxWatcher::Answer::Yes); // the firmware prompt
        MainWindow window;
        window.show();
        MainWindowProbe probe(window);
        Ui_MainWindow &ui = probe.ui();

        // Once the image is stored, the user presses Update Device.
        QObject::connect(probe.updateChecker(), &UpdateChecker::newUpdateFileDownloaded, &window,
                         [&ui](bool enabled) {
                             // The signal also carries false, when there is nothing to send. The
                             // click is put off to the event loop, so that it does not run inside
                             // the checker's emit and finds the button already enabled; click() on
                             // a disabled button does nothing.
                             if (enabled)
                                 QTimer::singleShot(0, ui.updateDeviceButton, &QPushButton::click);
                         });

        // The whole run happens inside this call, driven by events. The limit turns a run that
        // hangs into a failure.
        QVERIFY(QuitCatcher::quits([&ui] { ui.connect_button->click(); }, 30000));

        QCOMPARE(boxes.count(), 3);
        QCOMPARE(boxes.boxes().at(0).text, QString::fromLatin1(entry.message));
        QCOMPARE(boxes.boxes().at(1).text, QStringLiteral("Your unit current version: 2.3\nLatest version: 2.4"));
        QCOMPARE(boxes.boxes().at(1).detailedText, QStringLiteral("Jog wheels respond faster.\n"));
        QCOMPARE(boxes.boxes().at(2).title, QStringLiteral("Info"));
        QVERIFY(boxes.boxes().at(2).text.startsWith(QStringLiteral("Update installed correctly")));
        // No box was ever opened on top of another.
        QCOMPARE(boxes.deepestNesting(), 1);

        // The image is on disk and in the unit, byte for byte.
        QFile stored(dir.file(QStringLiteral("updater.sb")));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), firmware);
        // The .upd file next to the image must not be left behind after a completed run.
        QVERIFY(!QFile::exists(dir.file(QStringLiteral("updater.sb.upd"))));
        QCOMPARE(side->received(), firmware);
        QVERIFY(side->digestMatched());
        // The request to the unit carries the MD5 of the image as hexadecimal text, not as raw
        // bytes.
        QCOMPARE(side->requestDigest(), QCryptographicHash::hash(firmware, QCryptographicHash::Md5).toHex());
        QCOMPARE(side->orderErrors(), 0);

        QCOMPARE(ui.labelTransfer->text(), QStringLiteral("Transfer: completed"));
        QCOMPARE(ui.labelUpdate->text(), QStringLiteral("Update: finished"));
        QCOMPARE(ui.progressBarUpdate->value(), 100);
        QVERIFY(!ui.connect_button->isEnabled());
    }
};

QTEST_MAIN(TestOnlineUpdate)
#include "tst_onlineupdate.moc"
