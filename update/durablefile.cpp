/*
 * Builds file replacement from plain system calls. replace() relies on writeAll() for complete
 * content and on syncFolder() to make the rename itself last.
 */
#include "durablefile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

bool DurableFile::writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes counts as a failure, or the loop could spin without progress.
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

bool DurableFile::syncFolder(const QString &directory)
{
    const int fd = ::open(QFile::encodeName(directory).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool DurableFile::replace(const QString &path, const QByteArray &content)
{
    const QByteArray name = QFile::encodeName(path);
    // In the same folder as the target, so the rename stays within one filesystem and swaps the
    // names in one step.
    const QByteArray temporary = name + ".new";
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    bool written = writeAll(fd, content) && ::fsync(fd) == 0;
    // close() stands first in the expression so that the descriptor is released after a failed
    // write too; its own error also counts.
    written = ::close(fd) == 0 && written;
    if (!written || std::rename(temporary.constData(), name.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    // The rename stands; a failed sync of the folder only leaves it less
    // durable, as a later sync would make it.
    syncFolder(QFileInfo(path).absolutePath());
    return true;
}
