// quilmo-cli's pieces: the arguments, the help, the progress line, the
// failure line, the JSON object and its reason codes, the output modes, the
// terminal question and the stop signals.

#include "clidiagnostics.h"
#include "clioutput.h"
#include "commandline.h"
#include "commandreport.h"
#include "exitcode.h"
#include "runend.h"
#include "progressline.h"
#include "stopsignalguard.h"
#include "terminalquestion.h"
#include "translations.h"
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
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

using Command = CommandLine::Command;
// Test data travels as QVariant, in addColumn as in QFETCH, so a column can hold a Command once
// the enum is a known metatype. The macro has to stand at global scope, before the namespace and
// the class below.
Q_DECLARE_METATYPE(Command)

namespace {
// Exactly 64 hexadecimal digits, written in upper case on purpose: the rows of parse_data() that
// pass it expect digest.toLower() back, which shows that the digest is kept as bytes and not as
// the text typed.
const QString digest = QStringLiteral("9F86D081884C7D659A2FEAA0C55AD015A3BF4F1B2B0B822CD15D6C15B0F00A08");
}

// Qt Test finds the private slots through moc and runs them in the order declared, calling the
// slot with the suffix _data first to fill a table and then the test once per row. The tests build
// their own objects, but they share one process: the environment, the signal handlers, Qt's
// message handler and the language in force. A test that changes one of these has to undo it, or
// the ones after it see the change. help(), for instance, expects English right after
// parseTranslated() has worked in German.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void parseRequest_data();
    void parseRequest();
    void parseTranslated();
    void help_data();
    void help();
    void progressTerminal_data();
    void progressTerminal();
    void progressTerminalRewritesOnlyWhenDue();
    void progressEndsAtHundred_data();
    void progressEndsAtHundred();
    void progressPlainWritesWholeLines();
    void progressTerminalSize_data();
    void progressTerminalSize();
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
    void outputAfterProgressLine();
    void diagnostics();
    void question_data();
    void question();
    void questionTexts_data();
    void questionTexts();
    void stopSignals();
};

// Two kinds of row share this table. Rows made by ok() name the complete request expected; rows
// made by bad() name a part of the error line, and parse() then leaves the other columns unread.
// The values must be streamed in the order of the columns below, since Qt Test matches them by
// position and type.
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

    // Stands for no error, no file and no digest alike. A null QString compares equal to an empty
    // one, so it also matches a field the parser has set to an empty string.
    const QString none;
    // Splits a command line at blanks, so no argument in these rows can contain a blank itself.
    // Empty parts are dropped, which makes the line "" an empty argument list, the case of a
    // program started with nothing after its name.
    auto row = [](const char *tag, const QString &line) {
        return std::make_pair(tag, line.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    };
    // A row that must parse. The last argument may be left out: a request without a digest has an
    // empty byte array, whose hex text is empty too.
    auto ok = [&](const char *tag, const QString &line, Command c, const QString &file, bool yes, bool json,
                  bool wait, int waitSeconds, int repeat, const QString &sha = QString()) {
        const auto r = row(tag, line);
        QTest::newRow(r.first) << r.second << none << c << file << yes << json << wait << waitSeconds << repeat << sha;
    };
    // A row that must be refused. The error must not be empty, as parse() takes an empty one for a
    // row that should succeed. The values after it are fillers, there because a row needs one for
    // each column.
    auto bad = [&](const char *tag, const QString &line, const QString &error) {
        const auto r = row(tag, line);
        QTest::newRow(r.first) << r.second << error << Command::None << none << false << false << false << 0 << 1
                               << none;
    };

    ok("list", "list", Command::List, none, false, false, false, 0, 1);
    ok("flash with digest", "flash fw.sb --yes --sha256 " + digest, Command::Flash, "fw.sb", true, false, false, 0, 1,
       digest.toLower());
    // The value may follow an equals sign as well as a blank; both spellings lead to the same
    // bytes.
    ok("digest as one argument", "flash fw.sb --sha256=" + digest.toLower(), Command::Flash, "fw.sb", false, false,
       false, 0, 1, digest.toLower());
    ok("options before the command", "--json --yes update --wait --repeat 3", Command::Update, none, true, true,
       true, 0, 3);
    // The bare --wait leaves waitSeconds at 0, so 0 there means no limit, while --repeat=0 means
    // to go on until stopped. Without the option repeat is 1.
    ok("wait with seconds, repeat until stopped", "update --wait=30 --repeat=0", Command::Update, none, false, false,
       true, 30, 0);
    ok("log to the default file", "log", Command::Log, none, false, false, false, 0, 1);
    // Seconds are taken from the form with the equals sign alone. Were the next argument read as a
    // value for --wait, out.enc would be lost as the file name and refused as a number.
    ok("wait keeps the log's file", "log --wait out.enc", Command::Log, "out.enc", false, false, true, 0, 1);
    // After a bare -- an argument is a file even when it begins with dashes; without it --odd.sb
    // would be looked up as an option.
    ok("a file after --", "flash -- --odd.sb", Command::Flash, "--odd.sb", false, false, false, 0, 1);
    // Asking for help lifts the demand for FILE, so the request is good with an empty file. The
    // row "unknown command with help" below shows the limit: help does not excuse a command that
    // does not exist.
    ok("help wins over a missing file", "flash --help", Command::Flash, none, false, false, false, 0, 1);
    ok("history", "history --json", Command::History, none, false, true, false, 0, 1);
    // Every unit at once: with --wait until stopped, unless --repeat counts.
    ok("all, waiting until stopped", "update --yes --all --wait", Command::Update, none, true, false, true, 0, 0);
    // --all with --wait would set repeat to 0, as in the row above; a count given by the user
    // takes precedence over that.
    ok("all, four units", "update --all --wait --repeat 4", Command::Update, none, false, false, true, 0, 4);
    // Without --wait there is nothing to go on waiting for, so --all alone leaves repeat at its
    // usual 1.
    ok("all, those plugged in", "update --all", Command::Update, none, false, false, false, 0, 1);

    bad("nothing", "", "no command given; see 'quilmo-cli --help'");
    bad("unknown command", "frob --yes", "unknown command 'frob'");
    bad("unknown command with help", "frob --help", "unknown command 'frob'");
    // The hint at the end names the help of the command already recognised. The row "unknown
    // option, no command" further down expects the hint for the whole program instead.
    bad("unknown option", "check --force", "unknown option '--force'; see 'quilmo-cli check --help'");
    bad("flash without file", "flash --yes", "flash needs FILE");
    bad("two files", "flash a.sb b.sb", "unexpected argument 'b.sb'");
    bad("file for list", "list x", "unexpected argument 'x'");
    bad("short digest", "flash a.sb --sha256 abc", "--sha256 needs 64 hexadecimal characters");
    // The length is right here, 64 characters, so it is the letter g and not the count that has to
    // be noticed. The row before it covers the wrong length.
    bad("digest that is not hex", "flash a.sb --sha256 " + QString(64, QLatin1Char('g')),
        "--sha256 needs 64 hexadecimal characters");
    bad("digest without value", "flash a.sb --sha256", "--sha256 needs a value");
    bad("digest for update", "update --sha256 " + digest, "--sha256 is not an option of update");
    bad("yes for list", "list --yes", "--yes is not an option of list");
    bad("repeat without wait", "update --yes --repeat 2", "--repeat needs --wait");
    bad("repeat for flash", "flash a.sb --wait --repeat 2", "--repeat is not an option of flash");
    bad("all for flash", "flash a.sb --all", "--all is not an option of flash");
    // The argument after --repeat is taken as its value even though it starts with a dash. The
    // complaint is therefore about the number, not about an unknown short option -1.
    bad("negative repeat", "update --wait --repeat -1", "--repeat needs a whole number");
    // Zero is refused because waitSeconds 0 already stands for waiting without a limit; accepting
    // it would turn a wait of no time into an endless one.
    bad("zero seconds", "update --wait=0", "--wait=SECONDS needs a whole number of seconds above 0");
    bad("seconds that are no number", "list --wait=soon", "--wait=SECONDS needs a whole number");
    bad("wait for history", "history --wait", "--wait is not an option of history");
    bad("value for a flag", "list --json=1", "--json takes no value");
    bad("version of a command", "list --version", "--version is not an option of list");
    bad("version with an option", "--version --json", "--version takes no other option");
    // Short options may be joined behind one dash. That the q has set quiet is not compared here,
    // as this table has no column for it; parseRequest_data() checks -q by itself.
    ok("short options", "-yq update", Command::Update, none, true, false, false, 0, 1);
    // The word help is a command in first place only. After log it is an ordinary argument and
    // becomes the file.
    ok("a file named like the help command", "log help", Command::Log, "help", false, false, false, 0, 1);
    bad("unknown short option", "list -x", "unknown option '-x'");
    bad("a short option written long", "update --y", "unknown option '--y'");
    bad("unknown option, no command", "--force", "unknown option '--force'; see 'quilmo-cli --help'");
    // One value each: a second is bad usage, not a silent choice.
    bad("digest twice", "flash a.sb --sha256 " + digest + " --sha256=" + digest, "--sha256 is given more than once");
    bad("wait twice", "list --wait=5 --wait=9", "--wait is given more than once");
    // The bare form and the form with seconds count as one option, so the mix is refused like the
    // same form given twice.
    bad("wait with and without seconds", "list --wait --wait=9", "--wait is given more than once");
    bad("repeat twice", "update --wait --repeat 2 --repeat 3", "--repeat is given more than once");
    bad("flag twice", "list --json --json", "--json is given more than once");
    bad("flag twice, short and long", "update -y --yes", "--yes is given more than once");
    bad("help of an unknown command", "help frob", "unknown command 'frob'");
    bad("help of two commands", "help list check", "unexpected argument 'check'");
    bad("an option of the help command", "help --json", "--json is not an option of help");
}

