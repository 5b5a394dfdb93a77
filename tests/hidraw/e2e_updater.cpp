// The shipped quilmo-updater, end to end: Debian's hidapi (hidraw backend)
// against an emulated hidraw unit, its window on an Xvfb display of its own
// driven through xdotool, the update server a scripted one at the address the
// build was configured with (when that is a loopback address), and every box
// checked by the text it shows.

#include "bundlemaker.h"
#include "buildserver.h"
#include "minisignsigner.h"
#include "testfiles.h"
#include "testhttpserver.h"
#include "updaterrun.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {
// The index is served at this path, and its signature at the same path with ".minisig" added. The
// request counts look it up by the same constant, so a changed path has to match the one the
// updater asks for.
const QByteArray indexPath = "/wp-content/uploads/versions.txt";
// Served at /fw/log.txt. onlineUpdate also looks for this text in the box's details, so both sides
// use this one constant.
const QString changeLog = QStringLiteral("Version 2.4\n- Faster jog wheel response\n- Fixed crossfader curve\n");

} // namespace

// The tests keep no state in members: each makes its own UpdaterRun and, where one is needed, its
// own server, so their order does not matter. A test sets up what is served, starts the program
// under the emulator, answers its boxes one after another, and reads the unit's record only after
// the run has exited or been stopped. Qt Test calls a slot ending in _data before its namesake,
// which then runs once for each row.
class E2eUpdater : public QObject
{
    Q_OBJECT

private slots:
    void onlineUpdate_data();
    void onlineUpdate();
    void indexNotFound_data();
    void indexNotFound();
    void productNotWhitelisted();
    void halfListedTwice();
    void windowTitle();
    void checkedAtNextConnect_data();
    void checkedAtNextConnect();
    void signedUpdate();
    void tamperedIndex();
    void updateFromBundle();

private:
    // The index of a whole ZR8 update from 2.3 to 2.4, its image named by
    // its digest.
    static QByteArray signedIndexFor(const QByteArray &image);
};

// The column names and types here must match the QFETCH lines of onlineUpdate, since Qt Test looks
// them up by name while the test runs.
void E2eUpdater::onlineUpdate_data()
{
    QTest::addColumn<QString>("type");
    // The prefix of the unit's lines in the index. It is separate from type because the two can
    // differ: the HAZU31 row finds its update under KOWA44.
    QTest::addColumn<QByteArray>("modelKey");
    QTest::addColumn<QString>("connected");
    // How many hidraw nodes the emulated unit has, and so how many records are checked at the end:
    // one for ZR8, two for the halves of HAZU31.
    QTest::addColumn<int>("nodes");
    QTest::addColumn<int>("imageSize");
    QTest::addColumn<bool>("byKeys");

    // Front-header layout, an image that ends in a short last packet.
    QTest::newRow("ZR8") << "ZR8" << QByteArray("ZR8") << "ZR8 connected" << 1 << 6007 << false;
    // Rear-header layout on both halves, an image of whole packets (the last
    // packet carries no data).
    QTest::newRow("HAZU31") << "HAZU31" << QByteArray("KOWA44") << "HAZU31 connected" << 2 << 6000 << false;
    // Without a mouse: Connect has the first focus, Space presses it, the
    // boxes take Return, Tab reaches Update Device once it is enabled.
    QTest::newRow("ZR8 by keys") << "ZR8" << QByteArray("ZR8") << "ZR8 connected" << 1 << 6007 << true;
}

