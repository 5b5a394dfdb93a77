// quilmo-cli's pieces: the arguments, the help, the progress line, the
// failure line, the JSON object and its reason codes, the output modes, the
// terminal question and the stop signals.

#include "clioutput.h"
#include "commandline.h"
#include "commandreport.h"
#include "exitcode.h"
#include "failurereason.h"
#include "progressline.h"
#include "stopsignalguard.h"
#include "terminalquestion.h"
#include "updateprotocol.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <unistd.h>

using Command = CommandLine::Command;
Q_DECLARE_METATYPE(Command)

namespace {
const QString digest = QStringLiteral("9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08");
}

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void help_data();
    void help();
    void progressTerminal_data();
    void progressTerminal();
    void progressTerminalRewritesOnlyWhenDue();
    void progressPlainWritesEachTenthOnce();
    void progressUnits_data();
    void progressUnits();
    void failureLine_data();
    void failureLine();
    void report_data();
    void report();
    void commandFields_data();
    void commandFields();
    void reasonCodes();
    void checkerProblems_data();
    void checkerProblems();
    void summaryLine_data();
    void summaryLine();
    void outputModes_data();
    void outputModes();
    void question_data();
    void question();
    void questionTexts();
    void stopSignals();
};

void TestCli::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error"); // a part of the error line; empty: none
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("json");
    QTest::addColumn<bool>("wait");
    QTest::addColumn<int>("waitSeconds");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<QString>("sha256"); // lower-case hex of the digest kept

    const QString none;
    auto row = [](const char *tag, const QString &line) {
        return std::make_pair(tag, line.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    };
    auto ok = [&](const char *tag, const QString &line, Command c, const QString &file, bool yes, bool json,
                  bool wait, int waitSeconds, int repeat, const QString &sha = QString()) {
        const auto r = row(tag, line);
        QTest::newRow(r.first) << r.second << none << c << file << yes << json << wait << waitSeconds << repeat << sha;
    };
    auto bad = [&](const char *tag, const QString &line, const QString &error) {
        const auto r = row(tag, line);
        QTest::newRow(r.first) << r.second << error << Command::None << none << false << false << false << 0 << 1
                               << none;
    };

    ok("list", "list", Command::List, none, false, false, false, 0, 1);
    ok("flash with digest", "flash fw.sb --yes --sha256 " + digest, Command::Flash, "fw.sb", true, false, false, 0, 1,
       digest.toLower());
    ok("digest as one argument", "flash fw.sb --sha256=" + digest.toLower(), Command::Flash, "fw.sb", false, false,
       false, 0, 1, digest.toLower());
    ok("options before the command", "--json --yes update --wait --repeat 3", Command::Update, none, true, true,
       true, 0, 3);
    ok("wait with seconds, repeat until stopped", "update --wait=30 --repeat=0", Command::Update, none, false, false,
       true, 30, 0);
    ok("log to the default file", "log", Command::Log, none, false, false, false, 0, 1);
    ok("wait keeps the log's file", "log --wait out.enc", Command::Log, "out.enc", false, false, true, 0, 1);
    ok("a file after --", "flash -- --odd.sb", Command::Flash, "--odd.sb", false, false, false, 0, 1);
    ok("help wins over a missing file", "flash --help", Command::Flash, none, false, false, false, 0, 1);
    ok("history", "history --json", Command::History, none, false, true, false, 0, 1);

    bad("nothing", "", "no command given; see 'quilmo-cli --help'");
    bad("unknown command", "frob --yes", "unknown command 'frob'");
    bad("unknown command with help", "frob --help", "unknown command 'frob'");
    bad("unknown option", "check --force", "unknown option '--force'; see 'quilmo-cli check --help'");
    bad("flash without file", "flash --yes", "flash needs FILE");
    bad("two files", "flash a.sb b.sb", "unexpected argument 'b.sb'");
    bad("file for list", "list x", "unexpected argument 'x'");
    bad("short digest", "flash a.sb --sha256 abc", "--sha256 needs 64 hexadecimal characters");
    bad("digest that is not hex", "flash a.sb --sha256 " + QString(64, QLatin1Char('g')),
        "--sha256 needs 64 hexadecimal characters");
    bad("digest without value", "flash a.sb --sha256", "--sha256 needs a value");
    bad("digest for update", "update --sha256 " + digest, "--sha256 is not an option of update");
    bad("yes for list", "list --yes", "--yes is not an option of list");
    bad("repeat without wait", "update --yes --repeat 2", "--repeat needs --wait");
    bad("repeat for flash", "flash a.sb --wait --repeat 2", "--repeat is not an option of flash");
    bad("negative repeat", "update --wait --repeat -1", "--repeat needs a whole number");
    bad("zero seconds", "update --wait=0", "--wait=SECONDS needs a whole number of seconds above 0");
    bad("seconds that are no number", "list --wait=soon", "--wait=SECONDS needs a whole number");
    bad("wait for history", "history --wait", "--wait is not an option of history");
    bad("value for a flag", "list --json=1", "--json takes no value");
    bad("version of a command", "list --version", "--version is not an option of list");
    bad("version with an option", "--version --json", "--version takes no other option");
}

