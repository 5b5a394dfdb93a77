/*
 * Runs ServerRequest against a local TestHttpServer and checks how a request ends: with done(), or
 * with failed() and the expected Failure. A test serves an Answer at a path, builds the request
 * for that address, attaches its spies and, for a streamed body, a RecordingSink, and only then
 * calls start(). The sink's counters show afterwards how much of the body got through. The
 * watchdog interval is static state shared by the tests, so it is put back after every one.
 */
#include "serverrequest.h"
#include "testhttpserver.h"
#include "updateprotocol.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

// Both types travel inside a QVariant: Answer as a column of the test table, Failure as an
// argument recorded by QSignalSpy and read back with value().
Q_DECLARE_METATYPE(TestHttpServer::Answer)
Q_DECLARE_METATYPE(ServerRequest::Failure)

namespace {

// Keeps what it is given; refuses from the given piece on, or holds back
// until told to go on.
class RecordingSink : public BodySink
{
public:
    bool take(const QByteArray &piece) override
    {
        // The count is compared before it grows. With refuseAt = 1 the first piece passes (0 >= 1
        // is false) and the second is refused; pieces then stays at 1, so later ones are refused
        // too. A negative refuseAt switches refusal off.
        if (refuseAt >= 0 && pieces >= refuseAt)
            return false;
        ++pieces;
        body += piece;
        return true;
    }
    // Only this answer depends on busy; take() does not look at it, so a piece handed over while
    // busy is still recorded.
    bool wantsMore() const override { return !busy; }

    QByteArray body;
    int pieces = 0;
    int refuseAt = -1;
    bool busy = false;
};

} // namespace