// What else a request carries: help asked for (also as "help COMMAND"),
// --quiet, and --json kept on bad usage for the JSON object.
void TestCli::parseRequest_data()
{
    // The column ok is separate from the expected fields because parseRequest() compares the
    // fields of refused lines too. parse_data() has no means to say that, since its bad rows carry
    // no expectation beyond the error.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("help");
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<bool>("json");
    QTest::newRow("help") << QStringList{"help"} << true << true << Command::None << false << false;
    QTest::newRow("help COMMAND") << QStringList{"help", "flash"} << true << true << Command::Flash << false << false;
    QTest::newRow("-h") << QStringList{"update", "-h"} << true << true << Command::Update << false << false;
    QTest::newRow("-q") << QStringList{"list", "-q"} << true << false << Command::List << true << false;
    QTest::newRow("--quiet before") << QStringList{"--quiet", "check"} << true << false << Command::Check << true
                                    << false;
    // The command and --json are read before the unknown option stops the parse, and both must
    // still be in the request: the caller needs json to know that the error is to be given as an
    // object.
    QTest::newRow("bad usage with --json") << QStringList{"list", "--json", "--bogus"} << false << false
                                           << Command::List << false << true;
    QTest::newRow("--json twice") << QStringList{"list", "--json", "--json"} << false << false << Command::List
                                  << false << true;
}

// There is no early return for a failed parse, unlike in parse(). A parser that handed back an
// empty request along with its error would fail on the last two rows.
void TestCli::parseRequest()
{
    QFETCH(QStringList, arguments);
    const CommandLine::Result result = CommandLine::parse(arguments);
    QTEST(result.ok(), "ok");
    QTEST(result.request.help, "help");
    QTEST(result.request.command, "command");
    QTEST(result.request.quiet, "quiet");
    QTEST(result.request.json, "json");
}

// Usage errors in the user's language, as the rest.
void TestCli::parseTranslated()
{
    // A named object, kept until the end of the function, because the texts are looked up when
    // parse() and helpText() run. The later tests expect English, so German must end with this
    // scope.
    const Translations german(QStringList{QStringLiteral("de")});
    const CommandLine::Result result = CommandLine::parse({QStringLiteral("list"), QStringLiteral("--yes")});
    // The sentence is translated, but the option, the command and the suggested call stay as they
    // are typed.
    QCOMPARE(result.error, QStringLiteral("--yes ist keine Option von list; siehe 'quilmo-cli list --help'"));
    QVERIFY(CommandLine::helpText().contains(QStringLiteral("Befehle:")));
}

// Rows with an error stop after the message has been checked; the others compare the whole
// request. The message is matched by a part of it, so a row can leave out the hint about --help
// that may follow.
void TestCli::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const CommandLine::Result result = CommandLine::parse(arguments);
    if (!error.isEmpty()) {
        QVERIFY2(result.error.contains(error), qPrintable(result.error));
        // A usage error must fit on one line.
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
    // The digest is held as raw bytes and toHex() writes lower case, so the expected column is in
    // lower case whichever way it was typed.
    QTEST(QString::fromLatin1(r.sha256.toHex()), "sha256");
}

