// The check of an update site before it ships: a sound signed site, and one
// with each fault the update would refuse or ignore.

#include "emulatedhid.h"
#include "indexkeys.h"
#include "minisignsigner.h"
#include "siterules.h"
#include "sitecheck.h"
#include "testappdir.h"
#include "testhttpserver.h"
#include "updatechecker.h"
#include "updatesite.h"

#include <QDateTime>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
using UpdateSite::signedAt;

// What one check reported: faults repeats those entries of lines that were flagged as faults, in
// the same order.
struct Outcome {
    bool sound = false;
    QStringList lines;
    QStringList faults;
};

// Runs one check to its end and gathers its report. The source is either a server address or the
// path of a local folder.
Outcome runCheck(const QString &source)
{
    SiteCheck check(source);
    Outcome outcome;
    QObject::connect(&check, &SiteCheck::reportLine, [&](const QString &text, bool fault) {
        outcome.lines << text;
        if (fault)
            outcome.faults << text;
    });
    QSignalSpy finished(&check, &SiteCheck::finished);
    check.start();
    // The spy's wait() returns early only for a new signal. If finished() already came inside
    // start(), waiting would waste the full 10 seconds.
    if (finished.isEmpty())
        finished.wait(10000);
    // A check that has not finished in time counts as not sound.
    outcome.sound = !finished.isEmpty() && finished.first().first().toBool();
    return outcome;
}
} // namespace

// Builds a signed site on a local server or in a folder, runs the check on it and compares the
// report lines word for word or in part.
class TestSiteCheck : public QObject
{
    Q_OBJECT

    MinisignSigner publisher;
    // Has a valid key pair of its own, but its public key is never put among the trusted ones.
    MinisignSigner stranger;
    // 40000 + 13 = 40013 bytes, the size that soundSite() expects in the report.
    const QByteArray image = QByteArray(40000, 'i') + "the ZR8 image";

