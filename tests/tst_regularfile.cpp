/*
 * Checks that RegularFile::open opens plain files and nothing else, and that links are followed
 * only where the caller allows it. Each row names what stands at the path, the access asked for
 * and the link rule, together with the expected outcome. The test builds that thing in a fresh
 * temporary directory, opens it, and then reads the path back to see what the attempt left there.
 * Rows that need something the machine cannot make are skipped.
 */
#include "regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using RegularFile::Access;
using RegularFile::Links;

namespace {

// What stands at the tested name before the open. The two kinds for links to a file and to nothing
// also use a second path, which only the first of them creates.
enum class Kind { File, Missing, Folder, Fifo, Device, LinkToFile, LinkToDevice, DanglingLink };

// Makes a thing of the kind at path; false when this machine cannot (a
// device node needs root).
bool make(Kind kind, const QString &path, const QString &elsewhere)
{
    // The POSIX calls below take bytes in the file system's encoding, not a QString.
    const QByteArray name = QFile::encodeName(path);
    // Constructing a QFile touches nothing on disk; the file appears only if a case opens it.
    QFile target(elsewhere);
    switch (kind) {
    case Kind::File: {
        QFile file(path);
        // The file is closed when it goes out of scope, so its four bytes are on disk before the
        // caller goes on.
        return file.open(QIODevice::WriteOnly) && file.write("kept") == 4;
    }
    case Kind::Missing:
        return true;
    case Kind::Folder:
        return QDir().mkdir(path);
    case Kind::Fifo:
        return ::mkfifo(name.constData(), 0600) == 0;
    case Kind::Device:
        return ::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    case Kind::LinkToFile:
        // The link needs only the target's name, so it can be made while the target is still open.
        // The bytes are flushed when target is destroyed on return.
        return target.open(QIODevice::WriteOnly) && target.write("kept") == 4 && QFile::link(elsewhere, path);
    case Kind::LinkToDevice:
        return QFile::link(QStringLiteral("/dev/null"), path);
    case Kind::DanglingLink:
        // Nothing is ever created at elsewhere, so the link points nowhere.
        return QFile::link(elsewhere, path);
    }
    return false;
}

// Never opens a FIFO, which would block the test.
QByteArray contents(const QString &path)
{
    // isFile() looks through links, so a link to a file yields that file's bytes, while folders,
    // devices, FIFOs and dangling links yield "(none)". An emptied file gives an empty array
    // instead, which keeps it apart from one that is not there.
    if (!QFileInfo(path).isFile())
        return QByteArray("(none)");
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

} // namespace

// QTest stores columns as QVariant values, so the three enums must be known as meta types. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Access)
Q_DECLARE_METATYPE(Links)

class TestRegularFile : public QObject
{
    Q_OBJECT

private slots:
    void open_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Access>("access");
        QTest::addColumn<Links>("links");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QByteArray>("after"); // what the name then holds

        const QByteArray none("(none)");
        const QByteArray kept("kept");
        const QString special = QStringLiteral("not a regular file");
        const QString link = QStringLiteral("a symbolic link");

