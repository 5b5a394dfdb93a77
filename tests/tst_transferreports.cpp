/*
 * Checks, byte by byte, the reports that announce an image and carry it in 60-byte pieces, and the
 * reading of the status and progress that go with them. Two layouts are run through the same
 * checks: h = 0 with d = 5 puts the header at bytes 1..4 and the data at 5..64, h = 60 with d = 1
 * puts the data at 1..60 and the header at 61..64. Buffers are mostly prefilled with junk, so a
 * byte the code under test leaves unwritten shows up as a difference.
 */
#include "hidreport.h"
#include "transferreports.h"

#include <QCryptographicHash>
#include <QTest>

#include <climits>
#include <vector>

using namespace TransferReports;

namespace {
using Bytes = std::vector<unsigned char>;

QByteArray pattern(int size)
{
    // Neighbouring bytes differ by 7 and the sequence repeats after 256 bytes, so data taken from
    // a wrong offset doesn't match. The first zero comes at index 219: in the images of up to 130
    // bytes a zero can't be image data.
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 7 + 3) & 0xFF);
    return image;
}

Bytes packet(const QByteArray &image, int n, int h, int d, bool *last = nullptr)
{
    Bytes report(HidReport::outputSize, 0xEE); // stale bytes must not survive
    const PacketKind kind = fillPacket(report.data(), image, n, h, d);
    // NoPacket leaves false here just as an ordinary packet does; a test that must tell them apart
    // calls fillPacket itself.
    if (last)
        *last = kind == LastPacket;
    return report;
}

QByteArray header(const Bytes &report, int h)
{
    // The four header bytes follow byte h, so h = 60 reads bytes 61..64.
    return QByteArray(reinterpret_cast<const char *>(report.data()) + h + 1, 4);
}

QByteArray data(const Bytes &report, int d)
{
    return QByteArray(reinterpret_cast<const char *>(report.data()) + d, 60);
}
} // namespace

class TestTransferReports : public QObject
{
    Q_OBJECT

private slots:
    void request_data()
    {
        QTest::addColumn<int>("h");
        QTest::newRow("front header") << 0;
        QTest::newRow("rear header") << 60;
    }

    void request()
    {
        QFETCH(int, h);
        const QByteArray image = pattern(1000);
        Bytes report(HidReport::outputSize, 0xEE);
        fillTransferRequest(report.data(), image, h);

        const QByteArray digest = QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex();
        // Pins the digest to lowercase hex digits, since the expected bytes below are copied from
        // it.
        QCOMPARE(digest, digest.toLower());
        Bytes expected(HidReport::outputSize, 0);
        // The mark moves with the header, to byte 1 or byte 61. Neither touches the 32 digits at
        // bytes 2..33.
        expected[h + 1] = 0x80;
        for (int i = 0; i < 32; ++i)
            expected[2 + i] = static_cast<unsigned char>(digest[i]);
        QCOMPARE(report, expected);
        if (h == 60)
            QCOMPARE(report[1], 0); // the digest starts at byte 2 in both layouts
    }

    // Packet headers and data fields; the size of the image decides where
    // the last packet falls.
    void packets_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("d");
        QTest::addColumn<QList<QByteArray>>("headers");
        const auto hex = [](const char *text) { return QByteArray::fromHex(text); };

