/*
 * Translates between log protocol fields and raw report bytes, keeping no state of its own.
 * LogDownloader passes one buffer for both directions, so an encoder wipes the report read before
 * it. The byte arrays returned here are copies and outlive that reuse.
 */
#include "logreports.h"

#include "hidreport.h"

#include <cstring>

namespace LogReports {

int requestHeaderOffset(UnitType type)
{
    return type > WQN7 ? HidReport::rearHeaderOffset : HidReport::frontHeaderOffset;
}

void encodeRequest(unsigned char *report, UnitType type, int number)
{
    std::memset(report, 0, HidReport::outputSize);
    const int h = requestHeaderOffset(type);
    // The header offset counts from the body, so 1 more steps over the report ID: 60 gives byte
    // 61.
    report[h + 1] = requestCommand;
    report[h + 2] = static_cast<unsigned char>(number & 0xFF);
}

void encodeAcknowledgement(unsigned char *report)
{
    std::memset(report, 0, HidReport::outputSize);
    report[1] = acknowledgeCommand;
}

void encodeResendRequest(unsigned char *report)
{
    std::memset(report, 0, HidReport::outputSize);
    report[1] = resendCommand;
}

unsigned char kind(const unsigned char *report)
{
    return report[0];
}

QByteArray announcedMd5(const unsigned char *report)
{
    return QByteArray(reinterpret_cast<const char *>(report + 1), md5Size);
}

qint32 announcedPartCount(const unsigned char *report)
{
    const unsigned char *b = report + partCountIndex;
    // Big-endian: 0, 0, 1, 2 gives 258. Widening first keeps a high byte of 0x80 or more from
    // shifting into int's sign bit.
    const quint32 count = (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
    return static_cast<qint32>(count);
}

QByteArray partData(const unsigned char *report)
{
    return QByteArray(reinterpret_cast<const char *>(report + 1), partSize);
}

QByteArray lastPartData(const unsigned char *report)
{
    // A length byte of 200 yields 62 bytes, 0 an empty array.
    const int length = qMin(int(report[1]), lastPartCapacity);
    return QByteArray(reinterpret_cast<const char *>(report + 2), length);
}

int progress(qint32 partsReceived, qint32 totalParts)
{
    if (totalParts <= 0)
        return 0;
    // The unit may announce any count: the product needs more than 32 bits.
    const qint64 percent = qint64(partsReceived) * 100 / totalParts;
    // Division truncates, so 2 of 3 parts gives 66; surplus parts stay at 100.
    return static_cast<int>(qBound<qint64>(0, percent, 100));
}

} // namespace LogReports
