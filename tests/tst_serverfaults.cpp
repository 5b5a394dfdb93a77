// A misbehaving update server, as a user meets it through the whole window:
// Connect finds an emulated ZR8 at 2.3, the index offers 2.4, the prompt is
// accepted, the image is downloaded and, when it is stored, sent. Every
// failure of the server ends in one box and the application quits; the image
// beside the application and its backup keep their bytes, and the unit is
// sent nothing.

#include "applicationdirectory.h"
#include "emulatedhid.h"
#include "eventlooplateness.h"
#include "imagedigest.h"
#include "mainwindow.h"
#include "mainwindowprobe.h"
#include "messageboxwatcher.h"
#include "quitcatcher.h"
#include "scratchmount.h"
#include "serverreply.h"
#include "testappdir.h"
#include "testfiles.h"
#include "testhttpserver.h"
#include "ui_mainwindow.h"
#include "unitcatalogue.h"
#include "unittransferside.h"
#include "updatechecker.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <memory>

Q_DECLARE_METATYPE(TestHttpServer::Answer)

namespace {

const QByteArray indexTarget = "/wp-content/uploads/versions.txt";
const QByteArray changeLogTarget = "/logs/zr8.txt";
const QByteArray imageTarget = "/fw/zr8.sb";

const QByteArray currentImage = "the image the unit was last given";
const QByteArray backupImage = "the image before that";

const QString connected = QStringLiteral("ZR8 connected");
const QString prompt = QStringLiteral("Your unit current version: 2.3\nLatest version: 2.4");
const QString connectionProblem = QStringLiteral("Problem with internet connection\n");
const QString savingProblem = QStringLiteral(
    "Error saving firmware to disk.\n"
    "Check the HD, connections between PC and the unit and to try the update again.");
const QString installed = QStringLiteral("Update installed correctly");

QByteArray imageOf(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + i / 60) & 0xFF);
    return bytes;
}

const QByteArray newImage = imageOf(6000);

// The window, an emulated ZR8 at version 23 and the scripted server, over
// an application folder the test chose. Every box is answered with its
// default: OK, and Yes in the prompt.
class WindowRun
{
public:
    explicit WindowRun(const QString &folder) : folder_(folder)
    {
        EmulatedHid::instance().reset();
        ApplicationDirectory::setPathForTesting(folder);
        server.listen();
        UpdateChecker::setServerAddressForTesting(server.baseAddress());
        server.serve(indexTarget, TestHttpServer::ok(index()));
        server.serve(changeLogTarget, TestHttpServer::ok("Jog wheels respond faster.\n"));
        server.serve(imageTarget, TestHttpServer::ok(newImage));

        const UnitCatalogue::Entry &entry = UnitCatalogue::entry(ZR8);
        unit = EmulatedHid::instance().plug(entry.productId, std::wstring(L"ZR8"));
        unit->setFirstReport(EmulatedUnit::versionReport(entry.versionByte, 23));
        side = std::make_shared<UnitTransferSide>(entry.headerOffset, entry.dataOffset);
        side->setInstallReads(5);
        unit->addProtocol(side);
    }

    ~WindowRun()
    {
        UpdateChecker::setServerAddressForTesting(QString());
        UpdateChecker::setWatchdogIntervalForTesting(0);
        ApplicationDirectory::setPathForTesting(QString());
    }

    QByteArray at(const QByteArray &target) const { return server.address(target).toUtf8(); }

    // An index that offers ZR8 firmware 24 and keeps the updater at 11.
    QByteArray index(const QByteArray &extra = QByteArray()) const
    {
        return "MainVer=11\n"
               "MainChangeLog=" + at("/logs/main.txt") + "\n"
               "MacMainBin=http://127.0.0.1/quilmo-12.dmg\n"
               "ZR8Ver=24\n"
               "ZR8Bin=" + at(imageTarget) + "\n"
               "ZR8ChangeLog=" + at(changeLogTarget) + "\n" + extra;
    }

