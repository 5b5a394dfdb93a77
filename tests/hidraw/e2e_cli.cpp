// The built quilmo-cli end to end, with no display: run under the hidraw
// unit emulator (Debian's hidapi, a umockdev testbed), against the update
// server the build was configured with (a scripted one on loopback), with a
// home folder of its own for its data folder. Its help, version and bad
// usage as a user meets them; every command; udev's device monitor of the
// core, which --wait listens to, hearing a unit plugged in after the start.

#include "buildserver.h"
#include "childprocess.h"
#include "historyformat.h"
#include "testhttpserver.h"
#include "updaterversion.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUuid>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

namespace {
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// No display and no platform plugin: quilmo-cli must not need either. The
// texts compared are the English ones, whatever the session's locale.
QProcessEnvironment headless()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    return environment;
}

Run runCli(const QStringList &arguments)
{
    ChildProcess process;
    process.setProcessEnvironment(headless());
    process.start(QStringLiteral(QUILMO_HIDRAW_UNIT),
                  QStringList{"--type", "ZR8", "--"} + QStringList{QStringLiteral(QUILMO_CLI_BINARY)} + arguments);
    Run run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
} // namespace

class E2eCli : public QObject
{
    Q_OBJECT

private slots:
    void help();
    void helpCommand();
    void commandHelp_data();
    void commandHelp();
    void version();
    void badUsage_data();
    void badUsage();
    void waitHearsPluggedUnit_data();
    void waitHearsPluggedUnit();
    void list_data();
    void list();
    void check_data();
    void check();
    void update();
    void updateNotTaken();
    void resumeOffline();
    void flash_data();
    void flash();
    void quietFlash();
    void log();
    void noUnitAndStop();
    void translatedLines_data();
    void translatedLines();
    void signalMidTransfer();
    void waitForPluggedUnit();
    void repeat_data();
    void repeat();
    void imageChanged_data();
    void imageChanged();
    void stopUnderRepeat();
    void benchAll_data();
    void benchAll();
    void benchWait();
    void onTerminal_data();
    void onTerminal();
};

void E2eCli::help()
{
    const Run run = runCli({"--help"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    for (const char *part : {"list", "check", "update", "flash FILE", "log [FILE]", "--yes", "--json", "--quiet",
                             "--sha256 HEX", "--wait[=SECONDS]", "--repeat N", "--version", "Exit codes:",
                             "130  stopped by the user"})
        QVERIFY2(run.out.contains(QLatin1String(part)), part);
}

// "help [COMMAND]" is the help of --help.
void E2eCli::helpCommand()
{
    const Run program = runCli({"help"});
    QCOMPARE(program.exitCode, 0);
    QCOMPARE(program.out, runCli({"--help"}).out);
    const Run flash = runCli({"help", "flash"});
    QCOMPARE(flash.exitCode, 0);
    QCOMPARE(flash.out, runCli({"flash", "-h"}).out);
}

void E2eCli::commandHelp_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("usage");
    QTest::newRow("list") << "list" << "Usage: quilmo-cli list";
    QTest::newRow("check") << "check" << "Usage: quilmo-cli check";
    QTest::newRow("update") << "update" << "Usage: quilmo-cli update";
    QTest::newRow("flash") << "flash" << "Usage: quilmo-cli flash FILE";
    QTest::newRow("log") << "log" << "Usage: quilmo-cli log [FILE]";
    QTest::newRow("history") << "history" << "Usage: quilmo-cli history";
}

void E2eCli::commandHelp()
{
    QFETCH(QString, command);
    QFETCH(QString, usage);
    const Run run = runCli({command, "--help"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QVERIFY2(run.out.startsWith(usage), qPrintable(run.out));
    QVERIFY(run.out.contains(QLatin1String("3    no unit found")));
}

void E2eCli::version()
{
    const Run run = runCli({"--version"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("quilmo-cli %1\n").arg(UpdaterVersion::number));
    QCOMPARE(run.err, QString());
}

void E2eCli::badUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");
    QTest::newRow("no command") << QStringList() << "quilmo-cli: no command given; see 'quilmo-cli --help'\n";
    QTest::newRow("unknown command") << QStringList{"upgrade"}
                                     << "quilmo-cli: unknown command 'upgrade'; see 'quilmo-cli --help'\n";
    QTest::newRow("flash without file") << QStringList{"flash", "--yes"}
                                        << "quilmo-cli: flash needs FILE; see 'quilmo-cli flash --help'\n";
    QTest::newRow("a flag twice") << QStringList{"list", "-q", "--quiet"}
                                  << "quilmo-cli: --quiet is given more than once; see 'quilmo-cli list --help'\n";
    QTest::newRow("bad digest") << QStringList{"flash", "fw.sb", "--sha256", "12ab"}
                                << "quilmo-cli: --sha256 needs 64 hexadecimal characters, not '12ab'; see "
                                   "'quilmo-cli flash --help'\n";
}

void E2eCli::badUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    const Run run = runCli(arguments);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, line);
    // With --json the object comes too, with the same line.
    const Run json = runCli(arguments + QStringList{"--json"});
    QCOMPARE(json.exitCode, 1);
    const QJsonObject object = QJsonDocument::fromJson(json.out.toUtf8()).object();
    QCOMPARE(object.value("outcome").toString(), QStringLiteral("failed"));
    QCOMPARE(object.value("exitCode").toInt(), 1);
    QCOMPARE(object.value("failure").toString() + "\n", json.err);
}

void E2eCli::waitHearsPluggedUnit_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("nodes");
    QTest::newRow("single") << "ZR8" << 1;
    QTest::newRow("dual") << "HAZU31" << 2;
}

