// The run's report: its name and place, the runs it keeps, every diagnostic
// in it (from any thread, still on to the handler before it), one made only
// when the run turns out to need it, and the line of an error box that says
// where it is.

#include "mainwindowprobe.h"
#include "messageboxwatcher.h"
#include "runreport.h"
#include "testappdir.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

namespace {
// A file that cannot be opened gives the one line "<missing>", which keeps it apart from an empty
// file, whose list is empty. Text ending in a newline splits into one empty piece too many
// ("a\nb\n" gives "a", "b", ""), and that last piece is dropped.
QStringList reportLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<missing>")};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// "2026-12-18T21:30:00.123+01:00 warning: " (or "Z" for UTC) before the text.
const QRegularExpression stampedLine(
    QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}(Z|[+-]\\d\\d:\\d\\d) (\\w+): (.*)$"));

// Names one hour apart from 2026-12-01 08:00:00, oldest first, so the 17th is already
// 2026-12-02_00-00-00. Date and time are zero-padded, which makes name order the same as time
// order. Shorter lists are the beginning of longer ones; the expected values in outdated_data()
// rely on that.
QStringList reportNames(int count, const QString &program = QStringLiteral("quilmo-updater"))
{
    QStringList names;
    const QDateTime first(QDate(2026, 12, 1), QTime(8, 0, 0));
    for (int i = 0; i < count; ++i)
        names << RunReport::fileName(program, first.addSecs(3600 * i));
    return names;
}
} // namespace

// The active path and the message handler belong to the whole process, so every RunReport here
// lives in a slot or an inner block and is gone before the next test starts.
class TestRunReport : public QObject
{
    Q_OBJECT

private slots:
    void nameAndFolder_data()
    {
        QTest::addColumn<QByteArray>("stateHome");
        QTest::addColumn<QString>("folder");
        QTest::newRow("XDG_STATE_HOME") << QByteArray("/srv/state") << QStringLiteral("/srv/state/quilmo-updater");
        QTest::newRow("unset") << QByteArray() << QDir::homePath() + QStringLiteral("/.local/state/quilmo-updater");
        QTest::newRow("relative is ignored")
            << QByteArray("state") << QDir::homePath() + QStringLiteral("/.local/state/quilmo-updater");
    }
    void nameAndFolder()
    {
        QFETCH(QByteArray, stateHome);
        QFETCH(QString, folder);
        const QByteArray saved = qgetenv("XDG_STATE_HOME");
        // The "unset" row carries an empty array, and the variable is then removed instead of
        // being set to an empty string.
        if (stateHome.isEmpty())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", stateHome);
        // Kept in a variable because a failing QCOMPARE returns at once; comparing here would
        // leave this row's value in the environment for the tests after it.
        const QString seen = RunReport::defaultFolder();
        qputenv("XDG_STATE_HOME", saved);
        QCOMPARE(seen, folder);
        QCOMPARE(RunReport::fileName(QStringLiteral("quilmo-updater"),
                                     QDateTime(QDate(2026, 12, 18), QTime(21, 30, 5))),
                 QStringLiteral("quilmo-updater-2026-12-18_21-30-05.txt"));
    }

