// The index's signature file and a public-key line as anyone may write
// them, and the verdict on an index with them.
#include "fuzzcheck.h"
#include "indexsignature.h"
#include "minisign.h"

#include <QList>

#include <optional>

namespace {

// The key the committed seeds are signed with (its secret key was thrown
// away): a seed is an accepted index, and what the fuzzer makes of it must
// not be, unless it is still the publisher's.
const QByteArray seedKey = "RWQkw9AlYvyRsnukE4O04Ow3JZWpZMdwGNt+Z2EzTzmEFzE79FUmCCmu";

void checkPublicKey(const QByteArray &line)
{
    const std::optional<Minisign::PublicKey> key = Minisign::parsePublicKey(line);
    if (!key)
        return;
    FUZZ_CHECK(key->keyId.size() == Minisign::keyIdSize);
    FUZZ_CHECK(key->key.size() == Minisign::publicKeySize);
    // Only canonical base64 is taken, so the key writes back as the line.
    FUZZ_CHECK(Minisign::encodePublicKey(*key) == line);
}

void checkSignature(const QByteArray &file)
{
    const std::optional<Minisign::Signature> signature = Minisign::parseSignature(file);
    if (!signature)
        return;
    FUZZ_CHECK(file.size() <= Minisign::maxSignatureFileSize);
    FUZZ_CHECK(signature->keyId.size() == Minisign::keyIdSize);
    FUZZ_CHECK(signature->signature.size() == Minisign::signatureSize);
    FUZZ_CHECK(signature->globalSignature.size() == Minisign::signatureSize);
    FUZZ_CHECK(!signature->trustedComment.contains('\n') && !signature->trustedComment.contains('\r'));
    // The second line is the signature line exactly as minisign writes it.
    QByteArray second = file.split('\n').value(1);
    if (second.endsWith('\r'))
        second.chop(1);
    FUZZ_CHECK(Minisign::encodeSignatureLine(*signature) == second);

    // Written out again the way minisign writes files, it reads the same.
    const QByteArray again = "untrusted comment: again\n" + second + "\ntrusted comment: " + signature->trustedComment
                             + '\n' + signature->globalSignature.toBase64() + '\n';
    if (again.size() <= Minisign::maxSignatureFileSize) {
        const std::optional<Minisign::Signature> reread = Minisign::parseSignature(again);
        FUZZ_CHECK(reread);
        FUZZ_CHECK(reread->algorithm == signature->algorithm && reread->keyId == signature->keyId);
        FUZZ_CHECK(reread->signature == signature->signature);
        FUZZ_CHECK(reread->trustedComment == signature->trustedComment);
        FUZZ_CHECK(reread->globalSignature == signature->globalSignature);
    }
}

void checkVerdict(const QByteArray &index, const QByteArray &file, const QList<Minisign::PublicKey> &keys,
                  qint64 newest, qint64 now)
{
    const IndexSignature::Verdict verdict = IndexSignature::check(index, file, keys, newest, now);
    FUZZ_CHECK(verdict.reason.isEmpty() == (verdict.outcome == IndexSignature::Outcome::Accepted));
    FUZZ_CHECK(IndexSignature::userText(verdict.outcome).isEmpty()
               == (verdict.outcome == IndexSignature::Outcome::Accepted));
    if (verdict.outcome != IndexSignature::Outcome::Accepted)
        return;
    // Accepted only when signed by one of the keys, and not older.
    const std::optional<Minisign::Signature> signature = Minisign::parseSignature(file);
    FUZZ_CHECK(signature);
    bool signedByKey = false;
    for (const Minisign::PublicKey &key : keys)
        signedByKey = signedByKey || (key.keyId == signature->keyId && Minisign::verify(index, *signature, key));
    FUZZ_CHECK(signedByKey);
    FUZZ_CHECK(verdict.timestamp >= newest);
    FUZZ_CHECK(signature->trustedComment.contains("file:versions.txt"));
    FUZZ_CHECK(signature->trustedComment.contains("timestamp:" + QByteArray::number(verdict.timestamp)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const qint64 newest = input.integer<qint64>();
    const qint64 now = input.integer<qint64>();
    const QByteArray keyLine = input.piece();
    const QByteArray index = input.piece();
    const QByteArray file = input.rest();

    checkPublicKey(keyLine);
    checkSignature(file);

    QList<Minisign::PublicKey> keys{*Minisign::parsePublicKey(seedKey)};
    checkVerdict(index, file, keys, newest, now);
    if (const std::optional<Minisign::PublicKey> key = Minisign::parsePublicKey(keyLine)) {
        keys.prepend(*key);
        checkVerdict(index, file, keys, newest, now);
    }
    return 0;
}