// The lists of what must not be shown follow the parser's own rules: update has no --sha256, flash
// has no --repeat and history has no --wait, just as parse_data() expects those combinations to be
// refused. An option given to a command, or taken from it, has to be changed in both tables.
void TestCli::help_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("notShown");

    // These parts are in the general help and in the help of each command listed here. The blanks
    // between an exit code and its meaning belong to the text searched for, so a change to the
    // alignment of that table shows up here.
    const QStringList always = {"--json", "--quiet", "--help", "0    done", "1    a failure", "2    nothing to do",
                                "3    no unit found", "130  stopped by the user"};
    // Command::None asks for the help of the whole program. It covers the options of all commands
    // together, so there is nothing that must be absent from it.
    QTest::newRow("program") << Command::None
                             << always + QStringList{"list", "check", "update", "flash FILE", "log [FILE]", "history",
                                                     "help [COMMAND]", "-y, --yes", "-q, --quiet", "--sha256 HEX",
                                                     "--wait[=SECONDS]", "--repeat N", "--version"}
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

// The search is for substrings: "--wait" is also found in "--wait[=SECONDS]". That makes the check
// for unwanted parts strict, since a mere mention of the option anywhere in the text fails it. The
// whole help text goes into the message, as the missing part alone would tell little.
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

// The expected line starts with a carriage return, which takes the cursor back to the first
// column, and ends with the escape sequence that clears the rest of the line, so a shorter text
// leaves nothing of a longer one behind. The percentage is padded to three characters, which keeps
// what follows it in place from 2 % to 100 %. The known pace is in bytes a millisecond: 60 is
// shown as 60.0 kB/s.
void TestCli::progressTerminal_data()
{
    QTest::addColumn<QString>("phase");
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<qint64>("knownPace");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("line");

    const QString sending = QStringLiteral("Sending"), downloading = QStringLiteral("Downloading");
    // Seven characters, each two columns wide. The rows using it would come out differently if the
    // width were counted in characters.
    const QString japanese = QStringLiteral("ダウンロード中"); // 14 columns
    // The transfer's time left is the core's estimate, the one the window
    // shows: the unit's pace until a second of sending is known, then the
    // pace of the last seconds.
    QTest::newRow("transfer at its pace") << sending << qint64(300000) << qint64(600000) << qint64(5000) << qint64(60)
                                          << 80 << "\rSending   50 %  60.0 kB/s  0:05 left\033[K";
    // After a second the measured pace replaces the known one: 300000 bytes in 10000 ms are 30 a
    // millisecond, and the 300000 left need another 10000 ms at that pace, so 0:10. At the unit's
    // 60 it would have been 0:05.
    QTest::newRow("transfer slower than its pace") << sending << qint64(300000) << qint64(600000) << qint64(10000)
                                                   << qint64(60) << 80 << "\rSending   50 %  30.0 kB/s  0:10 left\033[K";
    // Here the known pace gives the time although no rate is shown yet: 585000 bytes left at 60 a
    // millisecond are 9750 ms, rounded up to 0:10. The percentage is rounded down, from 2.5 to 2.
    QTest::newRow("transfer, under a second") << sending << qint64(15000) << qint64(600000) << qint64(500)
                                              << qint64(60) << 80 << "\rSending    2 %  -- B/s  0:10 left\033[K";
    // With no known pace both figures come from the measurement: 1000000 bytes in 2000 ms are 500
    // a millisecond, and 3000000 left take 6000 ms.
    QTest::newRow("download, measured") << downloading << qint64(1000000) << qint64(4000000) << qint64(2000)
                                        << qint64(0) << 80 << "\rDownloading   25 %  500.0 kB/s  0:06 left\033[K";
    // A first burst is no pace: none is shown before a second of data.
    QTest::newRow("under a second") << downloading << qint64(1000000) << qint64(4000000) << qint64(900) << qint64(0)
                                    << 80 << "\rDownloading   25 %  -- B/s  --:-- left\033[K";
    QTest::newRow("nothing yet") << sending << qint64(0) << qint64(4000000) << qint64(300) << qint64(0) << 80
                                 << "\rSending    0 %  -- B/s  --:-- left\033[K";
    // More bytes than announced must not lead to 125 % or to a negative time: the percentage stops
    // at 100 and the time left at 0:00, while the rate still counts the 5000 bytes that came.
    QTest::newRow("more than the total") << sending << qint64(5000) << qint64(4000) << qint64(1000) << qint64(0) << 80
                                         << "\rSending  100 %  5.0 kB/s  0:00 left\033[K";
    // A total of -1 leaves nothing to take a percentage or a time from. The line then gives the
    // bytes so far and their rate, 1500 in 3000 ms or 500 B/s.
    QTest::newRow("total not known") << sending << qint64(1500) << qint64(-1) << qint64(3000) << qint64(0) << 80
                                     << "\rSending  1500 bytes  500 B/s\033[K";
    // percentSteps in place of a pace says that done and total count percent and not bytes. A rate
    // in bytes or a time left would be meaningless, so neither is written.
    QTest::newRow("percent steps") << QStringLiteral("Installing") << qint64(40) << qint64(100) << qint64(3000)
                                   << ProgressLine::percentSteps << 80 << "\rInstalling   40 %\033[K";
    // Cut to the width, never into its last column: the pace goes first,
    // then the time left, then the name is shortened.
    QTest::newRow("40 columns") << downloading << qint64(1000000) << qint64(4000000) << qint64(2000) << qint64(0)
                                << 40 << "\rDownloading   25 %  0:06 left\033[K";
    // The full text takes 41 columns: 11 for the name, 7 for the percentage, 12 for the rate and
    // 11 for the time. A width of 42 is thus the narrowest that holds it with the last column
    // free, and at 40, the row above, the rate has to go.
    QTest::newRow("42 columns: all of it") << downloading << qint64(1000000) << qint64(4000000) << qint64(2000)
                                           << qint64(0) << 42 << "\rDownloading   25 %  500.0 kB/s  0:06 left\033[K";
    QTest::newRow("30 columns") << sending << qint64(300000) << qint64(600000) << qint64(5000) << qint64(60) << 30
                                << "\rSending   50 %  0:05 left\033[K";
    QTest::newRow("wide characters, 80 columns") << japanese << qint64(1000000) << qint64(4000000) << qint64(2000)
                                                 << qint64(0) << 80
                                                 << "\r" + japanese + "   25 %  500.0 kB/s  0:06 left\033[K";
    // Name, percentage and time take 14 + 7 + 11 = 32 columns and fit. The rate would add 12 more,
    // and 44 is too wide for 40.
    QTest::newRow("wide characters, 40 columns") << japanese << qint64(1000000) << qint64(4000000) << qint64(2000)
                                                 << qint64(0) << 40 << "\r" + japanese + "   25 %  0:06 left\033[K";
    // The same 32 columns no longer fit into 30, so the time goes as well and 21 are left. Counted
    // in characters the line would seem to be 25 long and would keep its time, then wrap on the
    // screen.
    QTest::newRow("wide characters, 30 columns") << japanese << qint64(1000000) << qint64(4000000) << qint64(2000)
                                                 << qint64(0) << 30 << "\r" + japanese + "   25 %\033[K";
    // Of 12 columns 11 may be used and the percentage with its blanks takes 7, which leaves 4 for
    // the name: "Down". The percentage itself is kept whole.
    QTest::newRow("12 columns: the name shortened") << downloading << qint64(1000000) << qint64(4000000)
                                                    << qint64(2000) << qint64(0) << 12 << "\rDown   25 %\033[K";
    QTest::newRow("width not known: 80") << downloading << qint64(1000000) << qint64(4000000) << qint64(2000)
                                         << qint64(0) << 0 << "\rDownloading   25 %  500.0 kB/s  0:06 left\033[K";
}

