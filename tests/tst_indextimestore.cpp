/*
 * Checks a store that keeps one time as a line of decimal digits in a file named index-time. The
 * tests build a store on a temporary folder, put good, damaged or special things at its path, and
 * look at two answers. newestAccepted gives 0 when there is no file yet and no value when what is
 * there cannot be read as a time; accept gives false when the time could not be checked or kept.
 * The bytes on disk are compared as well, since a refusal must leave them alone.
 */
#include "indextimestore.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

class TestIndexTimeStore : public QObject
{
    Q_OBJECT

private slots:
    // Only ever forward: the kept time is the newest one accepted.
    void keepsTheNewestTime()
    {
        QTemporaryDir dir;
        IndexTimeStore store(dir.path());
        QCOMPARE(store.path(), dir.filePath(QStringLiteral("index-time")));
        QCOMPARE(store.newestAccepted(), qint64(0));
        QVERIFY(!QFile::exists(store.path()));

        QVERIFY(store.accept(1700000000));
        QCOMPARE(readFile(store.path()), QByteArray("1700000000\n"));
        // A second store on the same folder has to find the time, which shows that it is read from
        // the file and not from the first object's memory.
        QCOMPARE(IndexTimeStore(dir.path()).newestAccepted(), qint64(1700000000));

        // An older or equal time also gives true, but the file keeps its bytes: true does not mean
        // that the time was written.
        QVERIFY(store.accept(1699999999));
        QVERIFY(store.accept(1700000000));
        QCOMPARE(readFile(store.path()), QByteArray("1700000000\n"));

        QVERIFY(store.accept(1800000000));
        QCOMPARE(store.newestAccepted(), qint64(1800000000));
        // Nothing but the file itself is left in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("index-time")});
    }

    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("yesterday\n");
        QTest::newRow("negative") << QByteArray("-5\n");
        QTest::newRow("two lines") << QByteArray("1700000000\n1800000000\n");
        // Above 9223372036854775807, the largest qint64, so the digits cannot be held as a time.
        QTest::newRow("too many digits") << QByteArray("9999999999999999999\n");
        // The first line alone would be a good time; the 100 spaces after it make the whole file
        // damaged.
        QTest::newRow("a time and more bytes") << QByteArray("1700000000\n").append(QByteArray(100, ' '));
    }

    // A damaged file is no time at all, not 0: every index is refused until
    // the user removes it, and nothing accepted writes over it.
    void damagedFile()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        IndexTimeStore store(dir.path());
        QVERIFY(writeFile(store.path(), bytes));
        // This asks whether the optional is empty. One that holds 0 would count as true here and
        // fail the test.
        QVERIFY(!store.newestAccepted());
        QVERIFY(!store.accept(1700000000));
        QCOMPARE(readFile(store.path()), bytes);
        QFile::remove(store.path());
        QCOMPARE(store.newestAccepted(), std::optional<qint64>(0));
    }

    void specialFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("FIFO") << QStringLiteral("fifo");
        QTest::newRow("link to a good file") << QStringLiteral("link");
        QTest::newRow("link to /dev/full") << QStringLiteral("devlink");
        QTest::newRow("character device") << QStringLiteral("device");
    }

    // Not a regular file: refused at once (a FIFO never blocks the read),
    // and never followed through a link, even to a file that holds a time.
    void specialFile()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        IndexTimeStore store(dir.path());
        const QByteArray name = QFile::encodeName(store.path());
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(store.path()));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else if (kind == QLatin1String("link")) {
            QVERIFY(writeFile(dir.filePath(QStringLiteral("elsewhere")), "1700000000\n"));
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere")), store.path()));
        } else if (kind == QLatin1String("devlink")) {
            // The device node is made in the condition itself: on success the chain ends and the
            // checks below run, on failure the row is skipped.
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), store.path()));
        } else if (::mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
            QSKIP("no device node can be made here (not root)");
        }
        QVERIFY(!store.newestAccepted());
        QVERIFY(!store.accept(1800000000));
        // isFile() looks through a link, so it is true for the link to a good file. The second
        // half accepts that case as long as the link itself is still there and was not replaced by
        // a regular file.
        QVERIFY(!QFileInfo(store.path()).isFile() || QFileInfo(store.path()).isSymLink());
    }

    void readsWithoutFinalLineFeed()
    {
        QTemporaryDir dir;
        IndexTimeStore store(dir.path());
        QVERIFY(writeFile(store.path(), "1700000000"));
        QCOMPARE(store.newestAccepted(), qint64(1700000000));
    }

    void folderGone()
    {
        QTemporaryDir dir;
        // The folder "gone" is not created, neither here nor by accept, which fails instead.
        // Reading still gives 0, because a missing file is no damage.
        IndexTimeStore store(dir.filePath(QStringLiteral("gone")));
        QVERIFY(!store.accept(1700000000));
        QCOMPARE(store.newestAccepted(), std::optional<qint64>(0));
        QVERIFY(QDir(dir.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestIndexTimeStore)
#include "tst_indextimestore.moc"
