#include "firmwarestore.h"

#include "durablefile.h"
#include "updateprotocol.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

std::function<void()> &syncHook()
{
    static std::function<void()> hook;
    return hook;
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// A copy where the folder's filesystem has no hard links.
bool copyWhole(const QString &from, const QString &to)
{
    const int in = ::open(native(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    const int out = ::open(native(to).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool copied = out >= 0;
    char buffer[64 * 1024];
    while (copied) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            copied = n == 0;
            break;
        }
        copied = DurableFile::writeAll(out, buffer, n);
    }
    copied = copied && ::fsync(out) == 0;
    if (out >= 0)
        copied = ::close(out) == 0 && copied;
    ::close(in);
    return copied;
}

enum class Presence { Absent, Present, Unknown };

// Only a name that is really not there counts as absent: a folder that
// cannot be read must not pass for one without an image.
Presence presence(const QString &path)
{
    struct stat info;
    if (::lstat(native(path).constData(), &info) == 0)
        return Presence::Present;
    return errno == ENOENT ? Presence::Absent : Presence::Unknown;
}

void removeFile(const QString &path)
{
    ::unlink(native(path).constData());
}

} // namespace

FirmwareStore::FirmwareStore(const QString &directory)
    : folder(directory)
    , current(directory + QLatin1Char('/') + QLatin1String(UpdateProtocol::firmwareFileName))
    , temporary(current + QLatin1String(UpdateProtocol::temporarySuffix))
    , backup(current + QLatin1String(UpdateProtocol::backupSuffix))
    , temporaryBackup(current + QLatin1String(UpdateProtocol::temporaryBackupSuffix))
{
}

FirmwareStore::~FirmwareStore()
{
    discard();
}

void FirmwareStore::setSyncHookForTesting(std::function<void()> hook)
{
    syncHook() = std::move(hook);
}

void FirmwareStore::removeLeftovers(const QString &directory)
{
    const QString image = directory + QLatin1Char('/') + QLatin1String(UpdateProtocol::firmwareFileName);
    removeFile(image + QLatin1String(UpdateProtocol::temporarySuffix));
    removeFile(image + QLatin1String(UpdateProtocol::temporaryBackupSuffix));
}

bool FirmwareStore::begin()
{
    discard();
    hasher.reset();
    writeFailed = false;
    fd = ::open(native(temporary).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    writeFailed = fd < 0;
    return !writeFailed;
}

bool FirmwareStore::append(const QByteArray &piece)
{
    if (writeFailed || fd < 0)
        return false;
    hasher.add(piece);
    // A full disk or a size limit shows as a short or failed write.
    writeFailed = !DurableFile::writeAll(fd, piece);
    return !writeFailed;
}

void FirmwareStore::discard()
{
    if (fd < 0)
        return;
    ::close(fd);
    fd = -1;
    removeFile(temporary);
}

FirmwareStore::Result FirmwareStore::commit(const QByteArray &expectedSha256)
{
    if (fd < 0 || writeFailed) {
        discard();
        return Result::NotWritten;
    }
    md5Digest = hasher.md5();
    sha256Digest = hasher.sha256();
    // Checked before anything moves: an image that is not the one the index
    // names never takes the current one's place.
    if (!expectedSha256.isEmpty() && sha256Digest != expectedSha256) {
        discard();
        return Result::NotMatching;
    }

    // The new image is whole on disk before anything else changes.
    if (const std::function<void()> &hook = syncHook())
        hook();
    bool written = ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    fd = -1;
    if (!written) {
        removeFile(temporary);
        return Result::NotWritten;
    }

    // The current image becomes the backup without ever leaving its name:
    // a second name for it, made durable, replaces the backup in one step.
    const Presence image = presence(current);
    if (image == Presence::Unknown) {
        removeFile(temporary);
        return Result::NotMoved;
    }
    if (image == Presence::Present) {
        removeFile(temporaryBackup);
        const bool linked = ::link(native(current).constData(), native(temporaryBackup).constData()) == 0
                            || copyWhole(current, temporaryBackup);
        if (!linked || !DurableFile::syncFolder(folder)
            || std::rename(native(temporaryBackup).constData(), native(backup).constData()) != 0) {
            removeFile(temporaryBackup);
            removeFile(temporary);
            return Result::NotMoved;
        }
    }
    if (std::rename(native(temporary).constData(), native(current).constData()) != 0) {
        removeFile(temporary);
        return Result::NotMoved;
    }
    // The rename succeeded, so the image stands under its name; a failed
    // sync of the folder only leaves the renames less durable.
    DurableFile::syncFolder(folder);
    return Result::Stored;
}

FirmwareStore::Result FirmwareStore::store(const QString &directory, const QByteArray &image)
{
    FirmwareStore store(directory);
    if (!store.begin() || !store.append(image)) {
        store.discard();
        return Result::NotWritten;
    }
    return store.commit();
}