void TestCli::progressTerminal()
{
    QFETCH(QString, phase);
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(qint64, elapsedMs);
    QFETCH(qint64, knownPace);
    QFETCH(int, columns);
    ProgressLine progress(phase, ProgressLine::Form::Terminal, knownPace, columns);
    // Before the first update no line is open, so finishing must not write an empty one.
    QCOMPARE(progress.finish(), QString());
    // The starting point for the measurement. The pace is counted from the first update, so
    // without this call at 0 bytes and 0 ms the update under test would itself be the start and
    // have no pace to show.
    progress.update(0, total, 0);
    const QString line = progress.update(done, total, elapsedMs);
    QTEST(line, "line");
    // Takes off the carriage return in front and the three characters of the clearing sequence at
    // the end; neither takes up a column on the screen.
    const QString shown = line.mid(1).chopped(3);
    // Less than the width, not equal to it: a character in the last column can make a terminal
    // wrap, and the next carriage return would then go back to the start of the wrong row.
    QVERIFY(ProgressLine::textColumns(shown) < (columns > 0 ? columns : 80));
    QCOMPARE(progress.finish(), QStringLiteral("\n"));
}

void TestCli::progressTerminalRewritesOnlyWhenDue()
{
    // A packet a millisecond must not become a write a millisecond.
    ProgressLine progress(QStringLiteral("Sending"), ProgressLine::Form::Terminal, 60);
    // The first update is written at once. It is 0 % of 60000, as is the 120 that follows a
    // millisecond later, so that one has neither a new percentage nor enough time behind it.
    QVERIFY(!progress.update(60, 60000, 1).isEmpty());
    QCOMPARE(progress.update(120, 60000, 2), QString());        // same percent, too soon
    QVERIFY(progress.update(600, 60000, 10).contains(" 1 %")); // a new percent
    QCOMPARE(progress.update(660, 60000, 11), QString());
    // 700 of 60000 is still 1 %, but 250 ms have passed since the line written at 10 ms. This
    // rewriting by time keeps the rate and the time left moving while the percentage of a large
    // file stands still.
    QVERIFY(!progress.update(700, 60000, 260).isEmpty());      // due again
}

// The form is passed as an int because ProgressLine::Form, unlike Command, is not declared as a
// metatype in this file. The last column holds what finish() returns, not the updates before it.
void TestCli::progressEndsAtHundred_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<qint64>("knownPace");
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QString>("end");
    const int terminal = int(ProgressLine::Form::Terminal), plain = int(ProgressLine::Form::Plain);
    // The unit reports "finished" while the install was last seen at 49 %.
    QTest::newRow("terminal, ended") << terminal << ProgressLine::percentSteps << true
                                     << "\rInstalling  100 %\033[K\n";
    // A failed run must not claim 100 %. The last percentage reached stays on the screen and the
    // open line is merely ended.
    QTest::newRow("terminal, failed") << terminal << ProgressLine::percentSteps << false << "\n";
    QTest::newRow("plain, ended") << plain << ProgressLine::percentSteps << true << "Installing: 100 %\n";
    // The plain form writes whole lines, so after a failure there is no open one to end and
    // nothing to add.
    QTest::newRow("plain, failed") << plain << ProgressLine::percentSteps << false << "";
    // 49 steps in 1000 ms give the 49 B/s. Completing the line moves the percentage to 100 and the
    // time to 0:00 but does not count the missing 51 as received, which would falsify the rate.
    QTest::newRow("terminal, with pace") << terminal << qint64(0) << true
                                         << "\rInstalling  100 %  49 B/s  0:00 left\033[K\n";
}

void TestCli::progressEndsAtHundred()
{
    QFETCH(int, form);
    QFETCH(qint64, knownPace);
    QFETCH(bool, completed);
    ProgressLine progress(QStringLiteral("Installing"), ProgressLine::Form(form), knownPace);
    progress.update(0, 100, 0);
    progress.update(49, 100, 1000);
    QTEST(progress.finish(completed), "end");
    // Finishing twice is harmless for the caller: the second call writes neither another 100 % nor
    // another newline.
    QCOMPARE(progress.finish(completed), QString()); // once
}