void E2eCli::waitHearsPluggedUnit()
{
    QFETCH(QString, type);
    QFETCH(int, nodes);
    ChildProcess emulator;
    emulator.setProcessEnvironment(headless());
    emulator.start(QStringLiteral(QUILMO_HIDRAW_UNIT),
                   {"--type", type, "--plug-later", "--", QStringLiteral(QUILMO_UNITMONITOR_PROBE),
                    QString::number(nodes)});
    QVERIFY(emulator.waitForStarted());
    QByteArray out;
    QTRY_VERIFY_WITH_TIMEOUT((out += emulator.readAllStandardOutput()).startsWith("watching\n"), 15000);
    // The monitor listens before the unit is there; nothing is heard yet.
    QCOMPARE(out, QByteArray("watching\n"));
    QCOMPARE(::kill(static_cast<pid_t>(emulator.processId()), SIGUSR1), 0);
    QVERIFY(emulator.waitForFinished(15000));
    QCOMPARE(emulator.exitCode(), 0);
    out += emulator.readAllStandardOutput();
    QByteArray expected = "watching\n";
    // Each node is heard once its unit is whole: hidapi lists every half.
    for (int node = 0; node < nodes; ++node)
        expected += "added /dev/hidraw" + QByteArray::number(node) + " listed=" + QByteArray::number(nodes) + "\n";
    QCOMPARE(out, expected);
}

// --- Commands against the emulated unit and the build's update server ---

namespace {
const QByteArray indexPath = "/wp-content/uploads/versions.txt";
const QByteArray changeLog = "Version 2.4\n- Faster jog wheel response\n";

// The index of a ZR8 at 2.4 (with the image's digest) and its files.
void serveZr8Update(TestHttpServer &server, const QByteArray &image, int chunkDelayMs = 0)
{
    const QByteArray base = buildServer().base;
    server.serve(indexPath,
                 TestHttpServer::ok("MainVer=11\nMainChangeLog=" + base + "/main.txt\nMacMainBin=" + base
                                    + "/mac/updater.dmg\nZR8Ver=24\nZR8Bin=" + base + "/fw/image.sb\nZR8ChangeLog="
                                    + base + "/fw/log.txt\nZR8Sha256="
                                    + QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex() + "\n"));
    server.serve("/fw/log.txt", TestHttpServer::ok(changeLog));
    server.serve("/fw/image.sb", TestHttpServer::inChunks(image, 1024, chunkDelayMs));
}

// One quilmo-cli run under the emulator, in a home folder of its own (its
// data folder is ~/.local/share/quilmo-updater there) and a working folder
// of its own; stdin is a pipe, not a terminal.
class CliRun
{
public:
    CliRun()
    {
        environment = headless();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        // No login manager here: the sleep lock's diagnostic says so.
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    }

    QString dataDir() const { return home.path() + QStringLiteral("/data/quilmo-updater"); }
    QString dataFile(const QString &name) const { return dataDir() + QLatin1Char('/') + name; }
    QString workFile(const QString &name) const { return work.path() + QLatin1Char('/') + name; }
    QString workDir() const { return work.path(); }
    // A user's session in another language.
    void setLanguage(const QString &lang)
    {
        environment.remove(QStringLiteral("LC_ALL"));
        environment.insert(QStringLiteral("LANG"), lang);
    }

    // stdin and stderr on this terminal (a pseudo-terminal's other end).
    void useTerminal(const QString &path, const QByteArray &term)
    {
        terminal = path;
        environment.insert(QStringLiteral("TERM"), QString::fromLatin1(term));
        environment.remove(QStringLiteral("COLUMNS"));
    }

    void start(const QStringList &unitOptions, const QStringList &arguments)
    {
        out.clear();
        err.clear();
        process = std::make_unique<ChildProcess>();
        process->setProcessEnvironment(environment);
        if (!terminal.isEmpty()) {
            process->setStandardInputFile(terminal);
            process->setStandardErrorFile(terminal);
        }
        process->setWorkingDirectory(work.path());
        process->start(QStringLiteral(QUILMO_HIDRAW_UNIT),
                       unitOptions + QStringList{"--record", record.path(), "--", QStringLiteral(QUILMO_CLI_BINARY)}
                           + arguments);
        process->waitForStarted();
    }
    // Reads what came so far.
    void poll()
    {
        out += process->readAllStandardOutput();
        err += process->readAllStandardError();
    }
    bool outContains(const QByteArray &text)
    {
        poll();
        return out.contains(text);
    }
    bool errContains(const QByteArray &text)
    {
        poll();
        return err.contains(text);
    }
    // The event loop runs meanwhile: the test's server answers from it.
    int finish(int timeoutMs = 60000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (process->state() != QProcess::NotRunning && !deadline.hasExpired())
            QTest::qWait(20);
        const bool ended = process->state() == QProcess::NotRunning;
        poll();
        if (!ended || process->exitStatus() != QProcess::NormalExit)
            return -1;
        return process->exitCode();
    }
    int run(const QStringList &unitOptions, const QStringList &arguments)
    {
        start(unitOptions, arguments);
        return finish();
    }
    void signal(int number) const { ::kill(static_cast<pid_t>(process->processId()), number); }
    QJsonObject json() const { return QJsonDocument::fromJson(out.trimmed().split('\n').last()).object(); }

    QMap<QString, QString> unitRecord(int node) const
    {
        QMap<QString, QString> values;
        for (const QByteArray &line : readFile(record.path() + QStringLiteral("/hidraw%1.txt").arg(node)).split('\n')) {
            const int eq = line.indexOf('=');
            if (eq > 0)
                values.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
        }
        return values;
    }
    QByteArray unitImage(int node) const { return readFile(record.path() + QStringLiteral("/hidraw%1.bin").arg(node)); }
    // What a run left in its data folder, the folder's lock file aside (a
    // run that writes there makes it, and it stays, naming no one).
    QStringList dataFiles() const
    {
        QStringList files = QDir(dataDir()).entryList(QDir::Files | QDir::Hidden);
        files.removeAll(QStringLiteral("updater.lock"));
        return files;
    }

    QByteArray out;
    QByteArray err;

private:
    QTemporaryDir home;
    QTemporaryDir work;
    QTemporaryDir record;
    QString terminal;
    QProcessEnvironment environment;
    std::unique_ptr<ChildProcess> process;
};

// The history's begin line of an update of the emulated ZR8 that never
// ended, as a killed run leaves it.
QByteArray unendedRecord(const QByteArray &image)
{
    HistoryRecord record;
    record.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    record.began = QDateTime::currentDateTimeUtc();
    record.unitType = 0;
    record.unitName = QStringLiteral("ZR8");
    record.serial = QStringLiteral("QLM1000");
    record.paths = QStringList{QStringLiteral("/dev/hidraw0")};
    record.versionBefore = 23;
    record.targetVersion = 24;
    record.sha256 = QCryptographicHash::hash(image, QCryptographicHash::Sha256);
    record.size = image.size();
    return HistoryFormat::beginLine(record);
}
} // namespace