void TestCli::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const CommandLine::Result result = CommandLine::parse(arguments);
    if (!error.isEmpty()) {
        QVERIFY2(result.error.contains(error), qPrintable(result.error));
        QVERIFY(!result.error.contains(QLatin1Char('\n')));
        return;
    }
    QVERIFY2(result.ok(), qPrintable(result.error));
    const CommandLine::Request &r = result.request;
    QTEST(r.command, "command");
    QTEST(r.file, "file");
    QTEST(r.yes, "yes");
    QTEST(r.json, "json");
    QTEST(r.wait, "wait");
    QTEST(r.waitSeconds, "waitSeconds");
    QTEST(r.repeat, "repeat");
    QTEST(QString::fromLatin1(r.sha256.toHex()), "sha256");
}

void TestCli::help_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("notShown");

    const QStringList always = {"--json", "--quiet", "--help", "0    done", "1    a failure", "2    nothing to do",
                                "3    no unit found", "130  stopped by the user"};
    QTest::newRow("program") << Command::None
                             << always + QStringList{"list", "check", "update", "flash FILE", "log [FILE]", "history",
                                                     "--yes", "--sha256 HEX", "--wait[=SECONDS]", "--repeat N",
                                                     "--version"}
                             << QStringList();
    QTest::newRow("list") << Command::List << always + QStringList{"quilmo-cli list", "--wait"}
                          << QStringList{"--yes", "--sha256", "--repeat"};
    QTest::newRow("check") << Command::Check << always + QStringList{"quilmo-cli check", "--wait"}
                           << QStringList{"--yes", "--sha256", "--repeat"};
    QTest::newRow("update") << Command::Update
                            << always + QStringList{"quilmo-cli update", "--yes", "--wait", "--repeat N"}
                            << QStringList{"--sha256"};
    QTest::newRow("flash") << Command::Flash << always + QStringList{"quilmo-cli flash FILE", "--yes", "--sha256 HEX"}
                           << QStringList{"--repeat"};
    QTest::newRow("log") << Command::Log << always + QStringList{"quilmo-cli log [FILE]", "_log.enc", "--wait"}
                         << QStringList{"--yes", "--sha256", "--repeat"};
    QTest::newRow("history") << Command::History << always + QStringList{"quilmo-cli history"}
                             << QStringList{"--yes", "--sha256", "--repeat", "--wait"};
}

void TestCli::help()
{
    QFETCH(Command, command);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);
    const QString text = CommandLine::helpText(command);
    for (const QString &part : shown)
        QVERIFY2(text.contains(part), qPrintable(part + " missing in:\n" + text));
    for (const QString &part : notShown)
        QVERIFY2(!text.contains(part), qPrintable(part + " shown in:\n" + text));
    QVERIFY(text.endsWith(QLatin1Char('\n')));
}