void TestCli::progressPlainWritesWholeLines()
{
    // Not a terminal, or TERM=dumb: a line as each tenth is reached, one
    // however far a step jumps, and only what is known.
    ProgressLine progress(QStringLiteral("Downloading"), ProgressLine::Form::Plain);
    QCOMPARE(progress.update(50, 1000, 10), QString());
    // From 5 % to 35 % three tenths are passed at once, and the line names the last of them, 30.
    // There is no rate or time yet, as less than a second has been measured, and the plain form
    // leaves such fields out where the terminal form writes dashes.
    QCOMPARE(progress.update(350, 1000, 20), QStringLiteral("Downloading: 30 %\n"));
    QCOMPARE(progress.update(399, 1000, 30), QString());
    QCOMPARE(progress.update(400, 1000, 40), QStringLiteral("Downloading: 40 %\n"));
    QCOMPARE(progress.update(300, 1000, 50), QString()); // a step back writes nothing again
    // The pace counts from the first update, at 10 ms with 50 bytes: 450 bytes in 1490 ms are 302
    // B/s. The 500 left then take about 1656 ms, rounded up to 0:02. In the same way the next line
    // has 950 bytes in 1990 ms, or 477 B/s.
    QCOMPARE(progress.update(500, 1000, 1500), QStringLiteral("Downloading: 50 %  302 B/s  0:02 left\n"));
    QCOMPARE(progress.update(1000, 1000, 2000), QStringLiteral("Downloading: 100 %  477 B/s  0:00 left\n"));
    QCOMPARE(progress.update(1000, 1000, 2100), QString());
    QCOMPARE(progress.finish(true), QString()); // at 100 % already, and no line to end

    // A transfer of a thousand packets: a handful of lines, none rewritten.
    ProgressLine sending(QStringLiteral("Sending"), ProgressLine::Form::Plain, 60, 30);
    QString all;
    // 60 bytes a millisecond, up to exactly 60000. The 1001 updates may give ten lines, from 10 %
    // to 100 %: the 0 % at the start writes none, and finish(true) adds none since 100 has been
    // reached. Every line must also stay below the 30 columns, though a rate is known by the last
    // one.
    for (qint64 ms = 0; ms <= 1000; ++ms)
        all += sending.update(ms * 60, 60000, ms);
    all += sending.finish(true);
    QCOMPARE(all.count(QLatin1Char('\n')), 10);
    QVERIFY(!all.contains(QLatin1Char('\r')) && !all.contains(QLatin1Char('\033')));
    for (const QString &line : all.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        QVERIFY2(line.size() < 30, qPrintable(line));

    ProgressLine unknown(QStringLiteral("Downloading"), ProgressLine::Form::Plain);
    // Without a total no tenth can be reached, so the plain form stays silent, while the terminal
    // form would count the bytes.
    QCOMPARE(unknown.update(5000, 0, 10), QString());
}

// The form and the width as a terminal gives them: a pseudo-terminal of 30,
// 40 and 80 columns, TERM=dumb, a pipe, COLUMNS.
void TestCli::progressTerminalSize_data()
{
    QTest::addColumn<bool>("pty");
    QTest::addColumn<int>("ptyColumns");
    QTest::addColumn<QByteArray>("term");
    QTest::addColumn<QByteArray>("columnsVariable");
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("columns");
    const int terminal = int(ProgressLine::Form::Terminal), plain = int(ProgressLine::Form::Plain);
    // COLUMNS says 100 here, but a size the terminal reports itself comes first. The variable may
    // be left over from another window size.
    QTest::newRow("30 columns") << true << 30 << QByteArray("xterm") << QByteArray("100") << terminal << 30;
    QTest::newRow("40 columns") << true << 40 << QByteArray("xterm") << QByteArray() << terminal << 40;
    QTest::newRow("80 columns") << true << 80 << QByteArray("xterm") << QByteArray() << terminal << 80;
    QTest::newRow("size not set: COLUMNS") << true << 0 << QByteArray("xterm") << QByteArray("55") << terminal << 55;
    // The width is still read from the terminal. It is the form alone that changes, since a dumb
    // terminal cannot be relied on to obey the clearing sequence.
    QTest::newRow("TERM=dumb") << true << 40 << QByteArray("dumb") << QByteArray() << plain << 40;
    // A pipe has no size, and 0 tells that the width is not known; progressTerminal_data() shows
    // that the terminal form then counts on 80.
    QTest::newRow("a pipe") << false << 0 << QByteArray("xterm") << QByteArray() << plain << 0;
    QTest::newRow("a pipe, COLUMNS") << false << 0 << QByteArray("xterm") << QByteArray("70") << plain << 70;
}

void TestCli::progressTerminalSize()
{
    QFETCH(bool, pty);
    QFETCH(int, ptyColumns);
    QFETCH(QByteArray, term);
    QFETCH(QByteArray, columnsVariable);
    // Both calls below fill the pair so that the second descriptor is the one a program would
    // write to: the terminal's side of the pseudo-terminal, or the writing end of the pipe. That
    // one is examined.
    int fds[2];
    if (pty) {
        struct winsize size = {};
        size.ws_row = 24;
        size.ws_col = static_cast<unsigned short>(ptyColumns);
        QCOMPARE(::openpty(&fds[0], &fds[1], nullptr, nullptr, &size), 0);
    } else {
        QCOMPARE(::pipe(fds), 0);
    }
    // The environment belongs to the whole process, so both variables are noted before they are
    // changed. The answers go into locals and the comparisons come last, because a failing QTEST
    // leaves the function at once and would skip the lines that set the variables and close the
    // descriptors.
    const QByteArray oldTerm = qgetenv("TERM"), oldColumns = qgetenv("COLUMNS");
    qputenv("TERM", term);
    if (columnsVariable.isEmpty())
        qunsetenv("COLUMNS");
    else
        qputenv("COLUMNS", columnsVariable);
    const int form = int(ProgressLine::formFor(fds[1]));
    const int columns = ProgressLine::columnsOf(fds[1]);
    qputenv("TERM", oldTerm);
    qputenv("COLUMNS", oldColumns);
    ::close(fds[0]);
    ::close(fds[1]);
    QTEST(form, "form");
    QTEST(columns, "columns");
}

void TestCli::progressUnits_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("rateText");
    QTest::addColumn<QString>("durationText");
    // A negative value means not known and gives dashes of the usual shape. Zero is a real value,
    // as the next row shows.
    QTest::newRow("unknown") << -1.0 << qint64(-1) << "-- B/s" << "--:--";
    QTest::newRow("zero") << 0.0 << qint64(0) << "0 B/s" << "0:00";
    // Durations are rounded up to whole seconds, so a single millisecond left is 0:01, and 0:00
    // appears when nothing is left.
    QTest::newRow("small") << 512.0 << qint64(1) << "512 B/s" << "0:01";
    // 59999 ms round up to 60 seconds, which must carry over into 1:00 and not show as 0:60. The
    // units go by thousands: 58900 bytes are 58.9 kB.
    QTest::newRow("kilo") << 58900.0 << qint64(59999) << "58.9 kB/s" << "1:00";
    // 3723000 ms are 3723 seconds: one hour, two minutes and three seconds. Once there are hours,
    // the minutes are padded to two digits.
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
    // A box may break its text over several lines, but a failure on the terminal has to stay on
    // one, so that a script can read it line by line. The break becomes a single blank.
    QTest::newRow("text and its advice")
        << "Error" << "Error saving firmware to disk.\nCheck the HD, connections between PC and the unit and to try the update again."
        << "Error: Error saving firmware to disk. Check the HD, connections between PC and the unit and to try the "
           "update again.";
    // Blanks are trimmed from the title and from each line of the text, and empty lines vanish,
    // the carriage returns with them. Otherwise the result would have a blank before the colon or
    // several in a row.
    QTest::newRow("blank lines and blanks") << "Info " << "  First.\r\n\n\nSecond.  \n"
                                            << "Info: First. Second.";
    // With one half missing the colon goes too; the row after this one is the same case for the
    // title.
    QTest::newRow("no text") << "Problem with internet connection" << "" << "Problem with internet connection";
    QTest::newRow("no title") << "" << "Device is not found." << "Device is not found.";
}