void E2eCli::list_data()
{
    QTest::addColumn<QStringList>("unitOptions");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("line");
    QTest::newRow("single") << QStringList{"--type", "ZR8"} << 0 << "ZR8  /dev/hidraw0  firmware 2.3  serial QLM1000";
    // The pair by its halves, the one found second first, as older half.
    QTest::newRow("dual") << QStringList{"--type", "HAZU31", "--version", "21"} << 0
                          << "HAZU31  /dev/hidraw1, /dev/hidraw0  firmware 2.1  serial QLM1001";
    QTest::newRow("lone half") << QStringList{"--type", "HAZU58_LEFT"} << 0
                               << "HAZU58  /dev/hidraw0  (one half; its partner is not plugged in)  firmware 2.3  serial QLM1000";
    QTest::newRow("silent unit") << QStringList{"--type", "ZR8", "--silent"} << 0
                                 << "ZR8  /dev/hidraw0  firmware unknown (no version report)  serial QLM1000";
    QTest::newRow("not whitelisted") << QStringList{"--type", "ZR8", "--product", "ZR8 MK2"} << 3 << "";
}

void E2eCli::list()
{
    QFETCH(QStringList, unitOptions);
    QFETCH(int, exitCode);
    QFETCH(QString, line);
    CliRun run;
    QCOMPARE(run.run(unitOptions, {"list"}), exitCode);
    if (exitCode == 3) {
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(run.err, QByteArray("Error: Device is not found. Please connect.\n"));
        return;
    }
    QVERIFY2(run.out.contains(line.toUtf8() + '\n'), run.out.constData());

    // The same through --json; no unit is left open, nothing is sent.
    QCOMPARE(run.run(unitOptions, {"list", "--json"}), exitCode);
    const QJsonObject object = run.json();
    QCOMPARE(object.value("command").toString(), QStringLiteral("list"));
    QCOMPARE(object.value("exitCode").toInt(), 0);
    const QJsonArray units = object.value("units").toArray();
    QCOMPARE(units.size(), 1);
    QCOMPARE(units.at(0).toObject().value("unitType").toString(), line.section(QLatin1Char(' '), 0, 0));
    QCOMPARE(units.at(0).toObject().value("opened").toBool(), true);
    QCOMPARE(run.unitRecord(0).value("requests"), QStringLiteral("0"));
}

void E2eCli::check_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("newer") << 23 << 0;
    QTest::newRow("up to date") << 24 << 2;
}

void E2eCli::check()
{
    QFETCH(int, version);
    QFETCH(int, exitCode);
    SKIP_UNLESS_BUILD_SERVER_SERVABLE();
    TestHttpServer server;
    QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");
    serveZr8Update(server, sampleImage(3000, 1));

    CliRun run;
    const QStringList unit{"--type", "ZR8", "--version", QString::number(version)};
    QCOMPARE(run.run(unit, {"check"}), exitCode);
    if (exitCode == 0) {
        QVERIFY2(run.out.contains("Latest version: 2.4 (newer than the unit's)\nChange log:\n" + changeLog),
                 run.out.constData());
    } else {
        QVERIFY2(run.out.endsWith("Your unit has the latest software\n"), run.out.constData());
    }

    QCOMPARE(run.run(unit, {"check", "--json"}), exitCode);
    const QJsonObject object = run.json();
    QCOMPARE(object.value("unitType").toString(), QStringLiteral("ZR8"));
    QCOMPARE(object.value("halves").toArray(), QJsonArray({"/dev/hidraw0"}));
    QCOMPARE(object.value("versions").toObject().value("before").toString(), QStringLiteral("%1.%2").arg(version / 10).arg(version % 10));
    QCOMPARE(object.value("versions").toObject().value("latest").toString(), QStringLiteral("2.4"));
    QCOMPARE(object.value("outcome").toString(), exitCode == 0 ? QStringLiteral("done") : QStringLiteral("nothing-to-do"));

    // check downloads no image and keeps nothing.
    QCOMPARE(server.requestsFor("/fw/image.sb").size(), 0);
    QCOMPARE(run.dataFiles(), QStringList());
}

void E2eCli::update()
{
    SKIP_UNLESS_BUILD_SERVER_SERVABLE();
    const QByteArray image = sampleImage(6007, 1);
    TestHttpServer server;
    QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");
    serveZr8Update(server, image);

    CliRun run;
    // No terminal and no --yes: asked nothing, sent nothing, downloaded nothing.
    QCOMPARE(run.run({"--type", "ZR8"}, {"update"}), 2);
    QVERIFY2(run.err.contains("Not flashed: there is no terminal to ask on; --yes answers the question with yes.\n"),
             run.err.constData());
    QCOMPARE(run.unitRecord(0).value("requests"), QStringLiteral("0"));
    QCOMPARE(server.requestsFor("/fw/image.sb").size(), 0);

    QCOMPARE(run.run({"--type", "ZR8"}, {"update", "--yes", "--json"}), 0);
    const QJsonObject object = run.json();
    QCOMPARE(object.value("outcome").toString(), QStringLiteral("done"));
    QCOMPARE(object.value("failure"), QJsonValue(QJsonValue::Null));
    QCOMPARE(object.value("versions").toObject(),
             QJsonObject({{"before", "2.3"}, {"latest", "2.4"}, {"target", "2.4"}}));
    const auto record = run.unitRecord(0);
    QCOMPARE(record.value("requests"), QStringLiteral("1"));
    QCOMPARE(record.value("digest").toUtf8(), QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex());
    QCOMPARE(record.value("last_packet"), QStringLiteral("1"));
    QCOMPARE(run.unitImage(0), image);
    QCOMPARE(readFile(run.dataFile("updater.sb")), image);

    // The next Connect of the unit, now at 2.4: the update has taken, and
    // that is recorded once.
    QCOMPARE(run.run({"--type", "ZR8", "--version", "24"}, {"update", "--yes"}), 2);
    QVERIFY2(run.out.contains("Info: The update to 2.4 has taken: the unit reports 2.4.\n"), run.out.constData());
    QCOMPARE(run.run({"--type", "ZR8"}, {"history", "--json"}), 0);
    const QJsonArray records = run.json().value("records").toArray();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.at(0).toObject().value("outcome").toString(), QStringLiteral("installed"));
    QCOMPARE(records.at(0).toObject().value("check").toString(), QStringLiteral("taken"));
    QCOMPARE(records.at(0).toObject().value("targetVersion").toString(), QStringLiteral("2.4"));
}

