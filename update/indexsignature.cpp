/*
 * Decides whether a version index may be used, from its bytes, its signature file, the keys and
 * two times. check() works in stages and leaves through refused() at the first failure: parse,
 * find the key, verify, then judge the trusted comment's fields. The comment is read only after
 * verify() has passed, since its times and file name mean nothing before that. userText() turns
 * the outcome into the user's line; the reason stays a diagnostic.
 */
#include "indexsignature.h"

#include "updateprotocol.h"

#include <QMap>
#include <QRegularExpression>

#include <optional>

namespace IndexSignature {

namespace {

Verdict refused(Outcome outcome, const QString &reason)
{
    Verdict verdict;
    verdict.outcome = outcome;
    verdict.reason = reason;
    return verdict;
}

// The comment's fields by name; no value when a field comes twice.
std::optional<QMap<QByteArray, QByteArray>> fields(const QByteArray &comment)
{
    QMap<QByteArray, QByteArray> result;
    for (const QByteArray &field : comment.simplified().split(' ')) {
        // The first colon splits, so "a:b:c" gives the name "a" and the value "b:c"; a field
        // starting with a colon has no name and is skipped.
        const int colon = field.indexOf(':');
        if (colon <= 0)
            continue; // a bare word such as "hashed"
        const QByteArray name = field.left(colon);
        if (result.contains(name))
            return std::nullopt;
        result.insert(name, field.mid(colon + 1));
    }
    return result;
}

// A decimal unix time: digits only, no sign, no blanks, within 64 bits.
std::optional<qint64> unixTime(const QByteArray &text)
{
    // Eighteen digits reach at most 999999999999999999, below the qint64 limit of about 9.2e18, so
    // the conversion cannot overflow.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,18}$"));
    if (!digits.match(QString::fromLatin1(text)).hasMatch())
        return std::nullopt;
    return text.toLongLong();
}

} // namespace

Verdict check(const QByteArray &index, const QByteArray &signatureFile, const QList<Minisign::PublicKey> &keys,
              qint64 newestAccepted, qint64 now)
{
    const std::optional<Minisign::Signature> signature = Minisign::parseSignature(signatureFile);
    if (!signature)
        return refused(Outcome::NotSigned, QStringLiteral("the index signature is missing or malformed"));

    // Kept apart from valid so that the reason can tell an unknown key from a failed verification.
    // Keys sharing an ID are tried until one verifies.
    bool knownKey = false;
    bool valid = false;
    for (const Minisign::PublicKey &key : keys) {
        if (key.keyId != signature->keyId)
            continue;
        knownKey = true;
        if (Minisign::verify(index, *signature, key)) {
            valid = true;
            break;
        }
    }
    if (!knownKey)
        return refused(Outcome::NotSigned, QStringLiteral("the index is signed by an unknown key"));
    if (!valid)
        return refused(Outcome::NotSigned, QStringLiteral("the index signature does not hold"));

    const std::optional<QMap<QByteArray, QByteArray>> comment = fields(signature->trustedComment);
    if (!comment)
        return refused(Outcome::NotSigned, QStringLiteral("the index signature's trusted comment repeats a field"));
    // value() gives an empty array for a missing field, so a comment without "file:" is refused
    // here too.
    if (comment->value("file") != UpdateProtocol::indexFileName)
        return refused(Outcome::NotSigned, QStringLiteral("the index signature is not for versions.txt"));
    const std::optional<qint64> timestamp = unixTime(comment->value("timestamp"));
    if (!timestamp)
        return refused(Outcome::NotSigned, QStringLiteral("the index signature carries no timestamp"));
    // With now at 1000000, a timestamp of 1086400 is exactly 86400 seconds ahead and passes;
    // 1086401 is refused.
    if (*timestamp - now > maxAheadOfClock)
        return refused(Outcome::Future, QStringLiteral("the index was signed at %1, more than a day after this "
                                                       "computer's time %2")
                                            .arg(*timestamp)
                                            .arg(now));
    if (*timestamp < newestAccepted)
        return refused(Outcome::Older, QStringLiteral("the index was signed at %1, before the %2 of one already accepted")
                                           .arg(*timestamp)
                                           .arg(newestAccepted));
    // Tested by presence, not by value: an "expires:" with nothing after it is refused below
    // instead of counting as no expiry.
    if (comment->contains("expires")) {
        const std::optional<qint64> expires = unixTime(comment->value("expires"));
        if (!expires)
            return refused(Outcome::NotSigned, QStringLiteral("the index signature's expiry is not a time"));
        if (*expires < now)
            return refused(Outcome::Expired, QStringLiteral("the index expired at %1").arg(*expires));
    }

    Verdict verdict;
    verdict.outcome = Outcome::Accepted;
    verdict.timestamp = *timestamp;
    return verdict;
}

QString userText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Accepted:
        return QString();
    case Outcome::NotSigned:
        return QString::fromLatin1(UpdateProtocol::indexNotSigned);
    case Outcome::Older:
        return QString::fromLatin1(UpdateProtocol::indexOlder);
    case Outcome::Expired:
        return QString::fromLatin1(UpdateProtocol::indexExpired);
    case Outcome::Future:
        return QString::fromLatin1(UpdateProtocol::indexFuture);
    }
    // Reached only by a value outside the enum; an empty text here would look like an accepted
    // index.
    return QString::fromLatin1(UpdateProtocol::indexNotSigned);
}

} // namespace IndexSignature
