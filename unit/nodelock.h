#ifndef NODELOCK_H
#define NODELOCK_H

#include <QByteArray>

// An advisory lock (flock, exclusive) on a unit's hidraw node, held from the
// unit's open to its close, so that a second updater does not talk to a
// unit this one has open. hidapi's handle hides its descriptor, so the node
// is opened once more for the lock alone.
//
// A node that cannot be opened here is left to hidapi's own open, which
// tells a missing node or a denied permission apart; only a lock held by
// another open of the node counts as busy.
class NodeLock
{
public:
    enum class Result { Locked, Busy, NotOpened };

    NodeLock() = default;
    ~NodeLock() { release(); }
    NodeLock(const NodeLock &) = delete;
    NodeLock &operator=(const NodeLock &) = delete;

    // Releases a lock held, then locks path.
    Result lock(const QByteArray &path);
    void release();
    bool held() const { return fd >= 0; }

private:
    int fd = -1;
};

#endif // NODELOCK_H