void E2eCli::updateNotTaken()
{
    // An installed update whose unit comes back with the old version.
    SKIP_UNLESS_BUILD_SERVER_SERVABLE();
    const QByteArray image = sampleImage(3000, 3);
    TestHttpServer server;
    QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");
    serveZr8Update(server, image);
    CliRun run;
    QCOMPARE(run.run({"--type", "ZR8"}, {"update", "--yes", "--quiet"}), 0);
    QCOMPARE(run.run({"--type", "ZR8"}, {"check"}), 0);
    QVERIFY2(run.err.contains("Warning: The update to 2.4 has not taken: the unit still reports 2.3. Update it again.\n"),
             run.err.constData());
}

void E2eCli::resumeOffline()
{
    // A run killed mid-transfer left its record without an end and the
    // image stored: --yes sends that image again, without the network.
    const QByteArray image = sampleImage(4000, 4);
    TestHttpServer server;
    const bool serving = buildServer().whyNot.isEmpty() && listenAtBuildServer(server);
    CliRun run;
    QVERIFY(QDir().mkpath(run.dataDir()));
    QVERIFY(writeFile(run.dataFile("updater.sb"), image));
    QVERIFY(writeFile(run.dataFile("history.jsonl"), unendedRecord(image)));

    QCOMPARE(run.run({"--type", "ZR8"}, {"update", "--yes"}), 0);
    QVERIFY2(run.out.contains("The last update of this ZR8 to 2.4 did not finish. Send its image again now? Yes "
                              "(--yes)\n"),
             run.out.constData());
    QCOMPARE(run.unitImage(0), image);
    if (serving)
        QCOMPARE(server.requests().size(), 0);
    QCOMPARE(run.run({"--type", "ZR8"}, {"history", "--json"}), 0);
    const QJsonArray records = run.json().value("records").toArray();
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).toObject().value("outcome").toString(), QStringLiteral("installed"));
    QCOMPARE(records.at(0).toObject().value("targetVersion").toString(), QStringLiteral("2.4"));
    QCOMPARE(records.at(1).toObject().value("check").toString(), QStringLiteral("offered"));
}

void E2eCli::flash_data()
{
    QTest::addColumn<bool>("rightDigest");
    QTest::newRow("right --sha256") << true;
    QTest::newRow("wrong --sha256") << false;
}

void E2eCli::flash()
{
    QFETCH(bool, rightDigest);
    const QByteArray image = sampleImage(3001, 5);
    CliRun run;
    QVERIFY(writeFile(run.workFile("zr8.sb"), image));
    QByteArray digest = QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex();
    if (!rightDigest)
        digest = QCryptographicHash::hash("other", QCryptographicHash::Sha256).toHex();
    const int code = run.run({"--type", "ZR8"}, {"flash", run.workFile("zr8.sb"), "--sha256",
                                                 QString::fromLatin1(digest.toUpper()), "--yes", "--json"});
    const auto record = run.unitRecord(0);
    if (!rightDigest) {
        QCOMPARE(code, 1);
        QVERIFY2(run.err.startsWith("Error: " + run.workFile("zr8.sb").toUtf8() + " has the SHA-256 "),
                 run.err.constData());
        // Refused before any unit was looked for.
        QCOMPARE(record.value("opens"), QStringLiteral("0"));
        QCOMPARE(run.json().value("outcome").toString(), QStringLiteral("failed"));
        return;
    }
    QCOMPARE(code, 0);
    QCOMPARE(record.value("requests"), QStringLiteral("1"));
    QCOMPARE(run.unitImage(0), image);
    QCOMPARE(run.json().value("versions").toObject().value("target"), QJsonValue(QJsonValue::Null));
    // A local file is sent as it is: nothing is stored but the history.
    QCOMPARE(run.dataFiles(), QStringList{"history.jsonl"});
}

// --quiet: nothing but failures, not even the notice that the computer
// may sleep (no login manager here); the run's report still has it.
void E2eCli::quietFlash()
{
    const QByteArray image = sampleImage(3001, 5);
    CliRun run;
    QVERIFY(writeFile(run.workFile("zr8.sb"), image));
    QCOMPARE(run.run({"--type", "ZR8"}, {"flash", run.workFile("zr8.sb"), "-y", "-q"}), 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.unitImage(0), image);
    QCOMPARE(run.run({"--type", "ZR8"}, {"flash", run.workFile("zr8.sb"), "-y"}), 0);
    QVERIFY2(run.err.contains("No sleep lock"), run.err.constData());
}

void E2eCli::log()
{
    CliRun run;
    QCOMPARE(run.run({"--type", "ZR8"}, {"log", "unit.log"}), 0);
    const QByteArray log = readFile(run.workFile("unit.log"));
    QVERIFY2(log.startsWith("event 0: jog wheel calibrated\nevent 1:"), log.left(80).constData());
    QVERIFY(log.endsWith("event 39: jog wheel calibrated\n"));

    // Without FILE: the window's name for it, in the current folder.
    QCOMPARE(run.run({"--type", "ZR8"}, {"log"}), 0);
    const QStringList logs = QDir(run.workDir()).entryList({"*_log.enc"});
    QCOMPARE(logs.size(), 1);
    QVERIFY2(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d_\\d\\d_\\d\\d_\\d\\d_log\\.enc$").match(logs.first()).hasMatch(),
             qPrintable(logs.first()));
    QCOMPARE(readFile(run.workDir() + QLatin1Char('/') + logs.first()), log);
    // No other log anywhere.
    QCOMPARE(run.dataFiles(), QStringList());
}

