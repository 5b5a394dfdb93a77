#include "folderlock.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const char *const inUse = QT_TRANSLATE_NOOP(
    "MainWindow", "The Quilmo updater's folder %1 is in use by another updater (process %2).");

// The holder writes its ID just after it takes the lock: a reader that comes
// in between reads nothing yet.
qint64 readHolder(int fd)
{
    for (int attempt = 0; attempt < 20; ++attempt) {
        char text[32] = {};
        const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
        bool ok = false;
        const qint64 pid = n > 0 ? QByteArray(text, int(n)).trimmed().toLongLong(&ok) : 0;
        if (ok && pid > 0)
            return pid;
        ::usleep(5000);
    }
    return 0;
}

} // namespace

FolderLock::FolderLock(const QString &directory)
    : folder(directory)
{
}

FolderLock::~FolderLock()
{
    if (fd < 0)
        return;
    // The ID goes first: a file left behind names no one.
    if (::ftruncate(fd, 0) != 0)
        qErrnoWarning(errno, "Can't empty the lock file of %s", qPrintable(folder));
    ::close(fd);
}

bool FolderLock::acquire()
{
    if (fd >= 0)
        return true;
    holderPid = 0;
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(fileName));
    const int file = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // Where no lock can be had at all (a folder that takes no file, a
    // filesystem without flock), the run goes on without one: refusing it
    // would stop every updater there, not only a second one.
    if (file < 0) {
        qErrnoWarning(errno, "Can't open the lock file %s", path.constData());
        return true;
    }
    int locked;
    do
        locked = ::flock(file, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK)
            holderPid = readHolder(file);
        else
            qErrnoWarning(error, "Can't lock %s", path.constData());
        ::close(file);
        return error != EWOULDBLOCK;
    }
    const QByteArray pid = QByteArray::number(qint64(::getpid())) + '\n';
    if (::ftruncate(file, 0) != 0 || ::pwrite(file, pid.constData(), size_t(pid.size()), 0) != pid.size())
        qErrnoWarning(errno, "Can't write the process ID into %s", path.constData());
    fd = file;
    return true;
}

QString FolderLock::refusalText() const
{
    return QCoreApplication::translate("MainWindow", inUse)
        .arg(folder, holderPid > 0 ? QString::number(holderPid) : QStringLiteral("?"));
}