        // 130 = 60 + 60 + 10: two full packets, then a last one whose header holds d0, the count
        // 10 as 0a, and the number 3.
        QTest::newRow("130 front") << 130 << 0 << 5
                                   << QList<QByteArray>{hex("00000001"), hex("00000002"), hex("d00a0003")};
        QTest::newRow("130 rear") << 130 << 60 << 1
                                  << QList<QByteArray>{hex("00000001"), hex("00000002"), hex("d00a0003")};
        // A full packet is not marked as last, even when it uses up the image: 120 bytes take two
        // full packets and a third with count 0.
        QTest::newRow("120 ends with an empty last packet")
            << 120 << 0 << 5 << QList<QByteArray>{hex("00000001"), hex("00000002"), hex("d0000003")};
        QTest::newRow("60") << 60 << 0 << 5 << QList<QByteArray>{hex("00000001"), hex("d0000002")};
        // 59 is the largest count a last packet holds (3b); one byte more gives the two packets of
        // the row above.
        QTest::newRow("59 is a last packet alone") << 59 << 0 << 5 << QList<QByteArray>{hex("d03b0001")};
        QTest::newRow("59 rear") << 59 << 60 << 1 << QList<QByteArray>{hex("d03b0001")};
    }

    void packets()
    {
        QFETCH(int, size);
        QFETCH(int, h);
        QFETCH(int, d);
        QFETCH(QList<QByteArray>, headers);
        const QByteArray image = pattern(size);

        QByteArray carried;
        for (int n = 1; n <= headers.size(); ++n) {
            bool last = false;
            const Bytes report = packet(image, n, h, d, &last);
            QCOMPARE(report[0], 0);
            QCOMPARE(header(report, h).toHex(), headers[n - 1].toHex());
            QCOMPARE(last, n == headers.size());
            // The count is taken from the report, as a receiver would take it; the header has been
            // compared by then. In an ordinary packet that byte belongs to the number, hence the
            // fixed 60.
            const int count = last ? report[h + 2] : 60;
            const QByteArray field = data(report, d);
            carried += field.left(count);
            // The rest of the field must be zero, although the buffer came filled with 0xEE. For a
            // full packet both sides are empty.
            QCOMPARE(field.mid(count), QByteArray(60 - count, '\0'));
        }
        // Joined by their counts, the pieces must give the image back with no gap, overlap or
        // padding.
        QCOMPARE(carried, image);
    }

    void packetNumber_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QByteArray>("header");
        QTest::newRow("1") << 1 << QByteArray::fromHex("00000001");
        // The number goes high byte first: 256 is 00 00 01 00.
        QTest::newRow("256") << 256 << QByteArray::fromHex("00000100");
        QTest::newRow("28 bits") << 0x0ABCDEF1 << QByteArray::fromHex("0abcdef1");
        QTest::newRow("bits 28..31 are not sent") << 0x1ABCDEF1 << QByteArray::fromHex("0abcdef1");
    }

    void packetNumber()
    {
        QFETCH(int, n);
        QFETCH(QByteArray, header);
        for (int h : {0, 60}) {
            Bytes report(HidReport::outputSize, 0);
            writePacketNumber(report.data(), n, h);
            // The fetched variable named header hides the helper function of that name in this
            // scope, so the four bytes are cut out by hand.
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(report.data()) + h + 1, 4).toHex(), header.toHex());
        }
    }

    // Packet 256 of a long image, in both layouts: header and data field.
    void packet256()
    {
        // Packet 256 covers bytes 15300..15359 of 18000, far from the end, and is the first number
        // that doesn't fit in one byte.
        const QByteArray image = pattern(300 * 60);
        for (int h : {0, 60}) {
            const int d = h == 0 ? 5 : 1;
            // Starts as true, so the check below fails unless the call has cleared it.
            bool last = true;
            const Bytes report = packet(image, 256, h, d, &last);
            QVERIFY(!last);
            QCOMPARE(header(report, h).toHex(), QByteArray("00000100"));
            QCOMPARE(data(report, d), image.mid(255 * 60, 60));
        }
    }

    // Packet numbers count from 1: anything below names no image bytes and
    // is refused with an all-zero report, whatever the image.
    void packetNumberBelowOneIsRefused_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("size");
        QTest::newRow("0") << 0 << 130;
        QTest::newRow("-1") << -1 << 130;
        // Taking 1 from this value overflows an int, so the refusal has to come before any offset
        // is worked out from n.
        QTest::newRow("lowest int") << INT_MIN << 130;
        QTest::newRow("0, empty image") << 0 << 0;
    }

    void packetNumberBelowOneIsRefused()
    {
        QFETCH(int, n);
        QFETCH(int, size);
        const QByteArray image = pattern(size);
        for (int h : {0, 60}) {
            Bytes report(HidReport::outputSize, 0xEE);
            QCOMPARE(fillPacket(report.data(), image, n, h, h == 0 ? 5 : 1), NoPacket);
            QCOMPARE(report, Bytes(HidReport::outputSize, 0));
        }
    }

    void status_data()
    {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("nibble");
        // The low four bits don't count: 0x90 and 0x9F are the same status.
        QTest::newRow("0x90 ready") << 0x90 << statusReady;
        QTest::newRow("0x9F ready") << 0x9F << statusReady;
        QTest::newRow("0xA3 timeout") << 0xA3 << statusTimeout;
        QTest::newRow("0xB0 skipped") << 0xB0 << statusPacketsSkipped;
        QTest::newRow("0xE7 applying") << 0xE7 << statusApplying;
        QTest::newRow("0xC0 wrong md5") << 0xC0 << statusWrongMd5;
        QTest::newRow("0x71 failed") << 0x71 << statusUpdateFailed;
        for (int byte = 0xF0; byte <= 0xFF; ++byte)
            QTest::newRow(qPrintable(QStringLiteral("0x%1 finished").arg(byte, 0, 16))) << byte << statusFinished;
    }

    void status()
    {
        QFETCH(int, byte);
        QFETCH(int, nibble);
        for (int h : {0, 60}) {
            // The filler's high nibble, 5, belongs to no row, so a status read from another byte
            // doesn't pass. The status sits at h itself, not at h + 1 as the header of an output
            // report does.
            Bytes input(HidReport::inputSize, 0x55);
            input[h] = static_cast<unsigned char>(byte);
            QCOMPARE(statusNibble(input.data(), h), nibble);
        }
    }

    void progress_data()
    {
        QTest::addColumn<int>("packetCounter");
        QTest::addColumn<int>("imageSize");
        QTest::addColumn<int>("percent");
        QTest::newRow("130, first") << 0 << 130 << 0;
        // One packet is 60 of 130 bytes, 46.15 percent, cut to 46; two are 92.3, cut to 92.
        QTest::newRow("130, second") << 1 << 130 << 46;
        QTest::newRow("130, third") << 2 << 130 << 92;
        QTest::newRow("120, third") << 2 << 120 << 100;
        // 500000 * 60 * 100 is 3000000000, more than a 32-bit int holds.
        QTest::newRow("large image does not overflow") << 500000 << 30000000 << 100;
        // An empty image would mean a division by zero; the answer is 0.
        QTest::newRow("empty image") << 0 << 0 << 0;
        // Counts no transfer reaches still show within 0..100.
        QTest::newRow("counter past the image") << 10 << 60 << 100;
        QTest::newRow("negative counter") << -3 << 130 << 0;
    }

    void progress()
    {
        QFETCH(int, packetCounter);
        QFETCH(int, imageSize);
        QFETCH(int, percent);
        QCOMPARE(transferProgress(packetCounter, imageSize), percent);
    }
};

QTEST_APPLESS_MAIN(TestTransferReports)
#include "tst_transferreports.moc"