void E2eCli::noUnitAndStop()
{
    CliRun run;
    // No unit: 3, with the window's text.
    QCOMPARE(run.run({"--type", "ZR8", "--plug-later"}, {"flash", "--yes", "/dev/null"}), 1);
    QCOMPARE(run.run({"--type", "ZR8", "--plug-later"}, {"update", "--json"}), 3);
    QCOMPARE(run.json().value("outcome").toString(), QStringLiteral("no-unit"));
    QCOMPARE(run.json().value("failure").toString(), QStringLiteral("Error: Device is not found. Please connect."));
    // --wait=1 gives up after a second.
    QCOMPARE(run.run({"--type", "ZR8", "--plug-later"}, {"list", "--wait=1"}), 3);
    // Stopped while waiting: 130, nothing sent.
    run.start({"--type", "ZR8", "--plug-later"}, {"update", "--yes", "--wait"});
    QTRY_VERIFY_WITH_TIMEOUT(run.errContains("Waiting for a unit to be plugged in...\n"), 15000);
    run.signal(SIGTERM);
    QCOMPARE(run.finish(), 130);
    QCOMPARE(run.dataFiles(), QStringList());
}

void E2eCli::translatedLines_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("waiting");
    QTest::addColumn<QString>("notFound");
    QTest::newRow("German") << "de_DE.UTF-8" << "Warte, bis ein Controller angeschlossen wird...\n"
                            << "Fehler: Das Gerät wurde nicht gefunden. Bitte schließen Sie es an.\n";
    QTest::newRow("Russian") << "ru_RU.UTF-8" << "Ожидание подключения контроллера...\n"
                             << "Ошибка: Устройство не найдено. Подключите его.\n";
}

// The lines are the user's language; the JSON object's words stay the typed
// interface.
void E2eCli::translatedLines()
{
    QFETCH(QString, lang);
    QFETCH(QString, waiting);
    QFETCH(QString, notFound);
    CliRun run;
    run.setLanguage(lang);
    QCOMPARE(run.run({"--type", "ZR8", "--plug-later"}, {"list", "--wait=1"}), 3);
    QCOMPARE(QString::fromUtf8(run.err), waiting + notFound);
    QCOMPARE(run.run({"--type", "ZR8", "--plug-later"}, {"list", "--json"}), 3);
    QCOMPARE(run.json().value("outcome").toString(), QStringLiteral("no-unit"));
    QCOMPARE(run.json().value("failure").toString(), notFound.trimmed());
}

void E2eCli::signalMidTransfer()
{
    // 120,000 bytes at 60 a millisecond: two seconds of sending, time
    // enough for the signal on a loaded machine.
    const QByteArray image = sampleImage(120000, 6);
    CliRun run;
    QVERIFY(writeFile(run.workFile("zr8.sb"), image));
    run.start({"--type", "ZR8"}, {"flash", "--yes", run.workFile("zr8.sb")});
    QTRY_VERIFY_WITH_TIMEOUT(run.errContains("Sending: 10 %"), 15000);
    run.signal(SIGINT);
    QTRY_VERIFY_WITH_TIMEOUT(run.errContains("A firmware update is in progress; it will finish first.\n"), 15000);
    run.signal(SIGTERM);
    QCOMPARE(run.finish(), 0);
    QCOMPARE(run.unitImage(0), image);
    QCOMPARE(run.unitRecord(0).value("last_packet"), QStringLiteral("1"));
}

void E2eCli::waitForPluggedUnit()
{
    const QByteArray image = sampleImage(2000, 7);
    CliRun run;
    QVERIFY(writeFile(run.workFile("zr8.sb"), image));
    run.start({"--type", "ZR8", "--plug-later"}, {"flash", "--yes", "--wait", run.workFile("zr8.sb")});
    QTRY_VERIFY_WITH_TIMEOUT(run.errContains("Waiting for a unit to be plugged in...\n"), 15000);
    run.signal(SIGUSR1);
    QCOMPARE(run.finish(), 0);
    QCOMPARE(run.unitImage(0), image);
}

void E2eCli::repeat_data()
{
    QTest::addColumn<QStringList>("unitOptions");
    QTest::addColumn<QByteArray>("serial");
    QTest::newRow("serial numbers") << QStringList{"--type", "ZR8", "--plug-later"} << QByteArray("QLM1100");
    // The next unit without a serial number is not taken for the last one.
    QTest::newRow("no serial numbers") << QStringList{"--type", "ZR8", "--plug-later", "--no-serial"} << QByteArray();
}

void E2eCli::repeat()
{
    QFETCH(QStringList, unitOptions);
    QFETCH(QByteArray, serial);
    SKIP_UNLESS_BUILD_SERVER_SERVABLE();
    const QByteArray image = sampleImage(2500, 8);
    TestHttpServer server;
    QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");
    serveZr8Update(server, image);
    CliRun run;
    run.start(unitOptions, {"update", "--yes", "--wait", "--repeat", "2"});
    QTRY_VERIFY_WITH_TIMEOUT(run.errContains("Waiting for a unit to be plugged in...\n"), 15000);
    run.signal(SIGUSR1);
    QTRY_VERIFY_WITH_TIMEOUT(run.errContains("Waiting for the next unit to be plugged in...\n"), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(run.outContains("Unit 1 of 2: ZR8 (/dev/hidraw0) 2.3 -> 2.4: done\n"), 15000);
    // The next unit, plugged in where the last one was.
    run.signal(SIGUSR1);
    QCOMPARE(run.finish(), 0);
    QVERIFY2(run.out.endsWith("Unit 2 of 2: ZR8 (/dev/hidraw0) 2.3 -> 2.4: done\n"), run.out.constData());
    QCOMPARE(run.unitRecord(0).value("requests"), QStringLiteral("2"));
    QCOMPARE(run.unitImage(0), image);
    // Each unit's update is in the history; the second is no check of the first.
    const QByteArray history = readFile(run.dataFile("history.jsonl"));
    QCOMPARE(history.count("\"kind\":\"begin\""), 2);
    QVERIFY2(!run.out.contains("has taken") && !run.err.contains("has not taken"), run.err.constData());
    QCOMPARE(history.count("\"kind\":\"checked\""), 0);
    if (!serial.isEmpty())
        QVERIFY(history.contains("\"serial\":\"" + serial + "\""));
}

namespace {
// What is done to the image file: written over in place, or another file
// put in its place by name.
void changeFile(const QString &path, const QString &change, const QByteArray &other)
{
    if (change == QLatin1String("rewrite")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(other), qint64(other.size()));
        return;
    }
    QVERIFY(writeFile(path + QStringLiteral(".new"), other));
    QVERIFY(::rename(QFile::encodeName(path + QStringLiteral(".new")).constData(), QFile::encodeName(path).constData())
            == 0);
}
} // namespace

