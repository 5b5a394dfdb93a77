/*
 * Builds the transfer's output reports and reads its status bytes, keeping no state between calls:
 * the caller supplies the buffers and the layout offsets. A packet's number alone fixes which
 * image bytes it carries. An image in memory and one read in pieces both end in fillPacketFrom(),
 * so they give the same reports.
 */
#include "transferreports.h"

#include "hidreport.h"
#include "imagehasher.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace TransferReports {

QByteArray imageDigest(const QByteArray &image)
{
    // toHex() gives lowercase digits, which is what the unit compares against.
    return ImageHasher::md5Of(image).toHex();
}

QByteArray imageDigest(QIODevice *image)
{
    if (!image->isReadable())
        return QByteArray();
    ImageHasher hash;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = image->read(buffer, sizeof buffer);
        // Empty cannot be taken for a digest: even an image of no bytes has one of 32 characters.
        if (n < 0)
            return QByteArray();
        if (n == 0)
            break;
        hash.add(buffer, n);
    }
    return hash.md5().toHex();
}

void fillTransferRequest(unsigned char *report, const QByteArray &image, int headerOffset)
{
    fillTransferRequestWithDigest(report, imageDigest(image), headerOffset);
}

void fillTransferRequestWithDigest(unsigned char *report, const QByteArray &digest, int headerOffset)
{
    std::memset(report, 0, HidReport::outputSize);
    report[headerOffset + 1] = requestCommand;
    // A shorter digest leaves zeros behind it; a longer one is cut at 32 characters.
    std::memcpy(report + digestOffset, digest.constData(), std::min<std::size_t>(digestLength, digest.size()));
}

void writePacketNumber(unsigned char *report, int n, int headerOffset)
{
    // The mask keeps the first header byte below 0x10, so a data packet never looks like a
    // command. Number 300 is written as 00 00 01 2C.
    const unsigned int number = static_cast<unsigned int>(n) & packetNumberMask;
    report[headerOffset + 1] = static_cast<unsigned char>(number >> 24);
    report[headerOffset + 2] = static_cast<unsigned char>(number >> 16);
    report[headerOffset + 3] = static_cast<unsigned char>(number >> 8);
    report[headerOffset + 4] = static_cast<unsigned char>(number);
}

PacketKind fillPacket(unsigned char *report, const QByteArray &image, int n, int headerOffset, int dataOffset)
{
    const qint64 start = n < 1 ? 0 : qint64(n - 1) * qint64(HidReport::dataSize);
    // No pointer past the end is formed: packet 3 of a 120-byte image starts at 120, carries
    // nothing and gets a null one.
    const char *bytes = start < image.size() ? image.constData() + start : nullptr;
    return fillPacketFrom(report, bytes, image.size(), n, headerOffset, dataOffset);
}

qint64 packetBytes(int n, qint64 imageSize)
{
    if (n < 1)
        return 0;
    const qint64 start = qint64(n - 1) * qint64(HidReport::dataSize);
    // Packets 1 to 4 of a 150-byte image carry 60, 60, 30 and 0 bytes.
    return std::clamp<qint64>(imageSize - start, 0, HidReport::dataSize);
}

PacketKind fillPacketFrom(unsigned char *report, const char *bytes, qint64 imageSize, int n, int headerOffset,
                          int dataOffset)
{
    std::memset(report, 0, HidReport::outputSize);
    if (n < 1)
        return NoPacket;
    writePacketNumber(report, n, headerOffset);

    const qint64 start = qint64(n - 1) * qint64(HidReport::dataSize);
    const qint64 remaining = std::max<qint64>(imageSize - start, 0);
    if (remaining >= qint64(HidReport::dataSize)) {
        std::memcpy(report + dataOffset, bytes, HidReport::dataSize);
        return DataPacket;
    }

    // Fewer than 60 bytes left: the count replaces bits 16..23 of the number,
    // and the unit learns the end of the image from it.
    if (remaining > 0)
        std::memcpy(report + dataOffset, bytes, static_cast<std::size_t>(remaining));
    // Must follow writePacketNumber(), whose two upper bytes it replaces: packet 3 of a 150-byte
    // image gets the header D0 1E 00 03.
    report[headerOffset + 1] = lastPacketCommand;
    report[headerOffset + 2] = static_cast<unsigned char>(remaining);
    return LastPacket;
}

int statusNibble(const unsigned char *input, int headerOffset)
{
    return input[headerOffset] >> 4;
}

int transferProgress(int packetCounter, int imageSize)
{
    if (imageSize <= 0)
        return 0;
    // 60 bytes per packet, in percent; wide enough not to overflow on large
    // images, and never outside the bar's range, whatever the counter.
    const qint64 percent = qint64(packetCounter) * 6000 / imageSize;
    // 1000 packets of a 120000-byte image give 50; 2 packets of a 100-byte image give 120, cut to
    // 100.
    return static_cast<int>(qBound<qint64>(0, percent, 100));
}

} // namespace TransferReports