    // The image and its backup as a user has them before the update.
    bool putPreviousImages() const
    {
        return writeFile(file("updater.sb"), currentImage) && writeFile(file("updater.sb.bkp"), backupImage);
    }

    QString file(const QString &name) const { return folder_ + QLatin1Char('/') + name; }

    // Connect, and everything after it until the application quits; false
    // when it has not quit within the time. With settleMs the event loop
    // goes on for that long after the quit, as it can while a run winds
    // down, so that a check that carries on shows in its requests and boxes.
    bool run(int settleMs = 0, int timeoutMs = 20000)
    {
        MessageBoxWatcher watcher;
        MainWindow window;
        window.show();
        MainWindowProbe probe(window);
        Ui_MainWindow &ui = probe.ui();
        // Once an image is stored, the user presses Update Device.
        QObject::connect(probe.updateChecker(), &UpdateChecker::newUpdateFileDownloaded, &window,
                         [&ui](bool enabled) {
                             if (enabled)
                                 QTimer::singleShot(0, ui.updateDeviceButton, &QPushButton::click);
                         });
        // The window's lateness while the index is fetched and read: from
        // Connect until the box after the connected one (the prompt, up to
        // date, or a problem), which is what a large or broken index could
        // hold up; the download and the transfer after it are not measured.
        EventLoopLateness lateness;
        const auto outcome = [this, &lateness] {
            if (worstLatenessMs < 0)
                worstLatenessMs = lateness.worstMs();
        };
        QObject::connect(&watcher, &MessageBoxWatcher::boxAnswered, &window, [&watcher, outcome] {
            if (watcher.count() >= 2)
                outcome();
        });
        const bool quit = QuitCatcher::quits([&ui] { ui.connect_button->click(); }, timeoutMs);
        outcome();
        if (settleMs > 0)
            QTest::qWait(settleMs);
        for (const MessageBoxWatcher::Box &box : watcher.boxes())
            boxes << box.text;
        return quit;
    }

    // The boxes shown, the last one cut to the expected length, so that the
    // closing notice compares by its first line.
    QStringList shown(const QStringList &expected) const
    {
        QStringList result = boxes;
        if (!result.isEmpty() && !expected.isEmpty() && expected.last() == installed)
            result.last().truncate(installed.size());
        return result;
    }

    int requestsFor(const QByteArray &target) const { return server.requestsFor(target).size(); }

    TestHttpServer server;
    std::shared_ptr<EmulatedUnit> unit;
    std::shared_ptr<UnitTransferSide> side;
    QStringList boxes;
    qint64 worstLatenessMs = -1;

private:
    QString folder_;
};

// Qt's network layer sends a request once more when its connection ends
// before the answer could be read, so a request that failed that way may
// have been made twice.
constexpr int atLeastOnce = -1;

bool requestCountIs(int made, int expected)
{
    return expected == atLeastOnce ? made >= 1 && made <= 3 : made == expected;
}

// The checks every failed run shares: one box after those expected before
// it, the application ended, the folder as it was, the unit sent nothing,
// and no request after the failed one.
#define VERIFY_FAILED_RUN(r, expectedBoxes, requestsIndex, requestsLog, requestsImage)            \
    do {                                                                                         \
        QCOMPARE((r).boxes, (expectedBoxes));                                                    \
        QCOMPARE(readFile((r).file("updater.sb")), currentImage);                                \
        QCOMPARE(readFile((r).file("updater.sb.bkp")), backupImage);                             \
        QVERIFY(!QFile::exists((r).file("updater.sb.upd")));                                     \
        QCOMPARE((r).side->requestCount(), 0);                                                   \
        QVERIFY2(requestCountIs((r).requestsFor(indexTarget), (requestsIndex)), "index");        \
        QVERIFY2(requestCountIs((r).requestsFor(changeLogTarget), (requestsLog)), "change log"); \
        QVERIFY2(requestCountIs((r).requestsFor(imageTarget), (requestsImage)), "image");        \
    } while (false)

