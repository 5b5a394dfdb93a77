/*
 * Turns an index's digest text into bytes and compares an image's SHA-256 with them. parse() gives
 * one of three states: no digest, a malformed one, or 32 bytes.
 */
#include "imagedigest.h"

#include "imagehasher.h"

namespace ImageDigest {

namespace {
constexpr int hexLength = 64;

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
           || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}
} // namespace

Expected parse(const QString &value)
{
    Expected expected;
    if (value.isEmpty())
        return expected;
    // QByteArray::fromHex skips what is not a digit, so check first.
    if (value.size() != hexLength) {
        expected.valid = false;
        return expected;
    }
    for (const QChar c : value) {
        if (!isHexDigit(c)) {
            expected.valid = false;
            return expected;
        }
    }
    expected.sha256 = QByteArray::fromHex(value.toLatin1());
    return expected;
}

bool matches(const QByteArray &image, const Expected &expected)
{
    // This test must come before the emptiness test: a malformed value also leaves sha256 empty
    // and would otherwise pass as no digest expected.
    if (!expected.valid)
        return false;
    if (expected.sha256.isEmpty())
        return true;
    return ImageHasher::sha256Of(image) == expected.sha256;
}

} // namespace ImageDigest