void TestCli::progressTerminal_data()
{
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<qint64>("knownPace");
    QTest::addColumn<QString>("line");

    // The transfer's time left comes from its pace, not from the one measured.
    QTest::newRow("transfer at its pace") << qint64(300000) << qint64(600000) << qint64(5000) << qint64(60)
                                          << "\rSending   50 %  60.0 kB/s  0:05 left\033[K";
    QTest::newRow("transfer slower than its pace") << qint64(300000) << qint64(600000) << qint64(10000) << qint64(60)
                                                   << "\rSending   50 %  30.0 kB/s  0:05 left\033[K";
    QTest::newRow("download, measured") << qint64(1000000) << qint64(4000000) << qint64(2000) << qint64(0)
                                        << "\rSending   25 %  500.0 kB/s  0:06 left\033[K";
    QTest::newRow("nothing yet") << qint64(0) << qint64(4000000) << qint64(0) << qint64(0)
                                 << "\rSending    0 %  -- B/s  --:-- left\033[K";
    QTest::newRow("more than the total") << qint64(5000) << qint64(4000) << qint64(1000) << qint64(0)
                                         << "\rSending  100 %  5.0 kB/s  0:00 left\033[K";
    QTest::newRow("total not known") << qint64(1500) << qint64(-1) << qint64(3000) << qint64(0)
                                     << "\rSending  1500 bytes  500 B/s\033[K";
}

void TestCli::progressTerminal()
{
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(qint64, elapsedMs);
    QFETCH(qint64, knownPace);
    ProgressLine progress(QStringLiteral("Sending"), ProgressLine::Form::Terminal, knownPace);
    QCOMPARE(progress.finish(), QString());
    QTEST(progress.update(done, total, elapsedMs), "line");
    QCOMPARE(progress.finish(), QStringLiteral("\n"));
}

void TestCli::progressTerminalRewritesOnlyWhenDue()
{
    // A packet a millisecond must not become a write a millisecond.
    ProgressLine progress(QStringLiteral("Sending"), ProgressLine::Form::Terminal, 60);
    QVERIFY(!progress.update(60, 60000, 1).isEmpty());
    QCOMPARE(progress.update(120, 60000, 2), QString());        // same percent, too soon
    QVERIFY(progress.update(600, 60000, 10).contains(" 1 %")); // a new percent
    QCOMPARE(progress.update(660, 60000, 11), QString());
    QVERIFY(!progress.update(700, 60000, 260).isEmpty());      // due again
}

void TestCli::progressPlainWritesEachTenthOnce()
{
    ProgressLine progress(QStringLiteral("Downloading"), ProgressLine::Form::Plain);
    QCOMPARE(progress.update(50, 1000, 10), QString());
    QCOMPARE(progress.update(350, 1000, 20),
             QStringLiteral("Downloading: 10 %\nDownloading: 20 %\nDownloading: 30 %\n"));
    QCOMPARE(progress.update(399, 1000, 30), QString());
    QCOMPARE(progress.update(400, 1000, 40), QStringLiteral("Downloading: 40 %\n"));
    QCOMPARE(progress.update(300, 1000, 50), QString()); // a step back writes nothing again
    QCOMPARE(progress.update(1000, 1000, 60).count(QLatin1Char('\n')), 6);
    QCOMPARE(progress.update(1000, 1000, 70), QString());
    QCOMPARE(progress.finish(), QString()); // no line to end
    ProgressLine unknown(QStringLiteral("Downloading"), ProgressLine::Form::Plain);
    QCOMPARE(unknown.update(5000, 0, 10), QString());
}

void TestCli::progressUnits_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("rateText");
    QTest::addColumn<QString>("durationText");
    QTest::newRow("unknown") << -1.0 << qint64(-1) << "-- B/s" << "--:--";
    QTest::newRow("zero") << 0.0 << qint64(0) << "0 B/s" << "0:00";
    QTest::newRow("small") << 512.0 << qint64(1) << "512 B/s" << "0:01";
    QTest::newRow("kilo") << 58900.0 << qint64(59999) << "58.9 kB/s" << "1:00";
    QTest::newRow("mega") << 1200000.0 << qint64(3723000) << "1.20 MB/s" << "1:02:03";
}