    void outdated_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("removed");
        const QStringList twenty = reportNames(20);
        // The names are those present before the new report is made, so 19 may stay: 20 names lose
        // one, 25 lose six.
        QTest::newRow("19 kept, the new one makes 20") << reportNames(19) << QStringList();
        QTest::newRow("20: the oldest goes") << twenty << QStringList(twenty.mid(0, 1));
        // The 15 newest come first and the ten oldest last, so taking the first six of the list as
        // it stands would fail.
        QTest::newRow("25: the six oldest go, in any order")
            << (QStringList(reportNames(25).mid(10)) + reportNames(25).mid(0, 10))
            << QStringList(reportNames(25).mid(0, 6));
        // A matching prefix is not enough: "-old.txt" and a ".txt.bak" ending must not count
        // either, or 19 real reports would seem too many.
        QTest::newRow("other files and programs are not counted")
            << (reportNames(19) + reportNames(30, QStringLiteral("quilmo-cli"))
                + QStringList{QStringLiteral("quilmo-updater-old.txt"), QStringLiteral("notes.txt"),
                              QStringLiteral("quilmo-updater-2026-12-01_08-00-00.txt.bak")})
            << QStringList();
        // The second run of a second sorts after the first.
        QStringList sameSecond = reportNames(19);
        // In a plain string comparison "-" comes before ".", so "08-00-00-2.txt" would sort ahead
        // of "08-00-00.txt" and the later run would be the one removed. With 20 names one has to
        // go, and it must be the name without the suffix.
        sameSecond << QStringLiteral("quilmo-updater-2026-12-01_08-00-00-2.txt");
        QTest::newRow("second run of the same second") << sameSecond << reportNames(1);
    }
    void outdated()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, removed);
        QStringList seen = RunReport::outdated(names, QStringLiteral("quilmo-updater"));
        // The order in which outdated() lists the names is left open, so both sides are sorted.
        seen.sort();
        removed.sort();
        QCOMPARE(seen, removed);
    }

    // A run in a folder with 20 earlier reports: the oldest goes, and every
    // message of the run is in the new one behind its time stamp, a message
    // of several lines on each of them; the handler that was there before
    // still gets them all (QTest's: an ignored message it never saw fails).
    void runWritesEveryMessage()
    {
        QTemporaryDir state;
        QVERIFY(state.isValid());
        const QString folder = state.filePath(QStringLiteral("quilmo-updater"));
        QVERIFY(QDir().mkpath(folder));
        const QStringList earlier = reportNames(20);
        for (const QString &name : earlier) {
            QFile file(folder + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Later than all the earlier names, so the new report cannot itself be the oldest. A fixed
        // time also makes its file name predictable.
        const QDateTime start(QDate(2026, 12, 18), QTime(21, 30, 0));
        QString path;
        {
            RunReport report(QStringLiteral("quilmo-updater"), folder, start);
            path = report.path();
            QCOMPARE(path, folder + QStringLiteral("/quilmo-updater-2026-12-18_21-30-00.txt"));
            QCOMPARE(RunReport::activePath(), path);
            QTest::ignoreMessage(QtWarningMsg, "Checker: status 404 for /versions.txt");
            qWarning("Checker: status 404 for /versions.txt");
            QTest::ignoreMessage(QtCriticalMsg, "first\nsecond");
            qCritical("first\nsecond");
            // qErrnoWarning() appends the system's text for errno, here "No such file or
            // directory", and despite its name it is delivered as a critical message.
            errno = ENOENT;
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Store: cannot open .*")));
            qErrnoWarning("Store: cannot open updater.sb");
        }
        // The end of the block destroyed the report, which ends the active path and the recording:
        // the next warning reaches QTest's handler alone.
        QCOMPARE(RunReport::activePath(), QString());
        QTest::ignoreMessage(QtWarningMsg, "after the run");
        qWarning("after the run");

        QStringList left = QDir(folder).entryList(QDir::Files, QDir::Name);
        // 20 earlier reports, less the oldest, plus the new one.
        QCOMPARE(left.size(), RunReport::keptRuns);
        QVERIFY(!left.contains(earlier.first()));
        QVERIFY(left.contains(earlier.last()));

        const QStringList lines = reportLines(path);
        // One warning, two lines from "first\nsecond" and one from qErrnoWarning() make four;
        // "after the run" would be a fifth.
        QCOMPARE(lines.size(), 4);
        QStringList texts, types;
        for (const QString &line : lines) {
            // Group 1 is the time zone, group 2 the type and group 3 the text.
            const QRegularExpressionMatch match = stampedLine.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            types << match.captured(2);
            texts << match.captured(3);
        }
        QCOMPARE(types, (QStringList{"warning", "critical", "critical", "critical"}));
        QCOMPARE(texts.mid(0, 3), (QStringList{"Checker: status 404 for /versions.txt", "first", "second"}));
        QVERIFY2(texts[3].startsWith(QStringLiteral("Store: cannot open updater.sb")), qPrintable(texts[3]));
        QVERIFY2(texts[3].contains(QStringLiteral("No such file or directory")), qPrintable(texts[3]));
    }

    // Messages from several threads at once: every one whole, on its own line.
    void threadsWriteWholeLines()
    {
        QTemporaryDir state;
        QVERIFY(state.isValid());
        constexpr int threads = 4, perThread = 300;
        // QTest's handler would print each one: the handler before the
        // report's is a silent one here.
        const QtMessageHandler qtest = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
        QString path;
        {
            RunReport report(QStringLiteral("quilmo-updater"), state.path());
            // Copied out because the file is read after the report is gone.
            path = report.path();
            std::vector<std::unique_ptr<QThread>> running;
            for (int t = 0; t < threads; ++t) {
                running.emplace_back(QThread::create([t]() {
                    for (int i = 0; i < perThread; ++i)
                        qInfo("thread %d message %d of a line long enough to be written in pieces if it were", t, i);
                }));
            }
            // Started in a loop of their own, after all have been created, so that their messages
            // overlap as much as possible.
            for (auto &thread : running)
                thread->start();
            // Must finish inside the block: a thread still logging would outlive the report, and
            // destroying a QThread that is running aborts the program.
            for (auto &thread : running)
                thread->wait();
        }
        // Put back before the first check, since a failing check returns and the silent handler
        // would then swallow the messages of later tests.
        qInstallMessageHandler(qtest);
        QVERIFY(!path.isEmpty());
        const QStringList lines = reportLines(path);
        QCOMPARE(lines.size(), threads * perThread);
        QSet<QString> seen;
        for (const QString &line : lines) {
            const QRegularExpressionMatch match = stampedLine.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            seen.insert(match.captured(3));
        }
        // Thread and message number make each text unique, so 4 * 300 = 1200 different texts in
        // 1200 lines mean that none was lost, doubled or mixed with another.
        QCOMPARE(seen.size(), threads * perThread);
    }

    // A report made on keep(): before it, no file and no old report
    // removed; with it, every message since the start in the file, then the
    // rest as they come. Lines of the program's own go into the file only.
    void fileOnKeep_data()
    {
        QTest::addColumn<bool>("kept");
        QTest::newRow("kept") << true;
        QTest::newRow("never kept") << false;
    }
    void fileOnKeep()
    {
        QFETCH(bool, kept);
        QTemporaryDir state;
        QVERIFY(state.isValid());
        // Named after the same program as the report below; reports of another program would not
        // count towards its limit.
        const QStringList earlier = reportNames(20, QStringLiteral("quilmo-cli"));
        for (const QString &name : earlier) {
            QFile file(state.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Static because a lambda used as a message handler cannot capture anything. It therefore
        // survives from one row to the next and has to be cleared.
        static QStringList passedOn;
        passedOn.clear();
        const QtMessageHandler qtest = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &message) { passedOn << message; });
        QString path;
        {
            RunReport report(QStringLiteral("quilmo-cli"), state.path(), QDateTime::currentDateTime(),
                             RunReport::File::OnKeep);
            qWarning("before the command is known");
            RunReport::note("failure", QStringLiteral("no-unit: Error: Device is not found."));
            QCOMPARE(report.path(), QString());
            QCOMPARE(RunReport::activePath(), QString());
            // Still the same 20 names: neither a new file nor a removal until keep() is called.
            QCOMPARE(QDir(state.path()).entryList(QDir::Files, QDir::Name), earlier);
            if (kept) {
                QVERIFY(report.keep());
                QVERIFY(report.keep()); // once made, it stays
                path = report.path();
                QCOMPARE(RunReport::activePath(), path);
                qWarning("after");
            }
        }
        qInstallMessageHandler(qtest);
        const QStringList left = QDir(state.path()).entryList(QDir::Files, QDir::Name);
        // The text given to note() is missing in both rows because it never goes through the
        // message handlers.
        const QStringList passed = kept ? QStringList{"before the command is known", "after"}
                                        : QStringList{"before the command is known"};
        QCOMPARE(passedOn, passed);
        if (!kept) {
            QCOMPARE(left, earlier);
            // The next report starts afresh.
            RunReport next(QStringLiteral("quilmo-cli"), state.path());
            QVERIFY(!next.path().isEmpty());
            // An empty list also proves that the file exists, as a missing one would give
            // "<missing>". Nothing held back by the unkept run has moved into this report.
            QCOMPARE(reportLines(next.path()), QStringList());
            return;
        }
        QCOMPARE(left.size(), RunReport::keptRuns);
        QVERIFY(!left.contains(earlier.first()));
        QStringList texts;
        for (const QString &line : reportLines(path)) {
            const QRegularExpressionMatch match = stampedLine.match(line);
            QVERIFY2(match.hasMatch(), qPrintable(line));
            texts << match.captured(2) + QStringLiteral(": ") + match.captured(3);
        }
        // The two lines from before keep() come first and in their order, with the note's own word
        // "failure" where a message has its type.
        QCOMPARE(texts, (QStringList{"warning: before the command is known",
                                     "failure: no-unit: Error: Device is not found.", "warning: after"}));
    }

    void folderThatCannotBeMade()
    {
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^RunReport: cannot make the folder")));
        // /dev/null is not a directory, so nothing can be created below it, not even by root. The
        // report then has no path and says so in one critical message.
        RunReport report(QStringLiteral("quilmo-updater"), QStringLiteral("/dev/null/quilmo-updater"));
        QCOMPARE(report.path(), QString());
        QCOMPARE(RunReport::activePath(), QString());
    }

    // An error box ends in the line that names the report; without a report
    // the box is as it was.
    void errorBoxNamesTheReport()
    {
        QTemporaryDir state;
        QVERIFY(state.isValid());
        TestAppDir dir;
        const QString notFound = QStringLiteral("Device is not found.\nPlease connect.");
        MessageBoxWatcher boxes;
        MainWindow window;
        MainWindowProbe probe(window);
        probe.ui().connect_button->click();
        QVERIFY(boxes.waitForBoxes(1));
        QCOMPARE(boxes.last().text, notFound);

        // Made after the window, so the second box shows that the report is looked up when a box
        // appears, not when the window is built.
        RunReport report(QStringLiteral("quilmo-updater"), state.path());
        // A click on a disabled button does nothing, and the wait for the second box would then
        // fail.
        QTRY_VERIFY(probe.ui().connect_button->isEnabled());
        probe.ui().connect_button->click();
        QVERIFY(boxes.waitForBoxes(2));
        QCOMPARE(boxes.last().icon, QMessageBox::Critical);
        QCOMPARE(boxes.last().text,
                 notFound + QStringLiteral("\nA report of this run is in %1.").arg(report.path()));
    }
};

// The last test shows a real window, so this program needs the QApplication that QTEST_MAIN
// creates.
QTEST_MAIN(TestRunReport)
#include "tst_runreport.moc"
