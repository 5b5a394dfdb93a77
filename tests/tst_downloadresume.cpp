// The image download that survives a cut: the stored image used as it is,
// the rest of a cut image asked for (in the same run and in the next one),
// the answers that do not continue it, the tries and their pauses, and the
// mirrors tried in turn. Against the scripted server and against nginx.

#include "cuttingproxy.h"
#include "emulatedhid.h"
#include "indexkeys.h"
#include "nginxserver.h"
#include "testappdir.h"
#include "testfiles.h"
#include "testhttpserver.h"
#include "updatechecker.h"
#include "updateservers.h"
#include "updatesite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using UpdateSite::indexTarget;
using UpdateSite::imageTarget;

QByteArray makeImage(int size)
{
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 131 + i / 4093) & 0xFF);
    return image;
}

QByteArray sha256Hex(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

TestHttpServer::Answer withHeader(TestHttpServer::Answer answer, const QByteArray &name, const QByteArray &value)
{
    answer.headers.append({name, value});
    return answer;
}

const QByteArray etag = "\"5f-image\"";

// One run of the checker, from the check to the image stored or a problem.
class Run
{
public:
    explicit Run(const QString &base)
    {
        UpdateChecker::setServerAddressForTesting(base);
        checker = std::make_unique<UpdateChecker>();
        checker->setUnitType(ZR8);
        checker->setCurVersion(QStringLiteral("23"));
        downloaded = std::make_unique<QSignalSpy>(checker.get(), &UpdateChecker::newUpdateFileDownloaded);
        problems = std::make_unique<QSignalSpy>(checker.get(), &UpdateChecker::youHaveProblem);
        retrying = std::make_unique<QSignalSpy>(checker.get(), &UpdateChecker::downloadRetrying);
        resumed = std::make_unique<QSignalSpy>(checker.get(), &UpdateChecker::downloadResumed);
        alreadyHere = std::make_unique<QSignalSpy>(checker.get(), &UpdateChecker::imageAlreadyStored);
        // The prompt answered yes as soon as it comes.
        QObject::connect(checker.get(), &UpdateChecker::findNewVersion, checker.get(),
                         &UpdateChecker::onNeedDownloadNewFirmware, Qt::QueuedConnection);
    }
    ~Run() { UpdateChecker::setServerAddressForTesting(QString()); }

    void start() { checker->checkUpdate(); }
    bool ended() const { return downloaded->count() + problems->count() > 0; }

    std::unique_ptr<UpdateChecker> checker;
    std::unique_ptr<QSignalSpy> downloaded, problems, retrying, resumed, alreadyHere;
};

} // namespace

Q_DECLARE_METATYPE(TestHttpServer::Answer)

class TestDownloadResume : public QObject
{
    Q_OBJECT

    const QByteArray image = makeImage(200000);

    // The scripted server with the index, the change log and the image
    // answers given.
    void serveSite(TestHttpServer &server, const QList<TestHttpServer::Answer> &imageAnswers,
                   bool digest = true)
    {
        server.serve(indexTarget, TestHttpServer::ok(UpdateSite::index(
                                      server.baseAddress(), digest ? UpdateSite::digestLine(image) : QByteArray())));
        server.serve(UpdateSite::changeLogTarget, TestHttpServer::ok("fixes"));
        server.serveInTurn(imageTarget, imageAnswers);
    }

    TestHttpServer::Answer whole() const { return withHeader(TestHttpServer::ok(image), "ETag", etag); }
    TestHttpServer::Answer cutAt(qint64 bytes) const
    {
        return withHeader(TestHttpServer::droppedAfter(image, bytes), "ETag", etag);
    }
    TestHttpServer::Answer rest(qint64 from) const
    {
        return withHeader(TestHttpServer::rangeOf(image, from), "ETag", etag);
    }

private slots:
    void init()
    {
        EmulatedHid::instance().reset();
        IndexKeys::setLinesForTesting({});
        UpdateChecker::setRetryPauseUnitForTesting(5);
    }
    void cleanup()
    {
        IndexKeys::resetForTesting();
        UpdateChecker::setRetryPauseUnitForTesting(0);
        UpdateChecker::setWatchdogIntervalForTesting(0);
        UpdateServers::setCommandLineServers({});
    }

