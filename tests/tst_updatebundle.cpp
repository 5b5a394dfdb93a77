// The offline bundle: where the files the index names lie in it, a bundle
// made from a signed site and read with no server, and a bundle changed in
// a byte refused as the online index would be.

#include "bundlemaker.h"
#include "emulatedhid.h"
#include "indexkeys.h"
#include "minisignsigner.h"
#include "testappdir.h"
#include "testfiles.h"
#include "testhttpserver.h"
#include "updatebundle.h"
#include "updatechecker.h"
#include "updateservers.h"
#include "updatesite.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList filesBelow(const QString &directory)
{
    QStringList files;
    QDirIterator it(directory, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(directory).relativeFilePath(it.next()));
    files.sort();
    return files;
}

} // namespace

class TestUpdateBundle : public QObject
{
    Q_OBJECT

    MinisignSigner publisher;
    const QByteArray zr8Image = QByteArray(70000, 'z') + "end of ZR8";
    const QByteArray kowaImage = QByteArray(30000, 'k') + "end of KOWA44";

    // A signed site with ZR8 firmware 24 and KOWA44 firmware 5, the updater
    // at 11; signed at a time of the test's choosing. False when minisign
    // made no signature.
    bool serveSite(TestHttpServer &server, qint64 signedAt = UpdateSite::signedAt)
    {
        const QByteArray base = server.baseAddress().toUtf8();
        const QByteArray index = UpdateSite::index(
            server.baseAddress(),
            UpdateSite::digestLine(zr8Image) + "KOWA44Ver=5\nKOWA44Bin=" + base + "/fw/kowa44.sb\nKOWA44ChangeLog="
                + base + "/logs/kowa44.txt\n" + UpdateSite::digestLine(kowaImage, "KOWA44"));
        UpdateSite::serveFiles(server, "ZR8 fixes", zr8Image);
        server.serve("/logs/kowa44.txt", TestHttpServer::ok("KOWA44 fixes"));
        server.serve("/fw/kowa44.sb", TestHttpServer::ok(kowaImage));
        return UpdateSite::serveSigned(server, index, publisher, UpdateSite::trustedComment(signedAt));
    }

    // Makes a bundle of models in directory from the server; the error.
    QString makeBundle(const QString &directory, const QStringList &models)
    {
        BundleMaker maker(directory, models);
        QSignalSpy finished(&maker, &BundleMaker::finished);
        maker.start();
        if (finished.isEmpty() && !finished.wait(10000))
            return QStringLiteral("no end");
        return finished.first().first().toString();
    }

    // An update of a ZR8 at 2.3 from the bundle: the image stored, or the
    // problem's two lines.
    QStringList updateFrom(const QString &bundle)
    {
        UpdateBundle::setFolder(bundle);
        UpdateChecker checker;
        checker.setUnitType(ZR8);
        checker.setCurVersion(QStringLiteral("23"));
        QSignalSpy downloaded(&checker, &UpdateChecker::newUpdateFileDownloaded);
        QSignalSpy problems(&checker, &UpdateChecker::youHaveProblem);
        QSignalSpy offered(&checker, &UpdateChecker::findNewVersion);
        connect(&checker, &UpdateChecker::findNewVersion, &checker, &UpdateChecker::onNeedDownloadNewFirmware,
                Qt::QueuedConnection);
        checker.checkUpdate();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(downloaded.count() + problems.count() > 0, 10000); }();
        UpdateBundle::setFolder(QString());
        if (problems.isEmpty())
            return {QStringLiteral("stored"), offered.first().at(1).toString()};
        return {problems.first().at(0).toString(), problems.first().at(1).toString()};
    }

