/*
 * Reads one opened image through a single descriptor in two ways: pass() digests it whole, then
 * read() hands out pieces from a buffered window and digests those same bytes again. sentMatches()
 * compares the two SHA-256 values, so it needs a completed pass() and reads in order from 0. Reads
 * name their own offset, so copies made by another() do not disturb each other through the file
 * position they share.
 */
#include "boundimage.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The pass reads in pieces of this size...
constexpr qint64 pieceBytes = 256 * 1024;
// ...the sending holds a window of this much of the file.
constexpr qint64 windowBytes = 64 * 1024;

// pread until count bytes are in or the file ends; -1 on an error.
qint64 readAt(int fd, char *into, qint64 count, qint64 offset)
{
    qint64 got = 0;
    while (got < count) {
        const ssize_t n = ::pread(fd, into + got, size_t(count - got), off_t(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        // The file ended early: the short count is returned, and the callers compare it with what
        // they asked for.
        if (n == 0)
            break;
        got += n;
    }
    return got;
}
} // namespace

// Takes over the descriptor, which the destructor closes.
BoundImage::BoundImage(int fd, const QString &path, qint64 size)
    : fd(fd)
    , path_(path)
    , size_(size)
{
}

BoundImage::~BoundImage()
{
    if (fd >= 0)
        ::close(fd);
}

std::shared_ptr<BoundImage> BoundImage::open(const QString &path, RegularFile::Links links,
                                              RegularFile::Opened *opened)
{
    const RegularFile::Opened file = RegularFile::open(path, RegularFile::Access::Read, links);
    if (opened)
        *opened = file;
    if (!file.ok())
        return nullptr;
    if (file.size <= 0 || file.size > maxSize) {
        ::close(file.fd);
        if (opened)
            opened->fd = -1; // closed: its size says why
        return nullptr;
    }
    // Reads of a regular file do not block; the flag only guarded the open.
    ::fcntl(file.fd, F_SETFL, ::fcntl(file.fd, F_GETFL) & ~O_NONBLOCK);
    return std::shared_ptr<BoundImage>(new BoundImage(file.fd, path, file.size));
}

std::shared_ptr<BoundImage> BoundImage::another() const
{
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return nullptr;
    return std::shared_ptr<BoundImage>(new BoundImage(copy, path_, size_));
}

bool BoundImage::pass()
{
    ImageHasher hash;
    QByteArray piece(int(pieceBytes), Qt::Uninitialized);
    qint64 offset = 0;
    while (offset < size_) {
        const qint64 wanted = qMin(pieceBytes, size_ - offset);
        // A short piece leaves the digests of an earlier pass untouched, as they are set only
        // after the last piece.
        if (readAt(fd, piece.data(), wanted, offset) != wanted)
            return false;
        hash.add(piece.constData(), wanted);
        offset += wanted;
    }
    digests_.md5Hex = hash.md5().toHex();
    digests_.sha256 = hash.sha256();
    digests_.size = size_;
    return true;
}

bool BoundImage::fill(qint64 offset)
{
    buffer.resize(int(windowBytes));
    const qint64 got = readAt(fd, buffer.data(), qMin(windowBytes, size_ - offset), offset);
    if (got < 0) {
        buffer.clear();
        return false;
    }
    buffer.resize(int(got));
    bufferOffset = offset;
    return true;
}

bool BoundImage::read(qint64 offset, char *bytes, qint64 count)
{
    if (offset == 0) {
        sent.reset();
        sentUpTo = 0;
        sentInOrder = true;
        buffer.clear();
    }
    if (count <= 0)
        return true;
    if (offset < 0 || offset + count > size_)
        return false;
    // With the window at 0, a 60-byte read at 65520 would end at 65580, past 65536, so the window
    // is filled again from 65520. A count larger than the window fails.
    if (offset < bufferOffset || offset + count > bufferOffset + buffer.size()) {
        if (!fill(offset) || buffer.size() < count)
            return false;
    }
    std::memcpy(bytes, buffer.constData() + (offset - bufferOffset), size_t(count));
    // A digest cannot take bytes back, so a repeated or skipped offset spoils the run until a read
    // at 0 starts it again.
    if (offset == sentUpTo) {
        sent.add(bytes, count);
        sentUpTo += count;
    } else {
        sentInOrder = false;
    }
    return true;
}

bool BoundImage::sentMatches()
{
    if (!sentInOrder || sentUpTo != size_ || digests_.sha256.isEmpty())
        return false;
    // A file grown since: not the image that was checked either.
    struct stat status {};
    if (::fstat(fd, &status) != 0 || status.st_size != size_)
        return false;
    return sent.sha256() == digests_.sha256;
}
