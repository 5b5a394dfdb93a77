/*
 * Drives an update checker through whole checks and downloads against a scripted local HTTP
 * server, and judges it by its signals, the requests the server saw and the files left in the
 * application folder. A fixture ties together one temporary folder, one server, one checker and
 * the spies on its signals. A typical test scripts the server's answers, runs the check to its
 * first outcome, asks for the download where that is the subject, and then compares. The server
 * address, the watchdog interval, the index keys and the sync hook are process-wide settings, so
 * they have to be put back before the next test starts.
 */
#include "emulatedhid.h"
#include "eventlooplateness.h"
#include "firmwarestore.h"
#include "indexkeys.h"
#include "indexsignature.h"
#include "minisignsigner.h"
#include "testappdir.h"
#include "testfiles.h"
#include "testhttpserver.h"
#include "updatecheckerprobe.h"
#include "updatesite.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSslSocket>
#include <QTest>
#include <QThread>

#include <memory>
#include <sys/resource.h>
#include <csignal>

namespace {

using UpdateSite::digestLine;
using UpdateSite::indexTarget;
using UpdateSite::signatureTarget;
using UpdateSite::signedAt;
using UpdateSite::trustedComment;

// Digest and download have to come from the same bytes: digestLine() puts this image's digest in
// the index and serveFiles() serves the image itself.
const QByteArray signedImage = "the image the signed index names";

// Lists names, hidden ones included, sorted so that two listings compare equal when the folder
// holds the same entries. Contents are not covered: a file overwritten in place gives the same
// listing, so callers read the files that matter as well.
QStringList folderListing(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

// Lets an Answer travel through QVariant, which addColumn() and QFETCH need for the tables that
// hold whole answers. The macro has to stand outside any namespace, hence its place after the
// anonymous one.
Q_DECLARE_METATYPE(TestHttpServer::Answer)

// Runs a check to its first announcement or report.
#define RUN_CHECK(f)                                                                            \
    do {                                                                                        \
        (f).checker.checkUpdate();                                                              \
        QTRY_VERIFY_WITH_TIMEOUT((f).outcomes() > 0, 5000);                                     \
    } while (false)

// One checker against the scripted server, in a fresh application directory.
class CheckerFixture
{
public:
    CheckerFixture()
    {
        // The server listens before its address is read, and the checker is pointed at it before a
        // test can start a check; otherwise the requests would not reach the script.
        server.listen();
        UpdateChecker::setServerAddressForTesting(server.baseAddress());
        // With the unit at 23 and the fixture's index offering 24, an unchanged fixture ends in a
        // firmware offer. Tests that want "latest" append ZR8Ver=23.
        checker.setUnitType(ZR8);
        checker.setCurVersion(QStringLiteral("23"));
    }
    // Both settings are static and outlive the checker. Without the reset, a 50 ms watchdog set by
    // one test would still be in force in the next.
    ~CheckerFixture()
    {
        UpdateChecker::setServerAddressForTesting(QString());
        UpdateChecker::setWatchdogIntervalForTesting(0);
    }

    // The full address of a target on this server, as bytes, ready to be put in an index body or a
    // redirect.
    QByteArray at(const char *target) const { return server.address(target).toUtf8(); }

    // An index that offers ZR8 firmware 24 and keeps the updater at 11.
    QByteArray index(const QByteArray &extra = QByteArray()) const
    {
        return UpdateSite::index(server.baseAddress(), extra);
    }

    // Counts the four signals that can end a check, so a value of 1 proves both that it ended and
    // that it ended one way. The errors spy is left out because checkversionError comes along with
    // a problem: a 404 on the change log gives one of each, and would otherwise count as two.
    // Finished downloads are not endings of a check either.
    int outcomes() const
    {
        return lastVersion.count() + problems.count() + newFirmware.count() + newUpdater.count();
    }

    // The order of these members matters, as they are built from top to bottom and destroyed in
    // reverse. The folder has to exist before the checker, whose constructor already tidies it,
    // and has to outlast it.
    TestAppDir dir;
    TestHttpServer server;
    UpdateChecker checker;
    UpdateCheckerProbe probe{checker};
    // The spies take the checker's address, so they stand below it. They are connected before the
    // constructor's body runs, and before the lambdas that tests connect later.
    QSignalSpy lastVersion{&checker, &UpdateChecker::youHaveLastVersion};
    QSignalSpy problems{&checker, &UpdateChecker::youHaveProblem};
    QSignalSpy newFirmware{&checker, &UpdateChecker::findNewVersion};
    QSignalSpy newUpdater{&checker, &UpdateChecker::findMainNewVersion};
    QSignalSpy downloaded{&checker, &UpdateChecker::newUpdateFileDownloaded};
    QSignalSpy errors{&checker, &UpdateChecker::checkversionError};
};

// Qt Test runs the private slots as tests, once for each row of the slot of the same name ending
// in _data, with init() before and cleanup() after each row. A test reads its row with QFETCH, by
// the column names, so a renamed column has to be renamed in both places.
class TestUpdateChecker : public QObject
{
    Q_OBJECT

    MinisignSigner publisher;
    // A second key pair, whose signatures are well formed but made by a key the build does not
    // list. In the "second key" row its public key is listed first, so that the publisher's is
    // found in second place.
    MinisignSigner stranger;

private slots:
    // A failure here stops the whole run, so the signature tests are not run with key pairs that
    // could not be made.
    void initTestCase()
    {
        QVERIFY(publisher.isValid());
        QVERIFY(stranger.isValid());
    }

    // The library's window code is linked in with the checker; its HID calls
    // go to the emulated bus, which starts empty. Every test runs as a build
    // without index keys unless it names some.
    void init()
    {
        EmulatedHid::instance().reset();
        // An explicit empty list, so that the tests do not depend on the keys the program was
        // built with.
        IndexKeys::setLinesForTesting({});
    }
    // Qt Test calls this after a failed test too, so keys set by one row do not reach the next.
    void cleanup() { IndexKeys::resetForTesting(); }

    void localFirmwareFileReplacesTheCheck()
    {
        // The comparisons follow the call without a turn of the event loop, so both signals have
        // to come from within checkUpdate() itself.
        CheckerFixture f;
        const QString local = f.dir.file("SUPER_MEGA_UPDATE.sb");
        QVERIFY(writeFile(local, "image"));
        QSignalSpy renamed(&f.checker, &UpdateChecker::changeUpdateFileName);
        // Two spies can count their signals but not tell which came first. Both lambdas write to
        // one list, which shows the name arriving before the download is reported as ready.
        QList<QByteArray> order;
        connect(&f.checker, &UpdateChecker::changeUpdateFileName, [&] { order << "name"; });
        connect(&f.checker, &UpdateChecker::newUpdateFileDownloaded, [&] { order << "enabled"; });

        f.checker.checkUpdate();

        QCOMPARE(renamed.count(), 1);
        QCOMPARE(renamed.first().first().toString(), local);
        QCOMPARE(f.downloaded.count(), 1);
        QCOMPARE(f.downloaded.first().first().toBool(), true);
        QCOMPARE(order, (QList<QByteArray>{"name", "enabled"}));
        QVERIFY(!f.probe.reply());
        QVERIFY(!f.probe.watchdogActive());
        QVERIFY(f.server.requests().isEmpty());
        // Not even the network stack is made for it.
        QVERIFY(!f.probe.manager());
        QCOMPARE(readFile(local), QByteArray("image"));
    }

    // What a run killed while storing left is gone at the next start; the
    // image and its backup stay.
    void leftoversOfAKilledRunRemoved()
    {
        // No fixture here: the files have to be in the folder before the checker is made, because
        // its constructor does the tidying. No check is started.
        TestAppDir dir;
        QVERIFY(writeFile(dir.file("updater.sb"), "image"));
        QVERIFY(writeFile(dir.file("updater.sb.bkp"), "backup"));
        QVERIFY(writeFile(dir.file("updater.sb.upd"), "half an image"));
        QVERIFY(writeFile(dir.file("updater.sb.bkp.new"), "image"));
        UpdateChecker checker;
        QVERIFY(!QFile::exists(dir.file("updater.sb.upd")));
        QVERIFY(!QFile::exists(dir.file("updater.sb.bkp.new")));
        QCOMPARE(readFile(dir.file("updater.sb")), QByteArray("image"));
        QCOMPARE(readFile(dir.file("updater.sb.bkp")), QByteArray("backup"));
    }

    void indexRequest()
    {
        CheckerFixture f;
        // This body lacks entries a full index needs, which does no harm: RUN_CHECK accepts
        // whichever outcome comes, and what is examined is the request.
        f.server.serve(indexTarget, TestHttpServer::ok("ZR8Ver=23\n"));
        // RUN_CHECK is a macro because a failed QTRY_VERIFY returns from the function it stands
        // in. Inside a helper function it would leave the helper alone, and the test would run on.
        RUN_CHECK(f);

        QCOMPARE(f.server.requests().size(), 1);
        const TestHttpServer::Request &request = f.server.requests().first();
        QCOMPARE(request.line, QByteArray("GET /wp-content/uploads/versions.txt HTTP/1.1"));
        QCOMPARE(request.header("Host"), QByteArray("127.0.0.1:") + QByteArray::number(f.server.port()));
        QCOMPARE(request.header("User-Agent"), QByteArray("MyOwnBrowser 1.0"));
        QVERIFY(!request.hasHeader("Authorization"));
        QVERIFY(!request.hasHeader("Cookie"));
    }

    // The decision after the index, for the ZR8 unit at version 23.
    void decision_data()
    {
        // Holds a word such as "crlf" that picks one of the edits in decision(), not text for the
        // index; empty means no edit. The append column, by contrast, is put into the index as it
        // stands.
        QTest::addColumn<QByteArray>("replace"); // "key=value" lines put first are overridden
        QTest::addColumn<QByteArray>("append");  // by entries appended after them
        QTest::addColumn<int>("unitType");
        QTest::addColumn<QString>("unitVersion");
        QTest::addColumn<QString>("outcome");

        const QByteArray none;
        QTest::newRow("newer firmware") << none << none << int(ZR8) << "23" << "firmware";
        QTest::newRow("same version") << none << QByteArray("ZR8Ver=23\n") << int(ZR8) << "23" << "latest";
        // Versions compare as numbers: as text "9" would sort after "23" and be offered.
        QTest::newRow("older version") << none << QByteArray("ZR8Ver=9\n") << int(ZR8) << "23" << "latest";
        QTest::newRow("023 equals 23") << none << QByteArray("ZR8Ver=023\n") << int(ZR8) << "23" << "latest";
        // An empty unit version counts as lower than 1, so a unit whose version could not be read
        // is offered whatever usable firmware the index names.
        QTest::newRow("unread unit version") << none << QByteArray("ZR8Ver=1\n") << int(ZR8) << "" << "firmware";
        // The index also offers firmware 24 to the unit at 23, yet the updater's 12 over 11 is
        // announced alone.
        QTest::newRow("updater first") << none << QByteArray("MainVer=12\n") << int(ZR8) << "23" << "updater";
        // ZR8Ver stands in this index three times, as 24, 23 and 30, and the 30 is compared with
        // the unit's 23.
        QTest::newRow("last entry wins") << none << QByteArray("ZR8Ver=23\nZR8Ver=30\n") << int(ZR8) << "23" << "firmware";
        // The line is split at its first equals sign, leaving the value "24=1". That is no usable
        // version, so nothing is offered; a split that dropped the rest would have offered 24.
        QTest::newRow("value keeps equals signs")
            << none << QByteArray("ZR8Ver=24=1\n") << int(ZR8) << "23" << "latest";
        QTest::newRow("required value empty") << none << QByteArray("ZR8Bin=\n") << int(ZR8) << "23" << "problem";
        // The updater build's address is required even though MainVer stays at 11 and no updater
        // is on offer. The change log in the next row is not: it matters once MainVer is newer, as
        // changeLogFailures() shows with 12.
        QTest::newRow("updater build missing") << none << QByteArray("MacMainBin=\n") << int(ZR8) << "23" << "problem";
        QTest::newRow("updater change log may be missing")
            << none << QByteArray("MainChangeLog=\nZR8Ver=23\n") << int(ZR8) << "23" << "latest";
        // The edit makes the line "ZR8Ver = 24". The blank becomes part of the key, so the key the
        // unit looks for is missing, which is a problem and not "latest".
        QTest::newRow("key with blanks") << QByteArray("blank") << none << int(ZR8) << "23" << "problem";
        QTest::newRow("key in other case") << QByteArray("case") << none << int(ZR8) << "23" << "problem";
        // The zero byte is put right after the ZR8Ver line, so that version is still read, but the
        // required entries behind it are not.
        QTest::newRow("zero byte hides the rest") << QByteArray("zero") << none << int(ZR8) << "23" << "problem";
        QTest::newRow("crlf line ends") << QByteArray("crlf") << none << int(ZR8) << "23" << "firmware";
        QTest::newRow("empty body") << QByteArray("empty") << none << int(ZR8) << "23" << "problem";
        QTest::newRow("KOWA23 reads KOWA44") << QByteArray("kowa") << none << int(KOWA23) << "23" << "firmware";
        QTest::newRow("HAZU31 left half reads KOWA44") << QByteArray("kowa") << none << int(HAZU31_LEFT) << "23" << "firmware";
        // No enumerator is meant by 99; decision() casts it to UnitType to show that a type
        // outside the known ones falls back to the ZR6 entries.
        QTest::newRow("unknown type reads ZR6") << QByteArray("zr6") << none << 99 << "23" << "firmware";
    }

    // Builds the index, applies the row's edit, and then overrides the fixture's unit before the
    // check starts. The model edits replace the upper-case "ZR8" in the keys alone: the comparison
    // is case-sensitive, so addresses such as /logs/zr8.txt still lead to the served files.
    void decision()
    {
        QFETCH(QByteArray, replace);
        QFETCH(QByteArray, append);
        QFETCH(int, unitType);
        QFETCH(QString, unitVersion);
        QFETCH(QString, outcome);

        CheckerFixture f;
        // The "zero" edit below gives its length, 11, because a plain literal would end at the
        // zero byte: ten bytes of "ZR8Ver=24" with its line end, and the zero.
        QByteArray body = f.index(append);
        if (replace == "blank")
            body.replace("ZR8Ver=24", "ZR8Ver = 24");
        else if (replace == "case")
            body.replace("ZR8Ver=24", "zr8ver=24");
        else if (replace == "zero")
            body.replace("ZR8Ver=24\n", QByteArray("ZR8Ver=24\n\0", 11));
        else if (replace == "crlf")
            body.replace("\n", "\r\n");
        else if (replace == "empty")
            body.clear();
        else if (replace == "kowa")
            body.replace("ZR8", "KOWA44");
        else if (replace == "zr6")
            body.replace("ZR8", "ZR6");
        f.server.serve(indexTarget, TestHttpServer::ok(body));
        f.server.serve("/logs/zr8.txt", TestHttpServer::ok("fixes"));
        f.server.serve("/logs/KOWA44.txt", TestHttpServer::ok("fixes"));
        f.server.serve("/logs/main.txt", TestHttpServer::ok("main fixes"));
        f.checker.setUnitType(static_cast<UnitType>(unitType));
        f.checker.setCurVersion(unitVersion);

        RUN_CHECK(f);
        QCOMPARE(f.outcomes(), 1);
        if (outcome == "latest") {
            // The unit is current, so no change log is fetched, and by the time of the signal the
            // reply and the collected body have been let go.
            QCOMPARE(f.lastVersion.count(), 1);
            QVERIFY(!f.probe.reply());
            QVERIFY(f.probe.keptBody().isEmpty());
        } else if (outcome == "firmware") {
            QCOMPARE(f.newFirmware.count(), 1);
            QCOMPARE(f.newFirmware.first().at(1).toString(), QStringLiteral("fixes"));
        } else if (outcome == "updater") {
            QCOMPARE(f.newUpdater.count(), 1);
            QCOMPARE(f.newUpdater.first().at(0).toString(), QStringLiteral("12"));
            QCOMPARE(f.newUpdater.first().at(1).toString(), QStringLiteral("main fixes"));
            // With an updater on offer the firmware's change log is not even asked for, although
            // version 24 would be newer than the unit's.
            QVERIFY(f.server.requestsFor("/logs/zr8.txt").isEmpty());
        } else {
            QCOMPARE(f.problems.count(), 1);
            QCOMPARE(f.problems.first().at(0).toString(), QStringLiteral("Problem with internet connection"));
            // Null and empty are told apart: the second line has to be sent as an empty string,
            // while an argument holding a null string would fail here.
            QVERIFY(!f.problems.first().at(1).toString().isNull());
            QVERIFY(f.problems.first().at(1).toString().isEmpty());
        }
        QVERIFY(!f.probe.watchdogActive());
        // Whatever the outcome, no reply is left behind.
        QTRY_VERIFY(f.probe.manager()->findChildren<QNetworkReply *>().isEmpty());
    }

    void versionValues_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        // The version announced ("ZR8Ver": the firmware's, "MainVer": the
        // updater's), or empty when the value offers nothing.
        QTest::addColumn<QString>("shown");
        // Thirteen values for two keys give 26 rows. Several would pass a lenient number parser:
        // "1e2" is 100, "23.5" is above 23, and "+24" and " 24" read as 24. What is accepted is
        // plain digits, with 255 still in range and 256 out of it.
        for (const QByteArray &key : {QByteArray("ZR8Ver"), QByteArray("MainVer")}) {
            for (const char *value : {"99999999999999999999", "inf", "nan", "-1", "256", "2.5", "23.5", "1e2",
                                      "+24", " 24", "24 ", "twelve", "24=1"})
                QTest::newRow(key + "=" + value) << key << QByteArray(value) << QString();
        }
        QTest::newRow("ZR8Ver=255") << QByteArray("ZR8Ver") << QByteArray("255") << "255";
        // The announced text is made from the parsed number, not copied from the index, so the
        // leading zero is gone.
        QTest::newRow("ZR8Ver=024 shown as 24") << QByteArray("ZR8Ver") << QByteArray("024") << "24";
        QTest::newRow("MainVer=012 shown as 12") << QByteArray("MainVer") << QByteArray("012") << "12";
    }

    // A version the unit (or the updater) cannot hold offers nothing for its
    // key, says so in one diagnostic line and is never downloaded: an
    // unusable MainVer leaves the firmware's offer, an unusable model
    // version leaves the unit at its latest.
    void versionValues()
    {
        // Follows one of three paths: a usable version is announced in its normal form, an
        // unusable MainVer falls back to the firmware's offer of 24, and an unusable ZR8Ver ends
        // at "latest". None of them counts as a problem.
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(QString, shown);
        CheckerFixture f;
        f.server.serve(indexTarget, TestHttpServer::ok(f.index(key + "=" + value + "\n")));
        f.server.serve("/logs/zr8.txt", TestHttpServer::ok("fixes"));
        f.server.serve("/logs/main.txt", TestHttpServer::ok("main fixes"));
        f.server.serve("/fw/zr8.sb", TestHttpServer::ok("image"));
        // An expected message that does not arrive fails the test, so this also proves that the
        // diagnostic is written. The value is escaped because "+24" and "2.5" contain characters
        // with a meaning in a regular expression.
        if (shown.isEmpty())
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Unusable version in the index: %1=%2$")
                                                                       .arg(QString(key), QRegularExpression::escape(value))));
        RUN_CHECK(f);
        QCOMPARE(f.outcomes(), 1);
        QCOMPARE(f.problems.count(), 0);
        const bool updater = key == "MainVer";
        if (!shown.isEmpty()) {
            QSignalSpy &announced = updater ? f.newUpdater : f.newFirmware;
            QCOMPARE(announced.count(), 1);
            QCOMPARE(announced.first().at(0).toString(), shown);
            return;
        }
        if (updater) {
            // The firmware's offer of the index stands.
            QCOMPARE(f.newFirmware.count(), 1);
            QCOMPARE(f.newFirmware.first().at(0).toString(), QStringLiteral("24"));
            QVERIFY(f.server.requestsFor("/logs/main.txt").isEmpty());
            return;
        }
        QCOMPARE(f.lastVersion.count(), 1);
        // The download is asked for although the check offered none: a refused version has to bar
        // the download as well as the announcement.
        f.checker.onNeedDownloadNewFirmware();
        QCOMPARE(f.server.requests().size(), 1);
        QVERIFY(!QFile::exists(f.dir.file("updater.sb")));
    }

    void indexSizeGuard_data()
    {
        // The size of the body in bytes. A negative size asks for that many bytes plus 500
        // carriage returns, so -10246 sends 10746 bytes, of which 10246 remain once the carriage
        // returns are dropped. The largest accepted size is 10245.
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("problems");
        QTest::newRow("10245 bytes") << 10245 << 0;
        QTest::newRow("10246 bytes") << 10246 << 1;
        QTest::newRow("10246 bytes after carriage returns go") << -10246 << 1;
    }

    // An oversized index is reported once, and the check ends there: the
    // entries it holds lead nowhere.
    void indexSizeGuard()
    {
        QFETCH(int, size);
        QFETCH(int, problems);
        CheckerFixture f;
        // The last line starts with "#" and is padded with "x" up to the wanted size. It holds no
        // equals sign and so adds no entry. The ZR8Ver=23 before it makes an accepted index end in
        // "latest", which is easy to tell from the problem.
        QByteArray body = f.index("ZR8Ver=23\n#");
        const int target = qAbs(size);
        body += QByteArray(target - body.size(), 'x');
        if (size < 0)
            body += QByteArray(500, '\r');
        // Sent in pieces of 4000 bytes, 10246 bytes arrive as 4000, 4000 and 2246, each below the
        // limit, so the guard has to go by the total.
        f.server.serve(indexTarget, TestHttpServer::inChunks(body, 4000, 0));
        RUN_CHECK(f);
        QCOMPARE(f.problems.count(), problems);
        QCOMPARE(f.lastVersion.count(), 1 - problems);
        // wait() returns true as soon as the signal comes. Here it has to run out its 200 ms,
        // which leaves time for a late second outcome to show up.
        QVERIFY(!f.lastVersion.wait(200));
        QCOMPARE(f.outcomes(), 1);
        QVERIFY(!f.probe.watchdogActive());
    }

    void indexFailures_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::newRow("404") << TestHttpServer::status(404, "Not Found");
        QTest::newRow("500") << TestHttpServer::status(500, "Internal Server Error");
        QTest::newRow("dropped connection") << TestHttpServer::dropped();
        // Eleven bytes are sent where 4000 are announced. What arrived reads as a proper entry, so
        // the missing length is the sole sign that the index is cut short.
        TestHttpServer::Answer shortBody = TestHttpServer::ok("MainVer=11\n");
        shortBody.announcedLength = 4000;
        QTest::newRow("announced more than sent") << shortBody;
        // The fields are given in the order Answer declares them, so a field added in the middle
        // of that type shifts the values here.
        QTest::newRow("credentials asked")
            << TestHttpServer::Answer{401, "Unauthorized", {{"WWW-Authenticate", "Basic realm=\"x\""}}, "no", -1, true, 0, 0, true, false, false};
    }

    void indexFailures()
    {
        QFETCH(TestHttpServer::Answer, answer);
        CheckerFixture f;
        f.server.serve(indexTarget, answer);
        RUN_CHECK(f);
        QCOMPARE(f.problems.count(), 1);
        QCOMPARE(f.outcomes(), 1);
        QVERIFY(!f.probe.watchdogActive());
    }

    // A compressed answer is unpacked by the network layer; its
    // Content-Length counts the packed bytes, and it still counts as whole.
    void compressedIndexCounts()
    {
        CheckerFixture f;
        const QByteArray body = f.index("ZR8Ver=23\n");
        // qCompress() puts the unpacked length in four bytes before its data. Dropping them leaves
        // the zlib stream that the "deflate" content encoding stands for.
        TestHttpServer::Answer answer = TestHttpServer::ok(qCompress(body).mid(4)); // a zlib stream
        answer.headers.append(TestHttpServer::Header("Content-Encoding", "deflate"));
        f.server.serve(indexTarget, answer);
        RUN_CHECK(f);
        QCOMPARE(f.lastVersion.count(), 1);
        QCOMPARE(f.problems.count(), 0);
    }

    // Redirects are not followed: the answer's own (empty) body is the index.
    void indexRedirectNotFollowed()
    {
        CheckerFixture f;
        f.server.serve(indexTarget, TestHttpServer::redirect(f.at("/elsewhere.txt")));
        // The target holds a good index offering 24, so a followed redirect would show up as a
        // firmware offer and a second request.
        f.server.serve("/elsewhere.txt", TestHttpServer::ok(f.index()));
        RUN_CHECK(f);
        QCOMPARE(f.problems.count(), 1);
        QCOMPARE(f.server.requests().size(), 1);
    }

    // A build without keys asks for no signature and takes the index as it
    // is, even when the server has one.
    void noKeysNoSignature()
    {
        CheckerFixture f;
        // The signature is the stranger's, which no key list here would justify. The firmware is
        // offered all the same, and no signing time is kept.
        QVERIFY(UpdateSite::serveSigned(f.server, f.index(), stranger));
        f.server.serve("/logs/zr8.txt", TestHttpServer::ok("fixes"));
        RUN_CHECK(f);
        QCOMPARE(f.newFirmware.count(), 1);
        QVERIFY(f.server.requestsFor(signatureTarget).isEmpty());
        QVERIFY(!QFile::exists(f.dir.file("index-time")));
    }

    void signedIndex_data()
    {
        // The word that signedIndex() branches on to build the index, the signature, the answer
        // and the kept time for this row.
        QTest::addColumn<QString>("row");
        // The user's second line; empty when the index is accepted.
        QTest::addColumn<QString>("refusal");
        // The various ways a signature can fail to hold share one text; an older and an expired
        // index have texts of their own.
        const QString notSigned = IndexSignature::userText(IndexSignature::Outcome::NotSigned);
        QTest::newRow("prehashed") << "prehashed" << "";
        QTest::newRow("legacy") << "legacy" << "";
        QTest::newRow("second of two keys") << "second key" << "";
        // Carriage returns are dropped when the index is read, so the signature has to be checked
        // against the bytes as they were sent.
        QTest::newRow("crlf index signed as sent") << "crlf" << "";
        // Equal times have to pass, or the same index would be refused at the second check. One
        // second less than the kept time is refused, as the "older" row shows.
        QTest::newRow("same time as the kept one") << "equal" << "";
        QTest::newRow("expires later") << "expires later" << "";
        QTest::newRow("no signature (404)") << "404" << notSigned;
        QTest::newRow("signature redirected") << "redirect" << notSigned;
        QTest::newRow("signature cut short") << "short" << notSigned;
        QTest::newRow("signature longer than any") << "long" << notSigned;
        QTest::newRow("tampered index") << "tampered" << notSigned;
        QTest::newRow("another key") << "another key" << notSigned;
        QTest::newRow("signed for another file") << "other file" << notSigned;
        QTest::newRow("older than the kept time")
            << "older" << IndexSignature::userText(IndexSignature::Outcome::Older);
        QTest::newRow("expired") << "expired" << IndexSignature::userText(IndexSignature::Outcome::Expired);
    }

    // In a build with keys the index is used only once its signature, fetched
    // beside it under the same request rules, holds. A refusal is one
    // problem with its own second line; nothing more is fetched and the
    // application folder stays as it was.
    void signedIndex()
    {
        QFETCH(QString, row);
        QFETCH(QString, refusal);
        CheckerFixture f;
        IndexKeys::setLinesForTesting(row == "second key"
                                          ? QByteArrayList{stranger.publicKeyLine(), publisher.publicKeyLine()}
                                          : QByteArrayList{publisher.publicKeyLine()});
        // The digest line is needed in the accepted rows: under a signed index a model without one
        // is offered nothing, and they would end in "latest".
        QByteArray body = f.index(digestLine(signedImage));
        if (row == "crlf")
            body.replace("\n", "\r\n");
        // The row's changes to the trusted comment are made before signing, so the signature
        // itself is genuine and the refusal has to come from what the comment says: another file
        // name, or an expiry 86400 seconds, one day, after a signing time that lies further back
        // than that.
        QString comment = trustedComment(signedAt, row == "legacy");
        if (row == "expires later")
            comment += QStringLiteral("\texpires:%1").arg(QDateTime::currentSecsSinceEpoch() + 86400);
        else if (row == "expired")
            comment += QStringLiteral("\texpires:%1").arg(signedAt + 86400);
        else if (row == "other file")
            comment.replace("file:versions.txt", "file:versions-old.txt");
        // Signs the body in its final form, line ends included. The "tampered" row alters 24 to 25
        // later, in the served copy alone, so the signature no longer fits what is fetched.
        const QByteArray signature = (row == "another key" ? stranger : publisher).sign(body, "versions.txt", row == "legacy", comment);
        QVERIFY(!signature.isEmpty());

        TestHttpServer::Answer signatureAnswer = TestHttpServer::ok(signature);
        if (row == "404")
            signatureAnswer = TestHttpServer::status(404, "Not Found");
        else if (row == "redirect")
            signatureAnswer = TestHttpServer::redirect(f.at("/elsewhere.minisig"));
        else if (row == "short")
            signatureAnswer = TestHttpServer::droppedAfter(signature, signature.size() / 2);
        else if (row == "long")
            signatureAnswer = TestHttpServer::ok(signature + QByteArray(10240, '\n'));
        // A good signature waits at the redirect's target. If the redirect were followed the index
        // would be accepted, so the refusal proves that it was not.
        f.server.serve("/elsewhere.minisig", TestHttpServer::ok(signature));
        f.server.serve(indexTarget, TestHttpServer::ok(row == "tampered" ? QByteArray(body).replace("ZR8Ver=24", "ZR8Ver=25") : body));
        f.server.serve(signatureTarget, signatureAnswer);
        UpdateSite::serveFiles(f.server, "fixes", signedImage);

        // Holds the signing time of the last accepted index, as a decimal number and a line end.
        // The "older" row sets it one second past this index's own time, which is enough for a
        // refusal.
        const QString kept = f.dir.file("index-time");
        if (row == "equal")
            QVERIFY(writeFile(kept, QByteArray::number(signedAt) + "\n"));
        else if (row == "older")
            QVERIFY(writeFile(kept, QByteArray::number(signedAt + 1) + "\n"));
        QVERIFY(writeFile(f.dir.file("updater.sb"), "old image"));
        // Taken after the test's own files are written and before the check. For rows without a
        // kept time readFile() gives its marker for a missing file, so the later comparison also
        // shows that none was made.
        const QByteArray keptBefore = readFile(kept);
        const QStringList before = folderListing(f.dir.path());

        RUN_CHECK(f);
        QCOMPARE(f.outcomes(), 1);
        QCOMPARE(f.server.requests().at(0).target, indexTarget);
        QCOMPARE(f.server.requests().at(1).target, signatureTarget);
        QCOMPARE(f.server.requests().at(1).header("User-Agent"), QByteArray("MyOwnBrowser 1.0"));
        if (refusal.isEmpty()) {
            QCOMPARE(f.newFirmware.count(), 1);
            // Kept by a thread of its own: the check goes on meanwhile.
            QTRY_COMPARE(readFile(kept), QByteArray::number(signedAt) + "\n");
            return;
        }
        QCOMPARE(f.problems.count(), 1);
        QCOMPARE(f.problems.first().at(0).toString(), QStringLiteral("Problem with internet connection"));
        QCOMPARE(f.problems.first().at(1).toString(), refusal);
        QVERIFY(!f.problems.wait(200));
        // The two requests are the index and its signature: a refused index leads to neither a
        // change log nor an image.
        QCOMPARE(f.server.requests().size(), 2);
        QCOMPARE(folderListing(f.dir.path()), before);
        QCOMPARE(readFile(kept), keptBefore);
        QCOMPARE(readFile(f.dir.file("updater.sb")), QByteArray("old image"));
    }

    void signedIndexVouchesForImage_data()
    {
        QTest::addColumn<bool>("digest");
        QTest::newRow("image named by its digest") << true;
        QTest::newRow("no digest") << false;
    }

    // Under a signed index only an image named by its digest is offered,
    // fetched and stored; without one the model is offered nothing, and a
    // download asked for all the same fetches nothing.
    void signedIndexVouchesForImage()
    {
        QFETCH(bool, digest);
        CheckerFixture f;
        IndexKeys::setLinesForTesting({publisher.publicKeyLine()});
        QVERIFY(UpdateSite::serveSigned(f.server, f.index(digest ? digestLine(signedImage) : QByteArray()), publisher));
        UpdateSite::serveFiles(f.server, "fixes", signedImage);
        RUN_CHECK(f);
        // An image without a digest is not an error of the check: the unit is simply told it has
        // the latest version.
        QCOMPARE(f.newFirmware.count(), digest ? 1 : 0);
        QCOMPARE(f.lastVersion.count(), digest ? 0 : 1);

        f.checker.onNeedDownloadNewFirmware();
        if (digest) {
            QTRY_COMPARE(f.downloaded.count(), 1);
            QCOMPARE(readFile(f.dir.file("updater.sb")), signedImage);
        } else {
            // The check itself reported no problem, so this one comes from the download request,
            // which is turned down before the change log or the image is fetched.
            QCOMPARE(f.problems.count(), 1);
            QVERIFY(f.server.requestsFor("/logs/zr8.txt").isEmpty());
            QVERIFY(f.server.requestsFor("/fw/zr8.sb").isEmpty());
            QVERIFY(!QFile::exists(f.dir.file("updater.sb")));
        }
    }

    // With keys, the updater build's address comes only from a verified
    // index: before one there is none to open.
    void updaterBuildOnlyFromVerifiedIndex()
    {
        CheckerFixture f;
        // The keys are process-wide and hold for both checkers below, not just for this one.
        IndexKeys::setLinesForTesting({publisher.publicKeyLine()});
        QSignalSpy opened(&f.checker, &UpdateChecker::openUpdaterBuild);
        f.checker.onNeedDownloadNewMainFirmware();
        QCOMPARE(opened.count(), 0);
        QCOMPARE(f.problems.count(), 1);

        // Making the second fixture points the static server address at its own server, so the
        // first checker must not start a request from here on.
        CheckerFixture g;
        QSignalSpy openedAfterIndex(&g.checker, &UpdateChecker::openUpdaterBuild);
        QVERIFY(UpdateSite::serveSigned(g.server, g.index("MainVer=12\n"), publisher));
        g.server.serve("/logs/main.txt", TestHttpServer::ok("main fixes"));
        RUN_CHECK(g);
        QCOMPARE(g.newUpdater.count(), 1);
        g.checker.onNeedDownloadNewMainFirmware();
        QCOMPARE(openedAfterIndex.count(), 1);
        QCOMPARE(openedAfterIndex.first().first().toUrl(), QUrl("http://127.0.0.1/quilmo-12.dmg"));
    }

    void changeLogAnnounced()
    {
        CheckerFixture f;
        f.server.serve(indexTarget, TestHttpServer::ok(f.index()));
        // A two-byte character split between two pieces, and a zero byte
        // that ends its piece's contribution.
        const QByteArray log = "v2.4: \xc3\xa9t\xc3\xa9\r\n";
        // Pieces of seven bytes cut the first accented letter in half: "v2.4: " takes six bytes
        // and \xc3 is the seventh, so \xa9 opens the second piece. Decoding each piece on its own
        // would spoil the letter. The line end at the close is kept as sent, unlike carriage
        // returns in the index.
        f.server.serve("/logs/zr8.txt", TestHttpServer::inChunks(log, 7, 10));
        // The reply is released before the announcement, whose receiver may
        // start the next request.
        bool replyClearedFirst = false;
        // Looks at the checker's state while the signal is being delivered, which a spy read
        // afterwards could not show.
        connect(&f.checker, &UpdateChecker::findNewVersion, [&] {
            replyClearedFirst = !f.probe.reply() && f.probe.keptBody().isEmpty();
        });

        RUN_CHECK(f);
        QCOMPARE(f.newFirmware.count(), 1);
        QCOMPARE(f.newFirmware.first().at(0).toString(), QStringLiteral("24"));
        QCOMPARE(f.newFirmware.first().at(1).toString(), QString::fromUtf8(log));
        QVERIFY(replyClearedFirst);
        QVERIFY(f.probe.keptBody().isEmpty());
        // The index gave the full address; fetching it has left the path alone in the member.
        QCOMPARE(f.probe.changeLogUrl(), QStringLiteral("/logs/zr8.txt"));
        const QList<TestHttpServer::Request> requests = f.server.requestsFor("/logs/zr8.txt");
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().header("User-Agent"), QByteArray("MyOwnBrowser 1.0"));

        // The member now holds its path only: a second request is rejected.
        f.checker.downloadChangeLog();
        QCOMPARE(f.problems.count(), 1);
        QCOMPARE(f.server.requestsFor("/logs/zr8.txt").size(), 1);
    }

    void changeLogBodies_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << TestHttpServer::ok("") << "";
        // The five bytes go out as one piece, so the zero drops the "cd" behind it. The length is
        // spelled out because a plain literal would already end at the zero.
        QTest::newRow("zero byte ends its piece")
            << TestHttpServer::inChunks(QByteArray("ab\0cd", 5), 5, 0) << "ab";
    }

    void changeLogBodies()
    {
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(QString, text);
        CheckerFixture f;
        f.server.serve(indexTarget, TestHttpServer::ok(f.index()));
        f.server.serve("/logs/zr8.txt", answer);
        RUN_CHECK(f);
        QCOMPARE(f.newFirmware.count(), 1);
        QCOMPARE(f.newFirmware.first().at(1).toString(), text);
    }

    void changeLogFailures_data()
    {
        QTest::addColumn<QByteArray>("append");
        // Tells whether the address gets as far as a request. A malformed one is reported without
        // contacting the server, so the index stays the sole request and checkversionError is not
        // sent.
        QTest::addColumn<bool>("requested");
        // Nothing is scripted for the change log in this test, and the server answers an
        // unscripted target with "Not Found".
        QTest::newRow("404") << QByteArray() << true;
        QTest::newRow("double slash in path")
            << QByteArray("ZR8ChangeLog=http://127.0.0.1/logs//zr8.txt\n") << false;
        QTest::newRow("nothing after host")
            << QByteArray("ZR8ChangeLog=http://127.0.0.1\n") << false;
        QTest::newRow("no valid host") << QByteArray("ZR8ChangeLog=//,h/\n") << false;
        // The same empty entry passes in decision() while MainVer is 11. Here 12 makes the updater
        // the one on offer, so its change log is needed.
        QTest::newRow("updater change log missing")
            << QByteArray("MainVer=12\nMainChangeLog=\n") << false;
    }

    void changeLogFailures()
    {
        QFETCH(QByteArray, append);
        QFETCH(bool, requested);
        CheckerFixture f;
        f.server.serve(indexTarget, TestHttpServer::ok(f.index(append)));
        RUN_CHECK(f);
        QCOMPARE(f.problems.count(), 1);
        QCOMPARE(f.outcomes(), 1);
        QCOMPARE(f.server.requests().size(), requested ? 2 : 1);
        QCOMPARE(f.errors.count(), requested ? 1 : 0);
        if (requested)
            QVERIFY(f.errors.first().first().toString().contains(QLatin1String("Not Found")));
        QVERIFY(!f.probe.watchdogActive());
    }

    // The updater's change log counts only as a 200 with its whole body,
    // as the firmware's does.
    void updaterChangeLogMustBeWhole_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<bool>("announced");
        TestHttpServer::Answer shortBody = TestHttpServer::ok("Faster start");
        // "Faster start" is 12 bytes long, so 88 of the announced 100 do not come.
        shortBody.announcedLength = 100;
        QTest::newRow("200") << TestHttpServer::ok("Faster start") << true;
        QTest::newRow("302 with a body") << TestHttpServer::redirect("/elsewhere", "<html>Moved</html>") << false;
        QTest::newRow("206") << TestHttpServer::withStatus(206, "Partial Content", "Faster") << false;
        QTest::newRow("shorter than its Content-Length") << shortBody << false;
    }

    void updaterChangeLogMustBeWhole()
    {
        // Each refused answer carries readable text, so showing whatever arrived would look like
        // success. The row has to end in a problem and an error, with no announcement.
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(bool, announced);
        CheckerFixture f;
        f.server.serve(indexTarget, TestHttpServer::ok(f.index("MainVer=12\n")));
        f.server.serve("/logs/main.txt", answer);
        RUN_CHECK(f);
        QCOMPARE(f.outcomes(), 1);
        QCOMPARE(f.newUpdater.count(), announced ? 1 : 0);
        QCOMPARE(f.problems.count(), announced ? 0 : 1);
        QCOMPARE(f.errors.count(), announced ? 0 : 1);
    }

    // A secure address is fetched over TLS at its own host, port and path;
    // against a plain server the handshake fails and is reported.
    void secureAddressStaysSecure()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("no TLS library");
        CheckerFixture f;
        QByteArray body = f.index();
        // The change log's scheme alone is changed, so the index still arrives over plain HTTP and
        // the check gets as far as the secure request.
        body.replace("ZR8ChangeLog=http://", "ZR8ChangeLog=https://");
        f.server.serve(indexTarget, TestHttpServer::ok(body));
        f.server.serve("/logs/zr8.txt", TestHttpServer::ok("plain"));
        RUN_CHECK(f);

        QCOMPARE(f.problems.count(), 1);
        QCOMPARE(f.problems.first().at(0).toString(), QStringLiteral("Problem with internet connection"));
        // The server holds a plain answer for this path. That no request for it arrived, and that
        // the second connection opened with TLS, shows there was no retry without encryption.
        QVERIFY(f.server.requestsFor("/logs/zr8.txt").isEmpty());
        QCOMPARE(f.server.requests().size(), 2);
        QVERIFY(f.server.requests().at(1).tls);
        QCOMPARE(f.probe.request()->url().toString(), QString::fromUtf8(f.at("/logs/zr8.txt")).replace("http:", "https:"));
        QVERIFY(!f.probe.reply());
    }

    // A stalled request is given up when the watchdog fires: aborted and
    // reported once.
    void watchdogReportsOnce()
    {
        CheckerFixture f;
        // Set after the fixture is made and before the check; the fixture's destructor puts it
        // back.
        UpdateChecker::setWatchdogIntervalForTesting(50);
        f.server.serve(indexTarget, TestHttpServer::never());
        RUN_CHECK(f);
        QCOMPARE(f.problems.count(), 1);
        QVERIFY(!f.probe.watchdogActive());
        // An abort also surfaces as a network error, so the request has to remember that the stall
        // was the cause.
        QCOMPARE(f.probe.request()->failure(), ServerRequest::Failure::Stalled);
        QVERIFY(!f.probe.reply()); // aborted and let go
        // Several intervals later nothing more has been said.
        QVERIFY(!f.problems.wait(300));
        QCOMPARE(f.outcomes(), 1);
    }

    // Progress restarts the watchdog: a slow reply that keeps coming is not
    // a stalled one.
    void progressKeepsWatchdogAway()
    {
        CheckerFixture f;
        // Eight pieces 200 ms apart take longer than one watchdog period, and
        // each comes well within one, even on a loaded machine.
        UpdateChecker::setWatchdogIntervalForTesting(1000);
        QByteArray body = f.index("ZR8Ver=23\n");
        // The added 1 keeps the division from leaving a ninth piece: 601 bytes in pieces of 75
        // would leave one byte over, while pieces of 76 make eight. Seven gaps of 200 ms take 1400
        // ms, past the 1000 ms of one watchdog period.
        f.server.serve(indexTarget, TestHttpServer::inChunks(body, body.size() / 8 + 1, 200));
        QSignalSpy progress(&f.checker, &UpdateChecker::downloadProgress);
        RUN_CHECK(f);
        QCOMPARE(f.lastVersion.count(), 1);
        QCOMPARE(f.problems.count(), 0);
        QVERIFY(progress.count() >= 2);
        QCOMPARE(progress.last().first().toInt(), 100);
    }

    void firmwareDownloadStored_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QByteArray>("previous"); // "<none>": no earlier image
        QTest::addColumn<bool>("leftovers");
        // The step of 7 runs through all 256 byte values, zero bytes and line ends among them, so
        // an image handled as text would come out changed. In pieces of 30000 the 70000 bytes
        // arrive as 30000, 30000 and 10000.
        QByteArray bytes(70000, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7);
        QTest::newRow("replaces previous") << bytes << QByteArray("old image") << false;
        QTest::newRow("first image") << QByteArray("new") << QByteArray("<none>") << false;
        QTest::newRow("leftovers removed first") << QByteArray("new") << QByteArray("old") << true;
    }

    void firmwareDownloadStored()
    {
        QFETCH(QByteArray, image);
        QFETCH(QByteArray, previous);
        QFETCH(bool, leftovers);
        CheckerFixture f;
        const QString current = f.dir.file("updater.sb");
        if (previous != "<none>")
            QVERIFY(writeFile(current, previous));
        // Neither leftover may survive: the half download is discarded, and the "ancient" backup
        // gives way to the image being replaced, here "old".
        if (leftovers) {
            QVERIFY(writeFile(current + ".upd", "half a download"));
            QVERIFY(writeFile(current + ".bkp", "ancient"));
        }
        f.server.serve(indexTarget, TestHttpServer::ok(f.index()));
        f.server.serve("/logs/zr8.txt", TestHttpServer::ok("fixes"));
        f.server.serve("/fw/zr8.sb", TestHttpServer::inChunks(image, 30000, 0));
        RUN_CHECK(f);
        QCOMPARE(f.newFirmware.count(), 1);

        f.checker.onNeedDownloadNewFirmware();
        QTRY_COMPARE(f.downloaded.count(), 1);
        QCOMPARE(f.downloaded.first().first().toBool(), true);
        QCOMPARE(f.problems.count(), 0);
        QCOMPARE(readFile(current), image);
        // "<missing>" is what readFile() gives for an absent file: a first image has no
        // predecessor, so no backup appears.
        QCOMPARE(readFile(current + ".bkp"), previous == "<none>" ? QByteArray("<missing>") : previous);
        QVERIFY(!QFile::exists(current + ".upd"));
        QCOMPARE(f.probe.firmwareUrl(), QStringLiteral("/fw/zr8.sb"));
        QVERIFY(!f.probe.reply());
        QVERIFY(f.probe.keptBody().isEmpty());
        QCOMPARE(f.server.requestsFor("/fw/zr8.sb").first().header("User-Agent"), QByteArray("MyOwnBrowser 1.0"));
    }

    void storingKeepsTheEventLoopFree_data()
    {
        QTest::addColumn<int>("syncDelayMs");
        QTest::newRow("slow disk") << 2000;
        QTest::newRow("normal disk") << 0;
    }

    // The largest image streams to the disk and is synced and put in place
    // while the event loop goes on serving: never more than 50 ms late, even
    // when the sync takes 2 s.
    void storingKeepsTheEventLoopFree()
    {
        QFETCH(int, syncDelayMs);
        CheckerFixture f;
        // 15000000 bytes is the largest size accepted; firmwareDownloadFailures() covers one byte
        // more. The i / 4093 term shifts the pattern every 4093 bytes, so lost or swapped blocks
        // show. At this size i * 131 stays below 1.97 billion and fits an int; above about 16.3
        // million bytes it would overflow.
        QByteArray image(15000000, '\0');
        for (int i = 0; i < image.size(); ++i)
            image[i] = char((i * 131 + i / 4093) & 0xFF);
        QVERIFY(writeFile(f.dir.file("updater.sb"), "old image"));
        f.server.serve(indexTarget, TestHttpServer::ok(f.index()));
        f.server.serve("/logs/zr8.txt", TestHttpServer::ok("fixes"));
        f.server.serve("/fw/zr8.sb", TestHttpServer::inChunks(image, 1000000, 0));
        bool synced = false;
        // The hook stands in for a slow disk. If the sync ran on the event loop's thread, its 2000
        // ms sleep would appear in full as lateness. It holds references to local variables, so it
        // has to be cleared before they go out of scope.
        FirmwareStore::setSyncHookForTesting([&] {
            QThread::msleep(syncDelayMs);
            synced = true;
        });
        RUN_CHECK(f);

        // Started after the check, so that the time measured is that of the download and the
        // storing.
        EventLoopLateness lateness;
        f.checker.onNeedDownloadNewFirmware();
        // Waits for either ending, so a failed download is seen at once instead of after 30
        // seconds.
        QTRY_COMPARE_WITH_TIMEOUT(f.downloaded.count() + f.problems.count(), 1, 30000);
        // Read before the files are compared: loading 15 MB here blocks the loop and would count
        // as lateness.
        const qint64 worst = lateness.worstMs();
        FirmwareStore::setSyncHookForTesting(nullptr);
        QCOMPARE(f.downloaded.count(), 1);
        QVERIFY(synced);
        QVERIFY2(worst <= 50, qPrintable(QStringLiteral("%1 ms late").arg(worst)));
        QFile stored(f.dir.file("updater.sb"));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.size(), qint64(image.size()));
        QVERIFY(stored.readAll() == image);
        QCOMPARE(readFile(f.dir.file("updater.sb.bkp")), QByteArray("old image"));
    }

    void firmwareDownloadFailures_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("404") << "404";
        QTest::newRow("empty image") << "empty";
        QTest::newRow("over the limit, announced") << "announced";
        QTest::newRow("over the limit, delivered") << "delivered";
        QTest::newRow("stalled") << "stalled";
        QTest::newRow("bad address") << "address";
    }

    // Each failure is reported once and leaves the three files as they were.
    void firmwareDownloadFailures()
    {
        QFETCH(QString, failure);
        CheckerFixture f;
        // Short enough for the "stalled" row to end quickly. The silent 400 ms further down cover
        // two of these periods.
        UpdateChecker::setWatchdogIntervalForTesting(200);
        const QString current = f.dir.file("updater.sb");
        QVERIFY(writeFile(current, "old image"));
        QVERIFY(writeFile(current + ".bkp", "older image"));

        QByteArray body = f.index();
        // The later entry overrides the index's own ZR8Bin, and its double slash makes the address
        // unacceptable. The change log's address stays good, so the firmware is still offered.
        if (failure == "address")
            body += "ZR8Bin=http://127.0.0.1/fw//zr8.sb\n";
        f.server.serve(indexTarget, TestHttpServer::ok(body));
        f.server.serve("/logs/zr8.txt", TestHttpServer::ok("fixes"));
        TestHttpServer::Answer answer = TestHttpServer::status(404, "Not Found");
        // One byte over the limit is announced, a few bytes are sent and the connection stays
        // open, so the announcement alone gives the size away, long before that many bytes exist.
        if (failure == "announced") {
            answer = TestHttpServer::ok("a beginning");
            answer.announcedLength = 15000001;
            answer.holdOpen = true;
        } else if (failure == "delivered") {
            // With no length announced, the checker has to count what arrives. Fifteen pieces of
            // 1000000 bytes just reach the limit and the sixteenth passes it.
            answer = TestHttpServer::inChunks(QByteArray(15000001 + 1000000, 'x'), 1000000, 0);
            answer.announceLength = false;
        } else if (failure == "stalled") {
            answer = TestHttpServer::never();
        } else if (failure == "empty") {
            answer = TestHttpServer::ok(QByteArray());
        }
        f.server.serve("/fw/zr8.sb", answer);
        RUN_CHECK(f);

        f.checker.onNeedDownloadNewFirmware();
        QTRY_COMPARE(f.problems.count(), 1);
        QCOMPARE(f.problems.first().at(0).toString(), QStringLiteral("Problem with internet connection"));
        // Whatever ended it, the request has let go of its reply.
        QVERIFY(!f.probe.reply());
        // Even when too much is delivered, what is held in memory stays within the limit.
        QVERIFY(f.probe.keptBody().size() <= 15000000);
        QVERIFY(!f.problems.wait(400));
        QCOMPARE(f.problems.count(), 1);
        QCOMPARE(f.downloaded.count(), 0);
        QCOMPARE(readFile(current), QByteArray("old image"));
        QCOMPARE(readFile(current + ".bkp"), QByteArray("older image"));
        QVERIFY(!QFile::exists(current + ".upd"));
    }

    // An announced total at the limit is no problem.
    void announcedAtTheLimit()
    {
        CheckerFixture f;
        QSignalSpy progress(&f.checker, &UpdateChecker::downloadProgress);
        f.server.serve(indexTarget, TestHttpServer::ok(f.index()));
        f.server.serve("/logs/zr8.txt", TestHttpServer::ok("fixes"));
        // Progress reports come at most every few milliseconds: several pieces.
        TestHttpServer::Answer answer = TestHttpServer::inChunks(QByteArray(500, 'b'), 100, 30);
        answer.announcedLength = 15000000;
        answer.holdOpen = true;
        f.server.serve("/fw/zr8.sb", answer);
        RUN_CHECK(f);
        // Drops the progress of the index and the change log, so that what follows belongs to the
        // image.
        progress.clear();
        f.checker.onNeedDownloadNewFirmware();
        QTRY_VERIFY(!progress.isEmpty());
        // At most 500 of 15000000 bytes have arrived, far below one percent, so the whole-number
        // percentage is 0.
        QCOMPARE(progress.last().first().toInt(), 0);
        QCOMPARE(f.problems.count(), 0);
        // The connection is held open, so a reply still running shows that the announced size was
        // accepted and not merely reported late.
        QVERIFY(f.probe.reply()->isRunning());
    }

    void savingFails_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("temporary file cannot be opened") << "open";
        QTest::newRow("disk full during the write") << "write";
        QTest::newRow("previous image cannot be moved aside") << "backup";
    }

    // The current image stays, nothing is left behind, the pair is shown
    // once and Update Device stays off.
    void savingFails()
    {
        QFETCH(QString, fault);
        CheckerFixture f;
        const QString current = f.dir.file("updater.sb");
        QVERIFY(writeFile(current, "old image"));
        f.server.serve(indexTarget, TestHttpServer::ok(f.index()));
        f.server.serve("/logs/zr8.txt", TestHttpServer::ok("fixes"));
        f.server.serve("/fw/zr8.sb", TestHttpServer::ok(QByteArray(100000, 'n')));
        // The fault is set up after this check, so the index and change log arrive undisturbed and
        // the failure belongs to the storing.
        RUN_CHECK(f);

        rlimit saved{};
        auto previousHandler = SIG_DFL;
        if (fault == "open") {
            QVERIFY(QDir(f.dir.path()).mkdir("updater.sb.upd"));
        } else if (fault == "backup") {
            // A folder where the backup goes cannot be removed or replaced.
            QVERIFY(QDir(f.dir.path()).mkpath("updater.sb.bkp/kept"));
        } else {
            // Files may grow to 4096 bytes only: the write falls short.
            previousHandler = std::signal(SIGXFSZ, SIG_IGN);
            // Passing the file size limit raises SIGXFSZ, which ends the process by default. With
            // the signal ignored, the write returns an error instead, which is the failure wanted
            // here: 4096 of 100000 bytes fit. Only the soft limit is lowered, so it can be raised
            // again without special rights.
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
            rlimit small = saved;
            small.rlim_cur = 4096;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        f.checker.onNeedDownloadNewFirmware();
        QTRY_COMPARE(f.problems.count(), 1);
        // The limit holds for the whole process, the test's own output files included, so it is
        // lifted before the comparisons below, each of which leaves the function when it fails.
        if (fault == "write") {
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, previousHandler);
        }

        QCOMPARE(f.problems.first().at(0).toString(), QStringLiteral("Error saving firmware to disk."));
        QCOMPARE(f.problems.first().at(1).toString(),
                 QStringLiteral("Check the HD, connections between PC and the unit and to try the update again."));
        QCOMPARE(readFile(current), QByteArray("old image"));
        // In the "backup" row that name belongs to the folder the test made itself; the "open" row
        // is left out of the next comparison for the same reason.
        if (fault != "backup")
            QVERIFY(!QFile::exists(current + ".bkp"));
        if (fault != "open")
            QVERIFY(!QFile::exists(current + ".upd"));
        QCOMPARE(f.downloaded.count(), 0);
        QCOMPARE(f.problems.count(), 1);
    }

    void updaterBuild_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        // What decides is the scheme: http and https pass, while a local file, shell text or a
        // command-line option must not reach the desktop's opener.
        QTest::newRow("http") << "http://127.0.0.1/quilmo-12.dmg" << true;
        QTest::newRow("https") << "https://127.0.0.1:8443/quilmo-12.dmg" << true;
        QTest::newRow("file") << "file:///bin/sh" << false;
        QTest::newRow("shell text") << "x; rm -rf ~" << false;
        QTest::newRow("option") << "--version" << false;
    }

    // A web address is handed out unchanged for the desktop to open, then
    // the closing notice is asked for; anything else is a bad address.
    void updaterBuild()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        CheckerFixture f;
        QList<QByteArray> order;
        QList<QUrl> handed;
        connect(&f.checker, &UpdateChecker::openUpdaterBuild, [&](const QUrl &url) {
            handed << url;
            order << "open";
        });
        connect(&f.checker, &UpdateChecker::startDownloadMainUpdate, [&] { order << "notice"; });
        // Written straight into the checker's member, without an index. That works because init()
        // left the build without keys; with keys the address has to come from a verified index.
        f.probe.mainBinUrl() = address;

        f.checker.onNeedDownloadNewMainFirmware();

        // The notice must follow the opening, and a refused address must lead to neither.
        QCOMPARE(order, opened ? (QList<QByteArray>{"open", "notice"}) : QList<QByteArray>());
        QCOMPARE(f.problems.count(), opened ? 0 : 1);
        if (opened)
            QCOMPARE(handed.first().toString(), address);
        // The build is left to the desktop to fetch; the checker itself sends no request for it.
        QVERIFY(f.server.requests().isEmpty());
    }
};

// Supplies main() with an application object, whose event loop the network requests and timed
// waits need. The class is declared in a .cpp file, so its generated moc code has to be included
// below it.
QTEST_MAIN(TestUpdateChecker)
#include "tst_updatechecker.moc"
