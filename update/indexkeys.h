#ifndef INDEXKEYS_H
#define INDEXKEYS_H

#include "minisign.h"

#include <QByteArrayList>
#include <QList>

// The publisher's minisign public keys that a version index must be signed
// with: the build setting QUILMO_INDEX_PUBLIC_KEYS, one or more base64 lines
// of a "minisign.pub" (more than one while a publisher rolls over to a new
// key). A build without keys checks no signature and says nothing of one.
namespace IndexKeys {

// The key lines of the build (or of the test seam), in their order.
QByteArrayList configuredLines();

// True when the build names any key: then every index must be signed.
bool signatureRequired();

// The configured keys that parse. A line that does not is left out with
// one diagnostic line; it cannot be fixed at run time, and the others
// still count (a build whose every line fails accepts no index).
QList<Minisign::PublicKey> keys();

// Test seam: the key lines to use instead of the build's. An empty list is
// a build without keys.
void setLinesForTesting(const QByteArrayList &lines);
void resetForTesting();

} // namespace IndexKeys

#endif // INDEXKEYS_H
