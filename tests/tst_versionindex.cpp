/*
 * Table-driven checks of the functions that read a version index and judge a download, with plain
 * values in and plain values out. Each data method fills a table that Qt Test feeds, row by row,
 * to the test method of the same name without the suffix; the columns are fetched by name, so name
 * and type must agree on both sides. The rows follow an index from raw bytes to key and value
 * pairs, then to the key of a unit type, to a version number and to the comparison with the
 * version in place. The last table covers the percentage and the size limit of a download. No
 * state is shared, so rows can be added or reordered freely.
 */
#include "downloadprogress.h"
#include "unittype.h"
#include "versionindex.h"

#include <QTest>

using Entries = QMap<QString, QString>;

class TestVersionIndex : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Entries>("entries");

        QTest::newRow("lf lines") << QByteArray("MainVer=11\nZR8Ver=23\n")
                                  << Entries{{"MainVer", "11"}, {"ZR8Ver", "23"}};
        QTest::newRow("crlf lines read like lf") << QByteArray("MainVer=11\r\nZR8Ver=23\r\n")
                                                 << Entries{{"MainVer", "11"}, {"ZR8Ver", "23"}};
        // Carriage returns go wherever they stand, not just before a line feed, so the two halves
        // of the value join up.
        QTest::newRow("cr inside a value disappears") << QByteArray("A=x\ry") << Entries{{"A", "xy"}};
        QTest::newRow("no final line feed") << QByteArray("A=1") << Entries{{"A", "1"}};
        // The first equals sign splits the line; a split at the last one would cut an address with
        // a query in two.
        QTest::newRow("value keeps further equals signs")
            << QByteArray("ZR8Bin=http://h/f?a=b=c\n") << Entries{{"ZR8Bin", "http://h/f?a=b=c"}};
        // Nothing is trimmed, so " MainVer " is a different key from "MainVer".
        QTest::newRow("blanks belong to key and value")
            << QByteArray(" MainVer = 12 \n") << Entries{{" MainVer ", " 12 "}};
        QTest::newRow("case is kept") << QByteArray("mainver=12\n") << Entries{{"mainver", "12"}};
        QTest::newRow("last entry wins") << QByteArray("A=1\nB=2\nA=3\n")
                                         << Entries{{"A", "3"}, {"B", "2"}};
        QTest::newRow("lines without equals are ignored")
            << QByteArray("# comment\n\n[section]\nA=1\n   \n") << Entries{{"A", "1"}};
        QTest::newRow("empty value is an entry") << QByteArray("A=\n") << Entries{{"A", ""}};
        QTest::newRow("empty key") << QByteArray("=v\n") << Entries{{"", "v"}};
        // The length is given because a QByteArray built from the bare literal would end at the
        // zero byte and the row would test nothing. The 12 bytes are 4 for the first line, 3 for
        // B=2, the zero byte and 4 for the line it hides.
        QTest::newRow("zero byte hides the rest")
            << QByteArray("A=1\nB=2\0C=3\n", 12) << Entries{{"A", "1"}, {"B", "2"}};
        QTest::newRow("zero byte first") << QByteArray("\0A=1\n", 5) << Entries{};
        // Each \xc3\xa9 pair is one character. The t after it ends the hex escape; a letter from a
        // to f there would be read as part of it.
        QTest::newRow("utf-8 decoded") << QByteArray("Note=\xc3\xa9t\xc3\xa9\n")
                                       << Entries{{"Note", QString::fromUtf8("\xc3\xa9t\xc3\xa9")}};
        QTest::newRow("empty body") << QByteArray() << Entries{};
    }

    void parse()
    {
        QFETCH(QByteArray, body);
        QFETCH(Entries, entries);
        QCOMPARE(VersionIndex::parse(body), entries);
    }

    void carriageReturnsRemoved()
    {
        QCOMPARE(VersionIndex::withoutCarriageReturns("a\r\nb\r\r"), QByteArray("a\nb"));
    }

    void modelKey_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("known");

        const struct {
            int type;
            const char *key;
        } table[] = {
            {ZR8, "ZR8"},       {ZR6, "ZR6"},          {ZRK, "ZRK"},          {LUNO_XT, "LUNOXT"},
            {LUNO_SE, "LUNOXT"}, {DRAVIK5Q, "DRAVIK"}, {DRAVIK9Q, "DRAVIK"}, {PLK86, "PLK86"},
            {PLK41, "PLK86"},   {WQN3, "WQN3"},        {WQN7, "WQN7"},        {KOWA44, "KOWA44"},
            {HAZU31_LEFT, "KOWA44"}, {HAZU31_RIGHT, "KOWA44"}, {HAZU58_LEFT, "KOWA44"},
            {HAZU58_RIGHT, "KOWA44"}, {KOWA23, "KOWA44"},
        };
        // The type number goes into the row name, which keeps apart the rows that share a key.
        for (const auto &row : table)
            QTest::addRow("type %d", row.type) << row.type << QString::fromLatin1(row.key) << true;
        // An unknown type still gets a key, the same one as a real ZR6, so the key alone can't
        // show that a type is unknown; knowsUnitType has to be asked as well.
        QTest::newRow("17 is unknown") << 17 << QStringLiteral("ZR6") << false;
        QTest::newRow("-1 is unknown") << -1 << QStringLiteral("ZR6") << false;
    }

    void modelKey()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QFETCH(bool, known);
        QCOMPARE(VersionIndex::modelKey(type), key);
        QCOMPARE(VersionIndex::knowsUnitType(type), known);
    }

    void parseVersion_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("version"); // -1: no version
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("23") << "23" << 23;
        QTest::newRow("255 is the largest") << "255" << 255;
        QTest::newRow("256") << "256" << -1;
        QTest::newRow("leading zeros") << "0000000000000000000023" << 23;
        // More than 64 bits can hold: such a value must be refused, not wrapped round into the
        // range.
        QTest::newRow("huge") << "99999999999999999999" << -1;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("plus sign") << "+23" << -1;
        QTest::newRow("fraction") << "23.5" << -1;
        QTest::newRow("whole fraction") << "23.0" << -1;
        // As a floating-point number this would be 20, and the next row as hexadecimal would be
        // 23; only plain decimal digits count.
        QTest::newRow("exponent") << "2e1" << -1;
        QTest::newRow("hexadecimal") << "0x17" << -1;
        QTest::newRow("inf") << "inf" << -1;
        QTest::newRow("nan") << "nan" << -1;
        QTest::newRow("blank around") << " 23" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("Ù¢Ù£") << -1;
    }

    void parseVersion()
    {
        QFETCH(QString, value);
        QFETCH(int, version);
        const std::optional<int> parsed = VersionIndex::parseVersion(value);
        // An empty result becomes -1, which can't be mistaken for a version because those run from
        // 0 to 255.
        QCOMPARE(parsed.value_or(-1), version);
    }

    // The check offers an index version (the updater's or a firmware's) as
    // newer by the versions' values as parseVersion reads them: numbers, not
    // text; a value it cannot read offers nothing, however large it looks;
    // a unit whose version could not be read stands at 0.
    void newerVersion_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("newer");
        QTest::newRow("24 > 23") << "24" << 23 << true;
        QTest::newRow("equal") << "23" << 23 << false;
        QTest::newRow("older") << "22" << 23 << false;
        // Compared as text, "100" would sort before "99" and the update would be missed.
        QTest::newRow("numbers, not text: 100 > 99") << "100" << 99 << true;
        QTest::newRow("023 equals 23") << "023" << 23 << false;
        QTest::newRow("012 is 12, newer than 11") << "012" << 11 << true;
        QTest::newRow("unread unit version is 0") << "1" << 0 << true;
        QTest::newRow("a fraction offers nothing") << "23.5" << 23 << false;
        QTest::newRow("256 offers nothing") << "256" << 23 << false;
        QTest::newRow("text offers nothing") << "new" << 0 << false;
        QTest::newRow("nan offers nothing") << "nan" << 0 << false;
    }

    void newerVersion()
    {
        QFETCH(QString, index);
        QFETCH(int, current);
        QFETCH(bool, newer);
        const std::optional<int> offered = VersionIndex::parseVersion(index);
        // The value is tested before it is read, so an unreadable version gives false even against
        // a current version of 0.
        QCOMPARE(offered && *offered > current, newer);
    }

    void progress_data()
    {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("overLimit");
        QTest::newRow("quarter") << qint64(50) << qint64(200) << 25 << false;
        // 2 of 3 is 66.67 percent, cut to 66 and not rounded up.
        QTest::newRow("truncated") << qint64(2) << qint64(3) << 66 << false;
        QTest::newRow("no total") << qint64(50) << qint64(0) << 100 << false;
        QTest::newRow("unknown total") << qint64(50) << qint64(-1) << 100 << false;
        QTest::newRow("large, no overflow")
            << qint64(7500000) << qint64(15000000) << 50 << false;
        // The limit itself is still allowed; one byte more, as in the next row, exceeds it before
        // anything has arrived.
        QTest::newRow("announced at the limit") << qint64(0) << qint64(15000000) << 0 << false;
        QTest::newRow("announced over the limit") << qint64(0) << qint64(15000001) << 0 << true;
        // With no total announced, the bytes delivered are what trips the limit.
        QTest::newRow("delivered over the limit, no total")
            << qint64(15000001) << qint64(-1) << 100 << true;
        // Whatever the counts, the bar shows 0..100.
        QTest::newRow("more delivered than announced") << qint64(200) << qint64(100) << 100 << false;
        QTest::newRow("negative done") << qint64(-5) << qint64(100) << 0 << false;
        // Multiplying this done count by 100 would overflow 64 bits, yet the result must still be
        // 50, as it is about half of the largest qint64.
        QTest::newRow("huge counts, no overflow")
            << qint64(Q_INT64_C(4611686018427387904)) << qint64(Q_INT64_C(9223372036854775807)) << 50 << true;
    }

    void progress()
    {
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(int, percent);
        QFETCH(bool, overLimit);
        QCOMPARE(DownloadProgress::percent(done, total), percent);
        QCOMPARE(DownloadProgress::exceedsLimit(done, total), overLimit);
    }
};

// Runs without an application object, so a test added here can't rely on an event loop.
QTEST_APPLESS_MAIN(TestVersionIndex)
#include "tst_versionindex.moc"