        QTest::newRow("file, read") << Kind::File << Access::Read << Links::Refuse << true << QString() << kept;
        QTest::newRow("file, replace: emptied") << Kind::File << Access::Replace << Links::Refuse << true
                                                << QString() << QByteArray();
        // Create demands a free name: the existing file is refused and keeps its bytes. The
        // expected reason is taken from strerror(), so it matches the wording of the machine the
        // test runs on.
        QTest::newRow("file, create: refused") << Kind::File << Access::Create << Links::Refuse << false
                                               << QString::fromLocal8Bit(strerror(EEXIST)) << kept;
        QTest::newRow("missing, read") << Kind::Missing << Access::Read << Links::Refuse << false
                                       << QString::fromLocal8Bit(strerror(ENOENT)) << none;
        QTest::newRow("missing, append: made") << Kind::Missing << Access::Append << Links::Refuse << true
                                               << QString() << QByteArray();
        // Where a file belongs, nothing else is used, and nothing blocks.
        QTest::newRow("folder, read") << Kind::Folder << Access::Read << Links::Follow << false << special << none;
        QTest::newRow("FIFO, read") << Kind::Fifo << Access::Read << Links::Follow << false << special << none;
        // Opening a FIFO for writing normally waits for a reader, and there is none here. The open
        // must come back at once and still give the general reason.
        QTest::newRow("FIFO, replace") << Kind::Fifo << Access::Replace << Links::Follow << false << special
                                       << none;
        QTest::newRow("FIFO, append") << Kind::Fifo << Access::Append << Links::Refuse << false << special << none;
        QTest::newRow("device, read") << Kind::Device << Access::Read << Links::Follow << false << special << none;
        QTest::newRow("device, replace") << Kind::Device << Access::Replace << Links::Follow << false << special
                                         << none;
        // A file the user names may be a link to a file; the updater's own
        // never are followed.
        QTest::newRow("link to a file, the user's") << Kind::LinkToFile << Access::Read << Links::Follow << true
                                                    << QString() << kept;
        QTest::newRow("link to a file, own, read") << Kind::LinkToFile << Access::Read << Links::Refuse << false
                                                   << link << kept;
        QTest::newRow("link to a file, own, append") << Kind::LinkToFile << Access::Append << Links::Refuse
                                                     << false << link << kept;
        QTest::newRow("link to a file, own, replace") << Kind::LinkToFile << Access::Replace << Links::Refuse
                                                      << false << link << kept;
        // The link itself is allowed here; what counts is the device it leads to.
        QTest::newRow("link to /dev/null, the user's") << Kind::LinkToDevice << Access::Read << Links::Follow
                                                       << false << special << none;
        // The name is taken even though its target is missing, so an exclusive create fails with
        // EEXIST, not with the link reason. Reading "(none)" afterwards shows that no file was
        // created through the link.
        QTest::newRow("dangling link, own, create") << Kind::DanglingLink << Access::Create << Links::Refuse
                                                    << false << QString::fromLocal8Bit(strerror(EEXIST)) << none;
    }

    void open()
    {
        QFETCH(Kind, kind);
        QFETCH(Access, access);
        QFETCH(Links, links);
        QFETCH(bool, opened);
        QFETCH(QString, reason);
        QFETCH(QByteArray, after);

        // Fresh for each row and removed with its contents at the end, so both names start out
        // unused.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("name"));
        const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
        // QSKIP leaves only the current row; the remaining ones still run.
        if (!make(kind, path, elsewhere))
            QSKIP("this machine cannot make that kind of file (a device node needs root)");

        QFile file;
        const RegularFile::Opened result = RegularFile::open(file, path, access, links);
        QCOMPARE(result.ok(), opened);
        QCOMPARE(file.isOpen(), opened);
        QCOMPARE(result.reason(), reason);
        // True only when a missing name made the open fail. Append on a missing name creates the
        // file, so nothing counts as missing there.
        QCOMPARE(result.missing(), kind == Kind::Missing && !opened);
        if (opened) {
            // The descriptor blocks again once it is known to be a file.
            QCOMPARE(::fcntl(file.handle(), F_GETFL) & O_NONBLOCK, 0);
            // Close-on-exec keeps the descriptor from being passed on to programs started later.
            QVERIFY(::fcntl(file.handle(), F_GETFD) & FD_CLOEXEC);
        }
        // Closed before the path is read back; closing a file that was never opened is harmless.
        file.close();
        QCOMPARE(contents(path), after);
        // Whether the open went through the link or was refused, the target must keep its bytes.
        // For a refused replace this proves that nothing was emptied first.
        if (kind == Kind::LinkToFile)
            QCOMPARE(contents(elsewhere), kept());
    }

private:
    static QByteArray kept() { return QByteArrayLiteral("kept"); }
};

QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
