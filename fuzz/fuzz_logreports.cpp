// The log protocol's reports as a unit may send them, and the host's own:
// the request, acknowledgement and resend request, the announcement, parts,
// last part and the progress.
#include "fuzzcheck.h"
#include "hidreport.h"
#include "logreports.h"

#include <array>

namespace {

using Input = std::array<unsigned char, HidReport::inputSize>;
using Output = std::array<unsigned char, HidReport::outputSize>;

// The header offset is worked out here independently: type 10 puts the command at byte 1, type 11
// at byte 61.
void checkHostReports(int type, int number)
{
    Output report;
    // Any byte the encoder leaves unwritten keeps 0xEE and fails the checks below.
    report.fill(0xEE);
    LogReports::encodeRequest(report.data(), UnitType(type), number);
    const int h = type > 10 ? 60 : 0;
    FUZZ_CHECK(LogReports::requestHeaderOffset(UnitType(type)) == h);
    // Only the low byte of the number travels: 300 is sent as 44.
    for (int i = 0; i < int(report.size()); ++i) {
        if (i == h + 1)
            FUZZ_CHECK(report[i] == LogReports::requestCommand);
        else if (i == h + 2)
            FUZZ_CHECK(report[i] == (number & 0xFF));
        else
            FUZZ_CHECK(report[i] == 0);
    }
    for (bool resend : {false, true}) {
        report.fill(0xEE);
        if (resend)
            LogReports::encodeResendRequest(report.data());
        else
            LogReports::encodeAcknowledgement(report.data());
        for (int i = 0; i < int(report.size()); ++i)
            FUZZ_CHECK(report[i] == (i != 1 ? 0 : resend ? LogReports::resendCommand : LogReports::acknowledgeCommand));
    }
}

// Runs on each report whatever its kind byte says, so every decoder has to cope with reports of
// other kinds too.
void checkUnitReport(const Input &report)
{
    FUZZ_CHECK(LogReports::kind(report.data()) == report[0]);
    const QByteArray md5 = LogReports::announcedMd5(report.data());
    FUZZ_CHECK(md5 == QByteArray(reinterpret_cast<const char *>(report.data()) + 1, 32));
    // High byte first. Each byte is widened before its shift, since 0x80 or more shifted by 24
    // would not fit an int; the comparison is unsigned, so a count from 0x80000000 up still
    // matches.
    const quint32 count = (quint32(report[33]) << 24) | (quint32(report[34]) << 16) | (quint32(report[35]) << 8)
                          | report[36];
    FUZZ_CHECK(quint32(LogReports::announcedPartCount(report.data())) == count);
    FUZZ_CHECK(LogReports::partData(report.data()) == QByteArray(reinterpret_cast<const char *>(report.data()) + 1, 63));
    const QByteArray last = LogReports::lastPartData(report.data());
    // The kind and length bytes leave room for 62 data bytes, so a length byte of 200 yields 62
    // and 0 yields an empty array.
    const int length = report[1] < 62 ? report[1] : 62;
    FUZZ_CHECK(last == QByteArray(reinterpret_cast<const char *>(report.data()) + 2, length));
}

void checkProgress(qint32 received, qint32 total)
{
    const int percent = LogReports::progress(received, total);
    FUZZ_CHECK(percent >= 0 && percent <= 100);
    // Widened to 64 bits, as received * 100 leaves the int range from 21,474,837 on. The result
    // rounds down: 2 of 3 gives 66.
    if (total > 0 && received >= 0 && received <= total)
        FUZZ_CHECK(percent == int(qint64(received) * 100 / total));
    if (total <= 0)
        FUZZ_CHECK(percent == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const int type = input.byte() % 17;
    const int number = input.integer<qint32>();
    checkHostReports(type, number);
    checkProgress(input.integer<qint32>(), input.integer<qint32>());

    // The rest, 64 bytes at a time, as the unit's reports of one download:
    // every part counted, the progress never falls and stays within 0..100.
    qint32 total = 0;
    qint32 received = 0;
    int lastPercent = 0;
    while (true) {
        const QByteArray bytes = input.bytes(HidReport::inputSize);
        if (bytes.isEmpty())
            break;
        // Zeroed first, so a short last piece reads as a report padded with zeros.
        Input report{};
        std::copy(bytes.begin(), bytes.end(), report.begin());
        checkUnitReport(report);
        switch (LogReports::kind(report.data())) {
        case LogReports::announcementKind:
            total = LogReports::announcedPartCount(report.data());
            received = 0;
            // The percentage starts over with a new announcement; without this reset its first
            // part could look like a fall.
            lastPercent = 0;
            break;
        case LogReports::partKind:
        case LogReports::lastPartKind: {
            ++received;
            const int percent = LogReports::progress(received, total);
            // More parts than announced must hold at 100: with 2 announced, three parts give 50,
            // 100, 100.
            FUZZ_CHECK(percent >= lastPercent && percent <= 100);
            lastPercent = percent;
            break;
        }
        default:
            break;
        }
    }
    return 0;
}
