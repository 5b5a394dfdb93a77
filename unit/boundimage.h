#ifndef BOUNDIMAGE_H
#define BOUNDIMAGE_H

#include <QByteArray>
#include "imagehasher.h"
#include "regularfile.h"

#include <QString>

#include <memory>

// One firmware image file, opened once and held from its check to its last
// packet: every byte that is digested, recorded and sent is read through
// the one descriptor, so a file put in its place by name later is not this
// image. A rewrite of the file itself is caught by digesting the bytes as
// they are sent: sentMatches() says whether they are the bytes of pass().
//
// Used by one thread at a time: the pass on the run's disk thread, the
// sending on the unit thread.
class BoundImage
{
public:
    // The largest image a transfer can name: its size travels in 32 bits.
    static constexpr qint64 maxSize = 0x7fffffff;

    struct Digests {
        QByteArray md5Hex; // 32 lowercase hexadecimal characters
        QByteArray sha256; // 32 bytes
        qint64 size = 0;
    };

    ~BoundImage();
    BoundImage(const BoundImage &) = delete;
    BoundImage &operator=(const BoundImage &) = delete;

    // Opens path for reading (RegularFile::open: never blocking, a regular
    // file only, a link followed as links says): null unless it is a
    // regular file that holds between 1 and maxSize bytes. opened, when
    // given, says what the open found (its size, or why it was refused);
    // its descriptor is the image's, or closed (-1).
    static std::shared_ptr<BoundImage> open(const QString &path, RegularFile::Links links,
                                            RegularFile::Opened *opened = nullptr);

    // A reader of its own over the same open file (the descriptor
    // duplicated): another unit sent the same image at the same time reads
    // the very bytes this one was opened on, never a file put in its place
    // since. Null when no descriptor is left.
    std::shared_ptr<BoundImage> another() const;

    QString path() const { return path_; }
    qint64 size() const { return size_; }

    // One pass from the first byte to the size found at open: MD5 and
    // SHA-256 together. False when the file gives fewer bytes (cut short,
    // or unreadable).
    bool pass();
    const Digests &digests() const { return digests_; }

    // Sending: count bytes from offset, in order from 0 on (a read at 0
    // starts the digest of what is sent again). False when the file does
    // not give them.
    bool read(qint64 offset, char *bytes, qint64 count);
    // Every byte up to the size has been read by read(), and they have the
    // SHA-256 of pass().
    bool sentMatches();

private:
    BoundImage(int fd, const QString &path, qint64 size);
    bool fill(qint64 offset);

    int fd = -1;
    QString path_;
    qint64 size_ = 0;
    Digests digests_;

    // What read() has handed out, digested in order.
    ImageHasher sent;
    qint64 sentUpTo = 0;
    bool sentInOrder = true;
    // A window of the file, so that a 60-byte packet is no system call.
    QByteArray buffer;
    qint64 bufferOffset = 0;
};

#endif // BOUNDIMAGE_H
