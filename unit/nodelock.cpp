/*
 * Takes the lock without waiting for another holder and keeps the descriptor only when flock
 * succeeds, so a non-negative fd means a held lock.
 */
#include "nodelock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

NodeLock::Result NodeLock::lock(const QByteArray &path)
{
    release();
    const int node = ::open(path.constData(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (node < 0)
        return Result::NotOpened;
    int locked;
    do
        locked = ::flock(node, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // errno is read before close(), which may overwrite it.
        const bool busy = errno == EWOULDBLOCK;
        ::close(node);
        return busy ? Result::Busy : Result::NotOpened;
    }
    fd = node;
    return Result::Locked;
}

void NodeLock::release()
{
    if (fd < 0)
        return;
    // Closing the last descriptor of the open releases the lock.
    ::close(fd);
    fd = -1;
}
