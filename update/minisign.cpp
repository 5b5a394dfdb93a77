#include "minisign.h"

#include <QList>

#include <sodium.h>

namespace Minisign {

namespace {

constexpr char untrustedPrefix[] = "untrusted comment: ";
constexpr char trustedPrefix[] = "trusted comment: ";
constexpr int algorithmSize = 2;

bool isBase64Character(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/'
           || c == '=';
}

// libsodium's decoder refuses anything but canonical, padded base64 that is
// consumed whole; the result must have exactly the expected size. Its
// alphabet test reads some bytes above 0x7F as digits (libsodium 1.0.18), so
// the characters are checked here first.
std::optional<QByteArray> decodeBase64(const QByteArray &text, int expectedSize)
{
    for (const char c : text) {
        if (!isBase64Character(c))
            return std::nullopt;
    }
    QByteArray bytes(expectedSize + 3, '\0');
    size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char *>(bytes.data()), size_t(bytes.size()), text.constData(),
                          size_t(text.size()), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL)
            != 0
        || length != size_t(expectedSize))
        return std::nullopt;
    bytes.truncate(expectedSize);
    return bytes;
}

QByteArray encodeBase64(const QByteArray &bytes)
{
    QByteArray text(int(sodium_base64_ENCODED_LEN(size_t(bytes.size()), sodium_base64_VARIANT_ORIGINAL)), '\0');
    sodium_bin2base64(text.data(), size_t(text.size()), reinterpret_cast<const unsigned char *>(bytes.constData()),
                      size_t(bytes.size()), sodium_base64_VARIANT_ORIGINAL);
    text.truncate(text.indexOf('\0'));
    return text;
}

// Cuts the file into lines at line feeds, a carriage return before one
// dropped. A last line without its line feed counts; an empty piece after
// the last line feed is no line. Any other carriage return makes the file
// malformed (no lines), so that no comment can end in one that a reader
// would drop.
QList<QByteArray> lines(const QByteArray &file)
{
    QList<QByteArray> result = file.split('\n');
    if (file.endsWith('\n'))
        result.removeLast();
    for (QByteArray &line : result) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.contains('\r'))
            return {};
    }
    return result;
}

const unsigned char *bytesOf(const QByteArray &bytes)
{
    return reinterpret_cast<const unsigned char *>(bytes.constData());
}

} // namespace

std::optional<PublicKey> parsePublicKey(const QByteArray &line)
{
    const std::optional<QByteArray> bytes = decodeBase64(line, algorithmSize + keyIdSize + publicKeySize);
    if (!bytes || !bytes->startsWith("Ed"))
        return std::nullopt;
    return PublicKey{bytes->mid(algorithmSize, keyIdSize), bytes->mid(algorithmSize + keyIdSize)};
}

std::optional<Signature> parseSignature(const QByteArray &file)
{
    if (file.size() > maxSignatureFileSize)
        return std::nullopt;
    const QList<QByteArray> parts = lines(file);
    if (parts.size() != 4 || !parts.at(0).startsWith(untrustedPrefix) || !parts.at(2).startsWith(trustedPrefix))
        return std::nullopt;

    const std::optional<QByteArray> line = decodeBase64(parts.at(1), algorithmSize + keyIdSize + signatureSize);
    const std::optional<QByteArray> global = decodeBase64(parts.at(3), signatureSize);
    if (!line || !global)
        return std::nullopt;

    Signature signature;
    if (line->startsWith("ED"))
        signature.algorithm = Algorithm::Prehashed;
    else if (line->startsWith("Ed"))
        signature.algorithm = Algorithm::Legacy;
    else
        return std::nullopt;
    signature.keyId = line->mid(algorithmSize, keyIdSize);
    signature.signature = line->mid(algorithmSize + keyIdSize);
    signature.trustedComment = parts.at(2).mid(int(sizeof trustedPrefix) - 1);
    signature.globalSignature = *global;
    return signature;
}

bool verify(const QByteArray &message, const Signature &signature, const PublicKey &key)
{
    // Idempotent and safe from any thread; it picks libsodium's fastest code.
    if (sodium_init() < 0 || signature.signature.size() != signatureSize
        || signature.globalSignature.size() != signatureSize || key.key.size() != publicKeySize)
        return false;

    QByteArray signedBytes = message;
    if (signature.algorithm == Algorithm::Prehashed) {
        signedBytes = QByteArray(crypto_generichash_BYTES_MAX, '\0');
        if (crypto_generichash(reinterpret_cast<unsigned char *>(signedBytes.data()), size_t(signedBytes.size()),
                               bytesOf(message), size_t(message.size()), nullptr, 0)
            != 0)
            return false;
    }
    if (crypto_sign_verify_detached(bytesOf(signature.signature), bytesOf(signedBytes), size_t(signedBytes.size()),
                                    bytesOf(key.key))
        != 0)
        return false;

    const QByteArray global = signature.signature + signature.trustedComment;
    return crypto_sign_verify_detached(bytesOf(signature.globalSignature), bytesOf(global), size_t(global.size()),
                                       bytesOf(key.key))
           == 0;
}

QByteArray encodePublicKey(const PublicKey &key)
{
    return encodeBase64(QByteArray("Ed") + key.keyId + key.key);
}

QByteArray encodeSignatureLine(const Signature &signature)
{
    const QByteArray algorithm = signature.algorithm == Algorithm::Prehashed ? "ED" : "Ed";
    return encodeBase64(algorithm + signature.keyId + signature.signature);
}

} // namespace Minisign
