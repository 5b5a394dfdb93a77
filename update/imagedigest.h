#ifndef IMAGEDIGEST_H
#define IMAGEDIGEST_H

#include <QByteArray>
#include <QString>

// The SHA-256 that the version index may give for a model's firmware image
// (model key + "Sha256"), and the check of a downloaded image against it.
// Pure functions, no network.
namespace ImageDigest {

struct Expected {
    // False for a value that is not 64 hexadecimal characters: an index
    // that names a digest it cannot spell is not trusted with the image.
    bool valid = true;
    // The 32 digest bytes; empty when the index names no digest.
    QByteArray sha256;
};

// An empty value (no entry, or an empty one) names no digest. Upper and
// lower case hexadecimal digits are both accepted; nothing is trimmed.
Expected parse(const QString &value);

// True when no digest is expected or the image has the expected one.
bool matches(const QByteArray &image, const Expected &expected);

} // namespace ImageDigest

#endif // IMAGEDIGEST_H
