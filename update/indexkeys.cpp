/*
 * Supplies the minisign keys for checking an index, from the build's macro or from a list set at
 * run time that replaces it. Nothing derived is cached, so a changed list counts from the next
 * call.
 */
#include "indexkeys.h"

#include <optional>

#ifndef QUILMO_INDEX_PUBLIC_KEYS
#define QUILMO_INDEX_PUBLIC_KEYS ""
#endif

namespace IndexKeys {

namespace {

std::optional<QByteArrayList> &testLines()
{
    // Unset and empty differ: a list that is set but empty still overrides the build's.
    static std::optional<QByteArrayList> lines;
    return lines;
}

} // namespace

QByteArrayList configuredLines()
{
    if (testLines())
        return *testLines();
    // The build gives the lines separated by blanks (CMake's ";" would
    // split the definition); base64 holds none.
    QByteArrayList lines;
    for (const QByteArray &line : QByteArray(QUILMO_INDEX_PUBLIC_KEYS).simplified().split(' ')) {
        // split() returns one empty piece for an empty text; kept, it would count as a key line.
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

bool signatureRequired()
{
    // Counts lines, not parsed keys, so malformed lines still make a signature required.
    return !configuredLines().isEmpty();
}

QList<Minisign::PublicKey> keys()
{
    QList<Minisign::PublicKey> result;
    for (const QByteArray &line : configuredLines()) {
        if (const std::optional<Minisign::PublicKey> key = Minisign::parsePublicKey(line))
            result.append(*key);
        else
            qCritical("Index public key %s is not a minisign public key; left out", line.constData());
    }
    return result;
}

void setLinesForTesting(const QByteArrayList &lines)
{
    testLines() = lines;
}

void resetForTesting()
{
    testLines().reset();
}

} // namespace IndexKeys