// Walks one update from Connect to exit, then compares four things with the served image: the
// stored file, the backup, what the unit received and what the server was asked for. The mouse and
// key rows share the same steps and part only where a button has to be reached.
void E2eUpdater::onlineUpdate()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, modelKey);
    QFETCH(QString, connected);
    QFETCH(int, nodes);
    QFETCH(int, imageSize);
    QFETCH(bool, byKeys);

    SKIP_UNLESS_BUILD_SERVER_SERVABLE();
    const QByteArray base = buildServer().base;
    // The two images differ in length as well (6007 or 6000 bytes against 1234), so a mix-up of
    // updater.sb and its backup cannot pass the comparisons.
    const QByteArray image = sampleImage(imageSize, 1);
    const QByteArray previous = sampleImage(1234, 2);
    TestHttpServer server;
    // The updater carries the server's address from its build, so the test must get exactly that
    // port and cannot take a free one. Two of these test programs running at once would compete
    // for it.
    QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");
    // Versions are written without their point: Ver=24 is shown as 2.4. This index has no Sha256
    // line, so the test also covers an update whose image comes without a digest. MainVer=11
    // equals the number in the window's title, and no box about the updater itself is expected.
    server.serve(indexPath, TestHttpServer::ok("MainVer=11\nMainChangeLog=" + base + "/main.txt\nMacMainBin=" + base
                                               + "/mac/updater.dmg\n" + modelKey + "Ver=24\n" + modelKey + "Bin=" + base
                                               + "/fw/image.sb\n" + modelKey + "ChangeLog=" + base + "/fw/log.txt\n"));
    server.serve("/fw/log.txt", TestHttpServer::ok(changeLog.toUtf8()));
    // Sent in chunks and not as one body, so comparing updater.sb with image also checks that a
    // download is put together whole.
    server.serve("/fw/image.sb", TestHttpServer::inChunks(image, 1024, 5));

    UpdaterRun run;
    // Has to be in place before the start: it is the earlier image that the update must move to
    // updater.sb.bkp.
    QVERIFY(writeFile(run.appFile(QStringLiteral("updater.sb")), previous));
    // These options describe the emulated unit. Version 23 lies below the 24 of the index, which
    // is what makes the updater offer an update.
    QVERIFY2(run.start({QStringLiteral("--type"), type, QStringLiteral("--version"), QStringLiteral("23")}),
             qPrintable(run.failure()));

    if (byKeys)
        run.screen().pressKeys(run.mainWindow(), {QStringLiteral("space")});
    else
        run.clickConnect();
    // waitForBox gives 0 when the box does not come in time. The check after each call is needed
    // before box is used as a window, and failure() supplies the message for the log.
    qulonglong box = run.waitForBox(connected);
    QVERIFY2(box, qPrintable(run.failure()));
    run.screen().pressReturn(box);

    // The 2.3 comes from the emulator's --version 23 and the 2.4 from the index's Ver=24, so this
    // one text shows that both were read and put in the right places.
    box = run.waitForBox(
        QStringLiteral("Your unit current version: 2.3 Latest version: 2.4 Would you like to update to latest version?"));
    QVERIFY2(box, qPrintable(run.failure()));
    if (byKeys) {
        // Yes is the default button.
        run.screen().pressReturn(box);
    } else {
        // The change log is out of sight until the details are opened, so the click must come
        // before the text is looked for.
        QVERIFY(run.screen().clickLabel(box, QStringLiteral("Show Details...")));
        QVERIFY2(run.boxShows(box, changeLog), qPrintable(run.failure()));
        // The details button has the focus now, so Yes is clicked, not Returned.
        QVERIFY(run.screen().clickLabel(box, QStringLiteral("Yes")));
    }

    // Update Device is enabled once the image is stored.
    QTRY_COMPARE_WITH_TIMEOUT(readFile(run.appFile(QStringLiteral("updater.sb"))), image, 15000);
    // Read once, without waiting: by the time updater.sb holds the new image, the old one must
    // already be in the backup. If the program stored first and backed up later, this line could
    // fail.
    QCOMPARE(readFile(run.appFile(QStringLiteral("updater.sb.bkp"))), previous);
    if (byKeys) {
        // Connect, disabled since it was pressed, gave up the focus; Tab
        // finds Update Device, the one button left to take it.
        QTRY_VERIFY(run.boxes().isEmpty());
        run.screen().pressKeys(run.mainWindow(), {QStringLiteral("Tab"), QStringLiteral("space")});
    } else {
        run.clickUpdateDevice();
    }

    box = run.waitForBox(QStringLiteral("Update installed correctly, please close program, and disconnect/power off "
                                        "your controller. When reconnected/power ON your device will have the latest "
                                        "software."));
    QVERIFY2(box, qPrintable(run.failure()));
    run.screen().pressReturn(box);
    // The unit's records are read below, after the program has ended, so nothing can still be
    // added to them.
    QCOMPARE(run.waitForExit(), 0);

    // toHex gives lowercase text, the form in which the record's digest is compared.
    const QByteArray md5 = QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex();
    // With two nodes both halves must have received the whole image, not one part each.
    for (int node = 0; node < nodes; ++node) {
        const auto record = run.unitRecord(node);
        // Opened once: by hidapi, and once more for the node's lock.
        QCOMPARE(record.value(QStringLiteral("opens")), QStringLiteral("2"));
        // The received bytes alone do not tell whether the image was asked for once or whether
        // packets came out of order, so the record's own fields are checked beside the image.
        QCOMPARE(record.value(QStringLiteral("requests")), QStringLiteral("1"));
        QCOMPARE(record.value(QStringLiteral("digest")).toUtf8(), md5);
        QCOMPARE(record.value(QStringLiteral("last_packet")), QStringLiteral("1"));
        QCOMPARE(record.value(QStringLiteral("order_errors")), QStringLiteral("0"));
        QCOMPARE(run.unitImage(node), image);
    }
    // Checked a second time because the unit has been written since: sending must neither change
    // the stored image nor push it on into the backup.
    QCOMPARE(readFile(run.appFile(QStringLiteral("updater.sb"))), image);
    QCOMPARE(readFile(run.appFile(QStringLiteral("updater.sb.bkp"))), previous);
    // One index request and one image request for the whole run: what is sent to the unit is the
    // stored file, not a second download.
    QCOMPARE(server.requestsFor(indexPath).size(), 1);
    QCOMPARE(server.requestsFor("/fw/image.sb").size(), 1);
}