void TestCli::progressUnits()
{
    QFETCH(double, rate);
    QFETCH(qint64, ms);
    QTEST(ProgressLine::rateText(rate), "rateText");
    QTEST(ProgressLine::durationText(ms), "durationText");
}

void TestCli::failureLine_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("one line") << "Error" << "Device is not found. Please connect."
                              << "Error: Device is not found. Please connect.";
    QTest::newRow("text and its advice")
        << "Error" << "Error saving firmware to disk.\nCheck the HD, connections between PC and the unit and to try the update again."
        << "Error: Error saving firmware to disk. Check the HD, connections between PC and the unit and to try the "
           "update again.";
    QTest::newRow("blank lines and blanks") << "Info " << "  First.\r\n\n\nSecond.  \n"
                                            << "Info: First. Second.";
    QTest::newRow("no text") << "Problem with internet connection" << "" << "Problem with internet connection";
    QTest::newRow("no title") << "" << "Device is not found." << "Device is not found.";
}

void TestCli::failureLine()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QTEST(CliOutput::failureLine(title, text), "line");
}

void TestCli::report_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("done") << ExitCode::done << "done";
    QTest::newRow("failure") << ExitCode::failure << "failed";
    QTest::newRow("nothing to do") << ExitCode::nothingToDo << "nothing-to-do";
    QTest::newRow("no unit") << ExitCode::noUnit << "no-unit";
    QTest::newRow("stopped") << ExitCode::stopped << "stopped";
}

void TestCli::report()
{
    QFETCH(int, exitCode);
    CommandReport report;
    report.command = QStringLiteral("update");
    report.unitType = QStringLiteral("HAZU31");
    report.serial = QStringLiteral("QLM1001");
    report.halves = QStringList{"/dev/hidraw0", "/dev/hidraw1"};
    report.versionBefore = QStringLiteral("2.3");
    report.versionLatest = QStringLiteral("2.4");
    report.exitCode = exitCode;
    if (exitCode == ExitCode::failure) {
        report.failure = QStringLiteral("Error HID device: Check the connections.");
        report.reason = FailureReason::LostLink;
    }
    const QByteArray line = report.toJsonLine();
    QVERIFY(line.endsWith('\n'));
    QCOMPARE(line.count('\n'), 1);
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(line, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(o.value("command").toString(), QStringLiteral("update"));
    QCOMPARE(o.value("unitType").toString(), QStringLiteral("HAZU31"));
    QCOMPARE(o.value("serial").toString(), QStringLiteral("QLM1001"));
    QCOMPARE(o.value("halves").toVariant().toStringList(), report.halves);
    const QJsonObject versions = o.value("versions").toObject();
    QCOMPARE(versions.value("before").toString(), QStringLiteral("2.3"));
    QCOMPARE(versions.value("latest").toString(), QStringLiteral("2.4"));
    QVERIFY(versions.value("target").isNull()); // not known is null, not ""
    if (exitCode == ExitCode::failure) {
        QCOMPARE(o.value("failure").toString(), report.failure);
        QCOMPARE(o.value("reason").toString(), QStringLiteral("lost-link"));
    } else {
        QVERIFY(o.value("failure").isNull());
        QVERIFY(o.value("reason").isNull());
    }
    QTEST(o.value("outcome").toString(), "outcome");
    QCOMPARE(o.value("exitCode").toInt(-1), exitCode);
    QVERIFY(o.value("report").isNull()); // no report is written here

    // Not known is null, none is [], and every key is there.
    const QJsonObject empty = CommandReport().toJson();
    QVERIFY(empty.value("unitType").isNull());
    QVERIFY(empty.value("serial").isNull());
    QVERIFY(empty.value("halves").isArray());
    QCOMPARE(empty.value("halves").toArray().size(), 0);
    QCOMPARE(empty.keys(), (QStringList{"command", "exitCode", "failure", "halves", "outcome", "reason", "report",
                                        "serial", "unitType", "versions"}));
}

void TestCli::commandFields_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("key"); // empty: none of its own
    QTest::addColumn<QJsonValue>("none");
    QTest::newRow("list") << "list" << "units" << QJsonValue(QJsonArray());
    QTest::newRow("history") << "history" << "records" << QJsonValue(QJsonArray());
    QTest::newRow("check") << "check" << "updater" << QJsonValue(QJsonValue::Null);
    QTest::newRow("update") << "update" << "updater" << QJsonValue(QJsonValue::Null);
    QTest::newRow("log") << "log" << "logFile" << QJsonValue(QJsonValue::Null);
    QTest::newRow("flash") << "flash" << "" << QJsonValue();
}

