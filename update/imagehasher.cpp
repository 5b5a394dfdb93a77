/*
 * Computes MD5 and SHA-256 through libcrypto, piece by piece in an object or at once over one
 * buffer. The object holds two running contexts, which add() feeds with the same bytes and reset()
 * starts over. Reading a digest works on a copy, so the running contexts stay open. A failed
 * set-up, copy or finalisation ends the process, so callers get no error value to test.
 */
#include "imagehasher.h"

#include <openssl/evp.h>

#include <cstdlib>

namespace {

evp_md_ctx_st *startedContext(const EVP_MD *digest)
{
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    // Only an exhausted memory or a libcrypto without these two digests
    // fails here; neither leaves a way to go on.
    if (context == nullptr || EVP_DigestInit_ex(context, digest, nullptr) != 1)
        std::abort();
    return context;
}

// The digest of what the context has seen, which it keeps seeing on.
QByteArray finished(EVP_MD_CTX *context)
{
    // EVP_DigestFinal_ex closes a context to further updates, so finalising the running one would
    // end the digest at its first read.
    EVP_MD_CTX *copy = EVP_MD_CTX_new();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (copy == nullptr || EVP_MD_CTX_copy_ex(copy, context) != 1
        || EVP_DigestFinal_ex(copy, digest, &length) != 1)
        std::abort();
    EVP_MD_CTX_free(copy);
    // Takes only the bytes libcrypto reported, 16 for MD5 or 32 for SHA-256, out of the larger
    // stack buffer.
    return QByteArray(reinterpret_cast<const char *>(digest), static_cast<int>(length));
}

QByteArray digestOf(const QByteArray &data, const EVP_MD *type)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(data.constData(), static_cast<size_t>(data.size()), digest, &length, type, nullptr) != 1)
        std::abort();
    return QByteArray(reinterpret_cast<const char *>(digest), static_cast<int>(length));
}

} // namespace

void ImageHasher::ContextFree::operator()(evp_md_ctx_st *context) const
{
    EVP_MD_CTX_free(context);
}

ImageHasher::ImageHasher()
    : md5Context(startedContext(EVP_md5()))
    , sha256Context(startedContext(EVP_sha256()))
{
}

ImageHasher::~ImageHasher() = default;

void ImageHasher::add(const char *data, qint64 size)
{
    // A negative size must not reach the casts below, where it would become a huge size_t.
    if (size <= 0)
        return;
    EVP_DigestUpdate(md5Context.get(), data, static_cast<size_t>(size));
    EVP_DigestUpdate(sha256Context.get(), data, static_cast<size_t>(size));
    added += size;
}

void ImageHasher::reset()
{
    if (EVP_DigestInit_ex(md5Context.get(), EVP_md5(), nullptr) != 1
        || EVP_DigestInit_ex(sha256Context.get(), EVP_sha256(), nullptr) != 1)
        std::abort();
    added = 0;
}

QByteArray ImageHasher::md5() const
{
    return finished(md5Context.get());
}

QByteArray ImageHasher::sha256() const
{
    return finished(sha256Context.get());
}

QByteArray ImageHasher::md5Of(const QByteArray &data)
{
    return digestOf(data, EVP_md5());
}

QByteArray ImageHasher::sha256Of(const QByteArray &data)
{
    return digestOf(data, EVP_sha256());
}