// Both rows go through the same steps and expect the same boxes, so only the emulator's options
// vary.
void E2eUpdater::indexNotFound_data()
{
    QTest::addColumn<QStringList>("unitOptions");
    QTest::newRow("unit answers") << QStringList{"--type", "ZR8"};
    // No first report within the second it is waited for: the unit is still
    // announced and checked for.
    QTest::newRow("silent unit") << QStringList{"--type", "ZR8", "--silent"};
}

// The unit is announced first and the index asked for afterwards, so a missing index shows up as
// the second box. Closing that box ends the program, with exit code 0 even though the check
// failed.
void E2eUpdater::indexNotFound()
{
    QFETCH(QStringList, unitOptions);
    SKIP_UNLESS_BUILD_SERVER_SERVABLE();
    TestHttpServer server; // answers 404 to everything
    QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");

    UpdaterRun run;
    QVERIFY2(run.start(unitOptions), qPrintable(run.failure()));
    run.clickConnect();
    qulonglong box = run.waitForBox(QStringLiteral("ZR8 connected"));
    QVERIFY2(box, qPrintable(run.failure()));
    run.screen().pressReturn(box);

    box = run.waitForBox(QStringLiteral("Problem with internet connection"));
    QVERIFY2(box, qPrintable(run.failure()));
    // A failure must be told once: a second box for the same 404 would be counted here.
    QCOMPARE(run.boxes().size(), 1);
    run.screen().pressReturn(box);
    QCOMPARE(run.waitForExit(), 0);

    // One request for the index and one in total, taken together, mean that the index was not
    // tried again and no other path was asked for.
    QCOMPARE(server.requestsFor(indexPath).size(), 1);
    QCOMPARE(server.requests().size(), 1);
    // No earlier image was put in the folder, so a file here could only come from this run.
    QVERIFY(!QFile::exists(run.appFile(QStringLiteral("updater.sb"))));
    QCOMPARE(run.unitRecord(0).value(QStringLiteral("reports")), QStringLiteral("0"));
}

