#ifndef SCRATCHMOUNT_H
#define SCRATCHMOUNT_H

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>

// A small filesystem of a test's own: a tmpfs of a given size mounted over a
// fresh temporary folder, so that a write can really run out of space, and a
// folder can really be read-only (a chmod does not stop root, a read-only
// mount does). Mounting needs root: elsewhere available() is false and the
// test skips (QSKIP) or falls back to what it can do without.
//
//   ScratchMount disk(64 * 1024);
//   if (!disk.available()) QSKIP("needs root to mount a small filesystem");
//   ... put files in disk.path() ...
//   QVERIFY(disk.setReadOnly(true));
class ScratchMount
{
public:
    explicit ScratchMount(qint64 sizeBytes)
    {
        if (::geteuid() != 0 || !dir.isValid())
            return;
        const QByteArray target = QFile::encodeName(dir.path());
        const QByteArray options = "size=" + QByteArray::number(sizeBytes) + ",mode=0755";
        mounted = ::mount("tmpfs", target.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) == 0;
    }

    ~ScratchMount()
    {
        if (mounted)
            ::umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
    }

    ScratchMount(const ScratchMount &) = delete;
    ScratchMount &operator=(const ScratchMount &) = delete;

    bool available() const { return mounted; }
    QString path() const { return dir.path(); }
    QString file(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }

    // Remounts the filesystem read-only or writable again; the files stay.
    bool setReadOnly(bool readOnly)
    {
        if (!mounted)
            return false;
        unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV;
        if (readOnly)
            flags |= MS_RDONLY;
        return ::mount("tmpfs", QFile::encodeName(dir.path()).constData(), "tmpfs", flags, nullptr) == 0;
    }

private:
    QTemporaryDir dir;
    bool mounted = false;
};

#endif // SCRATCHMOUNT_H