void TestCli::failureLine()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QTEST(CliOutput::failureLine(title, text), "line");
}

// The outcome is not set by anyone filling a report. It is derived from the exit code, and this
// table holds that mapping.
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
        report.reason = RunEnd::Reason::LostLink;
    }
    const QByteArray line = report.toJsonLine();
    QVERIFY(line.endsWith('\n'));
    // One newline, at the very end: the object is written without line breaks, so a reader can
    // take one line as one complete object.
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
    // The target was left unset above. An unset string must come out as null, which a reader can
    // tell from a version that is really empty. isNull() is false for an absent key, so this also
    // proves that the key is there.
    QVERIFY(versions.value("target").isNull()); // not known is null, not ""
    if (exitCode == ExitCode::failure) {
        QCOMPARE(o.value("failure").toString(), report.failure);
        QCOMPARE(o.value("reason").toString(), QStringLiteral("lost-link"));
    } else {
        QVERIFY(o.value("failure").isNull());
        QVERIFY(o.value("reason").isNull());
    }
    QTEST(o.value("outcome").toString(), "outcome");
    // The default of -1 matters: a missing key would otherwise read as 0, which is the code for
    // done.
    QCOMPARE(o.value("exitCode").toInt(-1), exitCode);
    QVERIFY(o.value("report").isNull()); // no report is written here

    // Not known is null, none is [], and every key is there.
    const QJsonObject empty = CommandReport().toJson();
    QVERIFY(empty.value("unitType").isNull());
    QVERIFY(empty.value("serial").isNull());
    QVERIFY(empty.value("halves").isArray());
    QCOMPARE(empty.value("halves").toArray().size(), 0);
    // QJsonObject returns its keys sorted, so the list is in alphabetical order, and the
    // comparison fails for an extra key as well as for a missing one. With no command set, none of
    // the keys of commandFields_data() appear.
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
    // flash has no key of its own. The value in the last column is a filler, as commandFields()
    // returns before it would be compared.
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
    // Checks both directions at once: the command's own key must be there and the other three must
    // not. For flash the key is empty and equals none of them, so all four must be absent.
    for (const QString &own : ownKeys)
        QCOMPARE(object.contains(own), own == key);
    if (key.isEmpty())
        return;
    QCOMPARE(object.value(key), none);
    // An entry in extra has to take the place of the empty default written for the command,
    // whichever of the two toJson() puts in first.
    report.extra.insert(key, QStringLiteral("found"));
    QCOMPARE(report.toJson().value(key).toString(), QStringLiteral("found"));
}

