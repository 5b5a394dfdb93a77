// The header rules of a resumed image download: Content-Range, the resume
// decision, Retry-After and the pauses, the resume note.

#include "downloadresume.h"
#include "downloadretry.h"
#include "partialimage.h"

#include <QTest>

using DownloadResume::Answer;
// Qt Test keeps each data cell in a type-erased store, so both types must be known to the
// meta-type system before addColumn, QFETCH or QTEST can use them as a column type.
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(std::optional<int>)

class TestDownloadHeaders : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with contentRange() by name and runs that test once for each row. In
    // the rows marked invalid the three -1 values only fill the columns, as the test returns
    // before it compares them.
    void contentRange_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<qint64>("total");
        // The LL suffix matters: a cell must have exactly its column's type, and qint64 is a long
        // long, so a plain int literal would not match.
        QTest::newRow("whole rest") << QByteArray("bytes 300-999/1000") << true << 300LL << 999LL << 1000LL;
        // Here -1 is a real expectation: the range is valid and its total is reported as unknown.
        QTest::newRow("unknown total") << QByteArray("bytes 0-9/*") << true << 0LL << 9LL << -1LL;
        QTest::newRow("case and blanks") << QByteArray(" Bytes 1-1/2 ") << true << 1LL << 1LL << 2LL;
        QTest::newRow("last before first") << QByteArray("bytes 10-9/100") << false << -1LL << -1LL << -1LL;
        // Positions count from 0, so the last byte of a 100-byte image is 99 and 100 is already
        // outside.
        QTest::newRow("last beyond total") << QByteArray("bytes 0-100/100") << false << -1LL << -1LL << -1LL;
        QTest::newRow("unsatisfied form") << QByteArray("bytes */1000") << false << -1LL << -1LL << -1LL;
        QTest::newRow("other unit") << QByteArray("items 0-1/2") << false << -1LL << -1LL << -1LL;
        QTest::newRow("negative") << QByteArray("bytes -5-9/10") << false << -1LL << -1LL << -1LL;
        // Twenty nines exceed the qint64 maximum of 9223372036854775807, so the value must be
        // refused rather than wrapped or clamped.
        QTest::newRow("overflowing") << QByteArray("bytes 0-99999999999999999999/99999999999999999999")
                                     << false << -1LL << -1LL << -1LL;
        QTest::newRow("empty") << QByteArray() << false << -1LL << -1LL << -1LL;
    }
    void contentRange()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, valid);
        const DownloadResume::ContentRange range = DownloadResume::parseContentRange(value);
        QCOMPARE(range.valid, valid);
        if (!valid)
            return;
        QTEST(range.first, "first");
        QTEST(range.last, "last");
        QTEST(range.total, "total");
    }

    // Asked for the rest from byte 300 of a 1000-byte image.
    void decide_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentRange");
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<Answer>("answer");
        // Both ends of the range are inclusive: 999 - 300 + 1 = 700 bytes, which is the length
        // announced.
        QTest::newRow("the rest") << 206 << QByteArray("bytes 300-999/1000") << 700LL << Answer::Continue;
        // An announced length of -1 means none is known, and the range alone then decides.
        QTest::newRow("the rest, no length") << 206 << QByteArray("bytes 300-999/1000") << -1LL << Answer::Continue;
        QTest::newRow("whole image again") << 200 << QByteArray() << 1000LL << Answer::Restart;
        QTest::newRow("starts elsewhere") << 206 << QByteArray("bytes 0-999/1000") << 1000LL << Answer::BadRange;
        // The length agrees with the range (500 - 300 + 1 = 201), so only the end short of byte
        // 999 makes this row a BadRange.
        QTest::newRow("stops short") << 206 << QByteArray("bytes 300-500/1000") << 201LL << Answer::BadRange;
        // parseContentRange() accepts an unknown total, but a resume does not.
        QTest::newRow("unknown total") << 206 << QByteArray("bytes 300-999/*") << 700LL << Answer::BadRange;
        QTest::newRow("length not the range") << 206 << QByteArray("bytes 300-999/1000") << 699LL << Answer::BadRange;
        QTest::newRow("no Content-Range") << 206 << QByteArray() << 700LL << Answer::BadRange;
        // A 416 counts as BadRange, unlike the 503 and 304 below, which say nothing about the
        // range.
        QTest::newRow("range not satisfiable") << 416 << QByteArray("bytes */300") << 0LL << Answer::BadRange;
        QTest::newRow("busy") << 503 << QByteArray() << 5LL << Answer::NotAnAnswer;
        QTest::newRow("not modified") << 304 << QByteArray() << 0LL << Answer::NotAnAnswer;
    }
    void decide()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, contentRange);
        QFETCH(qint64, announced);
        QTEST(DownloadResume::decide(300, status, contentRange, announced), "answer");
    }

    void retryAfter_data()
    {
        QTest::addColumn<QByteArray>("value");
        // An empty optional means that the header gave no usable pause, which differs from a pause
        // of 0 seconds.
        QTest::addColumn<std::optional<int>>("seconds");
        QTest::newRow("seconds") << QByteArray("2") << std::optional<int>(2);
        QTest::newRow("zero") << QByteArray("0") << std::optional<int>(0);
        // The parser hands on 600 unchanged; pauseSeconds() is what limits it to 60, as pauses()
        // checks.
        QTest::newRow("beyond the cap stays for the pause") << QByteArray("600") << std::optional<int>(600);
        QTest::newRow("date ahead") << QByteArray("Wed, 21 Oct 2015 07:28:30 GMT") << std::optional<int>(30);
        // This date lies 60 seconds before the test's clock, and the result is 0, not -60 and not
        // empty.
        QTest::newRow("date past") << QByteArray("Wed, 21 Oct 2015 07:27:00 GMT") << std::optional<int>(0);
        QTest::newRow("negative") << QByteArray("-3") << std::optional<int>();
        QTest::newRow("fraction") << QByteArray("1.5") << std::optional<int>();
        QTest::newRow("other date form") << QByteArray("Wednesday, 21-Oct-15 07:28:30 GMT") << std::optional<int>();
        QTest::newRow("absent") << QByteArray() << std::optional<int>();
    }
    void retryAfter()
    {
        QFETCH(QByteArray, value);
        // The clock is passed in, so the date rows give the same result on any day: 07:28:30 is 30
        // seconds after this moment.
        const QDateTime now(QDate(2015, 10, 21), QTime(7, 28, 0), Qt::UTC);
        QTEST(DownloadRetry::parseRetryAfter(value, now), "seconds");
    }

    void pauses()
    {
        // Growing without a word from the server; the server's within 60 s.
        QCOMPARE(DownloadRetry::pauseSeconds(1, std::nullopt), 1);
        // Without a server value the pause doubles with each try: 1, 2, 4.
        QCOMPARE(DownloadRetry::pauseSeconds(2, std::nullopt), 2);
        QCOMPARE(DownloadRetry::pauseSeconds(3, std::nullopt), 4);
        QCOMPARE(DownloadRetry::pauseSeconds(1, 7), 7);
        QCOMPARE(DownloadRetry::pauseSeconds(3, 600), 60);
        // A server's 0 is taken at its word and does not fall back to the 1 second that the first
        // try gets without a header.
        QCOMPARE(DownloadRetry::pauseSeconds(1, 0), 0);
        // The status goes into the failure message because a loop, unlike data rows, would not
        // show which value failed.
        for (int status : {0, 200, 206, 429, 502, 503, 504})
            QVERIFY2(DownloadRetry::retryableStatus(status), qPrintable(QString::number(status)));
        for (int status : {301, 304, 400, 403, 404, 416, 500, 501})
            QVERIFY2(!DownloadRetry::retryableStatus(status), qPrintable(QString::number(status)));
    }

    void note_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("valid");
        // A SHA-256 digest is 32 bytes, so 64 hex digits.
        const QByteArray hex(64, 'a');
        QTest::newRow("etag") << QByteArray("sha256=" + hex + "\nvalidator=\"6b25-186a0\"\n") << true;
        QTest::newRow("date") << QByteArray("sha256=" + hex + "\nvalidator=Sat, 19 Dec 2026 03:51:42 GMT\n") << true;
        QTest::newRow("short digest") << QByteArray("sha256=abc\nvalidator=\"x\"\n") << false;
        // The length is right here, so the row fails on the letter case alone.
        QTest::newRow("upper case digest") << QByteArray("sha256=" + QByteArray(64, 'A') + "\nvalidator=\"x\"\n") << false;
        QTest::newRow("no validator") << QByteArray("sha256=" + hex + "\nvalidator=\n") << false;
        QTest::newRow("control character") << QByteArray("sha256=" + hex + "\nvalidator=\"a\rb\"\n") << false;
        QTest::newRow("extra line") << QByteArray("sha256=" + hex + "\nvalidator=\"x\"\nmore\n") << false;
        // The text stops in the middle of the second key, as a half-written note would.
        QTest::newRow("cut") << QByteArray("sha256=" + hex + "\nvalid") << false;
    }
    void note()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, valid);
        const std::optional<PartialImage::Note> note = PartialImage::parse(text);
        // This comparison must come before the dereference below: QCOMPARE leaves the function on
        // a mismatch, so a valid row gets there only with a value in the optional.
        QCOMPARE(note.has_value(), valid);
        if (valid)
            QCOMPARE(PartialImage::format(*note), text);
    }

    void validator()
    {
        // With both values given, a strong ETag wins over the date, and its quotes stay part of
        // the validator.
        QCOMPARE(PartialImage::validator("\"abc\"", "Sat, 19 Dec 2026 03:51:42 GMT"), QByteArray("\"abc\""));
        // A weak ETag may not stand in an If-Range: the date then does.
        QCOMPARE(PartialImage::validator("W/\"abc\"", "Sat, 19 Dec 2026 03:51:42 GMT"),
                 QByteArray("Sat, 19 Dec 2026 03:51:42 GMT"));
        // A weak ETag without a date leaves nothing to use, so the result is empty, the same as
        // with no headers at all.
        QCOMPARE(PartialImage::validator("W/\"abc\"", QByteArray()), QByteArray());
        QCOMPARE(PartialImage::validator(QByteArray(), QByteArray()), QByteArray());
    }
};

// The tests call plain functions and wait for no events, so no application object is created.
QTEST_APPLESS_MAIN(TestDownloadHeaders)
#include "tst_downloadheaders.moc"