// A command's own key is in its object when it found nothing (list with no
// unit: "units": []), and the value found replaces it; no other command has
// it.
void TestCli::commandFields()
{
    QFETCH(QString, command);
    QFETCH(QString, key);
    QFETCH(QJsonValue, none);
    const QStringList ownKeys{"units", "records", "updater", "logFile"};
    CommandReport report;
    report.command = command;
    const QJsonObject object = report.toJson();
    for (const QString &own : ownKeys)
        QCOMPARE(object.contains(own), own == key);
    if (key.isEmpty())
        return;
    QCOMPARE(object.value(key), none);
    report.extra.insert(key, QStringLiteral("found"));
    QCOMPARE(report.toJson().value(key).toString(), QStringLiteral("found"));
}

// The codes are one list: each stable and distinct, and the same in the
// JSON schema and in README.
void TestCli::reasonCodes()
{
    QStringList codes;
    for (FailureReason::Kind kind : FailureReason::all())
        codes << FailureReason::code(kind);
    QCOMPARE(FailureReason::code(FailureReason::None), QString());
    QCOMPARE(codes.removeDuplicates(), 0);
    QVERIFY(!codes.contains(QString()));
    for (const QString &code : codes)
        QVERIFY2(QRegularExpression(QStringLiteral("^[a-z]+(-[a-z0-9]+)*$")).match(code).hasMatch(), qPrintable(code));

    QFile schemaFile(QStringLiteral(QUILMO_SOURCE_DIR "/docs/quilmo-cli.schema.json"));
    QVERIFY(schemaFile.open(QIODevice::ReadOnly));
    const QJsonObject schema = QJsonDocument::fromJson(schemaFile.readAll()).object();
    QStringList inSchema;
    for (const QJsonValue &code : schema.value("$defs").toObject().value("reason").toObject().value("enum").toArray())
        inSchema << code.toString();
    QCOMPARE(inSchema, codes);

    QFile readme(QStringLiteral(QUILMO_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    for (const QString &code : codes)
        QVERIFY2(text.contains(QStringLiteral("| `\"%1\"` |").arg(code)), qPrintable(code));
}

void TestCli::checkerProblems_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("code");
    const QString connection = QStringLiteral("Problem with internet connection");
    const QString saving = QStringLiteral("Error saving firmware to disk.");
    const QString advice = QString::fromLatin1(UpdateProtocol::savingAdvice);
    QTest::newRow("no server") << connection << "" << "server-error";
    QTest::newRow("not signed") << connection << "The update server's index is not signed by the updater's publisher."
                                << "index-unsigned";
    QTest::newRow("older") << connection
                           << "The update server offered an older index than one this updater has already seen."
                           << "index-unsigned";
    QTest::newRow("expired") << connection << "The update server's index has expired." << "index-unsigned";
    QTest::newRow("not stored") << saving << advice << "save-failed";
    QTest::newRow("not the index's image")
        << saving << advice + "\nThe downloaded image does not match the update server's index." << "digest-mismatch";
}

// The checker's problems by their texts, as it sends them.
void TestCli::checkerProblems()
{
    QFETCH(QString, text);
    QFETCH(QString, detail);
    QTEST(FailureReason::code(FailureReason::ofCheckerProblem(text, detail)), "code");
}

void TestCli::summaryLine_data()
{
    QTest::addColumn<QString>("unitType");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QStringList>("halves");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("line");
    QTest::newRow("updated") << "ZR8" << "QLM1000" << QStringList{"/dev/hidraw0"} << "2.3" << "2.4" << "" << 0 << 3
                             << "Unit 2 of 3: ZR8 QLM1000 (/dev/hidraw0) 2.3 -> 2.4: done";
    QTest::newRow("no serial number") << "ZR8" << "" << QStringList{"/dev/hidraw0"} << "2.3" << "2.4" << "" << 0 << 3
                                      << "Unit 2 of 3: ZR8 (/dev/hidraw0) 2.3 -> 2.4: done";
    QTest::newRow("dual, until stopped") << "HAZU31" << "QLM1001" << QStringList{"/dev/hidraw0", "/dev/hidraw1"} << "2.3" << "2.4"
                                         << "" << 0 << 0
                                         << "Unit 2: HAZU31 QLM1001 (/dev/hidraw0, /dev/hidraw1) 2.3 -> 2.4: done";
    QTest::newRow("up to date") << "ZR8" << "QLM1000" << QStringList{"/dev/hidraw0"} << "2.4" << "" << "" << 2 << 3
                                << "Unit 2 of 3: ZR8 QLM1000 (/dev/hidraw0) 2.4: nothing-to-do";
    QTest::newRow("failed") << "ZR8" << "QLM1000" << QStringList{"/dev/hidraw0"} << "2.3" << "2.4"
                            << "Error: Problem with internet connection" << 1 << 3
                            << "Unit 2 of 3: ZR8 QLM1000 (/dev/hidraw0) 2.3 -> 2.4: failed: Error: Problem with internet "
                               "connection";
}

void TestCli::summaryLine()
{
    CommandReport report;
    QFETCH(QString, unitType);
    QFETCH(QString, serial);
    QFETCH(QStringList, halves);
    QFETCH(QString, before);
    QFETCH(QString, target);
    QFETCH(QString, failure);
    QFETCH(int, exitCode);
    QFETCH(int, count);
    report.unitType = unitType;
    report.serial = serial;
    report.halves = halves;
    report.versionBefore = before;
    report.versionTarget = target;
    report.failure = failure;
    report.exitCode = exitCode;
    QTEST(report.summaryLine(2, count), "line");
}

void TestCli::outputModes_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<QString>("stdoutText"); // with --json: how the object begins
    QTest::addColumn<QString>("stderrText");
    const QString object = QStringLiteral("{\"command\":\"list\"");
    QTest::newRow("plain") << false << false << "ZR8 /dev/hidraw0 2.3\n"
                           << "Sending: 10 %\nError: Device is not found.\nNot flashed.\n";
    QTest::newRow("quiet") << false << true << "" << "Error: Device is not found.\nNot flashed.\n";
    QTest::newRow("json") << true << false << object << "Error: Device is not found.\nNot flashed.\n";
    QTest::newRow("json and quiet") << true << true << object << "Error: Device is not found.\nNot flashed.\n";
}

