// The window and the update history: every transfer it starts is recorded
// in "history.jsonl" before its request reaches the unit and at its end, and
// at Connect, after the connected box, the history's box comes first: the
// last update took, did not take, or did not finish and is offered again,
// which then needs no update server.

#include "emulatedhid.h"
#include "historykeeper.h"
#include "mainwindowprobe.h"
#include "messageboxwatcher.h"
#include "quitcatcher.h"
#include "testappdir.h"
#include "testfiles.h"
#include "testhttpserver.h"
#include "unitcatalogue.h"
#include "unittransferside.h"
#include "updatechecker.h"
#include "updatehistory.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <optional>

namespace {

const QString serial = QStringLiteral("QLM1000");
// The box texts here are compared whole with what the window shows, so a changed word or line
// break fails a row. Versions are held as two-digit numbers elsewhere: 23 is shown as 2.3, 24 as
// 2.4.
const QString promptText = QStringLiteral("Your unit current version: 2.3\nLatest version: 2.4");
const QString latestText = QStringLiteral("Your unit has the latest software");
const QString problemText = QStringLiteral("Problem with internet connection\n");
const QString installedText = QStringLiteral(
    "Update installed correctly, please close program, and disconnect/power off your controller.\nWhen "
    "reconnected/power ON your device will have the latest software.");
const QString takenText = QStringLiteral("The update to 2.4 has taken: the unit reports 2.4.");
const QString notTakenText = QStringLiteral("The update to 2.4 has not taken: the unit still reports 2.3. Update it again.");
const QString resumeText = QStringLiteral("The last update of this ZR8 to 2.4 did not finish. Send its image again now?");
const QString hidErrorText = QStringLiteral("Check the connections between PC and the unit and to try the update again.");

// Gives the same bytes for the same size and seed, so a test can rebuild an image to compare it.
// Seeds 1 to 4 shift each byte by 17 from one to the next: images of equal size differ in content,
// and so in digest. With seed 1, byte 0 is 17 and byte 60 is (7860 + 17 + 1) & 0xFF = 198, so
// neighbouring 60-byte pieces differ as well.
QByteArray imageOf(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + seed * 17 + i / 60) & 0xFF);
    return bytes;
}

// Looks at the history file when the transfer request reaches the unit, and
// passes the report on to the unit's transfer side.
class RequestWatch : public UnitProtocol
{
public:
    explicit RequestWatch(QString historyPath) : path(std::move(historyPath)) {}

    bool onWrite(EmulatedUnit &, const Report &report) override
    {
        // A front-header layout's request: 0x80 at byte 1.
        if (report.size() > 1 && report[1] == 0x80 && beginLines < 0) {
            QFile file(path);
            // A file that cannot be opened counts as 0, which stays distinct from the -1 of no
            // request seen.
            beginLines = file.open(QIODevice::ReadOnly) ? int(file.readAll().count("\"kind\":\"begin\"")) : 0;
        }
        // False leaves the report unhandled, so the unit's transfer side behind this one still
        // answers it.
        return false;
    }

    // Atomic because the count is stored wherever the unit's write is handled and loaded by the
    // test's own thread.
    std::atomic<int> beginLines{-1};

private:
    QString path;
};

// A ZR8 on the emulated bus, with the unit's side of the transfer (after
// first, which sees every report ahead of it).
struct PluggedUnit {
    std::shared_ptr<EmulatedUnit> unit;
    std::shared_ptr<UnitTransferSide> side;
};

// Plugs the unit in with its serial and version report set, before any window looks for it. The
// version is the two-digit number, 23 for 2.3. The order of the two addProtocol() calls matters:
// first has to see the request before the transfer side acts on it.
PluggedUnit plugZr8(const QString &serialNumber, int version, std::shared_ptr<UnitProtocol> first = nullptr)
{
    const UnitCatalogue::Entry &entry = UnitCatalogue::entry(ZR8);
    PluggedUnit plugged;
    plugged.unit = EmulatedHid::instance().plug(entry.productId, L"ZR8");
    plugged.unit->setSerialNumber(serialNumber.toStdWString());
    plugged.unit->setFirstReport(EmulatedUnit::versionReport(entry.versionByte, std::uint8_t(version)));
    if (first)
        plugged.unit->addProtocol(first);
    plugged.side = std::make_shared<UnitTransferSide>(entry.headerOffset, entry.dataOffset);
    plugged.unit->addProtocol(plugged.side);
    return plugged;
}