private slots:
    void initTestCase() { QVERIFY(publisher.isValid()); }
    void init()
    {
        EmulatedHid::instance().reset();
        IndexKeys::setLinesForTesting({publisher.publicKeyLine()});
    }
    void cleanup()
    {
        IndexKeys::resetForTesting();
        UpdateChecker::setServerAddressForTesting(QString());
        UpdateBundle::setFolder(QString());
    }

    void relativePath_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("path");
        QTest::newRow("host and path") << "http://updates.example.com/fw/zr8.sb" << "files/updates.example.com/fw/zr8.sb";
        QTest::newRow("port") << "http://127.0.0.1:8765/fw/zr8.sb" << "files/127.0.0.1_8765/fw/zr8.sb";
        QTest::newRow("query left out") << "https://h.example/a.sb?x=1" << "files/h.example/a.sb";
        QTest::newRow("dot dot") << "http://h.example/fw/../../etc/passwd" << "";
        QTest::newRow("encoded dot dot") << "http://h.example/fw/%2E%2E/x" << "";
        QTest::newRow("folder") << "http://h.example/fw/" << "";
        QTest::newRow("empty segment") << "http://h.example/fw//x" << "";
        QTest::newRow("no host") << "file:///etc/passwd" << "";
    }
    void relativePath()
    {
        QFETCH(QString, address);
        QTEST(UpdateBundle::relativePath(QUrl(address, QUrl::TolerantMode)), "path");
    }

    // Made from the signed site, carried, and read with no server at all:
    // the image of the bundle, checked as the online one is.
    void madeCarriedAndRead()
    {
        TestAppDir app;
        QTemporaryDir made, carried;
        {
            TestHttpServer server;
            QVERIFY(server.listen());
            QVERIFY(serveSite(server));
            UpdateChecker::setServerAddressForTesting(server.baseAddress());
            QCOMPARE(makeBundle(made.path(), {}), QString());
            const QString host = QStringLiteral("files/127.0.0.1_%1/").arg(server.port());
            QCOMPARE(filesBelow(made.path()),
                     (QStringList{host + "fw/kowa44.sb", host + "fw/zr8.sb", host + "logs/kowa44.txt",
                                  host + "logs/zr8.txt", "versions.txt", "versions.txt.minisig"}));
            QCOMPARE(readFile(made.filePath(host + "fw/zr8.sb")), zr8Image);
        }
        // The server is gone; its port answers nothing.
        for (const QString &file : filesBelow(made.path())) {
            QDir().mkpath(QFileInfo(carried.filePath(file)).path());
            QVERIFY(QFile::copy(made.filePath(file), carried.filePath(file)));
        }
        QCOMPARE(updateFrom(carried.path()), (QStringList{"stored", "ZR8 fixes"}));
        QCOMPARE(readFile(app.file("updater.sb")), zr8Image);
        // Kept by a thread of its own: the check goes on meanwhile.
        QTRY_COMPARE(readFile(app.file("index-time")), QByteArray("1700000000\n"));
    }

    // Only the models asked for; one the index does not offer is an error.
    void modelsAskedFor()
    {
        TestAppDir app;
        TestHttpServer server;
        QVERIFY(server.listen());
        QVERIFY(serveSite(server));
        UpdateChecker::setServerAddressForTesting(server.baseAddress());
        QTemporaryDir bundle;
        QCOMPARE(makeBundle(bundle.path(), {"KOWA44"}), QString());
        QCOMPARE(filesBelow(bundle.path()).size(), 4);
        QVERIFY(filesBelow(bundle.path()).contains(QStringLiteral("files/127.0.0.1_%1/fw/kowa44.sb").arg(server.port())));
        QTemporaryDir other;
        QVERIFY(makeBundle(other.path(), {"ZR6"}).contains("no firmware for ZR6"));
        QVERIFY(makeBundle(other.path(), {"ZR9"}).contains("not a model"));
        QVERIFY(!QFile::exists(other.filePath("versions.txt")));
    }

    // A site whose image is not the one its index names is not bundled.
    void spoiltSiteNotBundled()
    {
        TestAppDir app;
        TestHttpServer server;
        QVERIFY(server.listen());
        QVERIFY(serveSite(server));
        server.serve("/fw/zr8.sb", TestHttpServer::ok(QByteArray(zr8Image).replace("end", "END")));
        UpdateChecker::setServerAddressForTesting(server.baseAddress());
        QTemporaryDir bundle;
        QVERIFY(makeBundle(bundle.path(), {"ZR8"}).contains("does not match the digest"));
        QVERIFY(!QFile::exists(bundle.filePath("versions.txt")));
    }

    // A byte changed anywhere the index vouches for, or an older bundle than
    // one already seen: refused, and nothing of it kept.
    void changedBundleRefused_data()
    {
        QTest::addColumn<QString>("file"); // "" for none
        QTest::addColumn<qint64>("keptTime");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("index") << "versions.txt" << 0LL << "The update server's index is not signed by the updater's publisher.";
        QTest::newRow("signature") << "versions.txt.minisig" << 0LL << "The update server's index is not signed by the updater's publisher.";
        QTest::newRow("image") << "fw/zr8.sb" << 0LL << "Check the HD, connections between PC and the unit and to try the update again.\nThe downloaded image does not match the update server's index.";
        QTest::newRow("older than seen") << "" << 1700000001LL << "The update server offered an older index than one this updater has already seen.";
    }
    void changedBundleRefused()
    {
        QFETCH(QString, file);
        QFETCH(qint64, keptTime);
        QFETCH(QString, refusal);
        TestAppDir app;
        QTemporaryDir bundle;
        QString host;
        {
            TestHttpServer server;
            QVERIFY(server.listen());
            QVERIFY(serveSite(server));
            UpdateChecker::setServerAddressForTesting(server.baseAddress());
            QCOMPARE(makeBundle(bundle.path(), {"ZR8"}), QString());
            host = QStringLiteral("files/127.0.0.1_%1/").arg(server.port());
        }
        if (!file.isEmpty()) {
            const QString path = bundle.filePath(file.startsWith("fw/") ? host + file : file);
            QByteArray bytes = readFile(path);
            // One byte: in the index a digit of a version, elsewhere the middle.
            const int at = file == "versions.txt" ? bytes.indexOf("ZR8Ver=24") + 8 : bytes.size() / 2;
            bytes[at] = char(bytes[at] ^ 1);
            QVERIFY(writeFile(path, bytes));
        }
        if (keptTime > 0)
            QVERIFY(writeFile(app.file("index-time"), QByteArray::number(keptTime) + "\n"));
        QVERIFY(writeFile(app.file("updater.sb"), "old image"));
        const QStringList outcome = updateFrom(bundle.path());
        QCOMPARE(outcome.value(1), refusal);
        QCOMPARE(readFile(app.file("updater.sb")), QByteArray("old image"));
        QVERIFY(!QFile::exists(app.file("updater.sb.upd")));
    }
};

QTEST_MAIN(TestUpdateBundle)
#include "tst_updatebundle.moc"
