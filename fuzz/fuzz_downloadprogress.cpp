// The progress every request of the update checker reports, and the size
// limit, for any counts the network layer may hand over.
#include "downloadprogress.h"
#include "fuzzcheck.h"
#include "updateprotocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const qint64 done = input.integer<qint64>();
    const qint64 total = input.integer<qint64>();
    const qint64 more = input.integer<qint64>();

    const int percent = DownloadProgress::percent(done, total);
    FUZZ_CHECK(percent >= 0 && percent <= 100);
    if (total <= 0)
        FUZZ_CHECK(percent == 100);
    else if (done >= 0 && done <= total && total <= UpdateProtocol::maxDownloadSize)
        FUZZ_CHECK(percent == int(done * 100 / total));
    // More of the same reply never shows less.
    if (total > 0 && done >= 0 && more >= done)
        FUZZ_CHECK(DownloadProgress::percent(more, total) >= percent);

    // The limit: above 15000000 bytes announced or delivered, never below.
    const bool exceeds = DownloadProgress::exceedsLimit(done, total);
    FUZZ_CHECK(exceeds == (done > UpdateProtocol::maxDownloadSize || total > UpdateProtocol::maxDownloadSize));
    if (exceeds && more >= done)
        FUZZ_CHECK(DownloadProgress::exceedsLimit(more, total));
    FUZZ_CHECK(!DownloadProgress::exceedsLimit(UpdateProtocol::maxDownloadSize, UpdateProtocol::maxDownloadSize));
    FUZZ_CHECK(DownloadProgress::exceedsLimit(0, UpdateProtocol::maxDownloadSize + 1));
    return 0;
}