void TestCli::outputModes()
{
    QFETCH(bool, json);
    QFETCH(bool, quiet);
    QBuffer out, err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    CliOutput output({json, quiet}, &out, &err);
    output.notice(QStringLiteral("ZR8 /dev/hidraw0 2.3"));
    output.progress(QStringLiteral("Sending: 10 %\n"));
    QCOMPARE(output.failure(QStringLiteral("Error"), QStringLiteral("Device is not found.")),
             QStringLiteral("Error: Device is not found."));
    output.warning(QStringLiteral("Not flashed."));
    CommandReport report;
    report.command = QStringLiteral("list");
    output.report(report);
    QFETCH(QString, stdoutText);
    if (json)
        QVERIFY(out.data().startsWith(stdoutText.toUtf8()) && out.data().endsWith("}\n"));
    else
        QCOMPARE(QString::fromUtf8(out.data()), stdoutText);
    QTEST(QString::fromUtf8(err.data()), "stderrText");
}

void TestCli::question_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<bool>("closeInput"); // the input ends after what was typed
    QTest::addColumn<bool>("yes");
    QTest::newRow("y") << QByteArray("y\n") << false << true;
    QTest::newRow("YES with blanks") << QByteArray("  YES \n") << false << true;
    QTest::newRow("empty line is the default") << QByteArray("\n") << false << false;
    QTest::newRow("n") << QByteArray("n\n") << false << false;
    QTest::newRow("anything else") << QByteArray("yep\n") << false << false;
    QTest::newRow("only the first line counts") << QByteArray("no\ny\n") << false << false;
    QTest::newRow("y, then the input ends") << QByteArray("y") << true << true;
    QTest::newRow("the input ends") << QByteArray() << true << false;
}

