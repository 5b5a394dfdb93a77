#ifndef FOLDERLOCK_H
#define FOLDERLOCK_H

#include <QString>

// One updater at a time writes into a data folder: a program that changes
// it (the image, its backup, the history, the index time) holds an advisory
// lock (flock, exclusive) on "updater.lock" there for its whole run, with
// its process ID inside. A second one gets no lock and learns who holds it.
// The lock goes with the object, or with the process however it ends.
class FolderLock
{
public:
    explicit FolderLock(const QString &directory);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // False when another program holds the lock (holder() names it). True
    // when this object holds it, and also where no lock can be had at all
    // (no lock file can be made there, or the filesystem takes no flock),
    // which a diagnostic line tells.
    bool acquire();
    bool held() const { return fd >= 0; }
    // The process ID the holder wrote, after a failed acquire(); 0 when
    // none could be read in time.
    qint64 holder() const { return holderPid; }
    QString directory() const { return folder; }

    // The text a face shows after a failed acquire(), translated.
    QString refusalText() const;

    static constexpr const char *fileName = "updater.lock";

private:
    QString folder;
    int fd = -1;
    qint64 holderPid = 0;
};

#endif // FOLDERLOCK_H