    // An image stored already with the digest the index names is used as
    // it is: no request for it, and the checker says so. Another image
    // under that name is fetched.
    void storedImageUsedAsItIs_data()
    {
        QTest::addColumn<bool>("same");
        QTest::newRow("same image") << true;
        QTest::newRow("another image") << false;
    }
    void storedImageUsedAsItIs()
    {
        QFETCH(bool, same);
        TestAppDir dir;
        TestHttpServer server;
        QVERIFY(server.listen());
        serveSite(server, {whole()});
        QVERIFY(writeFile(dir.file("updater.sb"), same ? image : QByteArray("an older image")));
        Run run(server.baseAddress());
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.ended(), 10000);
        QCOMPARE(run.downloaded->count(), 1);
        QCOMPARE(run.alreadyHere->count(), same ? 1 : 0);
        if (same)
            QCOMPARE(run.alreadyHere->first().first().toString(), QStringLiteral("24"));
        QCOMPARE(server.requestsFor(imageTarget).size(), same ? 0 : 1);
        QCOMPARE(readFile(dir.file("updater.sb")), image);
    }

    // A cut answer, then what the server answers to the request for the
    // rest; the image stored in the end is the whole image either way.
    void cutInTheSameRun_data()
    {
        QTest::addColumn<QList<TestHttpServer::Answer>>("answers");
        QTest::addColumn<QList<QByteArray>>("ranges"); // the Range of each request
        QTest::addColumn<int>("resumes");
        const qint64 third = image.size() * 3 / 10;
        const qint64 most = image.size() * 9 / 10;
        const QByteArray from30 = "bytes=" + QByteArray::number(third) + "-";
        const QByteArray from90 = "bytes=" + QByteArray::number(most) + "-";
        QTest::newRow("cut at 30 %, the rest") << QList<TestHttpServer::Answer>{cutAt(third), rest(third)}
                                               << QList<QByteArray>{"", from30} << 1;
        QTest::newRow("cut at 90 %, the rest") << QList<TestHttpServer::Answer>{cutAt(most), rest(most)}
                                               << QList<QByteArray>{"", from90} << 1;
        TestHttpServer::Answer restCut = rest(third);
        restCut.dropAfter = 1000;
        QTest::newRow("cut twice") << QList<TestHttpServer::Answer>{cutAt(third), restCut, rest(third + 1000)}
                                   << QList<QByteArray>{"", from30, "bytes=" + QByteArray::number(third + 1000) + "-"} << 2;
        QTest::newRow("200 to the range") << QList<TestHttpServer::Answer>{cutAt(third), whole()}
                                          << QList<QByteArray>{"", from30} << 0;
        // A 206 that is not the rest asked for is not taken: the image comes
        // again from its first byte.
        TestHttpServer::Answer wrong = rest(third);
        wrong.headers[0].second = "bytes " + QByteArray::number(third - 10) + "-" + QByteArray::number(image.size() - 1)
                                  + "/" + QByteArray::number(image.size());
        QTest::newRow("wrong Content-Range") << QList<TestHttpServer::Answer>{cutAt(third), wrong, whole()}
                                             << QList<QByteArray>{"", from30, ""} << 0;
        TestHttpServer::Answer busy = withHeader(TestHttpServer::status(503, "Service Unavailable"), "Retry-After", "2");
        QTest::newRow("503 with Retry-After") << QList<TestHttpServer::Answer>{cutAt(third), busy, rest(third)}
                                              << QList<QByteArray>{"", from30, from30} << 1;
        QTest::newRow("429 first") << QList<TestHttpServer::Answer>{TestHttpServer::status(429, "Too Many Requests"), whole()}
                                   << QList<QByteArray>{"", ""} << 0;
    }
    void cutInTheSameRun()
    {
        QFETCH(QList<TestHttpServer::Answer>, answers);
        QFETCH(QList<QByteArray>, ranges);
        TestAppDir dir;
        TestHttpServer server;
        QVERIFY(server.listen());
        serveSite(server, answers);
        Run run(server.baseAddress());
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.ended(), 20000);
        QCOMPARE(run.problems->count(), 0);
        QCOMPARE(readFile(dir.file("updater.sb")), image);
        const QList<TestHttpServer::Request> requests = server.requestsFor(imageTarget);
        QCOMPARE(requests.size(), ranges.size());
        for (int i = 0; i < requests.size(); ++i) {
            QCOMPARE(requests.at(i).header("Range"), ranges.at(i));
            QCOMPARE(requests.at(i).header("If-Range"), ranges.at(i).isEmpty() ? QByteArray() : etag);
        }
        QCOMPARE(run.retrying->count(), ranges.size() - 1);
        QTEST(run.resumed->count(), "resumes");
        // The server's Retry-After is the pause announced.
        if (QByteArray(QTest::currentDataTag()) == "503 with Retry-After")
            QCOMPARE(run.retrying->at(1).at(2).toInt(), 2);
        // Nothing of the download is left beside the image.
        QVERIFY(!QFile::exists(dir.file("updater.sb.upd")));
        QVERIFY(!QFile::exists(dir.file("updater.sb.upd.resume")));
    }

    // Three tries after the first, then the problem; the bytes stored stay
    // for the next run, which asks for the rest first.
    void cutAfterEveryTryGoesOnInTheNextRun()
    {
        TestAppDir dir;
        TestHttpServer server;
        QVERIFY(server.listen());
        const qint64 third = image.size() * 3 / 10;
        serveSite(server, {cutAt(third), TestHttpServer::status(502, "Bad Gateway")});
        {
            Run run(server.baseAddress());
            run.start();
            QTRY_VERIFY_WITH_TIMEOUT(run.ended(), 20000);
            QCOMPARE(run.problems->count(), 1);
            QCOMPARE(run.retrying->count(), 3);
            QCOMPARE(run.retrying->at(0).at(2).toInt(), 1);
            QCOMPARE(run.retrying->at(2).at(2).toInt(), 4);
            QCOMPARE(server.requestsFor(imageTarget).size(), 4);
        }
        QCOMPARE(readFile(dir.file("updater.sb.upd")), image.left(int(third)));
        QVERIFY(QFile::exists(dir.file("updater.sb.upd.resume")));
        QVERIFY(!QFile::exists(dir.file("updater.sb")));

        serveSite(server, {rest(third)});
        Run next(server.baseAddress());
        next.start();
        QTRY_VERIFY_WITH_TIMEOUT(next.ended(), 20000);
        QCOMPARE(next.downloaded->count(), 1);
        QCOMPARE(server.requestsFor(imageTarget).last().header("Range"), "bytes=" + QByteArray::number(third) + "-");
        QCOMPARE(readFile(dir.file("updater.sb")), image);
    }

    // The rest fits the range but not the image: the whole is checked, the
    // image is fetched once more from its first byte, and what never
    // matches is not kept.
    void resumedImageThatDoesNotMatch_data()
    {
        QTest::addColumn<bool>("fixedOnTheNextTry");
        QTest::newRow("whole image next") << true;
        QTest::newRow("never matches") << false;
    }
    void resumedImageThatDoesNotMatch()
    {
        QFETCH(bool, fixedOnTheNextTry);
        TestAppDir dir;
        TestHttpServer server;
        QVERIFY(server.listen());
        const qint64 third = image.size() * 3 / 10;
        TestHttpServer::Answer spoilt = rest(third);
        spoilt.body[100] = char(spoilt.body[100] ^ 1);
        TestHttpServer::Answer spoiltWhole = whole();
        spoiltWhole.body[5] = char(spoiltWhole.body[5] ^ 1);
        serveSite(server, {cutAt(third), spoilt, fixedOnTheNextTry ? whole() : spoiltWhole});
        QVERIFY(writeFile(dir.file("updater.sb"), "old image"));
        Run run(server.baseAddress());
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.ended(), 20000);
        QCOMPARE(run.downloaded->count(), fixedOnTheNextTry ? 1 : 0);
        QCOMPARE(readFile(dir.file("updater.sb")), fixedOnTheNextTry ? image : QByteArray("old image"));
        QCOMPARE(server.requestsFor(imageTarget).last().header("Range"), QByteArray());
        QVERIFY(!QFile::exists(dir.file("updater.sb.upd")));
        QVERIFY(!QFile::exists(dir.file("updater.sb.upd.resume")));
    }

    // Without a digest in the index only a whole first answer counts: no
    // second try, no range, nothing kept.
    void withoutDigestNoResume()
    {
        TestAppDir dir;
        TestHttpServer server;
        QVERIFY(server.listen());
        serveSite(server, {cutAt(image.size() / 2), whole()}, false);
        {
            Run run(server.baseAddress());
            run.start();
            QTRY_VERIFY_WITH_TIMEOUT(run.ended(), 10000);
            QCOMPARE(run.problems->count(), 1);
            QCOMPARE(run.retrying->count(), 0);
        }
        QCOMPARE(server.requestsFor(imageTarget).size(), 1);
        QVERIFY(!QFile::exists(dir.file("updater.sb.upd")));
        QVERIFY(!QFile::exists(dir.file("updater.sb.upd.resume")));
    }

    // A stall is a cut too: the rest is asked for once the watchdog gives
    // up on the first answer.
    void stalledServer()
    {
        TestAppDir dir;
        TestHttpServer server;
        QVERIFY(server.listen());
        const qint64 half = image.size() / 2;
        TestHttpServer::Answer stalls = cutAt(half);
        stalls.dropAfter = -1;
        stalls.body = image.left(int(half));
        stalls.announcedLength = image.size();
        stalls.holdOpen = true;
        serveSite(server, {stalls, rest(half)});
        UpdateChecker::setWatchdogIntervalForTesting(300);
        Run run(server.baseAddress());
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.ended(), 20000);
        QCOMPARE(run.downloaded->count(), 1);
        QCOMPARE(server.requestsFor(imageTarget).last().header("Range"), "bytes=" + QByteArray::number(half) + "-");
        QCOMPARE(readFile(dir.file("updater.sb")), image);
    }

    // The real thing: nginx's own Range, If-Range and ETag, the answer cut
    // at 30 % and 90 %, resumed in the same run, or after the program was
    // stopped during the pause. A stalled answer keeps its connection, so
    // every byte sent before it reaches the store; a closed one loses what
    // the network layer had not read yet, and the rest is asked from where
    // the store stands.
    void nginxCutAndResumed_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<bool>("closed");
        QTest::newRow("stalled at 30 %, same run") << 30 << false << false;
        QTest::newRow("stalled at 90 %, same run") << 90 << false << false;
        QTest::newRow("stalled at 30 %, after a restart") << 30 << true << false;
        QTest::newRow("stalled at 90 %, after a restart") << 90 << true << false;
        QTest::newRow("closed at 30 %, same run") << 30 << false << true;
        QTest::newRow("closed at 90 %, after a restart") << 90 << true << true;
    }
    void nginxCutAndResumed()
    {
        QFETCH(int, percent);
        QFETCH(bool, restart);
        QFETCH(bool, closed);
        if (!NginxServer::available())
            QSKIP("nginx is not installed (Debian's nginx package)");
        NginxServer nginx;
        QVERIFY2(nginx.start(), qPrintable(nginx.why()));
        CuttingProxy proxy(nginx.port());
        QVERIFY(proxy.listen());
        const QByteArray big = makeImage(3000000);
        QVERIFY(nginx.put(QString::fromLatin1(indexTarget),
                          UpdateSite::index(proxy.baseAddress(), UpdateSite::digestLine(big))));
        QVERIFY(nginx.put(QString::fromLatin1(UpdateSite::changeLogTarget), "fixes"));
        QVERIFY(nginx.put(QString::fromLatin1(imageTarget), big));
        const qint64 cutAt = big.size() * percent / 100;
        proxy.cutNext(imageTarget, cutAt, closed ? CuttingProxy::Cut::Close : CuttingProxy::Cut::Stall);
        UpdateChecker::setWatchdogIntervalForTesting(500);

        TestAppDir dir;
        auto run = std::make_unique<Run>(proxy.baseAddress());
        qint64 stored = -1;
        if (restart) {
            // Stopped during the pause before the second try.
            connect(run->checker.get(), &UpdateChecker::downloadRetrying, this, [&run] { run.reset(); },
                    Qt::QueuedConnection);
            UpdateChecker::setRetryPauseUnitForTesting(1000);
            run->start();
            QTRY_VERIFY_WITH_TIMEOUT(!run, 20000);
            stored = QFileInfo(dir.file("updater.sb.upd")).size();
            QVERIFY(QFile::exists(dir.file("updater.sb.upd.resume")));
            UpdateChecker::setRetryPauseUnitForTesting(5);
            run = std::make_unique<Run>(proxy.baseAddress());
        }
        run->start();
        QTRY_VERIFY_WITH_TIMEOUT(run->ended(), 30000);
        QCOMPARE(run->problems->count(), 0);
        const QList<QByteArray> heads = proxy.headsFor(imageTarget);
        QCOMPARE(heads.size(), 2);
        QVERIFY(!heads.first().contains("Range:"));
        QVERIFY(readFile(dir.file("updater.sb")) == big);
        QVERIFY(!QFile::exists(dir.file("updater.sb.upd")));
        QVERIFY(!QFile::exists(dir.file("updater.sb.upd.resume")));
        // A closed answer may end before the network layer read any of it:
        // nothing was stored, and the image comes whole.
        if (closed && !heads.last().contains("Range: bytes="))
            return;
        QVERIFY2(heads.last().contains("If-Range: \""), heads.last());
        QCOMPARE(run->resumed->count(), 1);
        const QByteArray range = heads.last().mid(heads.last().indexOf("Range: bytes=") + 13);
        const qint64 from = range.left(range.indexOf('-')).toLongLong();
        if (!closed)
            QCOMPARE(from, cutAt);
        QVERIFY(from > 0 && from <= cutAt);
        if (restart)
            QCOMPARE(from, stored);
        QCOMPARE(run->resumed->first().first().toInt(), int(from * 100 / big.size()));
    }

    // The file changed on the server between the runs: nginx's If-Range no
    // longer holds and the whole new image comes.
    void nginxImageChangedBetweenRuns()
    {
        if (!NginxServer::available())
            QSKIP("nginx is not installed (Debian's nginx package)");
        NginxServer nginx;
        QVERIFY2(nginx.start(), qPrintable(nginx.why()));
        const QByteArray big = makeImage(1000000);
        QVERIFY(nginx.put(QString::fromLatin1(indexTarget),
                          UpdateSite::index(nginx.baseAddress(), UpdateSite::digestLine(big))));
        QVERIFY(nginx.put(QString::fromLatin1(UpdateSite::changeLogTarget), "fixes"));
        QVERIFY(nginx.put(QString::fromLatin1(imageTarget), big));
        TestAppDir dir;
        // What an earlier run left, under a validator of another file.
        QVERIFY(writeFile(dir.file("updater.sb.upd"), big.left(400000)));
        QVERIFY(writeFile(dir.file("updater.sb.upd.resume"),
                          "sha256=" + sha256Hex(big) + "\nvalidator=\"00000000-0\"\n"));
        Run run(nginx.baseAddress());
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.ended(), 30000);
        QCOMPARE(run.downloaded->count(), 1);
        QCOMPARE(run.resumed->count(), 0);
        QVERIFY(readFile(dir.file("updater.sb")) == big);
    }

    // Mirrors: the first server cannot be reached, the second fails with a
    // 503, the third (the one built in) answers.
    void mirrorsTriedInTurn()
    {
        TestAppDir dir;
        TestHttpServer busy, builtIn;
        QVERIFY(busy.listen());
        QVERIFY(builtIn.listen());
        quint16 downPort;
        {
            TestHttpServer gone;
            QVERIFY(gone.listen());
            downPort = gone.port();
        }
        busy.serve(indexTarget, TestHttpServer::status(503, "Service Unavailable"));
        serveSite(builtIn, {whole()});
        UpdateServers::setCommandLineServers({QStringLiteral("http://127.0.0.1:%1/").arg(downPort), busy.baseAddress()});
        Run run(builtIn.baseAddress());
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.ended(), 10000);
        QCOMPARE(run.downloaded->count(), 1);
        QCOMPARE(busy.requestsFor(indexTarget).size(), 1);
        QCOMPARE(builtIn.requestsFor(indexTarget).size(), 1);
    }

    // A server that answers is asked no further: a 404 is its answer.
    void mirrorNotFoundEndsTheCheck()
    {
        TestAppDir dir;
        TestHttpServer first, builtIn;
        QVERIFY(first.listen());
        QVERIFY(builtIn.listen());
        serveSite(builtIn, {whole()});
        UpdateServers::setCommandLineServers({first.baseAddress()});
        Run run(builtIn.baseAddress());
        run.start();
        QTRY_VERIFY_WITH_TIMEOUT(run.ended(), 10000);
        QCOMPARE(run.problems->count(), 1);
        QCOMPARE(builtIn.requests().size(), 0);
    }
};

QTEST_MAIN(TestDownloadResume)
#include "tst_downloadresume.moc"