class TestServerRequest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test and table row, even one that a failed check ended early, so the short
    // interval set in endsOnce() cannot leak into the next test.
    void cleanup() { ServerRequest::setWatchdogIntervalForTesting(0); }

    void endsOnce_data()
    {
        QTest::addColumn<TestHttpServer::Answer>("answer");
        QTest::addColumn<int>("body"); // ServerReply::Body
        QTest::addColumn<qint64>("keptLimit");
        QTest::addColumn<QString>("end"); // "done" or a failure
        using B = ServerReply::Body;
        // Announces 15000001 bytes but carries only the 7 of "a start". The expected OverLimit can
        // therefore come only from the announced length, not from counting what arrived.
        TestHttpServer::Answer tooLarge = TestHttpServer::ok("a start");
        tooLarge.announcedLength = 15000001;
        tooLarge.holdOpen = true;
        QTest::newRow("200 text") << TestHttpServer::ok("text") << int(B::Text) << qint64(-1) << "done";
        QTest::newRow("200 image") << TestHttpServer::ok("image") << int(B::Image) << qint64(-1) << "done";
        QTest::newRow("404") << TestHttpServer::status(404, "Not Found") << int(B::Text) << qint64(-1) << "Refused";
        QTest::newRow("cut short") << TestHttpServer::droppedAfter(QByteArray(5000, 'x'), 100) << int(B::Image)
                                   << qint64(-1) << "Refused";
        QTest::newRow("silent") << TestHttpServer::never() << int(B::Text) << qint64(-1) << "Stalled";
        QTest::newRow("announced over the limit") << tooLarge << int(B::Image) << qint64(-1) << "OverLimit";
        // 2000 bytes against a kept limit of 1000. The failure differs from the OverLimit of the
        // row above, so the two limits can be told apart.
        QTest::newRow("kept body over its limit") << TestHttpServer::ok(QByteArray(2000, 'k')) << int(B::Text)
                                                  << qint64(1000) << "TooLong";
    }

    // Exactly one end, and the reply let go of: none left with the manager
    // once the event loop has run.
    void endsOnce()
    {
        QFETCH(TestHttpServer::Answer, answer);
        QFETCH(int, body);
        QFETCH(qint64, keptLimit);
        QFETCH(QString, end);
        TestHttpServer server;
        QVERIFY(server.listen());
        server.serve("/f", answer);
        // Set before start() and short enough for the silent row to stall well within the 10
        // seconds allowed below.
        ServerRequest::setWatchdogIntervalForTesting(200);
        QNetworkAccessManager manager;
        ServerRequest request(manager, QUrl(server.address("/f")), ServerReply::Body(body));
        request.setKeptLimit(keptLimit);
        QSignalSpy done(&request, &ServerRequest::done);
        QSignalSpy failed(&request, &ServerRequest::failed);

        request.start();
        QTRY_VERIFY_WITH_TIMEOUT(done.count() + failed.count() > 0, 10000);
        // Only a late failed() cuts this wait short; a late done() shows in the sum on the next
        // line.
        QVERIFY(!failed.wait(500)); // several watchdog periods: nothing more
        QCOMPARE(done.count() + failed.count(), 1);
        if (end == "done")
            QCOMPARE(done.count(), 1);
        else
            QCOMPARE(QString::fromLatin1(QMetaEnum::fromType<ServerRequest::Failure>().valueToKey(
                         int(failed.first().first().value<ServerRequest::Failure>()))),
                     end);
        QVERIFY(!request.isRunning());
        QVERIFY(!request.watchdogActive());
        // A reply is a child of its manager, so one not yet deleted is found here. The macro keeps
        // the event loop turning, which a deferred delete needs.
        QTRY_VERIFY(manager.findChildren<QNetworkReply *>().isEmpty());
    }

    // A body that names no length is held to the image limit in total, not
    // piece by piece: the sink never takes more than the limit, however the
    // pieces come.
    void unannouncedBodyCappedInTotal_data()
    {
        QTest::addColumn<bool>("chunkedEncoding");
        QTest::newRow("until the connection closes") << false;
        QTest::newRow("chunked") << true;
    }

    void unannouncedBodyCappedInTotal()
    {
        QFETCH(bool, chunkedEncoding);
        TestHttpServer server;
        QVERIFY(server.listen());
        // 300000 bytes more than the limit, with the length left unannounced below, so that the
        // request can notice the excess only by adding up what it receives.
        TestHttpServer::Answer answer = TestHttpServer::inChunks(
            QByteArray(int(UpdateProtocol::maxDownloadSize) + 300000, 'o'), 64 * 1024, 0);
        answer.announceLength = false;
        answer.chunkedEncoding = chunkedEncoding;
        server.serve("/img", answer);
        QNetworkAccessManager manager;
        ServerRequest request(manager, QUrl(server.address("/img")), ServerReply::Body::Image);
        RecordingSink sink;
        request.setSink(&sink);
        // The spy looks up the ids of the argument types when it is built, so the registration
        // comes first.
        qRegisterMetaType<ServerRequest::Failure>();
        QSignalSpy failed(&request, &ServerRequest::failed);
        request.start();
        QVERIFY(failed.wait(20000));
        QCOMPARE(failed.first().first().value<ServerRequest::Failure>(), ServerRequest::Failure::OverLimit);
        QVERIFY2(sink.body.size() <= UpdateProtocol::maxDownloadSize, qPrintable(QString::number(sink.body.size())));
        // An empty sink would pass the size check as well; more than one piece proves that data
        // was streamed before the limit struck.
        QVERIFY(sink.pieces > 1);
    }

    // A streamed body reaches the sink whole, even when the sink holds back
    // now and then; done() then carries nothing.
    void streamedBodyReachesTheSink()
    {
        TestHttpServer server;
        QVERIFY(server.listen());
        QByteArray image(3000000, '\0');
        // Byte 7 becomes 91 + 1 = 92. The pattern repeats every 1792 bytes, which does not divide
        // the piece size of 400000, so a lost or doubled piece shifts what follows and shows in
        // the comparison.
        for (int i = 0; i < image.size(); ++i)
            image[i] = char(i * 13 + i / 7);
        server.serve("/img", TestHttpServer::inChunks(image, 400000, 5));
        QNetworkAccessManager manager;
        ServerRequest request(manager, QUrl(server.address("/img")), ServerReply::Body::Image);
        RecordingSink sink;
        request.setSink(&sink);
        QSignalSpy done(&request, &ServerRequest::done);
        QSignalSpy failed(&request, &ServerRequest::failed);
        // The sink is busy every other time data comes, and catches up later.
        QTimer catchUp;
        // Clearing busy tells the request nothing by itself. Without the call to readMore(), data
        // held back after the last arrival could wait with nothing to prompt its delivery.
        connect(&catchUp, &QTimer::timeout, [&] {
            sink.busy = !sink.busy;
            if (!sink.busy)
                request.readMore();
        });
        catchUp.start(3);

        request.start();
        QTRY_VERIFY_WITH_TIMEOUT(done.count() + failed.count() > 0, 20000);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(done.first().first().toByteArray(), QByteArray());
        // Compared first because QCOMPARE prints both sizes when the body is short or too long.
        QCOMPARE(sink.body.size(), image.size());
        QVERIFY(sink.body == image);
        QVERIFY(sink.pieces > 1);
    }

    void sinkThatRefusesFailsTheRequest()
    {
        TestHttpServer server;
        QVERIFY(server.listen());
        server.serve("/img", TestHttpServer::inChunks(QByteArray(600000, 'i'), 100000, 5));
        QNetworkAccessManager manager;
        ServerRequest request(manager, QUrl(server.address("/img")), ServerReply::Body::Image);
        RecordingSink sink;
        // Of the six pieces of 100000 bytes that are served, the sink accepts the first it is
        // handed and refuses from the second on.
        sink.refuseAt = 1;
        request.setSink(&sink);
        QSignalSpy done(&request, &ServerRequest::done);
        QSignalSpy failed(&request, &ServerRequest::failed);
        request.start();
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.first().first().value<ServerRequest::Failure>(), ServerRequest::Failure::NotTaken);
        QVERIFY(!done.wait(300));
        QCOMPARE(sink.pieces, 1);
        QVERIFY(!request.isRunning());
    }
};

QTEST_MAIN(TestServerRequest)
#include "tst_serverrequest.moc"
