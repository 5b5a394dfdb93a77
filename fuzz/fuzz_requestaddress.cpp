// Addresses as the version index may hold them: the request address rule
// for change logs and images, and the web-address rule for updater builds.
#include "fuzzcheck.h"
#include "requestaddress.h"

namespace {

bool isWebScheme(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

void checkRequestAddress(const QString &stored)
{
    const RequestAddress::Outcome outcome = RequestAddress::resolve(stored);
    if (!outcome.accepted) {
        FUZZ_CHECK(outcome.path.isEmpty());
        return;
    }
    // Exactly one "//", something after the host, and what is requested is a
    // real address: http or https, a host, a path from "/".
    FUZZ_CHECK(stored.count(QLatin1String("//")) == 1);
    FUZZ_CHECK(outcome.path.startsWith(QLatin1Char('/')));
    FUZZ_CHECK(stored.endsWith(outcome.path));
    FUZZ_CHECK(outcome.url.isValid());
    FUZZ_CHECK(isWebScheme(outcome.url.scheme()));
    FUZZ_CHECK(!outcome.url.host().isEmpty());
    FUZZ_CHECK(outcome.url.path().startsWith(QLatin1Char('/')));
}

void checkWebAddress(const QString &stored)
{
    const QUrl url = RequestAddress::webAddress(stored);
    if (url.isEmpty())
        return;
    FUZZ_CHECK(url.isValid());
    FUZZ_CHECK(isWebScheme(url.scheme()));
    FUZZ_CHECK(!url.host().isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString stored = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    checkRequestAddress(stored);
    checkWebAddress(stored);
    return 0;
}