void TestCli::question()
{
    QFETCH(QByteArray, typed);
    QFETCH(bool, closeInput);
    int input[2];
    QCOMPARE(::pipe(input), 0);
    QBuffer err;
    err.open(QIODevice::WriteOnly);
    TerminalQuestion question(input[0], &err);
    QSignalSpy answered(&question, &TerminalQuestion::answered);
    question.ask(QStringLiteral("Update ZR8 from 2.3 to 2.4? [y/N]"));
    QCOMPARE(err.data(), QByteArray("Update ZR8 from 2.3 to 2.4? [y/N] "));
    // Typed while the event loop runs: the question does not hold it up.
    QTimer::singleShot(20, this, [&]() {
        QCOMPARE(::write(input[1], typed.constData(), static_cast<size_t>(typed.size())), ssize_t(typed.size()));
        if (closeInput) {
            ::close(input[1]);
            input[1] = -1;
        }
    });
    QVERIFY(answered.wait(5000));
    QCOMPARE(answered.count(), 1);
    QTEST(answered.first().first().toBool(), "yes");
    QTest::qWait(20);
    QCOMPARE(answered.count(), 1);
    ::close(input[0]);
    if (input[1] >= 0)
        ::close(input[1]);
}

void TestCli::questionTexts()
{
    QCOMPARE(TerminalQuestion::updateQuestion("ZR8", "2.3", "2.4"), QStringLiteral("Update ZR8 from 2.3 to 2.4? [y/N]"));
    QCOMPARE(TerminalQuestion::flashQuestion("ZR8", "2.3", "zr8-24.sb"),
             QStringLiteral("Flash ZR8 (2.3) with zr8-24.sb? [y/N]"));
    QCOMPARE(TerminalQuestion::way(true, false), TerminalQuestion::Way::AnswerYes);
    QCOMPARE(TerminalQuestion::way(false, true), TerminalQuestion::Way::Ask);
    QCOMPARE(TerminalQuestion::way(false, false), TerminalQuestion::Way::NoTerminal);
}

void TestCli::stopSignals()
{
    {
        StopSignalGuard guard;
        QVERIFY(guard.isInstalled());
        QSignalSpy stop(&guard, &StopSignalGuard::stopRequested);
        QSignalSpy deferred(&guard, &StopSignalGuard::stopDeferred);

        ::raise(SIGINT);
        QVERIFY(stop.wait(5000));
        QCOMPARE(stop.count(), 1);
        QCOMPARE(deferred.count(), 0);
        QVERIFY(!guard.stopAskedWhileFlashing());

        // While flashing the process lives on, and the stop is only noted.
        guard.setFlashing(true);
        ::raise(SIGTERM);
        QVERIFY(deferred.wait(5000));
        QCOMPARE(deferred.count(), 1);
        QCOMPARE(stop.count(), 1);
        QVERIFY(guard.stopAskedWhileFlashing());
        QCOMPARE(StopSignalGuard::deferredLine(),
                 QStringLiteral("A firmware update is in progress; it will finish first."));

        StopSignalGuard second;
        QVERIFY(!second.isInstalled());
    }
    struct sigaction action = {};
    QCOMPARE(::sigaction(SIGINT, nullptr, &action), 0);
    QVERIFY(action.sa_handler == SIG_DFL);
    StopSignalGuard again;
    QVERIFY(again.isInstalled());
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