// The emulated unit is a ZR8 in all but its product name. "ZR8 MK2" begins with the accepted name,
// so the test would fail if names were compared by their beginning only.
void E2eUpdater::productNotWhitelisted()
{
    SKIP_UNLESS_BUILD_SERVER_SERVABLE();
    TestHttpServer server;
    QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");

    UpdaterRun run;
    QVERIFY2(run.start({QStringLiteral("--type"), QStringLiteral("ZR8"), QStringLiteral("--product"),
                        QStringLiteral("ZR8 MK2")}),
             qPrintable(run.failure()));
    run.clickConnect();
    // The error box names the run's report, which is there.
    const qulonglong box =
        run.waitForBox(QStringLiteral("Device is not found. Please connect. A report of this run is in"));
    // The expected text stops at "is in" because the report's path, which differs from run to run,
    // follows it. waitForBox is content with a part of the box's text.
    QVERIFY2(box, qPrintable(run.failure()));
    const QStringList reports =
        QDir(run.reportFolder()).entryList({QStringLiteral("quilmo-updater-*.txt")}, QDir::Files);
    // Exactly one report: none would make the box's text untrue, and two would mean that one
    // failure was written down twice.
    QCOMPARE(reports.size(), 1);
    run.screen().pressReturn(box);
    // Connect stays available and nothing else happens: the updater waits.
    QTRY_VERIFY(run.boxes().isEmpty());
    // That nothing happens cannot be polled for: QTRY_VERIFY would succeed at once on the empty
    // list. The fixed wait gives a late box 300 ms to appear before the list is read again.
    QTest::qWait(300);
    QVERIFY(run.boxes().isEmpty());
    // The updater is still waiting for Connect and would not exit by itself, so it is stopped
    // before its record is read.
    run.stop();

    // Zero opens means the unit was turned down from its listing alone, and the server was not
    // asked about it either.
    QCOMPARE(run.unitRecord(0).value(QStringLiteral("opens")), QStringLiteral("0"));
    QVERIFY(server.requests().isEmpty());
}

void E2eUpdater::halfListedTwice()
{
    // Each half's report descriptor has two top-level collections, so hidapi
    // lists each half twice under one path. The pair is still the two halves,
    // each opened once.
    SKIP_UNLESS_BUILD_SERVER_SERVABLE();
    TestHttpServer server;
    QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");

    UpdaterRun run;
    QVERIFY2(run.start({QStringLiteral("--type"), QStringLiteral("HAZU31"), QStringLiteral("--two-collections")}),
             qPrintable(run.failure()));
    // The server has no paths set up. The test ends at the first box and leaves it open, since
    // both halves have been opened by the time the box appears.
    run.clickConnect();
    const qulonglong box = run.waitForBox(QStringLiteral("HAZU31 connected"));
    QVERIFY2(box, qPrintable(run.failure()));
    run.stop();

    // Each node opened once (hidapi's open and the lock's).
    QCOMPARE(run.unitRecord(0).value(QStringLiteral("opens")), QStringLiteral("2"));
    // Both nodes are checked, because taking two entries with the same path for the pair would
    // leave one of the nodes at 0 opens.
    QCOMPARE(run.unitRecord(1).value(QStringLiteral("opens")), QStringLiteral("2"));
}

void E2eUpdater::windowTitle()
{
    // The title the program gives its window at start, replacing the form's;
    // nothing is asked of the update server before Connect.
    UpdaterRun run;
    // This test has no server and no skip, so it also runs in builds whose server address cannot
    // be served here.
    QVERIFY2(run.start({QStringLiteral("--type"), QStringLiteral("ZR8")}), qPrintable(run.failure()));
    QCOMPARE(run.screen().title(run.mainWindow()), QStringLiteral("Quilmo updater v. 11"));
    run.stop();
}