// The update server's index offers ZR8 firmware 2.4 and its image.
void serveIndex(TestHttpServer &server, const QByteArray &image)
{
    // The index holds full addresses built from the server's own, so the server has to be
    // listening before this is called.
    const QByteArray base = server.baseAddress().toUtf8();
    server.serve("/wp-content/uploads/versions.txt",
                 TestHttpServer::ok("MainVer=11\r\nMacMainBin=" + base + "/mac/updater.dmg\r\nZR8Ver=24\r\nZR8Bin="
                                    + base + "/fw/image.sb\r\nZR8ChangeLog=" + base + "/fw/changes.txt\r\n"));
    server.serve("/fw/changes.txt", TestHttpServer::ok("Jog wheels respond faster.\n"));
    server.serve("/fw/image.sb", TestHttpServer::ok(image));
}

// An address where no update server listens.
QString closedServerAddress()
{
    // The server lives just for this call: it listens to get a free address, the address is copied
    // into the result, and its destructor then gives the port up. If it cannot listen, a fixed
    // loopback address stands in.
    TestHttpServer server;
    return server.listen() ? server.baseAddress() : QStringLiteral("http://127.0.0.1:9");
}

} // namespace

class TestWindowHistory : public QObject
{
    Q_OBJECT

private slots:
    // The emulated bus is one shared instance, so a unit plugged in by one row would otherwise be
    // found by the next.
    void init() { EmulatedHid::instance().reset(); }
    void cleanup()
    {
        // The server address and the time limits are static settings that outlast a row. Qt Test
        // runs cleanup() after a failed row too, so the early return of a QVERIFY does not carry
        // them over.
        UpdateChecker::setServerAddressForTesting(QString());
        TransferWorker::setTimeLimits(TransferWorker::defaultReadyLimitMs,
                                      TransferWorker::defaultInstallSilenceLimitMs);
    }

    // Connect, an image from the server (the index's version is the target)
    // or a local file (no target), Update Device, and how the transfer
    // ended: the file holds the begin line, written before the request
    // reached the unit, and the ends in order.
    void transferRecorded_data()
    {
        QTest::addColumn<bool>("online");
        // The fault travels as an int, so the enum needs no metatype of its own; the test casts it
        // back.
        QTest::addColumn<int>("fault");
        // The outcomes of the end lines in file order. One transfer can have two: sent when the
        // image is over, then how the installing went.
        QTest::addColumn<QStringList>("ends");
        QTest::addColumn<QString>("reason");

        QTest::newRow("installed, from the server")
            << true << int(UnitTransferSide::Fault::None) << QStringList{"sent", "installed"} << QString();
        // The unit refuses the image before it counts as sent, so a single end line is expected.
        QTest::newRow("wrong md5, local file")
            << false << int(UnitTransferSide::Fault::WrongMd5) << QStringList{"failed"}
            << QStringLiteral("Transfer failed. Wrong md5.\n") + hidErrorText;
        // The time limit of a unit that falls silent ends it as a lost link.
        QTest::newRow("silent while installing, local file")
            << false << int(UnitTransferSide::Fault::FallsSilentInstalling) << QStringList{"sent", "failed"}
            << hidErrorText;
    }