// The codes are one list: each stable and distinct, and the same in the
// JSON schema and in README.
void TestCli::reasonCodes()
{
    QStringList codes;
    for (RunEnd::Reason reason : RunEnd::failures()) {
        QVERIFY(RunEnd::isFailure(reason));
        codes << QString::fromLatin1(RunEnd::code(reason));
    }
    // The ends that are no failure have no code in the JSON: the outcome
    // says them.
    for (RunEnd::Reason end :
         {RunEnd::Reason::Installed, RunEnd::Reason::UpToDate, RunEnd::Reason::Declined, RunEnd::Reason::Stopped}) {
        QVERIFY(!RunEnd::isFailure(end));
        CommandReport report;
        // The reason is set and yet left out of the JSON, so a reader can treat any value other
        // than null as a failure.
        report.reason = end;
        QVERIFY(report.toJson().value(QStringLiteral("reason")).isNull());
    }
    // removeDuplicates() returns how many entries it took out. Zero means that the codes were
    // distinct, and also that the list is still complete for the comparisons below.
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
    // The order counts as well as the content: a new reason goes into the schema's enum at the
    // place it has in RunEnd::failures().
    QCOMPARE(inSchema, codes);

    QFile readme(QStringLiteral(QUILMO_SOURCE_DIR "/README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(readme.readAll());
    // Searches for the code as a complete table cell, in backquotes and double quotes between two
    // bars. Being mentioned in running text is not enough, and a change to the spacing of that
    // table would be noticed here.
    for (const QString &code : codes)
        QVERIFY2(text.contains(QStringLiteral("| `\"%1\"` |").arg(code)), qPrintable(code));
}

void TestCli::checkerProblems_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("code");
    // Four rows share this text and lead to two codes, so the detail has to decide: with none it
    // is a server error, and with one of the three remarks about the index it is index-unsigned.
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
    // The advice comes first, as in the row above, and the line after it makes the difference. A
    // mapping that stopped at the advice would report save-failed for an image that was stored but
    // is the wrong one.
    QTest::newRow("not the index's image")
        << saving << advice + "\nThe downloaded image does not match the update server's index." << "digest-mismatch";
}

// The checker's problems by their texts, as it sends them.
void TestCli::checkerProblems()
{
    QFETCH(QString, text);
    QFETCH(QString, detail);
    QTEST(QString::fromLatin1(RunEnd::code(RunEnd::reasonOfCheckProblem(text, detail))), "code");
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
    // A count of 0 means that the number of units is not known beforehand, so "of" and the total
    // are left out. The two halves of a dual unit stand together in the parentheses.
    QTest::newRow("dual, until stopped") << "HAZU31" << "QLM1001" << QStringList{"/dev/hidraw0", "/dev/hidraw1"} << "2.3" << "2.4"
                                         << "" << 0 << 0
                                         << "Unit 2: HAZU31 QLM1001 (/dev/hidraw0, /dev/hidraw1) 2.3 -> 2.4: done";
    // Nothing was going to be installed, so the target is empty, and the arrow is dropped with it.
    // The word at the end comes from exit code 2.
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
    // The position is 2 in every row; the total is what varies. The outcome is again derived from
    // the exit code, and the failure text follows it when there is one.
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
    // Quiet drops the notice and the progress but keeps failures and warnings, so a script that
    // silences the program still learns why it stopped.
    QTest::newRow("quiet") << false << true << "" << "Error: Device is not found.\nNot flashed.\n";
    // Standard output belongs to the object alone, so the notice is left out and not written ahead
    // of it, where it would break a JSON reader. The progress is dropped too, even though it goes
    // to stderr.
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
    // The call writes the line and returns it as well, so the caller can put the same wording into
    // the report's failure field.
    QCOMPARE(output.failure(QStringLiteral("Error"), QStringLiteral("Device is not found.")),
             QStringLiteral("Error: Device is not found."));
    output.warning(QStringLiteral("Not flashed."));
    CommandReport report;
    report.command = QStringLiteral("list");
    // Called in the plain modes too, where it must write nothing: the expected stdout there holds
    // the notice at most.
    output.report(report);
    QFETCH(QString, stdoutText);
    if (json)
        QVERIFY(out.data().startsWith(stdoutText.toUtf8()) && out.data().endsWith("}\n"));
    else
        QCOMPARE(QString::fromUtf8(out.data()), stdoutText);
    QTEST(QString::fromUtf8(err.data()), "stderrText");
}

void TestCli::outputAfterProgressLine()
{
    // A line rewritten in place is open: whatever comes next starts on a
    // line of its own, stdout's too (a terminal shows both on one screen).
    QBuffer out, err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    CliOutput output({false, false}, &out, &err);
    output.progress(QStringLiteral("\rSending   40 %\033[K"));
    output.warning(StopSignalGuard::deferredLine());
    output.progress(QStringLiteral("\rSending   41 %\033[K"));
    // The text goes to stdout, yet the newline that ends the open progress line goes to stderr,
    // where that line was written. A redirected stdout therefore gets no stray blank line.
    output.notice(QStringLiteral("Info: Update installed correctly"));
    // This text ends with its own newline and leaves no line open, so the failure after it follows
    // without an extra one.
    output.progress(QStringLiteral("\rInstalling  100 %\033[K\n"));
    output.failure(QStringLiteral("Error"), QStringLiteral("Lost."));
    output.progress(QStringLiteral("\rDownloading   3 %\033[K"));
    output.endLine();
    // The second call finds no open line and writes nothing, as the single newline at the end of
    // the expected text shows.
    output.endLine();
    QCOMPARE(err.data(), QByteArray("\rSending   40 %\033[K\nA firmware update is in progress; it will finish first.\n"
                                    "\rSending   41 %\033[K\n"
                                    "\rInstalling  100 %\033[K\nError: Lost.\n\rDownloading   3 %\033[K\n"));
    QCOMPARE(out.data(), QByteArray("Info: Update installed correctly\n"));
}

namespace {
// At file scope because the handler in diagnostics() has to be a plain function pointer: a lambda
// that captured a local list could not be passed to Qt.
QStringList diagnosticsSeen;
}

// Qt's diagnostics: on a line of their own after an open progress line,
// and none on stderr with --quiet.
void TestCli::diagnostics()
{
    // Installed before CliDiagnostics so that it is the handler found there and passed on to. What
    // arrives in the list is thus what CliDiagnostics has let through.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &text) { diagnosticsSeen << text; });
    CliDiagnostics::install();
    CliDiagnostics::markLineOpen(true);
    qWarning("No sleep lock");
    QCOMPARE(diagnosticsSeen, QStringList{"No sleep lock"});
    // Taking the mark shows that it had been cleared already: the warning ended the open line
    // before its own text was passed on.
    QVERIFY(!CliDiagnostics::takeLineOpen()); // ended before it
    CliDiagnostics::setQuiet(true);
    qWarning("kept back");
    // Quiet is kept for the whole process and not in an object, so it is switched off again before
    // the tests that follow. The handler saved at the start is put back for the same reason.
    CliDiagnostics::setQuiet(false);
    qInstallMessageHandler(previous);
    QCOMPARE(diagnosticsSeen, QStringList{"No sleep lock"});
}

void TestCli::question_data()
{
    QTest::addColumn<QString>("language"); // empty: English
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<bool>("closeInput"); // the input ends after what was typed
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("asked"); // times the question was written
    const QString english;
    QTest::newRow("y") << english << QByteArray("y\n") << false << true << 1;
    QTest::newRow("YES with blanks") << english << QByteArray("  YES \n") << false << true << 1;
    QTest::newRow("empty line is the default") << english << QByteArray("\n") << false << false << 1;
    QTest::newRow("n") << english << QByteArray("n\n") << false << false << 1;
    // An answer has to match as a whole word. Going by the first letter would take "yep" for a yes
    // to flashing.
    QTest::newRow("anything else asks again") << english << QByteArray("yep\ny\n") << false << true << 2;
    // After three unclear answers the question gives up with the safe No, and the y on the fourth
    // line is never used as an answer.
    QTest::newRow("three times unclear is No") << english << QByteArray("a\nb\nc\ny\n") << false << false << 3;
    QTest::newRow("no, typed ahead of a yes") << english << QByteArray("no\ny\n") << false << false << 1;
    // The last line has no newline. When the input closes, what has been typed so far still counts
    // as an answer.
    QTest::newRow("y, then the input ends") << english << QByteArray("y") << true << true << 1;
    QTest::newRow("the input ends") << english << QByteArray() << true << false << 1;
    // The unclear word leads to a second asking, and the end of the input then stands for No.
    // Without that the program would wait for an answer that cannot come.
    QTest::newRow("unclear, then the input ends") << english << QByteArray("maybe\n") << true << false << 2;
    // The user's language's answers and the English ones.
    QTest::newRow("German j") << "de" << QByteArray("j\n") << false << true << 1;
    QTest::newRow("German JA") << "de" << QByteArray("JA\n") << false << true << 1;
    QTest::newRow("German y") << "de" << QByteArray("y\n") << false << true << 1;
    QTest::newRow("German nein") << "de" << QByteArray("nein\n") << false << false << 1;
    QTest::newRow("German no") << "de" << QByteArray("no\n") << false << false << 1;
    QTest::newRow("German vielleicht, then j") << "de" << QByteArray("vielleicht\nj\n") << false << true << 2;
    QTest::newRow("Russian д") << "ru" << QByteArray("д\n") << false << true << 1;
    QTest::newRow("Russian Да") << "ru" << QByteArray("Да\n") << false << true << 1;
    QTest::newRow("Russian yes") << "ru" << QByteArray("yes\n") << false << true << 1;
    QTest::newRow("Russian нет") << "ru" << QByteArray("нет\n") << false << false << 1;
    QTest::newRow("Russian n") << "ru" << QByteArray("n\n") << false << false << 1;
    // The letters of other languages do not count: j is a yes in German alone, so in Russian it is
    // asked again.
    QTest::newRow("Russian j is unclear") << "ru" << QByteArray("j\nд\n") << false << true << 2;
}

void TestCli::question()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, typed);
    QFETCH(bool, closeInput);
    // Made for the rows with a language and kept until the end, since both the question's text and
    // the words accepted depend on it. The comparison of language() ensures that the translation
    // was really found; English answers would pass in any case.
    std::unique_ptr<Translations> translations;
    if (!language.isEmpty()) {
        translations = std::make_unique<Translations>(QStringList{language});
        QCOMPARE(translations->language(), language);
    }
    int input[2];
    // A pipe takes the place of the keyboard. The test writes into input[1], and the question
    // reads from input[0] as it would from a terminal.
    QCOMPARE(::pipe(input), 0);
    QBuffer err;
    err.open(QIODevice::WriteOnly);
    TerminalQuestion question(input[0], &err);
    QSignalSpy answered(&question, &TerminalQuestion::answered);
    const QString text = TerminalQuestion::updateQuestion("ZR8", "2.3", "2.4");
    question.ask(text);
    // The question is followed by a blank and no newline, so that the answer is typed on the same
    // line.
    QCOMPARE(QString::fromUtf8(err.data()), text + QLatin1Char(' '));
    // Typed while the event loop runs: the question does not hold it up.
    QTimer::singleShot(20, this, [&]() {
        QCOMPARE(::write(input[1], typed.constData(), static_cast<size_t>(typed.size())), ssize_t(typed.size()));
        if (closeInput) {
            ::close(input[1]);
            // Marks the end as closed. A second close() at the end of the test could hit a
            // descriptor that has since been given the same number for something else.
            input[1] = -1;
        }
    });
    QVERIFY(answered.wait(5000));
    QCOMPARE(answered.count(), 1);
    QTEST(answered.first().first().toBool(), "yes");
    // Each asking writes the full text again, so counting it in the output tells how often the
    // user was asked.
    QTEST(int(QString::fromUtf8(err.data()).count(text)), "asked");
    // Leaves time for a line typed ahead, like the y after no, to be read. It must not bring a
    // second answer.
    QTest::qWait(20);
    QCOMPARE(answered.count(), 1);
    ::close(input[0]);
    if (input[1] >= 0)
        ::close(input[1]);
}