// Each row gives the version the unit reports in the second run and what must follow from it: the
// box about the earlier update, the box of the online check, and the word written to the history.
void E2eUpdater::checkedAtNextConnect_data()
{
    QTest::addColumn<int>("reported");
    QTest::addColumn<QString>("historyBox");
    QTest::addColumn<QString>("thenShown");
    QTest::addColumn<QString>("result");

    // At 24 the unit is level with the index, so the online check finds nothing newer. At 23, in
    // the other row, the same index offers the update once more.
    QTest::newRow("the unit reports the new version")
        << 24 << QStringLiteral("The update to 2.4 has taken: the unit reports 2.4.")
        << QStringLiteral("Your unit has the latest software") << QStringLiteral("taken");
    QTest::newRow("the unit still reports the old version")
        << 23 << QStringLiteral("The update to 2.4 has not taken: the unit still reports 2.3. Update it again.")
        << QStringLiteral("Your unit current version: 2.3 Latest version: 2.4") << QStringLiteral("not-taken");
}

// Both runs use one UpdaterRun, so the second finds the history.jsonl of the first in its folder.
// Sending the image does not decide what the unit reports next: the test sets that with --version
// at the second start, which lets it play both outcomes.
void E2eUpdater::checkedAtNextConnect()
{
    // A whole update, then a second run of the updater in the same folder
    // with the unit reporting the version it has now.
    QFETCH(int, reported);
    QFETCH(QString, historyBox);
    QFETCH(QString, thenShown);
    QFETCH(QString, result);

    SKIP_UNLESS_BUILD_SERVER_SERVABLE();
    const QByteArray base = buildServer().base;
    const QByteArray image = sampleImage(6007, 3);
    // One server lives through both runs, so the request count at the end is the sum of the two.
    TestHttpServer server;
    QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");
    server.serve(indexPath, TestHttpServer::ok("MainVer=11\nMacMainBin=" + base + "/mac/updater.dmg\nZR8Ver=24\nZR8Bin="
                                               + base + "/fw/image.sb\nZR8ChangeLog=" + base + "/fw/log.txt\n"));
    server.serve("/fw/log.txt", TestHttpServer::ok(changeLog.toUtf8()));
    server.serve("/fw/image.sb", TestHttpServer::ok(image));

    UpdaterRun run;
    QVERIFY2(run.start({QStringLiteral("--type"), QStringLiteral("ZR8"), QStringLiteral("--version"),
                        QStringLiteral("23")}),
             qPrintable(run.failure()));
    run.clickConnect();
    qulonglong box = run.waitForBox(QStringLiteral("ZR8 connected"));
    QVERIFY2(box, qPrintable(run.failure()));
    run.screen().pressReturn(box);
    box = run.waitForBox(QStringLiteral("Your unit current version: 2.3 Latest version: 2.4"));
    QVERIFY2(box, qPrintable(run.failure()));
    run.screen().pressReturn(box); // Yes
    // The download goes on in another process after Yes, so the file is polled, for 15 seconds at
    // most. Update Device must not be clicked before it is complete.
    QTRY_COMPARE_WITH_TIMEOUT(readFile(run.appFile(QStringLiteral("updater.sb"))), image, 15000);
    run.clickUpdateDevice();
    box = run.waitForBox(QStringLiteral("Update installed correctly"));
    QVERIFY2(box, qPrintable(run.failure()));
    run.screen().pressReturn(box);
    // The first run has to be over before the same UpdaterRun is started again, and its history is
    // read only then.
    QCOMPARE(run.waitForExit(), 0);

    // The first run leaves three lines. The first names the unit and the version aimed at, and the
    // last says how the update ended. "installed" there means only that the image was sent;
    // whether it took is found out by the second run.
    QList<QJsonObject> lines = historyLines(run.appFile(QStringLiteral("history.jsonl")));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0).value(QStringLiteral("serial")).toString(), QStringLiteral("QLM1000"));
    QCOMPARE(lines.at(0).value(QStringLiteral("targetVersion")).toInt(), 24);
    QCOMPARE(lines.at(2).value(QStringLiteral("outcome")).toString(), QStringLiteral("installed"));

    QVERIFY2(run.start({QStringLiteral("--type"), QStringLiteral("ZR8"), QStringLiteral("--version"),
                        QString::number(reported)}),
             qPrintable(run.failure()));
    run.clickConnect();
    box = run.waitForBox(QStringLiteral("ZR8 connected"));
    QVERIFY2(box, qPrintable(run.failure()));
    run.screen().pressReturn(box);
    // The box about the earlier update must come before the online check, while the test is
    // waiting for this text and not for thenShown.
    box = run.waitForBox(historyBox);
    QVERIFY2(box, qPrintable(run.failure()));
    // The title follows the outcome: 24 reaches the version aimed at and gives Info, 23 falls
    // short and gives Warning.
    QCOMPARE(run.screen().title(box), reported >= 24 ? QStringLiteral("Info") : QStringLiteral("Warning"));
    run.screen().pressReturn(box);
    // Then the usual flow: the online check.
    box = run.waitForBox(thenShown);
    QVERIFY2(box, qPrintable(run.failure()));
    run.stop();

    lines = historyLines(run.appFile(QStringLiteral("history.jsonl")));
    // Three lines from the first run and one from the second. Offering the update again in the 23
    // row adds no line, because the offer is left unanswered.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(3).value(QStringLiteral("kind")).toString(), QStringLiteral("checked"));
    // The check carries the id of the update's first line, which is what ties a result to its
    // update when a folder's history holds several.
    QCOMPARE(lines.at(3).value(QStringLiteral("id")), lines.at(0).value(QStringLiteral("id")));
    QCOMPARE(lines.at(3).value(QStringLiteral("result")).toString(), result);
    QCOMPARE(lines.at(3).value(QStringLiteral("reported")).toInt(), reported);
    // One index request in each run: what the history says does not take the place of the online
    // check.
    QCOMPARE(server.requestsFor(indexPath).size(), 2);
}

