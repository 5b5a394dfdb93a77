// The access-denied advice: replug when the udev rule is installed, else the
// rule's file by a path that exists here, else the README; files in a
// scratch tree stand for the system's folders.

#include "udevruleadvice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The system's folders inside the scratch tree.
const QStringList udevFolders{QStringLiteral("usr/lib/udev/rules.d"), QStringLiteral("etc/udev/rules.d")};
} // namespace

// Each slot ending in _data fills a table, and Qt Test runs the slot of the same name once per
// row, so a new case needs only a new row.
class TestUdevRuleAdvice : public QObject
{
    Q_OBJECT

private slots:
    void advise_data()
    {
        QTest::addColumn<QStringList>("files"); // rule files made, relative to the tree
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("ruleFile"); // relative to the tree, for Copy

        // Kinds travel through the table as int, which QFETCH and QCOMPARE handle without
        // registering the enum as a metatype.
        const int replug = int(UdevRuleAdvice::Kind::Replug);
        const int copy = int(UdevRuleAdvice::Kind::Copy);
        const int readme = int(UdevRuleAdvice::Kind::Readme);
        const QString packageRule = QStringLiteral("usr/lib/udev/rules.d/70-quilmo-units.rules");
        const QString sourceRule = QStringLiteral("src/packaging/70-quilmo-units.rules");
        const QString localRule = QStringLiteral("usr/local/lib/udev/rules.d/70-quilmo-units.rules");

        // Both rule files exist here, so the row also fixes the precedence: an installed rule wins
        // over one that could be copied.
        QTest::newRow("package installed it") << QStringList{packageRule, sourceRule} << "src/build" << replug << "";
        // The rule lies only in the second of udevFolders, so looking in the first alone would
        // fail this row.
        QTest::newRow("copied by hand")
            << QStringList{QStringLiteral("etc/udev/rules.d/70-quilmo-units.rules")} << "usr/bin" << replug << "";
        QTest::newRow("build in the source tree") << QStringList{sourceRule} << "src/build" << copy << sourceRule;
        // One level deeper than the row before, yet the same src/packaging file must be found.
        QTest::newRow("test program under the build") << QStringList{sourceRule} << "src/build/tests" << copy
                                                      << sourceRule;
        // usr/local/lib/udev/rules.d is not among udevFolders, so a rule there counts as a source
        // to copy from, not as installed.
        QTest::newRow("install under /usr/local")
            << QStringList{localRule} << "usr/local/bin" << copy << localRule;
        // The rule exists in the tree but not near opt/quilmo, so it must not be offered.
        QTest::newRow("a copy of the program elsewhere") << QStringList{sourceRule} << "opt/quilmo" << readme << "";
        QTest::newRow("nothing anywhere") << QStringList() << "src/build" << readme << "";
        // A folder of the rule's name is no rule.
        QTest::newRow("folder, not a file")
            << QStringList{packageRule + QStringLiteral("/"), sourceRule + QStringLiteral("/")} << "src/build"
            << readme << "";
    }
    void advise()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, programFolder);
        QFETCH(int, kind);
        QFETCH(QString, ruleFile);

        // A fresh tree for each row, removed when the slot returns, so no rule file leaks into the
        // next case.
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        QDir root(tree.path());
        QVERIFY(root.mkpath(programFolder));
        for (const QString &file : files) {
            // A trailing slash in the table asks for a folder instead of a file.
            if (file.endsWith(QLatin1Char('/'))) {
                QVERIFY(root.mkpath(file));
                continue;
            }
            // QFile::open creates the file but not its parent folders.
            QVERIFY(root.mkpath(QFileInfo(file).path()));
            QFile rule(root.filePath(file));
            // The file stays empty, so the advice has to follow from its presence, not its
            // content.
            QVERIFY(rule.open(QIODevice::WriteOnly));
        }
        QStringList folders;
        for (const QString &folder : udevFolders)
            folders << root.filePath(folder);

        const UdevRuleAdvice::Advice advice =
            UdevRuleAdvice::advise(folders, UdevRuleAdvice::copyFolders(root.filePath(programFolder)));
        QCOMPARE(int(advice.kind), kind);
        // The empty case is kept apart because filePath of an empty name gives the tree's own
        // path. Paths are compared as text, so one still holding ".." would fail.
        QCOMPARE(advice.ruleFile, ruleFile.isEmpty() ? QString() : root.filePath(ruleFile));
    }

    // The whole sentence is compared, so any change of wording must be made here too. In the
    // quoted row the shell sees '\'' for the apostrophe: close the quote, an escaped quote, open
    // it again.
    void line_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("ruleFile");
        QTest::addColumn<QString>("line");
        QTest::newRow("replug") << int(UdevRuleAdvice::Kind::Replug) << QString()
                                << "The unit was found, but access was denied. The udev rule that allows it is "
                                   "installed and applies from the next plug-in: unplug the unit and plug it in again.";
        // A path without special characters stays unquoted.
        QTest::newRow("copy") << int(UdevRuleAdvice::Kind::Copy) << "/home/dj/quilmo/packaging/70-quilmo-units.rules"
                              << "The unit was found, but access was denied. To allow it: sudo cp "
                                 "/home/dj/quilmo/packaging/70-quilmo-units.rules /etc/udev/rules.d/ and reconnect "
                                 "the unit.";
        // Pasted into a shell as it stands.
        QTest::newRow("copy, a path with a blank and a quote")
            << int(UdevRuleAdvice::Kind::Copy) << "/home/dj/DJ's tools/packaging/70-quilmo-units.rules"
            << "The unit was found, but access was denied. To allow it: sudo cp "
               "'/home/dj/DJ'\\''s tools/packaging/70-quilmo-units.rules' /etc/udev/rules.d/ and reconnect the unit.";
        QTest::newRow("readme") << int(UdevRuleAdvice::Kind::Readme) << QString()
                                << "The unit was found, but access was denied. To allow it, install the udev rule "
                                   "70-quilmo-units.rules as the updater's README describes and reconnect the unit.";
    }
    void line()
    {
        QFETCH(int, kind);
        QFETCH(QString, ruleFile);
        QFETCH(QString, line);
        // Only text is built from the kind and path given; the paths in the table need not exist.
        QCOMPARE(UdevRuleAdvice::line({UdevRuleAdvice::Kind(kind), ruleFile}), line);
    }
};

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestUdevRuleAdvice)
#include "tst_udevruleadvice.moc"