    void transferRecorded()
    {
        QFETCH(bool, online);
        QFETCH(int, fault);
        QFETCH(QStringList, ends);
        QFETCH(QString, reason);

        // Only the silence limit is cut, to 300 ms, so that the row with the silent unit ends
        // soon; the ready limit keeps its default.
        TransferWorker::setTimeLimits(TransferWorker::defaultReadyLimitMs, 300);
        TestAppDir dir;
        // 6007 is 100 * 60 + 7, so an image sent in 60-byte pieces ends with a short one.
        const QByteArray image = imageOf(6007, 1);
        TestHttpServer server;
        QVERIFY(server.listen());
        serveIndex(server, image);
        UpdateChecker::setServerAddressForTesting(server.baseAddress());
        if (!online)
            QVERIFY(writeFile(dir.file(QStringLiteral("SUPER_MEGA_UPDATE.sb")), image));

        auto watch = std::make_shared<RequestWatch>(dir.file(QStringLiteral("history.jsonl")));
        PluggedUnit plugged = plugZr8(serial, 23, watch);
        plugged.side->setFault(UnitTransferSide::Fault(fault));
        plugged.side->setInstallReads(3);

        MessageBoxWatcher boxes;
        // The answers are queued before the click on Connect and are used in the order the boxes
        // appear, so one too few or too many would shift the rest.
        boxes.answerNext(MessageBoxWatcher::Answer::Ok); // "ZR8 connected"
        if (online)
            boxes.answerNext(MessageBoxWatcher::Answer::Yes); // the firmware prompt
        MainWindow window;
        window.show();
        MainWindowProbe probe(window);
        // This is the one place that clicks Update Device, for the downloaded and the local image
        // alike. The zero timer puts the click off until the signal's other slots have run, so the
        // window has finished its own handling first.
        QObject::connect(probe.updateChecker(), &UpdateChecker::newUpdateFileDownloaded, &window, [&probe](bool on) {
            if (on)
                QTimer::singleShot(0, probe.ui().updateDeviceButton, &QPushButton::click);
        });
        // A failed transfer does not end the run: its box does, here.
        QObject::connect(&boxes, &MessageBoxWatcher::boxAnswered, &window, [&boxes, &window] {
            if (boxes.last().icon == QMessageBox::Critical)
                QTimer::singleShot(0, &window, &QCoreApplication::quit);
        });
        // The click runs inside the watched event loop; 30000 ms bounds a run that never quits.
        QVERIFY(QuitCatcher::quits([&probe] { probe.ui().connect_button->click(); }, 30000));

        // 1 means the begin line was already in the file at the request. 0 would mean it came
        // later, -1 that no request was seen, and 2 that it was written twice.
        QCOMPARE(watch->beginLines.load(), 1);
        const QList<QJsonObject> lines = historyLines(dir.file(QStringLiteral("history.jsonl")));
        // One begin line and the ends: 3 lines for the installed row, 2 for the wrong md5.
        QCOMPARE(lines.size(), 1 + ends.size());
        const QJsonObject begin = lines.first();
        QCOMPARE(begin.value("kind").toString(), QStringLiteral("begin"));
        // The default of -1 keeps a missing field from passing as a stored 0.
        QCOMPARE(begin.value("unitType").toInt(-1), int(ZR8));
        QCOMPARE(begin.value("unitName").toString(), QStringLiteral("ZR8"));
        QCOMPARE(begin.value("serial").toString(), serial);
        QCOMPARE(begin.value("paths").toArray(), QJsonArray{QString::fromStdString(plugged.unit->path())});
        QCOMPARE(begin.value("versionBefore").toInt(-1), 23);
        // A local file names no version, and the line has to say so with an explicit null: for a
        // missing key QJsonObject gives an undefined value, whose isNull() is false.
        if (online)
            QCOMPARE(begin.value("targetVersion").toInt(-1), 24);
        else
            QVERIFY(begin.value("targetVersion").isNull());
        // The file holds the digest as text, and the comparison is case-sensitive: 64 lowercase
        // hexadecimal characters.
        QCOMPARE(begin.value("sha256").toString().toLatin1(),
                 QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex());
        QCOMPARE(begin.value("size").toInt(), image.size());
        for (int i = 0; i < ends.size(); ++i) {
            const QJsonObject end = lines.at(1 + i);
            QCOMPARE(end.value("kind").toString(), QStringLiteral("end"));
            // The id is what ties an end to its begin.
            QCOMPARE(end.value("id").toString(), begin.value("id").toString());
            QCOMPARE(end.value("outcome").toString(), ends.at(i));
        }
        // The reason is checked on the last line, the one that settles the transfer, and the user
        // has to have been shown the same words.
        QCOMPARE(lines.last().value("reason").toString(), reason);
        if (!reason.isEmpty())
            QCOMPARE(boxes.last().text, reason);
    }