// The signature covers these exact bytes, so a test must serve the same text it signed, and at
// /fw/image.sb the same image, or its digest no longer fits.
QByteArray E2eUpdater::signedIndexFor(const QByteArray &image)
{
    const QByteArray base = buildServer().base;
    return "MainVer=11\nMainChangeLog=" + base + "/main.txt\nMacMainBin=" + base + "/mac/updater.dmg\nZR8Ver=24\nZR8Bin="
           + base + "/fw/image.sb\nZR8ChangeLog=" + base + "/fw/log.txt\nZR8Sha256="
           + QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex() + "\n";
}

// Two checks stand between the server and the unit here: the signature vouches for the index, and
// the index vouches for the image by its SHA-256. The steps after that are those of the plain
// update.
void E2eUpdater::signedUpdate()
{
    // The updater built with the test key: the index is used once its
    // signature holds, and its signing time is kept beside the program.
    SKIP_UNLESS_BUILD_SERVER_SERVABLE();
    MinisignSigner publisher(QStringLiteral(QUILMO_TEST_INDEX_KEY), QStringLiteral(QUILMO_TEST_INDEX_PUBLIC_KEY));
    QVERIFY(publisher.isValid());
    const QByteArray image = sampleImage(6007, 3);
    const QByteArray index = signedIndexFor(image);
    // The comment carries a fixed timestamp, so the time the updater keeps can be compared with a
    // known number. A time taken from the clock would differ in every run.
    const QByteArray signature =
        publisher.sign(index, QStringLiteral("versions.txt"), false,
                       QStringLiteral("timestamp:1700000000\tfile:versions.txt\thashed"));
    QVERIFY(!signature.isEmpty());
    TestHttpServer server;
    QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");
    server.serve(indexPath, TestHttpServer::ok(index));
    // Without this path the updater would get a 404 in place of the signature.
    server.serve(indexPath + ".minisig", TestHttpServer::ok(signature));
    server.serve("/fw/log.txt", TestHttpServer::ok(changeLog.toUtf8()));
    server.serve("/fw/image.sb", TestHttpServer::inChunks(image, 1024, 5));

    // Picks the program built with the key; the tests that give no argument run the plain one.
    UpdaterRun run(QStringLiteral(QUILMO_SIGNED_UPDATER_BINARY));
    QVERIFY2(run.start({QStringLiteral("--type"), QStringLiteral("ZR8"), QStringLiteral("--version"),
                        QStringLiteral("23")}),
             qPrintable(run.failure()));
    run.clickConnect();
    qulonglong box = run.waitForBox(QStringLiteral("ZR8 connected"));
    QVERIFY2(box, qPrintable(run.failure()));
    run.screen().pressReturn(box);
    box = run.waitForBox(
        QStringLiteral("Your unit current version: 2.3 Latest version: 2.4 Would you like to update to latest version?"));
    QVERIFY2(box, qPrintable(run.failure()));
    run.screen().pressReturn(box); // Yes

    QTRY_COMPARE_WITH_TIMEOUT(readFile(run.appFile(QStringLiteral("updater.sb"))), image, 15000);
    run.clickUpdateDevice();
    box = run.waitForBox(QStringLiteral("Update installed correctly"));
    QVERIFY2(box, qPrintable(run.failure()));
    run.screen().pressReturn(box);
    QCOMPARE(run.waitForExit(), 0);

    QCOMPARE(run.unitImage(0), image);
    // The number from the signature's comment, followed by a line break, and not the time at which
    // this run took place.
    QCOMPARE(readFile(run.appFile(QStringLiteral("index-time"))), QByteArray("1700000000\n"));
    QCOMPARE(server.requestsFor(indexPath + ".minisig").size(), 1);
    QCOMPARE(server.requestsFor("/fw/image.sb").size(), 1);
}

