/*
 * Checks the functions that build and read the reports of a log download, without a unit or a
 * thread. Host reports are encoded into 65 bytes and compared whole; unit reports of 64 bytes are
 * laid out by hand and taken apart again. The offsets differ by one between the two: a host
 * command sits at byte 1 or later, while the kind of a unit report is byte 0. The progress rows
 * cover the share shown while parts arrive, with counts that are zero, negative or very large.
 */
#include "logreports.h"

#include <QTest>

#include <array>

using Output = std::array<unsigned char, 65>;
using Input = std::array<unsigned char, 64>;

Q_DECLARE_METATYPE(UnitType)

class TestLogReports : public QObject
{
    Q_OBJECT

private slots:
    // The request command sits at byte 1 up to WQN7 and at byte 61 for the types after it, with
    // the log number in the byte behind it.
    void request_data()
    {
        QTest::addColumn<UnitType>("type");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("commandAt");
        QTest::addColumn<int>("numberByte");
        QTest::newRow("ZR8") << ZR8 << 1 << 1 << 1;
        QTest::newRow("WQN7, last front type") << WQN7 << 7 << 1 << 7;
        QTest::newRow("KOWA44, first rear type") << KOWA44 << 1 << 61 << 1;
        QTest::newRow("HAZU58_RIGHT") << HAZU58_RIGHT << 2 << 61 << 2;
        QTest::newRow("KOWA23") << KOWA23 << 1 << 61 << 1;
        // The number has one byte in the report: 0x1234 is sent as 0x34.
        QTest::newRow("number keeps its low 8 bits") << ZR6 << 0x1234 << 1 << 0x34;
    }

    void request()
    {
        QFETCH(UnitType, type);
        QFETCH(int, number);
        QFETCH(int, commandAt);
        QFETCH(int, numberByte);
        Output report;
        // Filled with 0xEE first, so a byte that the encoder forgets to clear shows up against the
        // zeros expected.
        report.fill(0xEE);
        LogReports::encodeRequest(report.data(), type, number);
        Output expected{};
        expected[commandAt] = 0x10;
        expected[commandAt + 1] = static_cast<unsigned char>(numberByte);
        QCOMPARE(report, expected);
    }

    // These two encoders take no unit type: the command is at byte 1 for front and rear units
    // alike.
    void acknowledgementAndResendUseByteOne()
    {
        Output report;
        Output expected{};
        report.fill(0xEE);
        LogReports::encodeAcknowledgement(report.data());
        expected[1] = 0x30;
        QCOMPARE(report, expected);
        report.fill(0xEE);
        LogReports::encodeResendRequest(report.data());
        expected[1] = 0x70;
        QCOMPARE(report, expected);
    }

    void announcement_data()
    {
        QTest::addColumn<QByteArray>("countBytes");
        QTest::addColumn<qint32>("count");
        // 0x0102 is 1 * 256 + 2 = 258.
        QTest::newRow("258") << QByteArray::fromHex("00000102") << 258;
        QTest::newRow("3") << QByteArray::fromHex("00000003") << 3;
        QTest::newRow("0") << QByteArray::fromHex("00000000") << 0;
        QTest::newRow("most significant first") << QByteArray::fromHex("01020304") << 0x01020304;
    }

    void announcement()
    {
        QFETCH(QByteArray, countBytes);
        QFETCH(qint32, count);
        Input report{};
        // Layout of an announcement: the kind in byte 0, the MD5 as 32 hex characters in bytes 1
        // to 32, and the count in bytes 33 to 36.
        report[0] = 0x20;
        const QByteArray md5 = "0123456789abcdef0123456789abcdef";
        std::copy(md5.begin(), md5.end(), report.begin() + 1);
        std::copy(countBytes.begin(), countBytes.end(), report.begin() + 33);
        report[37] = 0xFF; // not part of the count
        QCOMPARE(LogReports::kind(report.data()), LogReports::announcementKind);
        QCOMPARE(LogReports::announcedMd5(report.data()), md5);
        QCOMPARE(LogReports::announcedPartCount(report.data()), count);
    }

    void partCarriesBytesOneTo63()
    {
        Input report;
        // Every byte holds its own index, so a first value of 1 and a last of 63 prove that the
        // kind byte is dropped and the rest is kept.
        for (int i = 0; i < 64; ++i)
            report[i] = static_cast<unsigned char>(i);
        const QByteArray data = LogReports::partData(report.data());
        QCOMPARE(data.size(), 63);
        QCOMPARE(data.front(), char(1));
        QCOMPARE(data.back(), char(63));
    }

    void lastPart_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("taken");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("10") << 10 << 10;
        QTest::newRow("62, a full report") << 62 << 62;
        QTest::newRow("63 is cut to the report") << 63 << 62;
        QTest::newRow("255 is cut to the report") << 255 << 62;
    }

    void lastPart()
    {
        QFETCH(int, length);
        QFETCH(int, taken);
        Input report;
        // Data starts at byte 2, behind the kind and the length, so its first byte is 0x82. For a
        // length of 10 the last one is 0x8B; for 62 or more it is 0xBF, the end of the report.
        for (int i = 0; i < 64; ++i)
            report[i] = static_cast<unsigned char>(0x80 + i);
        report[0] = 0x50;
        report[1] = static_cast<unsigned char>(length);
        const QByteArray data = LogReports::lastPartData(report.data());
        QCOMPARE(data.size(), taken);
        // front() and back() may not be called on an empty array.
        if (taken > 0) {
            QCOMPARE(static_cast<unsigned char>(data.front()), (unsigned char)0x82);
            QCOMPARE(static_cast<unsigned char>(data.back()), static_cast<unsigned char>(0x82 + taken - 1));
        }
    }

    void progress_data()
    {
        QTest::addColumn<int>("received");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("1 of 3") << 1 << 3 << 33;
        // 200 / 3 is 66.7; the share is cut, not rounded.
        QTest::newRow("2 of 3") << 2 << 3 << 66;
        QTest::newRow("257 of 258") << 257 << 258 << 99;
        QTest::newRow("none announced") << 1 << 0 << 0;
        // 30000000 * 100 leaves 32 bits: the share is still measured right.
        QTest::newRow("large count, half") << 30000000 << 60000000 << 50;
        QTest::newRow("largest count, last part") << 0x7FFFFFFF << 0x7FFFFFFF << 100;
        // 5 of 2 would be 250 percent and is held at 100.
        QTest::newRow("more received than announced") << 5 << 2 << 100;
        // A total of zero or below gives 0, so there is no division by zero and no negative share.
        QTest::newRow("count read as negative") << 3 << -1 << 0;
    }

    void progress()
    {
        QFETCH(int, received);
        QFETCH(int, total);
        QFETCH(int, percent);
        QCOMPARE(LogReports::progress(received, total), percent);
    }
};

// The functions under test work on plain buffers, so no application object is created.
QTEST_APPLESS_MAIN(TestLogReports)
#include "tst_logreports.moc"
