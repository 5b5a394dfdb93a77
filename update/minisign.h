#ifndef MINISIGN_H
#define MINISIGN_H

#include <QByteArray>

#include <optional>

// minisign's public keys and signature files, as its manual and its own tool
// write them, and the check of a signature with libsodium. Pure functions:
// every malformed piece gives no value, never a crash.
namespace Minisign {

constexpr int keyIdSize = 8;
constexpr int publicKeySize = 32;
constexpr int signatureSize = 64;
// The longest signature file taken: minisign's own limits on the two
// comments (1024 and 8192 bytes) and the two signature lines.
constexpr int maxSignatureFileSize = 10240;

// The base64 line of a "minisign.pub": "Ed", the key ID, the Ed25519 key.
struct PublicKey {
    QByteArray keyId; // 8 bytes, as they stand in the file
    QByteArray key;   // 32 bytes
};

enum class Algorithm {
    Prehashed, // "ED": the signature is over BLAKE2b-512 of the file (minisign's default)
    Legacy,    // "Ed": the signature is over the file itself (minisign -l)
};

// A ".minisig" file: an untrusted comment (not kept: nothing vouches for
// it), the signature line, the trusted comment and the global signature
// over the signature and the trusted comment.
struct Signature {
    Algorithm algorithm = Algorithm::Prehashed;
    QByteArray keyId;           // 8 bytes
    QByteArray signature;       // 64 bytes
    QByteArray trustedComment;  // the text after "trusted comment: "
    QByteArray globalSignature; // 64 bytes
};

// Exactly the base64 of 42 bytes starting with "Ed"; nothing else on the
// line, no blanks around it.
std::optional<PublicKey> parsePublicKey(const QByteArray &line);

// Four lines: "untrusted comment: ...", the base64 of 74 bytes (algorithm,
// key ID, signature), "trusted comment: ...", the base64 of 64 bytes. Each
// line ends with a line feed (CR LF is taken too; the last line may end
// without one); anything after the fourth line, a line missing, a wrong
// prefix, base64 that is not canonical or of the wrong length, an unknown
// algorithm or a file longer than maxSignatureFileSize gives no value.
std::optional<Signature> parseSignature(const QByteArray &file);

// The key ID is the caller's to match. True when both the signature over
// the message (by its algorithm) and the global signature over the
// signature and the trusted comment hold under the key.
bool verify(const QByteArray &message, const Signature &signature, const PublicKey &key);

// The two lines that make up a parsed piece again, as minisign writes them
// (without line ends): for tests and the fuzzer's round trip.
QByteArray encodePublicKey(const PublicKey &key);
QByteArray encodeSignatureLine(const Signature &signature);

} // namespace Minisign

#endif // MINISIGN_H