// A run whose request for target failed: the boxes up to that request and
// the problem, nothing stored, and no request after the failed one (the
// network layer may send a request that failed early twice).
#define VERIFY_FAILED_AT(r, target)                                                                    \
    do {                                                                                               \
        const bool prompted = (target) == imageTarget;                                                 \
        const QStringList expected = prompted ? QStringList{connected, prompt, connectionProblem}      \
                                              : QStringList{connected, connectionProblem};             \
        VERIFY_FAILED_RUN(r, expected, (target) == indexTarget ? atLeastOnce : 1,                      \
                          (target) == indexTarget ? 0 : (target) == changeLogTarget ? atLeastOnce : 1, \
                          prompted ? atLeastOnce : 0);                                                 \
    } while (false)

} // namespace

class TestServerFaults : public QObject
{
    Q_OBJECT

private slots:
    // The rule for what counts as a delivered answer, on its own.
    void serverReplyFault_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<qint64>("announced"); // -1: no Content-Length
        QTest::addColumn<bool>("chunked");
        QTest::addColumn<qint64>("received");
        QTest::addColumn<bool>("textCounts");
        QTest::addColumn<bool>("imageCounts");
        // An image the index names by its digest, checked against it once stored.
        QTest::addColumn<bool>("digestedImageCounts");
        QTest::newRow("200, length matches") << 200 << qint64(10) << false << qint64(10) << true << true << true;
        QTest::newRow("200, chunked") << 200 << qint64(-1) << true << qint64(10) << true << false << true;
        QTest::newRow("200, ends with the connection") << 200 << qint64(-1) << false << qint64(10) << true << false << false;
        QTest::newRow("200, shorter than announced") << 200 << qint64(10) << false << qint64(9) << false << false << false;
        QTest::newRow("200, longer than announced") << 200 << qint64(10) << false << qint64(11) << false << false << false;
        QTest::newRow("200, empty") << 200 << qint64(0) << false << qint64(0) << true << false << false;
        QTest::newRow("200, empty, chunked") << 200 << qint64(-1) << true << qint64(0) << true << false << false;
        QTest::newRow("204") << 204 << qint64(-1) << false << qint64(0) << false << false << false;
        QTest::newRow("206") << 206 << qint64(5) << false << qint64(5) << false << false << false;
        QTest::newRow("301") << 301 << qint64(5) << false << qint64(5) << false << false << false;
        QTest::newRow("302") << 302 << qint64(18) << false << qint64(18) << false << false << false;
        QTest::newRow("304") << 304 << qint64(-1) << false << qint64(0) << false << false << false;
        QTest::newRow("no status at all") << 0 << qint64(5) << false << qint64(5) << false << false << false;
    }

    void serverReplyFault()
    {
        QFETCH(int, status);
        QFETCH(qint64, announced);
        QFETCH(bool, chunked);
        QFETCH(qint64, received);
        QFETCH(bool, textCounts);
        QFETCH(bool, imageCounts);
        QFETCH(bool, digestedImageCounts);
        ServerReply::Received answer;
        answer.httpStatus = status;
        answer.announcedLength = announced;
        answer.chunked = chunked;
        answer.bytes = received;
        QCOMPARE(ServerReply::fault(answer, ServerReply::Body::Text).isEmpty(), textCounts);
        QCOMPARE(ServerReply::fault(answer, ServerReply::Body::Image).isEmpty(), imageCounts);
        QCOMPARE(ServerReply::fault(answer, ServerReply::Body::DigestedImage).isEmpty(), digestedImageCounts);
    }

    void imageDigest_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("matches");
        const QString digest = QString::fromLatin1(
            QCryptographicHash::hash(newImage, QCryptographicHash::Sha256).toHex());
        QString otherDigest = digest;
        otherDigest[10] = otherDigest[10] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        QTest::newRow("no digest") << QString() << true << true;
        QTest::newRow("lower case") << digest << true << true;
        QTest::newRow("upper case") << digest.toUpper() << true << true;
        QTest::newRow("another image's") << otherDigest << true << false;
        QTest::newRow("63 characters") << digest.left(63) << false << false;
        QTest::newRow("65 characters") << digest + QLatin1Char('0') << false << false;
        QTest::newRow("trailing blank") << digest.left(63) + QLatin1Char(' ') << false << false;
        QTest::newRow("not hexadecimal") << QString(64, QLatin1Char('g')) << false << false;
    }

    void imageDigest()
    {
        QFETCH(QString, value);
        QFETCH(bool, valid);
        QFETCH(bool, matches);
        const ImageDigest::Expected expected = ImageDigest::parse(value);
        QCOMPARE(expected.valid, valid);
        QCOMPARE(ImageDigest::matches(newImage, expected), matches);
    }

    // Only a 200 with the whole body counts, for the index, the change log
    // and the image: anything else is a failed request, and nothing of the
    // check goes on after it.
    void onlyAWholeOkAnswerCounts_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<TestHttpServer::Answer>("answer");
        // What the answer carries: "file" the very file asked for (a good
        // index, log or image), "part" its first half, "half" its first
        // half with the whole length announced, "" the answer's own body.
        QTest::addColumn<QByteArray>("body");

        struct Fault {
            const char *name;
            TestHttpServer::Answer answer;
            QByteArray body;
        };
        TestHttpServer::Answer partial = TestHttpServer::withStatus(206, "Partial Content", QByteArray());
        partial.headers.append(TestHttpServer::Header("Content-Range", "bytes 0-99/6000"));
        QList<Fault> faults = {
            {"302 with a page", TestHttpServer::redirect("/elsewhere", "<html>Moved</html>"), ""},
            {"302 with the file", TestHttpServer::redirect("/elsewhere"), "file"},
            {"301", TestHttpServer::withStatus(301, "Moved Permanently", QByteArray()), "file"},
            {"304", TestHttpServer::withStatus(304, "Not Modified", QByteArray()), ""},
            {"204", TestHttpServer::withStatus(204, "No Content", QByteArray()), ""},
            {"206", partial, "part"},
            {"500", TestHttpServer::withStatus(500, "Internal Server Error", QByteArray()), "file"},
            {"shorter than its Content-Length", TestHttpServer::ok(QByteArray()), "half"},
            {"dropped mid-body", TestHttpServer::droppedAfter(QByteArray(), 0), "half"},
            {"chunked, dropped mid-body", TestHttpServer::droppedAfter(QByteArray(), 0), "half"},
        };
        faults.last().answer.chunkedEncoding = true;
        for (const QByteArray &target : {indexTarget, changeLogTarget, imageTarget}) {
            for (const Fault &fault : faults) {
                QTest::addRow("%s: %s", target.constData(), fault.name)
                    << target << fault.answer << fault.body;
            }
        }
        QTest::addRow("%s: redirect to itself", imageTarget.constData())
            << imageTarget << TestHttpServer::redirect(imageTarget) << QByteArray();
        QTest::addRow("%s: empty 200", imageTarget.constData())
            << imageTarget << TestHttpServer::ok(QByteArray()) << QByteArray();
        // An image that just stops with its connection may be cut short,
        // however it ends.
        TestHttpServer::Answer unframed = TestHttpServer::ok(QByteArray());
        unframed.announceLength = false;
        QTest::addRow("%s: no length announced", imageTarget.constData())
            << imageTarget << unframed << QByteArray("file");
        unframed.dropAfter = 0;
        QTest::addRow("%s: no length announced, dropped mid-body", imageTarget.constData())
            << imageTarget << unframed << QByteArray("half");
    }

    void onlyAWholeOkAnswerCounts()
    {
        QFETCH(QByteArray, target);
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(QByteArray, body);
        // Qt at times ends a chunked body cut mid-way as if it were whole,
        // and a change log has no digest in the index to tell it by (an
        // image has: chunkedImageNeedsTheIndexDigest; an index has its
        // signature). Whether this row passes depends on how the cut meets
        // Qt's reads, so it says nothing either way.
        if (target == changeLogTarget && answer.chunkedEncoding && answer.dropAfter >= 0)
            QSKIP("a cut chunked change log cannot be told from a whole one");
        TestAppDir dir;
        WindowRun r(dir.path());
        QVERIFY(r.putPreviousImages());
        const QByteArray file = target == indexTarget ? r.index()
                                : target == imageTarget ? newImage
                                                        : QByteArray("Jog wheels respond faster.\n");
        if (body == "file") {
            answer.body = file;
        } else if (body == "part") {
            answer.body = file.left(file.size() / 2);
        } else if (body == "half") {
            answer.body = file.left(file.size() / 2);
            if (answer.dropAfter >= 0) {
                answer.body = file;
                answer.dropAfter = file.size() / 2;
            } else {
                answer.announcedLength = file.size();
            }
        }
        r.server.serve(target, answer);

        QVERIFY(r.run());
        VERIFY_FAILED_AT(r, target);
    }

    // A trickle is a stall: with the watchdog at 400 ms the floor is 13
    // bytes a period; a byte every 50 ms stays below it, 200 bytes every
    // 50 ms are well above it.
    void trickleFailsLikeAStall_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<int>("bytesPer50ms"); // 0: nothing at all after the request
        QTest::addColumn<bool>("fails");
        for (const QByteArray &target : {indexTarget, changeLogTarget, imageTarget}) {
            QTest::addRow("%s: silent", target.constData()) << target << 0 << true;
            QTest::addRow("%s: a byte every 50 ms", target.constData()) << target << 1 << true;
        }
        QTest::addRow("%s: slow but steady", imageTarget.constData()) << imageTarget << 200 << false;
    }

    void trickleFailsLikeAStall()
    {
        QFETCH(QByteArray, target);
        QFETCH(int, bytesPer50ms);
        QFETCH(bool, fails);
        TestAppDir dir;
        WindowRun r(dir.path());
        QVERIFY(r.putPreviousImages());
        UpdateChecker::setWatchdogIntervalForTesting(400);
        const QByteArray file = target == indexTarget ? r.index()
                                : target == imageTarget ? newImage
                                                        : QByteArray("Jog wheels respond faster.\n");
        r.server.serve(target, bytesPer50ms == 0 ? TestHttpServer::never()
                                                 : TestHttpServer::inChunks(file, bytesPer50ms, 50));

        QVERIFY(r.run());
        if (!fails) {
            const QStringList expected{connected, prompt, installed};
            QCOMPARE(r.shown(expected), expected);
            QCOMPARE(readFile(r.file("updater.sb")), newImage);
            return;
        }
        VERIFY_FAILED_AT(r, target);
    }

    // The disk fills up while the new image is written: the image and its
    // backup stay as they were. The same small disk takes an image that
    // fits, and the previous image becomes the backup.
    void backupKeptWhenTheDiskFills_data()
    {
        QTest::addColumn<int>("imageSize");
        QTest::addColumn<bool>("fits");
        QTest::newRow("image fits") << 6000 << true;
        QTest::newRow("disk fills up") << 300000 << false;
    }

    void backupKeptWhenTheDiskFills()
    {
        QFETCH(int, imageSize);
        QFETCH(bool, fits);
        ScratchMount disk(128 * 1024);
        if (!disk.available())
            QSKIP("needs root to mount a small filesystem");
        WindowRun r(disk.path());
        QVERIFY(r.putPreviousImages());
        const QByteArray image = imageOf(imageSize);
        r.server.serve(imageTarget, TestHttpServer::ok(image));

        QVERIFY(r.run());
        if (fits) {
            const QStringList expected{connected, prompt, installed};
            QCOMPARE(r.shown(expected), expected);
            QCOMPARE(readFile(r.file("updater.sb")), image);
            QCOMPARE(readFile(r.file("updater.sb.bkp")), currentImage);
            QVERIFY(!QFile::exists(r.file("updater.sb.upd")));
            return;
        }
        VERIFY_FAILED_RUN(r, (QStringList{connected, prompt, savingProblem}), 1, 1, 1);
    }

    // A folder that cannot be written to at all.
    void readOnlyFolder()
    {
        ScratchMount disk(128 * 1024);
        if (!disk.available())
            QSKIP("needs root to mount a small filesystem");
        WindowRun r(disk.path());
        QVERIFY(r.putPreviousImages());
        QVERIFY(disk.setReadOnly(true));

        QVERIFY(r.run());
        VERIFY_FAILED_RUN(r, (QStringList{connected, prompt, savingProblem}), 1, 1, 1);
    }

    // Index bodies that are too large or make no sense end the check with
    // one box, and none of them holds the window up: the event loop is
    // never more than a second late.
    void indexBodies_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<bool>("fails");
        QTest::newRow("exactly at the size limit") << QByteArray("limit") << false;
        QTest::newRow("one byte over the size limit") << QByteArray("over") << true;
        QTest::newRow("10 MB") << QByteArray("10MB") << true;
        QTest::newRow("10,000 keys") << QByteArray("keys") << true;
        QTest::newRow("only garbage") << QByteArray("garbage") << true;
    }

    void indexBodies()
    {
        QFETCH(QByteArray, kind);
        QFETCH(bool, fails);
        TestAppDir dir;
        WindowRun r(dir.path());
        QVERIFY(r.putPreviousImages());
        // The entries come first: whatever follows cannot hide them.
        QByteArray body = r.index("#");
        if (kind == "limit" || kind == "over")
            body += QByteArray(10245 - body.size() + (kind == "over" ? 1 : 0), 'x');
        else if (kind == "10MB")
            body += QByteArray(10 * 1024 * 1024, 'x');
        else if (kind == "keys")
            for (int i = 0; i < 10000; ++i)
                body += "\nKey" + QByteArray::number(i) + "=" + QByteArray::number(i);
        if (kind == "garbage") {
            QRandomGenerator random(20261218);
            body = QByteArray(8000, '\0');
            for (char &c : body)
                c = char(random.bounded(256));
        }
        r.server.serve(indexTarget, TestHttpServer::ok(body));

        QVERIFY(r.run(300));
        qInfo("worst lateness of the event loop until the check's outcome: %lld ms", r.worstLatenessMs);
        QVERIFY2(r.worstLatenessMs < 1000, qPrintable(QString::number(r.worstLatenessMs)));
        if (!fails) {
            const QStringList expected{connected, prompt, installed};
            QCOMPARE(r.shown(expected), expected);
            return;
        }
        VERIFY_FAILED_RUN(r, (QStringList{connected, connectionProblem}), 1, 0, 0);
    }

    // An index may name the image's SHA-256: an image that does not have it
    // is never stored, let alone sent.
    void imageCheckedAgainstTheIndex_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("outcome");
        const QByteArray digest = QCryptographicHash::hash(newImage, QCryptographicHash::Sha256).toHex();
        QByteArray other = digest;
        other[0] = other[0] == '0' ? '1' : '0';
        QTest::newRow("no digest") << QByteArray() << "installed";
        QTest::newRow("empty digest") << QByteArray("ZR8Sha256=\n") << "installed";
        QTest::newRow("the image's") << "ZR8Sha256=" + digest + "\n" << "installed";
        QTest::newRow("the image's, upper case") << "ZR8Sha256=" + digest.toUpper() + "\n" << "installed";
        QTest::newRow("another model's is not looked at")
            << "ZR6Sha256=" + other + "\n" << "installed";
        QTest::newRow("another image's") << "ZR8Sha256=" + other + "\n" << "mismatch";
        QTest::newRow("63 characters") << "ZR8Sha256=" + digest.left(63) + "\n" << "malformed";
        QTest::newRow("not hexadecimal") << "ZR8Sha256=" + QByteArray(64, 'z') + "\n" << "malformed";
    }

    void imageCheckedAgainstTheIndex()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, outcome);
        TestAppDir dir;
        WindowRun r(dir.path());
        QVERIFY(r.putPreviousImages());
        r.server.serve(indexTarget, TestHttpServer::ok(r.index(entry)));

        QVERIFY(r.run());
        if (outcome == "installed") {
            const QStringList expected{connected, prompt, installed};
            QCOMPARE(r.shown(expected), expected);
            QCOMPARE(readFile(r.file("updater.sb")), newImage);
            QCOMPARE(r.side->received(), newImage);
        } else if (outcome == "mismatch") {
            VERIFY_FAILED_RUN(r, (QStringList{connected, prompt,
                                              savingProblem + QStringLiteral("\nThe downloaded image does not "
                                                                             "match the update server's index.")}),
                              1, 1, 1);
        } else {
            VERIFY_FAILED_RUN(r, (QStringList{connected, connectionProblem}), 1, 0, 0);
        }
    }

    // The control: the same run against a server that answers well ends
    // with the image stored and sent, the previous one as its backup.
    void aWholeOkAnswerIsInstalled_data()
    {
        QTest::addColumn<bool>("chunked");
        QTest::newRow("Content-Length") << false;
        QTest::newRow("chunked") << true;
    }

    void aWholeOkAnswerIsInstalled()
    {
        QFETCH(bool, chunked);
        TestAppDir dir;
        WindowRun r(dir.path());
        QVERIFY(r.putPreviousImages());
        // A chunked image counts where the index names its digest.
        const QByteArray digest = "ZR8Sha256=" + QCryptographicHash::hash(newImage, QCryptographicHash::Sha256).toHex() + "\n";
        for (const QByteArray &target : {indexTarget, changeLogTarget, imageTarget}) {
            TestHttpServer::Answer answer = TestHttpServer::ok(
                target == indexTarget ? r.index(chunked ? digest : QByteArray())
                : target == imageTarget ? newImage
                                        : QByteArray("Jog wheels respond faster.\n"));
            answer.chunkedEncoding = chunked;
            r.server.serve(target, answer);
        }
        QVERIFY(r.run());
        const QStringList expected{connected, prompt, installed};
        QCOMPARE(r.shown(expected), expected);
        QCOMPARE(readFile(r.file("updater.sb")), newImage);
        QCOMPARE(readFile(r.file("updater.sb.bkp")), currentImage);
        QVERIFY(!QFile::exists(r.file("updater.sb.upd")));
        QCOMPARE(r.side->received(), newImage);
    }

    // Qt may end a chunked body that was cut mid-way without an error: a
    // chunked image the index gives no digest for is never taken, however
    // whole it came.
    void chunkedImageNeedsTheIndexDigest()
    {
        TestAppDir dir;
        WindowRun r(dir.path());
        QVERIFY(r.putPreviousImages());
        r.server.serve(indexTarget, TestHttpServer::ok(r.index()));
        r.server.serve(changeLogTarget, TestHttpServer::ok("Jog wheels respond faster.\n"));
        TestHttpServer::Answer image = TestHttpServer::ok(newImage);
        image.chunkedEncoding = true;
        r.server.serve(imageTarget, image);
        QVERIFY(r.run());
        VERIFY_FAILED_AT(r, imageTarget);
    }
};

QTEST_MAIN(TestServerFaults)
#include "tst_serverfaults.moc"