// An image file changed between its check and its last packet is never
// installed: rewritten, it is refused before its request (the digest of the
// start or of --sha256, checked again as it is sent) or loses its last
// packet, and the line says so; a file put in its place by name is not the
// one the run holds, which is sent whole.
void E2eCli::imageChanged_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("sha256");
    QTest::addColumn<QByteArray>("line");
    const QByteArray changed = "The firmware file changed after it was checked";
    QTest::newRow("flash, rewritten before the unit") << "flash" << "waiting" << "rewrite" << false << changed;
    QTest::newRow("flash --sha256, rewritten before the unit")
        << "flash" << "waiting" << "rewrite" << true << QByteArray(" has the SHA-256 ");
    QTest::newRow("flash, replaced before the unit") << "flash" << "waiting" << "replace" << true << QByteArray();
    QTest::newRow("flash, rewritten while sent") << "flash" << "sending" << "rewrite" << false << changed;
    QTest::newRow("flash, replaced while sent") << "flash" << "sending" << "replace" << false << QByteArray();
    QTest::newRow("update, rewritten while sent") << "update" << "sending" << "rewrite" << false << changed;
    QTest::newRow("update, replaced while sent") << "update" << "sending" << "replace" << false << QByteArray();
}

void E2eCli::imageChanged()
{
    QFETCH(QString, command);
    QFETCH(QString, stage);
    QFETCH(QString, change);
    QFETCH(bool, sha256);
    QFETCH(QByteArray, line);
    // Two seconds of sending: time enough to change the file on the way.
    const QByteArray image = sampleImage(120000, 9);
    const QByteArray other = sampleImage(120000, 10);
    TestHttpServer server;
    CliRun run;
    QString path;
    QStringList arguments{command, "--yes"};
    QStringList unitOptions{"--type", "ZR8"};
    if (command == QLatin1String("update")) {
        SKIP_UNLESS_BUILD_SERVER_SERVABLE();
        QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");
        serveZr8Update(server, image);
        path = run.dataFile("updater.sb");
    } else {
        path = run.workFile("zr8.sb");
        QVERIFY(writeFile(path, image));
        arguments << path;
        if (sha256)
            arguments << "--sha256" << QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex());
    }
    if (stage == QLatin1String("waiting")) {
        unitOptions << "--plug-later";
        arguments << "--wait";
    }
    run.start(unitOptions, arguments);
    if (stage == QLatin1String("waiting")) {
        QTRY_VERIFY_WITH_TIMEOUT(run.errContains("Waiting for a unit to be plugged in...\n"), 15000);
        changeFile(path, change, other);
        run.signal(SIGUSR1);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(run.errContains("Sending: 10 %"), 15000);
        changeFile(path, change, other);
    }
    const int code = run.finish();
    const auto record = run.unitRecord(0);
    if (line.isEmpty()) {
        QCOMPARE(code, 0);
        QVERIFY(run.unitImage(0) == image);
        QCOMPARE(record.value("last_packet"), QStringLiteral("1"));
        return;
    }
    QCOMPARE(code, 1);
    QVERIFY2(run.err.contains(line), run.err.constData());
    QCOMPARE(record.value("last_packet", QStringLiteral("0")), QStringLiteral("0"));
    if (stage == QLatin1String("waiting"))
        QCOMPARE(record.value("requests"), QStringLiteral("0"));
    // What was begun is recorded failed, in English.
    const QByteArray history = readFile(run.dataFile("history.jsonl"));
    if (stage == QLatin1String("sending")) {
        QCOMPARE(history.count("\"outcome\":\"failed\""), 1);
        QVERIFY2(history.contains("\"reason\":\"The firmware file changed after it was checked"), history.constData());
        QVERIFY(!history.contains("\"outcome\":\"installed\""));
    }
}

// A stop during a transfer under --repeat: the unit is finished, and the
// run ends after it, with no wait for the next.
void E2eCli::stopUnderRepeat()
{
    SKIP_UNLESS_BUILD_SERVER_SERVABLE();
    const QByteArray image = sampleImage(120000, 11);
    TestHttpServer server;
    QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");
    serveZr8Update(server, image);
    CliRun run;
    run.start({"--type", "ZR8", "--plug-later"}, {"update", "--yes", "--wait", "--repeat", "2"});
    QTRY_VERIFY_WITH_TIMEOUT(run.errContains("Waiting for a unit to be plugged in...\n"), 15000);
    run.signal(SIGUSR1);
    QTRY_VERIFY_WITH_TIMEOUT(run.errContains("Sending: 10 %"), 15000);
    run.signal(SIGINT);
    QCOMPARE(run.finish(), 0);
    QVERIFY2(run.err.contains("A firmware update is in progress; it will finish first.\n"), run.err.constData());
    QVERIFY2(run.out.contains("Unit 1 of 2: ZR8 (/dev/hidraw0) 2.3 -> 2.4: done\n"), run.out.constData());
    QVERIFY2(!run.err.contains("Waiting for the next unit"), run.err.constData());
    QVERIFY(run.unitImage(0) == image);
}

void E2eCli::benchAll_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<int>("unopenable");
    QTest::newRow("lines") << false << -1;
    QTest::newRow("json") << true << -1;
    // One unit listed that cannot be opened: named and skipped, the others
    // go on.
    QTest::newRow("one cannot be opened") << false << 6;
}

