/*
 * Runs every row's bytes through ImageHasher twice, once by its static functions and once in
 * slices through add(), and takes QCryptographicHash as the reference for both.
 */
#include "imagehasher.h"

#include <QCryptographicHash>
#include <QtTest>

// The EVP digests against Qt's own, for whole buffers and for the same
// bytes cut into pieces, read midway and added on.
class TestImageHasher : public QObject
{
    Q_OBJECT

private slots:
    void digestsInPieces_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("piece");

        // The 7 bytes over 3 MiB make 3145735, so slices of 4093 come to 768 full ones and a last
        // one of 2311.
        QByteArray large(3 * 1024 * 1024 + 7, Qt::Uninitialized);
        // The low byte of i * 131 alone repeats every 256 bytes; i >> 9 varies it from one
        // 512-byte stretch to the next.
        for (int i = 0; i < large.size(); ++i)
            large[i] = static_cast<char>((i * 131) ^ (i >> 9));
        // The slice loop never runs here, so the digests are read with nothing added.
        QTest::newRow("empty") << QByteArray() << 1;
        QTest::newRow("one byte") << QByteArray("a") << 1;
        QTest::newRow("one block less one") << QByteArray(63, 'x') << 5;
        QTest::newRow("large whole") << large << int(large.size());
        QTest::newRow("large in odd pieces") << large << 4093;
    }

    void digestsInPieces()
    {
        QFETCH(QByteArray, image);
        QFETCH(int, piece);

        const QByteArray md5 = QCryptographicHash::hash(image, QCryptographicHash::Md5);
        const QByteArray sha256 = QCryptographicHash::hash(image, QCryptographicHash::Sha256);
        QCOMPARE(ImageHasher::md5Of(image), md5);
        QCOMPARE(ImageHasher::sha256Of(image), sha256);

        ImageHasher hasher;
        for (int at = 0; at < image.size(); at += piece) {
            hasher.add(image.mid(at, piece));
            // A read midway covers what came so far and does not end it.
            if (at == 0)
                QCOMPARE(hasher.sha256(), QCryptographicHash::hash(image.left(piece), QCryptographicHash::Sha256));
        }
        QCOMPARE(hasher.size(), qint64(image.size()));
        QCOMPARE(hasher.md5(), md5);
        QCOMPARE(hasher.sha256(), sha256);

        // The digests have been read by now; a reset must still bring back the state of no input.
        hasher.reset();
        QCOMPARE(hasher.size(), qint64(0));
        QCOMPARE(hasher.sha256(), QCryptographicHash::hash(QByteArray(), QCryptographicHash::Sha256));
    }
};

QTEST_APPLESS_MAIN(TestImageHasher)
#include "tst_imagehasher.moc"
