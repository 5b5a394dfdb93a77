// The firmware transfer's reports for any image: the request, every packet
// in both layouts, the status nibble and the sending progress.
#include "fuzzcheck.h"
#include "hidreport.h"
#include "transferreports.h"

#include <QCryptographicHash>

#include <array>

using namespace TransferReports;

namespace {

using Output = std::array<unsigned char, HidReport::outputSize>;

// Where a report keeps its fields: the four header bytes are h + 1 to h + 4, and the data starts
// at d.
struct Layout {
    int h;
    int d;
};

bool inHeader(int i, const Layout &l) { return i >= l.h + 1 && i <= l.h + 4; }
bool inData(int i, const Layout &l) { return i >= l.d && i < l.d + int(HidReport::dataSize); }

// Only the command byte moves with the layout; the image's MD5, as hex text, is expected at
// digestOffset in both.
void checkRequest(const QByteArray &image, const Layout &l)
{
    Output report;
    report.fill(0xEE);
    fillTransferRequest(report.data(), image, l.h);
    const QByteArray digest = QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex();
    FUZZ_CHECK(report[l.h + 1] == requestCommand);
    FUZZ_CHECK(QByteArray(reinterpret_cast<const char *>(report.data()) + digestOffset, digestLength) == digest);
    for (int i = 0; i < int(report.size()); ++i) {
        if (i != l.h + 1 && (i < digestOffset || i >= digestOffset + digestLength))
            FUZZ_CHECK(report[i] == 0);
    }
}

// Sends the whole image as the transfer does and takes it apart again as the
// unit would.
void checkPackets(const QByteArray &image, const Layout &l)
{
    const int size = image.size();
    // The last packet carries size % 60 bytes, so a size that divides by 60 ends with an empty
    // one: 120 bytes take 3 packets, 59 take 1 and an empty image also takes 1.
    const int expectedPackets = size / 60 + 1;
    QByteArray carried;
    int lastProgress = 0;
    for (int n = 1;; ++n) {
        // Bounds the loop, which otherwise ends only when fillPacket returns LastPacket.
        FUZZ_CHECK(n <= expectedPackets);
        // Before packet n is filled, n - 1 packets are out, so the first call asks for the
        // progress at 0.
        const int progress = transferProgress(n - 1, size);
        FUZZ_CHECK(progress >= 0 && progress <= 100);
        FUZZ_CHECK(progress >= lastProgress);
        lastProgress = progress;

        Output report;
        report.fill(0xEE);
        const PacketKind kind = fillPacket(report.data(), image, n, l.h, l.d);
        FUZZ_CHECK(kind == DataPacket || kind == LastPacket);
        FUZZ_CHECK(report[0] == 0);
        for (int i = 1; i < int(report.size()); ++i) {
            if (!inHeader(i, l) && !inData(i, l))
                FUZZ_CHECK(report[i] == 0);
        }
        const QByteArray field(reinterpret_cast<const char *>(report.data()) + l.d, int(HidReport::dataSize));
        if (kind == DataPacket) {
            const unsigned int number = (unsigned(report[l.h + 1]) << 24) | (unsigned(report[l.h + 2]) << 16)
                                        | (unsigned(report[l.h + 3]) << 8) | report[l.h + 4];
            FUZZ_CHECK(number == (unsigned(n) & packetNumberMask));
            carried += field;
            continue;
        }
        // The last packet: 0xD0, the count of valid bytes, 16 bits of the number.
        const int count = report[l.h + 2];
        FUZZ_CHECK(report[l.h + 1] == lastPacketCommand);
        FUZZ_CHECK(count == size % 60);
        FUZZ_CHECK(((report[l.h + 3] << 8) | report[l.h + 4]) == (n & 0xFFFF));
        // Padding after the valid bytes is zero: an image of 130 bytes leaves 10 for packet 3,
        // then 50 zeros.
        FUZZ_CHECK(field.mid(count) == QByteArray(60 - count, '\0'));
        carried += field.left(count);
        FUZZ_CHECK(n == expectedPackets);
        break;
    }
    FUZZ_CHECK(carried == image);
}

// Unlike checkPackets, this asks for a single packet by an arbitrary number, which can be zero,
// negative or far past the end.
void checkNumbers(FuzzInput &input, const QByteArray &image, const Layout &l)
{
    const int n = input.integer<qint32>();
    Output report;
    report.fill(0xEE);
    const PacketKind kind = fillPacket(report.data(), image, n, l.h, l.d);
    if (n < 1) {
        // Even when there is no packet to send, the whole buffer has to be cleared.
        FUZZ_CHECK(kind == NoPacket);
        for (unsigned char b : report)
            FUZZ_CHECK(b == 0);
    } else if (qint64(n - 1) * 60 > image.size() - 60) {
        FUZZ_CHECK(kind == LastPacket);
    } else {
        // Packet n is a data packet while at least 60 bytes remain from (n - 1) * 60: with 120
        // bytes, packet 2 is data, and 3 or any higher number is a last packet.
        FUZZ_CHECK(kind == DataPacket);
    }

    const int progress = transferProgress(input.integer<qint32>(), input.integer<qint32>());
    FUZZ_CHECK(progress >= 0 && progress <= 100);

    std::array<unsigned char, HidReport::inputSize> status{};
    // The status is the high half of the byte at h: 0xA7 gives 10.
    status[l.h] = input.byte();
    const int nibble = statusNibble(status.data(), l.h);
    FUZZ_CHECK(nibble >= 0 && nibble <= 15 && nibble == status[l.h] >> 4);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const Layout layout = (input.byte() & 1) ? Layout{HidReport::rearHeaderOffset, HidReport::rearDataOffset}
                                             : Layout{HidReport::frontHeaderOffset, HidReport::frontDataOffset};
    // Three 32-bit integers and the status byte for checkNumbers, taken before the image because
    // that uses up all the rest. Bytes missing from a short input read as 0 there.
    const QByteArray numbers = input.bytes(13);
    const QByteArray image = input.rest();

    checkRequest(image, layout);
    checkPackets(image, layout);
    // FuzzInput keeps only a pointer to the bytes, so numbers has to outlive it.
    FuzzInput numberInput(reinterpret_cast<const std::uint8_t *>(numbers.constData()), std::size_t(numbers.size()));
    checkNumbers(numberInput, image, layout);
    return 0;
}
