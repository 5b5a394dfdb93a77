// Which unit discovery opens, from the enumeration records alone.

#include "unitpairing.h"

#include <QTest>

#include <algorithm>

namespace {
using UnitPairing::Record;
using UnitPairing::Step;

Record record(UnitType type, const char *path, const char *product = "ZR8")
{
    Record r;
    r.type = type;
    r.path = path;
    r.product = product ? QString::fromLatin1(product) : QString();
    return r;
}

// The scan as discovery runs it when every open succeeds: the types in
// order, up to the first step that opens something. "-" when nothing is.
QString firstOpened(const QList<Record> &records)
{
    UnitPairing::Scan scan;
    for (int type = 0; type <= KOWA23; ++type) {
        QList<Record> ofType;
        for (const Record &r : records) {
            if (r.type == type)
                ofType << r;
        }
        const Step step = UnitPairing::scanType(scan, UnitType(type), ofType);
        if (step.action == Step::NextType)
            continue;
        QStringList paths;
        for (const Record &r : step.units)
            paths << QString::fromLatin1(r.path);
        return paths.join(QLatin1Char('+'));
    }
    return QStringLiteral("-");
}

// Every unit a listing shows, "path" or "device+partner", ";" between.
QString listed(QList<Record> records)
{
    std::stable_sort(records.begin(), records.end(),
                     [](const Record &a, const Record &b) { return a.type < b.type; });
    QStringList units;
    for (const Step &step : UnitPairing::listAll(records)) {
        QStringList paths;
        for (const Record &r : step.units)
            paths << QString::fromLatin1(r.path);
        units << paths.join(QLatin1Char('+'));
    }
    return units.isEmpty() ? QStringLiteral("-") : units.join(QLatin1Char(';'));
}
} // namespace

Q_DECLARE_METATYPE(QList<UnitPairing::Record>)

class TestUnitPairing : public QObject
{
    Q_OBJECT

private slots:
    void firstOpened_data()
    {
        QTest::addColumn<QList<Record>>("records");
        QTest::addColumn<QString>("opened");

        QTest::newRow("none") << QList<Record>{} << "-";
        QTest::newRow("single") << QList<Record>{record(WQN3, "a")} << "a";
        QTest::newRow("not whitelisted, then one that is")
            << QList<Record>{record(ZR8, "a", "ZR8 "), record(ZR8, "b", nullptr), record(ZR6, "c")} << "c";
        QTest::newRow("lower type first") << QList<Record>{record(KOWA23, "k"), record(ZR6, "z")} << "z";
        // The pair's device is the half found second.
        QTest::newRow("pair") << QList<Record>{record(HAZU31_LEFT, "l"), record(HAZU31_RIGHT, "r")} << "r+l";
        QTest::newRow("pair across models")
            << QList<Record>{record(HAZU31_RIGHT, "r"), record(HAZU58_LEFT, "l")} << "l+r";
        // hidraw lists a device once per top-level collection: one half
        // listed twice is not a pair.
        QTest::newRow("one half listed twice")
            << QList<Record>{record(HAZU31_LEFT, "l"), record(HAZU31_LEFT, "l")} << "-";
        QTest::newRow("two records of one half type")
            << QList<Record>{record(HAZU58_LEFT, "x"), record(HAZU58_LEFT, "y")} << "y+x";
        // A held half keeps every later single unit closed.
        QTest::newRow("held half blocks a later single")
            << QList<Record>{record(HAZU58_RIGHT, "h"), record(KOWA23, "k")} << "-";
    }

    void firstOpened()
    {
        QFETCH(QList<Record>, records);
        QFETCH(QString, opened);
        QCOMPARE(::firstOpened(records), opened);
    }

    // A listing takes every unit, where discovery takes the first.
    void listAll_data()
    {
        QTest::addColumn<QList<Record>>("records");
        QTest::addColumn<QString>("units");

        QTest::newRow("none") << QList<Record>{} << "-";
        QTest::newRow("two of one type, one not whitelisted")
            << QList<Record>{record(ZR8, "a"), record(ZR8, "x", "ZR8 MK2"), record(ZR8, "b")} << "a;b";
        // Unlike discovery, a held half hides no single unit.
        QTest::newRow("singles around a pair")
            << QList<Record>{record(HAZU31_LEFT, "l"), record(KOWA23, "k"), record(ZR6, "z"),
                             record(HAZU31_RIGHT, "r")}
            << "z;r+l;k";
        QTest::newRow("half without partner comes last")
            << QList<Record>{record(HAZU58_RIGHT, "h"), record(KOWA23, "k")} << "k;h";
        QTest::newRow("one half listed twice")
            << QList<Record>{record(HAZU31_LEFT, "l"), record(HAZU31_LEFT, "l")} << "l";
        QTest::newRow("two pairs") << QList<Record>{record(HAZU31_LEFT, "a"), record(HAZU31_RIGHT, "b"),
                                                    record(HAZU58_LEFT, "c"), record(HAZU58_RIGHT, "d")}
                                   << "b+a;d+c";
    }

    void listAll()
    {
        QFETCH(QList<Record>, records);
        QFETCH(QString, units);
        QCOMPARE(listed(records), units);
    }

    // A single unit whose open failed lets the scan go on, and its path
    // stays taken.
    void scanGoesOnAfterASingle()
    {
        UnitPairing::Scan scan;
        QCOMPARE(UnitPairing::scanType(scan, ZR8, {record(ZR8, "a")}).action, Step::OpenSingle);
        QCOMPARE(UnitPairing::scanType(scan, ZR6, {record(ZR6, "a")}).action, Step::NextType);
        const Step step = UnitPairing::scanType(scan, ZRK, {record(ZRK, "b")});
        QCOMPARE(step.action, Step::OpenSingle);
        QCOMPARE(step.units.at(0).path, QByteArray("b"));
    }
};

QTEST_GUILESS_MAIN(TestUnitPairing)
#include "tst_unitpairing.moc"