// Eight units at once, the fourth pulled halfway through its image: the
// others are installed all the same, from one download, each with its own
// record; the run names each unit and fails.
void E2eCli::benchAll()
{
    QFETCH(bool, json);
    QFETCH(int, unopenable);
    SKIP_UNLESS_BUILD_SERVER_SERVABLE();
    const QByteArray image = sampleImage(6000, 25);
    TestHttpServer server;
    QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");
    serveZr8Update(server, image);
    CliRun run;
    QStringList arguments{"update", "--yes", "--all"};
    if (json)
        arguments << "--json";
    // 100 packets an image: the unit goes after 50 of them.
    QCOMPARE(run.run({"--type", "ZR8", "--units", "8", "--faulty-unit", "3", "--unplug-after", "51",
                      "--unopenable-unit", QString::number(unopenable)},
                     arguments),
             1);
    QCOMPARE(server.requestsFor("/fw/image.sb").size(), 1);
    const auto nameOf = [](int node) { return QStringLiteral("ZR8 QLM%1 (/dev/hidraw%2)").arg(1000 + node).arg(node); };
    for (int node = 0; node < 8; ++node) {
        if (node == unopenable) {
            QCOMPARE(run.unitRecord(node).value("requests"), QStringLiteral("0"));
            QVERIFY2(run.err.contains((nameOf(node) + QStringLiteral(": skipped (cannot be opened)\n")).toUtf8()),
                     run.err.constData());
        } else if (node == 3) {
            QVERIFY(run.unitImage(node).size() < image.size());
            QCOMPARE(run.unitRecord(node).value("unplugged"), QStringLiteral("1"));
        } else {
            QCOMPARE(run.unitImage(node), image);
            QCOMPARE(run.unitRecord(node).value("digest_matched"), QStringLiteral("1"));
        }
        if (!json && node != unopenable) {
            const QString line = nameOf(node) + (node == 3 ? QStringLiteral(" 2.3 -> 2.4: failed: ") : QStringLiteral(" 2.3 -> 2.4: done\n"));
            QVERIFY2(run.out.contains(line.toUtf8()), run.out.constData());
        }
    }
    const int done = unopenable < 0 ? 7 : 6;
    const QByteArray history = readFile(run.dataFile("history.jsonl"));
    QCOMPARE(history.count("\"kind\":\"begin\""), done + 1);
    for (int node = 0; node < 8; ++node)
        QCOMPARE(history.contains("\"serial\":\"QLM" + QByteArray::number(1000 + node) + "\""), node != unopenable);
    if (!json) {
        QStringList doneNames;
        for (int node = 0; node < 8; ++node)
            if (node != 3 && node != unopenable)
                doneNames << nameOf(node);
        QVERIFY2(run.out.contains(QStringLiteral("Bench: %1 done, 1 failed, %2 skipped\n").arg(done).arg(unopenable < 0 ? 0 : 1).toUtf8()),
                 run.out.constData());
        QVERIFY2(run.out.contains((QStringLiteral("Done: ") + doneNames.join(", ") + '\n').toUtf8()), run.out.constData());
        QVERIFY2(run.out.contains("Failed: ZR8 QLM1003 (/dev/hidraw3)\n"), run.out.constData());
        QCOMPARE(run.out.contains("Skipped: ZR8 QLM1006 (/dev/hidraw6)\n"), unopenable == 6);
        QVERIFY2(run.err.contains("ZR8 QLM1003 (/dev/hidraw3): "), run.err.constData());
        return;
    }
    // One object a unit as each ends, then the bench's.
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 9);
    int failed = 0;
    for (int i = 0; i < 8; ++i) {
        const QJsonObject unit = QJsonDocument::fromJson(lines.at(i)).object();
        QCOMPARE(unit.value("command").toString(), QStringLiteral("update"));
        const bool isFailed = unit.value("halves").toArray() == QJsonArray{"/dev/hidraw3"};
        failed += isFailed;
        QCOMPARE(unit.value("outcome").toString(), isFailed ? QStringLiteral("failed") : QStringLiteral("done"));
        QCOMPARE(unit.value("versions").toObject().value("target").toString(), QStringLiteral("2.4"));
    }
    QCOMPARE(failed, 1);
    const QJsonObject bench = run.json().value("bench").toObject();
    QCOMPARE(run.json().value("exitCode").toInt(), 1);
    QCOMPARE(bench.value("done").toArray().size(), 7);
    QCOMPARE(bench.value("failed").toArray(),
             QJsonArray({QJsonObject{{"unitType", "ZR8"}, {"serial", "QLM1003"}, {"halves", QJsonArray{"/dev/hidraw3"}}}}));
    QCOMPARE(bench.value("skipped").toArray().size(), 0);
}

// --all --wait --repeat 4: two units at the start, the next two plugged in
// while those are being flashed, each taken as it comes; the fourth ends the
// run.
void E2eCli::benchWait()
{
    SKIP_UNLESS_BUILD_SERVER_SERVABLE();
    // 3000 packets: about 3 s a unit.
    const QByteArray image = sampleImage(180000, 26);
    TestHttpServer server;
    QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");
    serveZr8Update(server, image);
    CliRun run;
    run.start({"--type", "ZR8", "--units", "4", "--plugged", "2"}, {"update", "--yes", "--all", "--wait", "--repeat", "4"});
    QTRY_VERIFY_WITH_TIMEOUT(run.errContains("Sending: 10 %"), 30000);
    run.signal(SIGUSR1);
    QTRY_VERIFY_WITH_TIMEOUT(run.outContains("ZR8 QLM1002 connected (/dev/hidraw2), firmware 2.3\n"), 15000);
    run.signal(SIGUSR1);
    QTRY_VERIFY_WITH_TIMEOUT(run.outContains("ZR8 QLM1003 connected (/dev/hidraw3), firmware 2.3\n"), 15000);
    QCOMPARE(run.finish(), 0);
    // The third came while the first two were being flashed.
    QVERIFY2(run.out.indexOf("ZR8 QLM1002 connected") < run.out.indexOf("ZR8 QLM1000 (/dev/hidraw0) 2.3 -> 2.4: done"),
             run.out.constData());
    for (int node = 0; node < 4; ++node) {
        QCOMPARE(run.unitImage(node), image);
        QVERIFY2(run.out.contains(QStringLiteral("ZR8 QLM%1 (/dev/hidraw%2) 2.3 -> 2.4: done\n").arg(1000 + node).arg(node).toUtf8()),
                 run.out.constData());
    }
    QVERIFY2(run.out.endsWith("Bench: 4 done, 0 failed, 0 skipped\nDone: ZR8 QLM1000 (/dev/hidraw0), ZR8 QLM1001 "
                              "(/dev/hidraw1), ZR8 QLM1002 (/dev/hidraw2), ZR8 QLM1003 (/dev/hidraw3)\n"),
             run.out.constData());
    // One download served all four.
    QCOMPARE(server.requestsFor("/fw/image.sb").size(), 1);
    QCOMPARE(readFile(run.dataFile("history.jsonl")).count("\"kind\":\"begin\""), 4);
}