void TestCli::questionTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("update");
    QTest::addColumn<QString>("flash");
    QTest::newRow("English") << "" << "Update ZR8 from 2.3 to 2.4? [y/N]" << "Flash ZR8 (2.3) with zr8-24.sb? [y/N]";
    // The file comes before the unit in the German sentence, so the texts need numbered places for
    // their values and cannot be put together from pieces. The bracket shows the letters of the
    // language, with the capital on No, the default.
    QTest::newRow("German") << "de" << "ZR8 von 2.3 auf 2.4 aktualisieren? [j/N]"
                            << "zr8-24.sb auf ZR8 (2.3) aufspielen? [j/N]";
    QTest::newRow("Russian") << "ru" << "Обновить ZR8 с 2.3 до 2.4? [д/Н]"
                             << "Записать zr8-24.sb в ZR8 (2.3)? [д/Н]";
}

void TestCli::questionTexts()
{
    QFETCH(QString, language);
    std::unique_ptr<Translations> translations;
    if (!language.isEmpty())
        translations = std::make_unique<Translations>(QStringList{language});
    QTEST(TerminalQuestion::updateQuestion("ZR8", "2.3", "2.4"), "update");
    QTEST(TerminalQuestion::flashQuestion("ZR8", "2.3", "zr8-24.sb"), "flash");
    // The first argument outweighs the second: true answers yes without asking. Otherwise the
    // second decides between asking and having no terminal to ask on.
    QCOMPARE(TerminalQuestion::way(true, false), TerminalQuestion::Way::AnswerYes);
    QCOMPARE(TerminalQuestion::way(false, true), TerminalQuestion::Way::Ask);
    QCOMPARE(TerminalQuestion::way(false, false), TerminalQuestion::Way::NoTerminal);
}

void TestCli::stopSignals()
{
    {
        // The guard lives in a block of its own, so that the lines after it can look at the signal
        // handling it leaves behind.
        StopSignalGuard guard;
        QVERIFY(guard.isInstalled());
        QSignalSpy stop(&guard, &StopSignalGuard::stopRequested);
        QSignalSpy deferred(&guard, &StopSignalGuard::stopDeferred);

        ::raise(SIGINT);
        // wait() counts a signal emitted while it runs, not one emitted earlier. The guard must
        // therefore emit from the event loop and not inside raise(), where a signal handler may do
        // very little.
        QVERIFY(stop.wait(5000));
        QCOMPARE(stop.count(), 1);
        QCOMPARE(deferred.count(), 0);
        QVERIFY(!guard.stopAskedWhileFlashing());

        // While flashing the process lives on, and the stop is only noted.
        guard.setFlashing(true);
        ::raise(SIGTERM);
        QVERIFY(deferred.wait(5000));
        QCOMPARE(deferred.count(), 1);
        // The count is still the 1 from the first part: a stop during flashing goes to
        // stopDeferred and must not reach stopRequested as well, which would end the run in the
        // middle of an update.
        QCOMPARE(stop.count(), 1);
        QVERIFY(guard.stopAskedWhileFlashing());
        QCOMPARE(StopSignalGuard::deferredLine(),
                 QStringLiteral("A firmware update is in progress; it will finish first."));

        StopSignalGuard second;
        // The signal handlers exist once per process, so a second guard does not take them over
        // while the first one holds them.
        QVERIFY(!second.isInstalled());
    }
    struct sigaction action = {};
    // With no new action given, the call merely reads the current one. It must be the default
    // again, so that Ctrl+C ends the process as usual once no guard is there.
    QCOMPARE(::sigaction(SIGINT, nullptr, &action), 0);
    QVERIFY(action.sa_handler == SIG_DFL);
    StopSignalGuard again;
    // The refusal of the second guard was not for good: after the first is gone a new one can be
    // installed.
    QVERIFY(again.isInstalled());
}

// Creates a QCoreApplication, which supplies the event loop that the timer and the signal spies
// need, without requiring a display.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
