// The history keeper's own pieces: the name a record gives the unit, and a
// begin line that cannot be written, which says why and leaves no record
// open.

#include "historykeeper.h"
#include "testappdir.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <QTest>

class TestHistoryKeeper : public QObject
{
    Q_OBJECT

private slots:
    void unitName_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("halves");
        QTest::addColumn<QString>("name");
        QTest::newRow("single") << int(WQN3) << 1 << "WQN-3";
        QTest::newRow("two models in one") << int(PLK86) << 1 << "PLK86/PLK72";
        // A pair goes by the pair's name, whichever half names it.
        QTest::newRow("pair, right half") << int(HAZU31_RIGHT) << 2 << "HAZU31";
        QTest::newRow("pair, left half") << int(HAZU58_LEFT) << 2 << "HAZU58";
    }

    void unitName()
    {
        QFETCH(int, type);
        QFETCH(int, halves);
        QFETCH(QString, name);
        FoundUnit unit;
        unit.type = UnitType(type);
        unit.halves = halves;
        QCOMPARE(HistoryKeeper::unitName(unit), name);
    }

    void unwritableBeginSaysWhy()
    {
        TestAppDir dir;
        HistoryKeeper keeper(dir.path());
        QVERIFY(QDir().mkdir(keeper.filePath()));
        FoundUnit unit;
        QString error;
        QVERIFY(!keeper.begin(unit, 24, QByteArray(32, 'a'), 1000, &error));
        QCOMPARE(error, QString::fromLocal8Bit(std::strerror(EISDIR)));
        QVERIFY(!keeper.recordOpen());
        // An end without a begin writes nothing.
        keeper.end(HistoryOutcome::Failed, QStringLiteral("no record"));
        QVERIFY(keeper.history().records().isEmpty());
    }

    // "sent" is written once a record, however often the unit says it has
    // the whole image; the final end closes the record.
    void sentWrittenOnce()
    {
        TestAppDir dir;
        HistoryKeeper keeper(dir.path());
        FoundUnit unit;
        QVERIFY(keeper.begin(unit, 24, QByteArray(32, 'a'), 1000));
        for (int i = 0; i < 3; ++i)
            keeper.end(HistoryOutcome::Sent);
        keeper.end(HistoryOutcome::Installed);
        keeper.end(HistoryOutcome::Failed, QStringLiteral("too late"));
        QFile file(keeper.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray lines = file.readAll();
        QCOMPARE(lines.count("\"outcome\":\"sent\""), 1);
        QCOMPARE(lines.count("\"outcome\":"), 2);
        QVERIFY(!keeper.recordOpen());
    }
};

QTEST_MAIN(TestHistoryKeeper)
#include "tst_historykeeper.moc"