    // What Connect shows after "ZR8 connected", from a record of the unit
    // written beforehand, and what it records; then the usual flow: the
    // index offers 2.4 (the prompt is answered No), or no server answers.
    void connectAsksHistory_data()
    {
        QTest::addColumn<QString>("recordSerial");
        QTest::addColumn<QString>("unitSerial");
        // The age of the record in hours. It decides for a unit without a serial, which is matched
        // for a day at most.
        QTest::addColumn<int>("hoursAgo");
        QTest::addColumn<int>("outcome");
        // False records the digest of another image than the one stored on disk.
        QTest::addColumn<bool>("imageMatches");
        QTest::addColumn<int>("reported");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("resume"); // the answer to the resume question
        // The full expected sequence of box texts. The test also derives its queued answers from
        // it.
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("check");

        const int installed = int(HistoryOutcome::Installed);
        const int sent = int(HistoryOutcome::Sent);
        const int failed = int(HistoryOutcome::Failed);
        const int noEnd = int(HistoryOutcome::None);
        const QString none;
        QTest::newRow("serial, installed, reports the target")
            << serial << serial << 1 << installed << true << 24 << true << false
            << QStringList{"ZR8 connected", takenText, latestText} << int(HistoryCheck::Taken);
        QTest::newRow("serial, installed, reports the older")
            << serial << serial << 1 << installed << true << 23 << true << false
            << QStringList{"ZR8 connected", notTakenText, promptText} << int(HistoryCheck::NotTaken);
        // With a serial to match, a record 72 hours old still gets its box, and the box comes
        // without any server.
        QTest::newRow("serial, installed days ago, offline")
            << serial << serial << 72 << installed << true << 24 << false << false
            << QStringList{"ZR8 connected", takenText, problemText} << int(HistoryCheck::Taken);
        // The record is of another unit, so it gets no box and its check stays unset.
        QTest::newRow("another serial's record")
            << QStringLiteral("QLM2000") << serial << 1 << installed << true << 23 << true << false
            << QStringList{"ZR8 connected", promptText} << int(HistoryCheck::None);
        QTest::newRow("no serial, sent within a day, resumed offline")
            << none << none << 2 << sent << true << 23 << false << true
            << QStringList{"ZR8 connected", resumeText, installedText} << int(HistoryCheck::Offered);
        // 30 hours is past the day. The resume answer of true goes unused here, as no resume
        // question is expected.
        QTest::newRow("no serial, no end, past a day, offline")
            << none << none << 30 << noEnd << true << 23 << false << true
            << QStringList{"ZR8 connected", problemText} << int(HistoryCheck::None);
        QTest::newRow("serial, failed, resume declined")
            << serial << serial << 1 << failed << true << 23 << true << false
            << QStringList{"ZR8 connected", resumeText, promptText} << int(HistoryCheck::Offered);
        // Both images are 6007 bytes long, so the digest alone shows that the stored one was
        // replaced.
        QTest::newRow("serial, no end, image replaced since")
            << serial << serial << 1 << noEnd << false << 23 << true << true
            << QStringList{"ZR8 connected", promptText} << int(HistoryCheck::None);
    }

