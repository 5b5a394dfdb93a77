#ifndef INDEXSIGNATURE_H
#define INDEXSIGNATURE_H

#include "minisign.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The verdict on a version index and its minisign signature
// ("versions.txt.minisig"), in a build that names the publisher's keys.
// Pure: the caller brings the newest index time accepted so far and the
// current time, and keeps the accepted time itself.
namespace IndexSignature {

enum class Outcome {
    Accepted,
    NotSigned, // no valid signature by one of the keys, or not for this index
    Older,     // signed earlier than an index already accepted
    Expired,   // its trusted comment's "expires:" has passed
    Future,    // signed more than maxAheadOfClock after now
};

// How far an index's signing time may be ahead of this computer's clock
// (a clock a little slow, time zones set wrong). A time further ahead is a
// slip or a trap: kept as the newest, it would refuse every honest index
// after it.
constexpr qint64 maxAheadOfClock = 24 * 60 * 60;

struct Verdict {
    Outcome outcome = Outcome::NotSigned;
    // The trusted comment's "timestamp:" of an accepted index.
    qint64 timestamp = 0;
    // One diagnostic line on why an index was refused; empty when accepted.
    QString reason;
};

// The trusted comment holds fields "name:value" separated by tabs or blanks
// (minisign writes "timestamp:<unix>\tfile:<name>\thashed"). An index is
// accepted only when all of these hold:
// - the signature file parses and its key ID is one of the keys';
// - the Ed25519 signature over the index and the global signature over the
//   trusted comment hold under that key;
// - "file:" is there and names "versions.txt" (a comment that names no file
//   is refused like one that names another: it could vouch for anything the
//   publisher signed);
// - "timestamp:" is there, a decimal unix time, no more than
//   maxAheadOfClock after now, and not earlier than newestAccepted (the
//   same time is accepted: the same index again);
// - "expires:", when there, is a decimal unix time not earlier than now.
// Both times are judged against the one clock, now.
// A field given twice is refused, so no two readers can disagree on it.
Verdict check(const QByteArray &index, const QByteArray &signatureFile, const QList<Minisign::PublicKey> &keys,
              qint64 newestAccepted, qint64 now);

// The further line the user sees under "Problem with internet connection";
// empty for an accepted index.
QString userText(Outcome outcome);

} // namespace IndexSignature

#endif // INDEXSIGNATURE_H