// The signature is genuine but belongs to other bytes. The program must stop after fetching the
// index and its signature, before the offer, the download and anything sent to the unit.
void E2eUpdater::tamperedIndex()
{
    // One byte of the signed index changed on the way: the signed updater
    // says so, fetches nothing more and leaves its folder as it was.
    SKIP_UNLESS_BUILD_SERVER_SERVABLE();
    MinisignSigner publisher(QStringLiteral(QUILMO_TEST_INDEX_KEY), QStringLiteral(QUILMO_TEST_INDEX_PUBLIC_KEY));
    QVERIFY(publisher.isValid());
    const QByteArray image = sampleImage(6007, 4);
    const QByteArray index = signedIndexFor(image);
    const QByteArray signature = publisher.sign(index);
    QVERIFY(!signature.isEmpty());
    TestHttpServer server;
    QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");
    // Signed first and changed afterwards. replace() works in place, so it is given a copy.
    // ZR8Ver=25 is as long as ZR8Ver=24 and still a well-formed line, so only the signature can
    // give the change away.
    server.serve(indexPath, TestHttpServer::ok(QByteArray(index).replace("ZR8Ver=24", "ZR8Ver=25")));
    server.serve(indexPath + ".minisig", TestHttpServer::ok(signature));
    // The log and the image are served although they must not be asked for: a program that went on
    // regardless would succeed with them and be caught by the request count, not be stopped by a
    // 404.
    server.serve("/fw/log.txt", TestHttpServer::ok(changeLog.toUtf8()));
    server.serve("/fw/image.sb", TestHttpServer::ok(image));

    UpdaterRun run(QStringLiteral(QUILMO_SIGNED_UPDATER_BINARY));
    // An earlier image gives the test something that could be lost: it must stay where it is, and
    // no backup of it may be made.
    const QByteArray previous = sampleImage(1234, 5);
    QVERIFY(writeFile(run.appFile(QStringLiteral("updater.sb")), previous));
    QVERIFY2(run.start({QStringLiteral("--type"), QStringLiteral("ZR8")}), qPrintable(run.failure()));
    run.clickConnect();
    qulonglong box = run.waitForBox(QStringLiteral("ZR8 connected"));
    QVERIFY2(box, qPrintable(run.failure()));
    run.screen().pressReturn(box);
    // The first sentence is the one indexNotFound expects; the second tells a bad signature from a
    // server that cannot be reached.
    box = run.waitForBox(QStringLiteral(
        "Problem with internet connection The update server's index is not signed by the updater's publisher."));
    QVERIFY2(box, qPrintable(run.failure()));
    QCOMPARE(run.boxes().size(), 1);
    run.screen().pressReturn(box);
    QCOMPARE(run.waitForExit(), 0);

    // The two requests are the index and its signature, so neither the log nor the image was
    // fetched.
    QCOMPARE(server.requests().size(), 2);
    QCOMPARE(server.requestsFor(indexPath + ".minisig").size(), 1);
    QCOMPARE(readFile(run.appFile(QStringLiteral("updater.sb"))), previous);
    QVERIFY(!QFile::exists(run.appFile(QStringLiteral("updater.sb.bkp"))));
    // The signing time must not be kept for an index that was turned down.
    QVERIFY(!QFile::exists(run.appFile(QStringLiteral("index-time"))));
    QCOMPARE(run.unitRecord(0).value(QStringLiteral("requests")), QStringLiteral("0"));
}

