#ifndef IMAGEHASHER_H
#define IMAGEHASHER_H

#include <QByteArray>

#include <memory>

struct evp_md_ctx_st;

// The MD5 (which the unit checks) and the SHA-256 (which the index names and
// the history records) of an image, both in one pass over its pieces, through
// libcrypto's EVP digests (which use the CPU's SHA instructions where it has
// them). Add the pieces in order; the digests can be read at any time and
// cover what was added so far, and adding may go on after a read.
//
// Plain object, no event loop: used from whichever thread hashes.
class ImageHasher
{
public:
    ImageHasher();
    ~ImageHasher();
    ImageHasher(const ImageHasher &) = delete;
    ImageHasher &operator=(const ImageHasher &) = delete;

    void add(const char *data, qint64 size);
    void add(const QByteArray &piece) { add(piece.constData(), piece.size()); }
    // Starts again as if nothing had been added.
    void reset();

    qint64 size() const { return added; }
    // The 16 and 32 raw digest bytes of what was added so far.
    QByteArray md5() const;
    QByteArray sha256() const;

    // The digests of one whole buffer.
    static QByteArray md5Of(const QByteArray &data);
    static QByteArray sha256Of(const QByteArray &data);

private:
    struct ContextFree {
        void operator()(evp_md_ctx_st *context) const;
    };
    using Context = std::unique_ptr<evp_md_ctx_st, ContextFree>;

    Context md5Context;
    Context sha256Context;
    qint64 added = 0;
};

#endif // IMAGEHASHER_H