    // Call it after listen(): the server's address goes into the text, and so does the digest of
    // the unaltered image.
    QByteArray index(const TestHttpServer &server) const
    {
        return UpdateSite::index(server.baseAddress(), UpdateSite::digestLine(image));
    }
    // False when minisign made no signature.
    bool serve(TestHttpServer &server, const QByteArray &body, MinisignSigner &signer, const QString &comment)
    {
        // Puts the intact change log and image in place, so a test that wants a broken one must
        // replace it after this call.
        UpdateSite::serveFiles(server, "fixes", image);
        return UpdateSite::serveSigned(server, body, signer, comment);
    }
    static QString comment(qint64 at) { return UpdateSite::trustedComment(at); }

private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip the remaining tests, which could sign nothing without
        // the keys.
        QVERIFY(publisher.isValid());
        QVERIFY(stranger.isValid());
    }
    void init()
    {
        // Runs before every test and row. Only the publisher's key is trusted from here until
        // cleanup() undoes it.
        EmulatedHid::instance().reset();
        IndexKeys::setLinesForTesting({publisher.publicKeyLine()});
    }
    void cleanup() { IndexKeys::resetForTesting(); }

    void soundSite()
    {
        TestAppDir app;
        TestHttpServer server;
        QVERIFY(server.listen());
        QVERIFY(serve(server, index(server), publisher, comment(signedAt)));
        const Outcome outcome = runCheck(server.baseAddress());
        QVERIFY2(outcome.sound, qPrintable(outcome.lines.join('\n')));
        QVERIFY(outcome.faults.isEmpty());
        // The index writes the version as a whole number: ZR8Ver=24 is shown as 2.4, and the
        // highest version still offered the update is one step lower, 2.3.
        QVERIFY(outcome.lines.contains("Unit type ZR8: a unit at 0.0 to 2.3 is offered 2.4; at 2.4 or later, nothing"));
        QVERIFY(outcome.lines.contains("  change log " + server.address("/logs/zr8.txt") + ": 5 bytes"));
        QVERIFY(outcome.lines.contains("  image " + server.address("/fw/zr8.sb") + ": 40013 bytes, its Sha256 matches"));
        // A type with nothing on offer gets an ordinary line, not a fault, and leaves the site
        // sound.
        QVERIFY(outcome.lines.contains("Unit type ZR6: nothing is offered"));
        QCOMPARE(outcome.lines.last(), QStringLiteral("The site is sound."));
        // Each of the 17 unit types has its line.
        int types = 0;
        // Adds 1 for a matching line and 0 otherwise. The change log and image lines start with
        // two spaces and so are not counted.
        for (const QString &line : outcome.lines)
            types += line.startsWith("Unit type ");
        QCOMPARE(types, 17);
    }

    // The same site as a folder laid out as the site, with no server.
    void siteFolder()
    {
        TestAppDir app;
        // Here only to lend its address to the index. The check must find the files in the folder
        // instead, which the empty request list at the end confirms.
        TestHttpServer server;
        QVERIFY(server.listen());
        QTemporaryDir folder;
        QDir().mkpath(folder.filePath("wp-content/uploads"));
        QDir().mkpath(folder.filePath("logs"));
        QDir().mkpath(folder.filePath("fw"));
        const QByteArray body = index(server);
        // True only if every byte was written. The file closes when the lambda returns, so the
        // data is on disk before the check reads it. The folders must exist already, as opening a
        // file does not create them.
        const auto put = [&](const QString &path, const QByteArray &data) {
            QFile file(folder.filePath(path));
            return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
        };
        QVERIFY(put("wp-content/uploads/versions.txt", body));
        QVERIFY(put("wp-content/uploads/versions.txt.minisig", publisher.sign(body, "versions.txt", false, comment(signedAt))));
        QVERIFY(put("logs/zr8.txt", "fixes"));
        QVERIFY(put("fw/zr8.sb", image));
        const Outcome outcome = runCheck(folder.path());
        QVERIFY2(outcome.sound, qPrintable(outcome.lines.join('\n')));
        QVERIFY(server.requests().isEmpty());
    }

    // The first column picks the change faultySite() makes; the second is text that must occur in
    // one of the fault lines.
    void faultySite_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("expected");
        QTest::newRow("value the unit cannot hold") << "version" << "line 4 is refused: ZR8Ver is not a version a unit can hold";
        QTest::newRow("no digest under a signed index") << "no digest" << "the signed index names no ZR8Sha256";
        QTest::newRow("expired signature") << "expired" << "The index is refused:";
        QTest::newRow("future-dated signature") << "future" << "The index is signed in the future";
        QTest::newRow("key the build does not trust") << "stranger" << "The index is refused:";
        QTest::newRow("duplicate key") << "duplicate" << "line 4 is ignored: ZR8Ver is given again on line 8, which wins";
        QTest::newRow("unknown key") << "unknown" << "line 8 is ignored: the updater reads no key ZR8Vr";
        QTest::newRow("image not matching") << "mismatch" << "its Sha256 does not match the index";
        // A sound site's report has such a line too; the row works because only lines flagged as
        // faults are searched.
        QTest::newRow("change log missing") << "no log" << "  change log ";
    }
    void faultySite()
    {
        QFETCH(QString, fault);
        QFETCH(QString, expected);
        TestAppDir app;
        TestHttpServer server;
        QVERIFY(server.listen());
        QByteArray body = index(server);
        qint64 at = signedAt;
        QString trusted = comment(at);
        // These edits come before signing, so an altered body still carries a matching signature
        // and is faulted for its content. The two date cases change only the trusted comment: one
        // expires 60 seconds after signing, the other is dated 86400 seconds, one day, ahead of
        // the clock.
        if (fault == "version")
            body.replace("ZR8Ver=24", "ZR8Ver=2.4");
        else if (fault == "no digest")
            body = body.left(body.indexOf("ZR8Sha256="));
        else if (fault == "duplicate")
            body += "ZR8Ver=24\n";
        else if (fault == "unknown")
            body += "ZR8Vr=25\n";
        else if (fault == "expired")
            trusted += QStringLiteral("\texpires:%1").arg(signedAt + 60);
        else if (fault == "future")
            trusted = comment(QDateTime::currentSecsSinceEpoch() + 86400);
        QVERIFY(serve(server, body, fault == "stranger" ? stranger : publisher, trusted));
        // Must follow serve(), which would otherwise put the intact files back. The added "!"
        // makes the image 40014 bytes, while the index keeps the digest of the 40013.
        if (fault == "mismatch")
            server.serve("/fw/zr8.sb", TestHttpServer::ok(image + "!"));
        else if (fault == "no log")
            server.serve("/logs/zr8.txt", TestHttpServer::status(404, "Not Found"));
        const Outcome outcome = runCheck(server.baseAddress());
        QVERIFY(!outcome.sound);
        bool found = false;
        // Other faults may be reported alongside; one line with the expected text is enough.
        for (const QString &line : outcome.faults)
            found = found || line.contains(expected);
        QVERIFY2(found, qPrintable(outcome.faults.join('\n')));
        QVERIFY(outcome.lines.last().startsWith("The site is not sound: "));
    }
};

QTEST_MAIN(TestSiteCheck)
#include "tst_sitecheck.moc"
