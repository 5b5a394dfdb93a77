#include "regularfile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

namespace {

int openFlags(Access access, Links links)
{
    int flags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (links == Links::Refuse)
        flags |= O_NOFOLLOW;
    switch (access) {
    case Access::Read:
        return flags | O_RDONLY;
    case Access::Append:
        return flags | O_RDWR | O_APPEND | O_CREAT;
    case Access::Replace:
        // Emptied only once fstat has said it is a file: O_TRUNC would act
        // before the check.
        return flags | O_WRONLY | O_CREAT;
    case Access::Create:
        return flags | O_WRONLY | O_CREAT | O_EXCL;
    }
    return flags | O_RDONLY;
}

QIODevice::OpenMode deviceMode(Access access)
{
    switch (access) {
    case Access::Read:
        return QIODevice::ReadOnly;
    case Access::Append:
        return QIODevice::ReadWrite | QIODevice::Append;
    case Access::Replace:
    case Access::Create:
        return QIODevice::WriteOnly;
    }
    return QIODevice::ReadOnly;
}

} // namespace

bool Opened::missing() const
{
    return fd < 0 && error == ENOENT;
}

QString Opened::reason() const
{
    if (ok())
        return QString();
    if (notRegular)
        return QStringLiteral("not a regular file");
    if (error == ELOOP)
        return QStringLiteral("a symbolic link");
    return QString::fromLocal8Bit(std::strerror(error));
}

Opened open(const QString &path, Access access, Links links)
{
    Opened opened;
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(name.constData(), openFlags(access, links), 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        opened.error = errno;
        // Only a special file says so: a FIFO opened to write with no
        // reader, a device without its driver.
        opened.notRegular = errno == ENXIO || errno == ENODEV;
        return opened;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        opened.error = errno;
        ::close(fd);
        return opened;
    }
    if (!S_ISREG(status.st_mode)) {
        opened.notRegular = true;
        ::close(fd);
        return opened;
    }
    // A regular file never blocks; the flag goes so that nothing later
    // reads a short answer into it.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0
        || (access == Access::Replace && ::ftruncate(fd, 0) != 0)) {
        opened.error = errno;
        ::close(fd);
        return opened;
    }
    opened.fd = fd;
    opened.size = status.st_size;
    return opened;
}

Opened open(QFile &file, const QString &path, Access access, Links links)
{
    Opened opened = open(path, access, links);
    if (!opened.ok())
        return opened;
    if (!file.open(opened.fd, deviceMode(access), QFileDevice::AutoCloseHandle)) {
        opened.error = EBADF;
        ::close(opened.fd);
        opened.fd = -1;
        return opened;
    }
    return opened;
}

} // namespace RegularFile