// update on a terminal as a user meets it: the question in the user's
// language, an unclear answer asked again, and every progress line within
// the terminal's width, each phase up to 100 %; under TERM=dumb whole lines.
void E2eCli::onTerminal_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QByteArray>("term");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QByteArray>("prompt");
    QTest::addColumn<QByteArray>("unclear");  // typed first
    QTest::addColumn<QByteArray>("again");    // the line that asks again
    QTest::addColumn<QByteArray>("yes");      // typed then
    QTest::addColumn<QByteArray>("installed"); // the install's last line
    QTest::newRow("German, 30 columns") << "de_DE.UTF-8" << QByteArray("xterm") << 30
                                        << QByteArray("ZR8 von 2.3 auf 2.4 aktualisieren? [j/N] ")
                                        << QByteArray("vielleicht") << QByteArray("Bitte mit j oder n antworten.")
                                        << QByteArray("j") << QByteArray("Installation  100 %");
    QTest::newRow("Russian, 40 columns") << "ru_RU.UTF-8" << QByteArray("xterm") << 40
                                         << QByteArray("Обновить ZR8 с 2.3 до 2.4? [д/Н] ") << QByteArray("y/n")
                                         << QByteArray("Ответьте д или н.") << QByteArray("Да")
                                         << QByteArray("Установка  100 %");
    QTest::newRow("English, TERM=dumb") << "C.UTF-8" << QByteArray("dumb") << 80
                                        << QByteArray("Update ZR8 from 2.3 to 2.4? [y/N] ") << QByteArray("sure")
                                        << QByteArray("Please answer y or n.") << QByteArray("y")
                                        << QByteArray("Installing: 100 %");
}

void E2eCli::onTerminal()
{
    SKIP_UNLESS_BUILD_SERVER_SERVABLE();
    QFETCH(QString, lang);
    QFETCH(QByteArray, term);
    QFETCH(int, columns);
    const QByteArray image = sampleImage(90000, 7); // a second and a half of sending
    TestHttpServer server;
    QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");
    serveZr8Update(server, image);

    int master = -1, slave = -1;
    struct winsize size = {};
    size.ws_row = 24;
    size.ws_col = static_cast<unsigned short>(columns);
    QCOMPARE(::openpty(&master, &slave, nullptr, nullptr, &size), 0);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    QByteArray screen;
    const auto readScreen = [&] {
        char bytes[4096];
        ssize_t n;
        while ((n = ::read(master, bytes, sizeof bytes)) > 0)
            screen.append(bytes, static_cast<int>(n));
        return screen;
    };
    const auto type = [&](const QByteArray &line) {
        const QByteArray typed = line + '\n';
        QCOMPARE(::write(master, typed.constData(), size_t(typed.size())), ssize_t(typed.size()));
    };

    CliRun run;
    run.setLanguage(lang);
    run.useTerminal(QString::fromLocal8Bit(::ttyname(slave)), term);
    run.start({"--type", "ZR8"}, {"update"});
    QFETCH(QByteArray, prompt);
    QTRY_VERIFY_WITH_TIMEOUT(readScreen().endsWith(prompt), 20000);
    QFETCH(QByteArray, unclear);
    type(unclear);
    QFETCH(QByteArray, again);
    QTRY_VERIFY_WITH_TIMEOUT(readScreen().endsWith(again + "\r\n" + prompt), 10000);
    QFETCH(QByteArray, yes);
    type(yes);
    const int exitCode = run.finish();
    readScreen();
    ::close(master);
    ::close(slave);
    QCOMPARE(exitCode, 0);
    QCOMPARE(run.unitImage(0), image);

    const QString shown = QString::fromUtf8(screen);
    QFETCH(QByteArray, installed);
    QVERIFY2(shown.contains(QString::fromUtf8(installed)), qPrintable(shown));
    // Whole lines only: no return but the terminal's own before a line feed.
    if (term == "dumb")
        QVERIFY2(!shown.contains(QLatin1String("\033[K")) && !shown.contains(QRegularExpression("\r(?!\n)")),
                 qPrintable(shown));
    // A progress line, between two returns: never as wide as the terminal.
    int progressLines = 0;
    for (QString piece : shown.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts)) {
        piece.remove(QStringLiteral("\033[K"));
        if (!piece.contains(QLatin1String(" %")))
            continue; // the question, a diagnostic
        ++progressLines;
        QVERIFY2(piece.size() < columns, qPrintable(piece));
    }
    QVERIFY(progressLines >= 3);
    if (term == "dumb")
        QVERIFY2(progressLines <= 33, qPrintable(shown)); // a tenth at a time, three phases
    // The last progress line is ended: what follows has a line of its own.
    const QString after = shown.mid(shown.lastIndexOf(QString::fromUtf8(installed)) + QString::fromUtf8(installed).size());
    QVERIFY2(after.startsWith(QLatin1String("\033[K\r\n")) || after.startsWith(QLatin1String("\r\n")),
             qPrintable(after));
}

QTEST_GUILESS_MAIN(E2eCli)
#include "e2e_cli.moc"
