#include "indextimestore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

} // namespace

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
        QCOMPARE(contents(store.path()), QByteArray("1700000000\n"));
        QCOMPARE(IndexTimeStore(dir.path()).newestAccepted(), qint64(1700000000));

        QVERIFY(store.accept(1699999999));
        QVERIFY(store.accept(1700000000));
        QCOMPARE(contents(store.path()), QByteArray("1700000000\n"));

        QVERIFY(store.accept(1800000000));
        QCOMPARE(store.newestAccepted(), qint64(1800000000));
        // Nothing but the file itself is left in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("index-time")});
    }

    void unreadableFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("yesterday\n");
        QTest::newRow("negative") << QByteArray("-5\n");
        QTest::newRow("two lines") << QByteArray("1700000000\n1800000000\n");
        QTest::newRow("too many digits") << QByteArray("9999999999999999999\n");
        QTest::newRow("a time and more bytes") << QByteArray("1700000000\n").append(QByteArray(100, ' '));
    }

    // A damaged file counts as no time at all, and the next accepted index
    // replaces it.
    void unreadableFile()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        IndexTimeStore store(dir.path());
        write(store.path(), bytes);
        QCOMPARE(store.newestAccepted(), qint64(0));
        QVERIFY(store.accept(1700000000));
        QCOMPARE(store.newestAccepted(), qint64(1700000000));
    }

    void readsWithoutFinalLineFeed()
    {
        QTemporaryDir dir;
        IndexTimeStore store(dir.path());
        write(store.path(), "1700000000");
        QCOMPARE(store.newestAccepted(), qint64(1700000000));
    }

    void folderGone()
    {
        QTemporaryDir dir;
        IndexTimeStore store(dir.filePath(QStringLiteral("gone")));
        QVERIFY(!store.accept(1700000000));
        QCOMPARE(store.newestAccepted(), qint64(0));
        QVERIFY(QDir(dir.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestIndexTimeStore)
#include "tst_indextimestore.moc"