    void connectAsksHistory()
    {
        QFETCH(QString, recordSerial);
        QFETCH(QString, unitSerial);
        QFETCH(int, hoursAgo);
        QFETCH(int, outcome);
        QFETCH(bool, imageMatches);
        QFETCH(int, reported);
        QFETCH(bool, online);
        QFETCH(bool, resume);
        QFETCH(QStringList, shown);
        QFETCH(int, check);

        TestAppDir dir;
        // Three images are in play: seed 2 on disk, seed 2 or 3 in the record, and seed 4 on the
        // server. What the unit receives therefore tells where it came from.
        const QByteArray stored = imageOf(6007, 2);
        const QByteArray recorded = imageMatches ? stored : imageOf(6007, 3);
        QVERIFY(writeFile(dir.file(QStringLiteral("updater.sb")), stored));

        HistoryRecord record;
        record.unitType = ZR8;
        record.unitName = QStringLiteral("ZR8");
        record.serial = recordSerial;
        record.versionBefore = 23;
        record.targetVersion = 24;
        // The record takes the 32 raw bytes of the digest; the hexadecimal form is that of the
        // file.
        record.sha256 = QCryptographicHash::hash(recorded, QCryptographicHash::Sha256);
        record.size = recorded.size();
        UpdateHistory seeded(dir.path());
        const QDateTime began = QDateTime::currentDateTimeUtc().addSecs(-3600 * hoursAgo);
        // The clock has to be set before begin(), so that the record is written as of that time:
        // 30 hours ago is -108000 seconds. It belongs to this object alone, and the window's
        // history keeps real time.
        seeded.setClockForTesting([began] { return began; });
        const QString id = seeded.begin(record);
        QVERIFY(!id.isEmpty());
        // With no outcome no end line is written, which is what a run cut off in mid-transfer
        // leaves behind.
        if (outcome != int(HistoryOutcome::None))
            QVERIFY(seeded.end(id, HistoryOutcome(outcome), QStringLiteral("Transfer failed.")));

        TestHttpServer server;
        QVERIFY(server.listen());
        serveIndex(server, imageOf(6007, 4));
        UpdateChecker::setServerAddressForTesting(online ? server.baseAddress() : closedServerAddress());

        PluggedUnit plugged = plugZr8(unitSerial, reported);
        MessageBoxWatcher boxes;
        for (const QString &text : shown) {
            if (text == promptText)
                boxes.answerNext(MessageBoxWatcher::Answer::No);
            else if (text == resumeText)
                boxes.answerNext(resume ? MessageBoxWatcher::Answer::Yes : MessageBoxWatcher::Answer::No);
            else
                boxes.answerNext(MessageBoxWatcher::Answer::Ok);
        }
        MainWindow window;
        window.show();
        MainWindowProbe probe(window);
        bool readiedOffline = false;
        QObject::connect(&boxes, &MessageBoxWatcher::boxAnswered, &window, [&] {
            // This case is tested before the count, so a Yes goes on to the sending. The installed
            // box that follows then completes the count and leads to the quit.
            if (boxes.last().text == resumeText && resume) {
                // Yes readies Update Device at once, with no check.
                QTimer::singleShot(0, &window, [&] {
                    // Read before the click, since the click starts the transfer and may change
                    // the button.
                    readiedOffline = probe.ui().updateDeviceButton->isEnabled();
                    probe.ui().updateDeviceButton->click();
                });
            } else if (boxes.count() == shown.size()) {
                // The flow ends here; a box past the expected ones would
                // still show before the quit. (A timer of the window's, so
                // that none outlives the row.)
                QTimer::singleShot(200, &window, &QCoreApplication::quit);
            }
        });
        QVERIFY(QuitCatcher::quits([&probe] { probe.ui().connect_button->click(); }, 30000));

        QStringList texts;
        for (const MessageBoxWatcher::Box &box : boxes.boxes())
            texts << box.text;
        // Comparing the whole list catches a missing box, an extra one and a wrong order.
        QCOMPARE(texts, shown);
        // The place of the taken or not taken box, 1 in the rows that have one, or -1 when neither
        // is expected.
        const int historyBox = shown.indexOf(takenText) >= 0 ? shown.indexOf(takenText) : shown.indexOf(notTakenText);
        if (historyBox >= 0) {
            const MessageBoxWatcher::Box &box = boxes.boxes().at(historyBox);
            QCOMPARE(box.title, box.text == takenText ? QStringLiteral("Info") : QStringLiteral("Warning"));
            QCOMPARE(box.icon, box.text == takenText ? QMessageBox::Information : QMessageBox::Warning);
        }

        // A new object reads the records back from disk, newest first, so the one written
        // beforehand is the last.
        const QList<HistoryRecord> records = UpdateHistory(dir.path()).records();
        QVERIFY(!records.isEmpty());
        const HistoryRecord &seen = records.last(); // the one written beforehand
        QCOMPARE(seen.id, id);
        QCOMPARE(int(seen.check), check);
        if (check != int(HistoryCheck::None))
            QCOMPARE(seen.reportedVersion, std::optional<int>(reported));

        // Both conditions are needed: some rows hold a Yes for a question that is not expected to
        // be asked.
        if (shown.contains(resumeText) && resume) {
            // The stored image went to the unit, recorded with the old target.
            QVERIFY(readiedOffline);
            QCOMPARE(plugged.side->received(), stored);
            QCOMPARE(records.size(), 2);
            QCOMPARE(records.first().outcome, HistoryOutcome::Installed);
            // No server answered in this row, so the 24 can only have been carried over from the
            // old record.
            QCOMPARE(records.first().targetVersion, std::optional<int>(24));
            QCOMPARE(records.first().sha256, record.sha256);
        } else {
            // Connecting and asking alone must neither add a record nor send the unit a request.
            QCOMPARE(records.size(), 1);
            QCOMPARE(plugged.side->requestCount(), 0);
        }
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here.
QTEST_MAIN(TestWindowHistory)
#include "tst_windowhistory.moc"
