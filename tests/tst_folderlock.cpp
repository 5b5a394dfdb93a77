// The data folder's lock: one holder at a time, who is named to the next;
// the lock goes with its holder, however the holder ends.

#include "folderlock.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class TestFolderLock : public QObject
{
    Q_OBJECT

private slots:
    void secondHolderRefused()
    {
        QTemporaryDir folder;
        FolderLock first(folder.path());
        QVERIFY(first.acquire());
        QVERIFY(first.held());
        QVERIFY(first.acquire()); // again: still held
        QFile file(folder.filePath(QStringLiteral("updater.lock")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray::number(qint64(::getpid())) + '\n');

        // flock is per open: a second lock in the same process is refused
        // as another program's would be.
        {
            FolderLock second(folder.path());
            QVERIFY(!second.acquire());
            QVERIFY(!second.held());
            QCOMPARE(second.holder(), qint64(::getpid()));
            QCOMPARE(second.refusalText(),
                     QStringLiteral("The Quilmo updater's folder %1 is in use by another updater (process %2).")
                         .arg(folder.path())
                         .arg(::getpid()));
        }
        // The refused one took nothing from the holder.
        FolderLock third(folder.path());
        QVERIFY(!third.acquire());
    }

    void releasedWithHolder()
    {
        QTemporaryDir folder;
        {
            FolderLock first(folder.path());
            QVERIFY(first.acquire());
        }
        FolderLock next(folder.path());
        QVERIFY(next.acquire());

        // A holder killed without a word: the kernel drops its lock.
        QTemporaryDir other;
        QProcess holder;
        holder.start(QStringLiteral("flock"),
                     {QStringLiteral("--exclusive"), QStringLiteral("--no-fork"), other.filePath(QStringLiteral("updater.lock")),
                      QStringLiteral("sleep"), QStringLiteral("30")});
        QVERIFY(holder.waitForStarted());
        // Each try with a lock of its own: one that got in before flock(1)
        // would keep it.
        QTRY_VERIFY(!FolderLock(other.path()).acquire());
        FolderLock waiting(other.path());
        QVERIFY(!waiting.acquire());
        // flock(1) writes no process ID.
        QCOMPARE(waiting.holder(), qint64(0));
        QVERIFY(waiting.refusalText().endsWith(QStringLiteral("(process ?).")));
        holder.kill();
        QVERIFY(holder.waitForFinished());
        QVERIFY(waiting.acquire());
    }

    void noLockWhereNoneCanBeHad()
    {
        // A folder that takes no file: the run goes on, unlocked.
        FolderLock lock(QStringLiteral("/nonexistent/quilmo"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Can't open the lock file")));
        QVERIFY(lock.acquire());
        QVERIFY(!lock.held());
    }
};

QTEST_GUILESS_MAIN(TestFolderLock)
#include "tst_folderlock.moc"