// A bundle made from the build's server, the server gone: the window given
// --from DIR offers and sends the bundle's image.
void E2eUpdater::updateFromBundle()
{
    SKIP_UNLESS_BUILD_SERVER_SERVABLE();
    const QByteArray base = buildServer().base;
    const QByteArray image = sampleImage(6007, 3);
    // Declared outside the block below, so the folder outlives the server and is still there when
    // the window reads from it.
    QTemporaryDir bundle;
    {
        // The block ends the server's life before the updater starts, so whatever the window shows
        // or sends later can only come from the bundle.
        TestHttpServer server;
        QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");
        server.serve(indexPath, TestHttpServer::ok("MainVer=11\nMainChangeLog=" + base + "/main.txt\nMacMainBin=" + base
                                                   + "/mac/updater.dmg\nZR8Ver=24\nZR8Bin=" + base
                                                   + "/fw/image.sb\nZR8ChangeLog=" + base + "/fw/log.txt\nZR8Sha256="
                                                   + QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex()
                                                   + "\n"));
        server.serve("/fw/log.txt", TestHttpServer::ok(changeLog.toUtf8()));
        server.serve("/fw/image.sb", TestHttpServer::ok(image));
        BundleMaker maker(bundle.path(), {QStringLiteral("ZR8")});
        // The spy has to be connected before start(), or a signal sent early would be missed.
        QSignalSpy finished(&maker, &BundleMaker::finished);
        maker.start();
        // wait() runs the event loop of this process while the bundle is made, and gives false if
        // no signal arrives within 15 seconds.
        QVERIFY(finished.wait(15000));
        QCOMPARE(finished.first().first().toString(), QString());
    }

    UpdaterRun run;
    // The first list goes to the emulator, the second to the updater itself, so --from must stay
    // in the second.
    QVERIFY2(run.start({QStringLiteral("--type"), QStringLiteral("ZR8"), QStringLiteral("--version"), QStringLiteral("23")},
                       {QStringLiteral("--from"), bundle.path()}),
             qPrintable(run.failure()));
    run.clickConnect();
    qulonglong box = run.waitForBox(QStringLiteral("ZR8 connected"));
    QVERIFY2(box, qPrintable(run.failure()));
    run.screen().pressReturn(box);
    box = run.waitForBox(
        QStringLiteral("Your unit current version: 2.3 Latest version: 2.4 Would you like to update to latest version?"));
    QVERIFY2(box, qPrintable(run.failure()));
    run.screen().pressReturn(box);
    // An image from a bundle takes the same way as a downloaded one: it is stored in updater.sb
    // first and sent from there.
    QTRY_COMPARE_WITH_TIMEOUT(readFile(run.appFile(QStringLiteral("updater.sb"))), image, 15000);
    // The question has to be off the screen before the main window is clicked.
    QTRY_VERIFY(run.boxes().isEmpty());
    run.clickUpdateDevice();
    box = run.waitForBox(QStringLiteral("Update installed correctly, please close program, and disconnect/power off "
                                        "your controller. When reconnected/power ON your device will have the latest "
                                        "software."));
    QVERIFY2(box, qPrintable(run.failure()));
    run.screen().pressReturn(box);
    QCOMPARE(run.waitForExit(), 0);
    QCOMPARE(run.unitImage(0), image);
}

// The guiless main gives the test program no window system connection of its own; the windows
// belong to the updater, which runs as a separate process.
QTEST_GUILESS_MAIN(E2eUpdater)
#include "e2e_updater.moc"
