#ifndef DURABLEFILE_H
#define DURABLEFILE_H

#include <QByteArray>
#include <QString>

// The one way the data folder's files are made durable: whole writes, a
// file synced before it is renamed into place, and the folder synced after
// a name in it was made, so that a kill or a power loss at any moment
// leaves either the old file or the new one. Plain calls, no event loop.
class DurableFile
{
public:
    // Writes all of data to fd, again after a signal; false on a failed or
    // short write (a full disk, a size limit).
    static bool writeAll(int fd, const char *data, qint64 size);
    static bool writeAll(int fd, const QByteArray &data) { return writeAll(fd, data.constData(), data.size()); }

    // fsync of the folder itself: the names made, removed or renamed in it
    // hold from then on.
    static bool syncFolder(const QString &directory);

    // Replaces the file at path with content in one step: written to
    // path + ".new", synced, renamed over path, the folder synced. False
    // (with the old file as it was) when any step before the rename fails.
    static bool replace(const QString &path, const QByteArray &content);
};

#endif // DURABLEFILE_H
