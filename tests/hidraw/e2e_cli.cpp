// The built quilmo-cli end to end, with no display: run under the hidraw
// unit emulator (Debian's hidapi, a umockdev testbed), against the update
// server the build was configured with (a scripted one on loopback), with a
// home folder of its own for its data folder. Its help, version and bad
// usage as a user meets them; every command; udev's device monitor of the
// core, which --wait listens to, hearing a unit plugged in after the start;
// every command's JSON object, success and each kind of failure, against the
// schema in docs/, and the run's report of the commands that write one.

#include "buildserver.h"
#include "childprocess.h"
#include "folderlock.h"
#include "historyformat.h"
#include "minisignsigner.h"
#include "testfiles.h"
#include "testhttpserver.h"
#include "updaterversion.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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
#include <sys/stat.h>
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
    void bundleCarriedOffline_data();
    void bundleCarriedOffline();
    void imageChanged_data();
    void imageChanged();
    void stopUnderRepeat();
    void hangup_data();
    void hangup();
    void signedIndex_data();
    void signedIndex();
    void logKeepsFile_data();
    void logKeepsFile();
    void closedDescriptors_data();
    void closedDescriptors();
    void specialFiles_data();
    void specialFiles();
    void benchAll_data();
    void benchAll();
    void benchWait();
    void benchDownloadLines_data();
    void benchDownloadLines();
    void onTerminal_data();
    void onTerminal();
    void jsonSchema_data();
    void jsonSchema();
    void reports_data();
    void reports();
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

// The index of a ZR8 at 2.4 with the digest it names for the image, and
// the updater's own version (11: this one).
QByteArray zr8Index(const QByteArray &sha256, int updaterVersion = 11)
{
    const QByteArray base = buildServer().base;
    return "MainVer=" + QByteArray::number(updaterVersion) + "\nMainChangeLog=" + base + "/main.txt\nMacMainBin=" + base
           + "/mac/updater.dmg\nZR8Ver=24\nZR8Bin=" + base + "/fw/image.sb\nZR8ChangeLog=" + base
           + "/fw/log.txt\nZR8Sha256=" + sha256.toHex() + "\n";
}

// That index (with the image's digest) and its files; the index is
// returned, for a signature.
QByteArray serveZr8Update(TestHttpServer &server, const QByteArray &image, int chunkDelayMs = 0)
{
    const QByteArray index = zr8Index(QCryptographicHash::hash(image, QCryptographicHash::Sha256));
    server.serve(indexPath, TestHttpServer::ok(index));
    server.serve("/fw/log.txt", TestHttpServer::ok(changeLog));
    server.serve("/fw/image.sb", TestHttpServer::inChunks(image, 1024, chunkDelayMs));
    return index;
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
        environment.insert(QStringLiteral("XDG_STATE_HOME"), home.path() + QStringLiteral("/state"));
    }

    QString reportDir() const { return home.path() + QStringLiteral("/state/quilmo-updater"); }
    QStringList reports() const { return QDir(reportDir()).entryList({"quilmo-cli-*.txt"}, QDir::Files, QDir::Name); }
    // The sentence that ends a failure line, naming the run's report.
    static QByteArray reportSentence(const QByteArray &path) { return " A report of this run is in " + path + "."; }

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

    // The program run instead of quilmo-cli (the signed build), and what
    // starts it ("sh -c ..." to close its descriptors first).
    void setProgram(const QString &program) { cli = program; }
    void setWrapper(const QStringList &arguments) { wrapper = arguments; }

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
                       unitOptions + QStringList{"--record", record.path(), "--"} + wrapper + QStringList{cli}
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
    // Closes the reading ends of the program's stdout and stderr.
    void closeOutput()
    {
        process->closeReadChannel(QProcess::StandardOutput);
        process->closeReadChannel(QProcess::StandardError);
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
    QString cli = QStringLiteral(QUILMO_CLI_BINARY);
    QStringList wrapper;
};

// What is wrong with each object of the JSON lines against the schema in
// docs/, by Debian's python3-jsonschema (the schema itself checked first):
// one line each, empty when every object holds.
QString schemaErrors(const QByteArray &jsonLines)
{
    static const char *const script = R"(import json, sys
import jsonschema
with open(sys.argv[1]) as file:
    schema = json.load(file)
validator = jsonschema.validators.validator_for(schema)
validator.check_schema(schema)
objects = [json.loads(line) for line in sys.stdin if line.strip()]
if not objects:
    print("no JSON object")
for number, instance in enumerate(objects, 1):
    for error in validator(schema).iter_errors(instance):
        print("object %d at /%s: %s" % (number, "/".join(map(str, error.absolute_path)), error.message))
)";
    QProcess python;
    python.start(QStringLiteral(QUILMO_SYSTEM_PYTHON3), {"-c", script, QStringLiteral(QUILMO_CLI_SCHEMA)});
    python.write(jsonLines);
    python.closeWriteChannel();
    if (!python.waitForFinished(30000))
        return QStringLiteral("python3 did not finish: ") + python.errorString();
    const QString errors = QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError());
    if (python.exitCode() != 0 && errors.isEmpty())
        return QStringLiteral("python3 exited with %1").arg(python.exitCode());
    return errors;
}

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
        QCOMPARE(run.err, "Error: Device is not found. Please connect."
                              + CliRun::reportSentence(QFile::encodeName(run.reportDir() + '/' + run.reports().last()))
                              + '\n');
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
    // Nothing was sent: no target.
    QCOMPARE(run.run({"--type", "ZR8"}, {"update", "--json"}), 2);
    QCOMPARE(run.json().value("versions").toObject(),
             QJsonObject({{"before", "2.3"}, {"latest", "2.4"}, {"target", QJsonValue::Null}}));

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
    QCOMPARE(run.json().value("reason").toString(), QStringLiteral("no-unit"));
    QCOMPARE(run.json().value("failure").toString().toUtf8(),
             "Error: Device is not found. Please connect."
                 + CliRun::reportSentence(run.json().value("report").toString().toUtf8()));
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
    QTest::addColumn<QString>("reportAt"); // the window's sentence, %1 the report
    QTest::newRow("German") << "de_DE.UTF-8" << "Warte, bis ein Controller angeschlossen wird...\n"
                            << "Fehler: Das Gerät wurde nicht gefunden. Bitte schließen Sie es an."
                            << "Einen Bericht über diesen Programmlauf finden Sie unter %1.";
    QTest::newRow("Russian") << "ru_RU.UTF-8" << "Ожидание подключения контроллера...\n"
                             << "Ошибка: Устройство не найдено. Подключите его."
                             << "Отчёт об этом запуске находится в %1.";
}

// The lines are the user's language; the JSON object's words stay the typed
// interface.
void E2eCli::translatedLines()
{
    QFETCH(QString, lang);
    QFETCH(QString, waiting);
    QFETCH(QString, notFound);
    QFETCH(QString, reportAt);
    CliRun run;
    run.setLanguage(lang);
    QCOMPARE(run.run({"--type", "ZR8", "--plug-later"}, {"list", "--wait=1"}), 3);
    const QString line = notFound + QLatin1Char(' ') + reportAt.arg(run.reportDir() + '/' + run.reports().last());
    QCOMPARE(QString::fromUtf8(run.err), waiting + line + QLatin1Char('\n'));
    QCOMPARE(run.run({"--type", "ZR8", "--plug-later"}, {"list", "--json"}), 3);
    QCOMPARE(run.json().value("outcome").toString(), QStringLiteral("no-unit"));
    QCOMPARE(run.json().value("reason").toString(), QStringLiteral("no-unit"));
    QCOMPARE(run.json().value("failure").toString(),
             notFound + QLatin1Char(' ') + reportAt.arg(run.json().value("report").toString()));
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
    QTest::addColumn<QStringList>("serials"); // of the two units, in turn
    QTest::addColumn<bool>("json");
    QTest::newRow("serial numbers") << QStringList{"--type", "ZR8", "--plug-later"} << QStringList{"QLM1000", "QLM1100"}
                                    << false;
    // The next unit without a serial number is not taken for the last one.
    QTest::newRow("no serial numbers") << QStringList{"--type", "ZR8", "--plug-later", "--no-serial"}
                                       << QStringList{"", ""} << false;
    // One object per unit, each with its unit's serial number.
    QTest::newRow("json") << QStringList{"--type", "ZR8", "--plug-later"} << QStringList{"QLM1000", "QLM1100"} << true;
}

void E2eCli::repeat()
{
    QFETCH(QStringList, unitOptions);
    QFETCH(QStringList, serials);
    QFETCH(bool, json);
    SKIP_UNLESS_BUILD_SERVER_SERVABLE();
    const QByteArray image = sampleImage(2500, 8);
    TestHttpServer server;
    QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");
    serveZr8Update(server, image);
    // "Unit 1 of 2: ZR8 QLM1000 (/dev/hidraw0) 2.3 -> 2.4: done"
    QList<QByteArray> lines;
    for (int unit = 0; unit < 2; ++unit) {
        const QString serial = serials.at(unit).isEmpty() ? QString() : QLatin1Char(' ') + serials.at(unit);
        lines << QStringLiteral("Unit %1 of 2: ZR8%2 (/dev/hidraw0) 2.3 -> 2.4: done\n").arg(unit + 1).arg(serial).toUtf8();
    }
    CliRun run;
    QStringList arguments{"update", "--yes", "--wait", "--repeat", "2"};
    if (json)
        arguments << "--json";
    run.start(unitOptions, arguments);
    if (json) {
        // Nothing but the objects comes: the run's report tells that the
        // program runs (the emulator hears the plug from then on), and a
        // unit plugged in before the first look is found by it.
        QTRY_VERIFY_WITH_TIMEOUT(!run.reports().isEmpty(), 15000);
        run.signal(SIGUSR1);
        QTRY_VERIFY_WITH_TIMEOUT((run.poll(), run.out.count('\n') == 1), 15000);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(run.errContains("Waiting for a unit to be plugged in...\n"), 15000);
        run.signal(SIGUSR1);
        QTRY_VERIFY_WITH_TIMEOUT(run.errContains("Waiting for the next unit to be plugged in...\n"), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(run.outContains(lines.at(0)), 15000);
    }
    // The next unit, plugged in where the last one was.
    run.signal(SIGUSR1);
    QCOMPARE(run.finish(), 0);
    if (json) {
        QCOMPARE(schemaErrors(run.out), QString());
        const QList<QByteArray> objects = run.out.trimmed().split('\n');
        QCOMPARE(objects.size(), 2);
        for (int unit = 0; unit < 2; ++unit) {
            const QJsonObject object = QJsonDocument::fromJson(objects.at(unit)).object();
            QCOMPARE(object.value("serial").toString(), serials.at(unit));
            QCOMPARE(object.value("halves"), QJsonValue(QJsonArray{"/dev/hidraw0"}));
            QCOMPARE(object.value("outcome").toString(), QStringLiteral("done"));
        }
    } else {
        QVERIFY2(run.out.endsWith(lines.at(1)), run.out.constData());
    }
    QCOMPARE(run.unitRecord(0).value("requests"), QStringLiteral("2"));
    QCOMPARE(run.unitImage(0), image);
    // One download for both: the second unit gets the image stored, which
    // has the digest the index names.
    QCOMPARE(server.requestsFor("/fw/image.sb").size(), 1);
    // The line that says so is one of the text lines; with --json only the
    // objects come on stdout.
    if (!json)
        QCOMPARE(run.out.count("The image of 2.4 is already here; no download needed.\n"), 1);
    // Each unit's update is in the history; the second is no check of the first.
    const QByteArray history = readFile(run.dataFile("history.jsonl"));
    QCOMPARE(history.count("\"kind\":\"begin\""), 2);
    QVERIFY2(!run.out.contains("has taken") && !run.err.contains("has not taken"), run.err.constData());
    QCOMPARE(history.count("\"kind\":\"checked\""), 0);
    if (!serials.at(1).isEmpty())
        QVERIFY(history.contains("\"serial\":\"" + serials.at(1).toUtf8() + "\""));
}

// --- Every command's JSON object, and the run's report ---

namespace {
// What the update server offers in a row.
enum class Site {
    None,          // nothing listens: no row that needs it asks
    Update,        // a ZR8 at 2.4
    NewerUpdater,  // the same, and an updater build newer than this one
    NoIndex,       // no index (404)
    NoAnswer,      // the index asked for and never answered: the user stops
    WrongDigest,   // an index whose digest is not the image's
    UnsignedIndex, // for quilmo-cli-signed: an index without its signature
    OlderIndex,    // ... one signed before the index this updater has seen
    ExpiredIndex,  // ... one whose signature has expired
};
// What is in place before the run.
enum class Before {
    Nothing,
    FlashFile,     // zr8.sb in the working folder
    UnendedRecord, // the history of an update that never ended
    StoreBlocked,  // a folder where the download must be stored
    FolderLocked,  // the data folder held by another updater (this test)
    HistoryFifo,   // a FIFO where the history must be
};
} // namespace
Q_DECLARE_METATYPE(Site)
Q_DECLARE_METATYPE(Before)

void E2eCli::jsonSchema_data()
{
    QTest::addColumn<QStringList>("unitOptions");
    QTest::addColumn<QStringList>("arguments"); // "@" stands for zr8.sb in the working folder
    QTest::addColumn<Site>("site");
    QTest::addColumn<Before>("before");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("reason"); // empty: null
    const QStringList zr8{"--type", "ZR8"};
    const QStringList pair{"--type", "HAZU31"};
    const QStringList later{"--type", "ZR8", "--plug-later"};
    const QString otherDigest = QString::fromLatin1(QCryptographicHash::hash("other", QCryptographicHash::Sha256).toHex());

    // What each command prints when all goes well, or nothing is to be done.
    QTest::newRow("list") << zr8 << QStringList{"list"} << Site::None << Before::Nothing << 0 << "";
    QTest::newRow("list, a pair") << pair << QStringList{"list"} << Site::None << Before::Nothing << 0 << "";
    QTest::newRow("list, not to be opened")
        << QStringList{"--type", "ZR8", "--no-access"} << QStringList{"list"} << Site::None << Before::Nothing << 0 << "";
    QTest::newRow("check, newer") << zr8 << QStringList{"check"} << Site::Update << Before::Nothing << 0 << "";
    QTest::newRow("check, up to date") << QStringList{"--type", "ZR8", "--version", "24"} << QStringList{"check"}
                                       << Site::Update << Before::Nothing << 2 << "";
    QTest::newRow("check, newer updater") << zr8 << QStringList{"check"} << Site::NewerUpdater << Before::Nothing << 0
                                          << "";
    QTest::newRow("update") << zr8 << QStringList{"update", "--yes"} << Site::Update << Before::Nothing << 0 << "";
    QTest::newRow("update, not asked") << zr8 << QStringList{"update"} << Site::Update << Before::Nothing << 2 << "";
    QTest::newRow("flash, a pair") << pair << QStringList{"flash", "@", "--yes"} << Site::None << Before::FlashFile << 0
                                   << "";
    QTest::newRow("log") << zr8 << QStringList{"log", "unit.log"} << Site::None << Before::Nothing << 0 << "";
    QTest::newRow("history") << zr8 << QStringList{"history"} << Site::None << Before::UnendedRecord << 0 << "";
    QTest::newRow("stopped") << zr8 << QStringList{"update", "--yes"} << Site::NoAnswer << Before::Nothing << 130 << "";

    // Each kind of failure, with its code.
    QTest::newRow("usage") << zr8 << QStringList{"upgrade"} << Site::None << Before::Nothing << 1 << "usage";
    QTest::newRow("usage, of a command") << zr8 << QStringList{"flash", "--yes"} << Site::None << Before::Nothing << 1
                                         << "usage";
    QTest::newRow("no-unit") << later << QStringList{"update", "--yes"} << Site::None << Before::Nothing << 3
                             << "no-unit";
    QTest::newRow("busy") << zr8 << QStringList{"update", "--yes"} << Site::None << Before::FolderLocked << 1 << "busy";
    QTest::newRow("access-denied") << QStringList{"--type", "ZR8", "--no-access"} << QStringList{"update", "--yes"}
                                   << Site::None << Before::Nothing << 3 << "access-denied";
    QTest::newRow("server-error") << zr8 << QStringList{"update", "--yes"} << Site::NoIndex << Before::Nothing
                                        << 1 << "server-error";
    QTest::newRow("index-unsigned") << zr8 << QStringList{"check"} << Site::UnsignedIndex << Before::Nothing << 1
                                    << "index-unsigned";
    QTest::newRow("index-unsigned, older") << zr8 << QStringList{"check"} << Site::OlderIndex << Before::Nothing << 1
                                           << "index-unsigned";
    QTest::newRow("index-unsigned, expired") << zr8 << QStringList{"check"} << Site::ExpiredIndex << Before::Nothing
                                             << 1 << "index-unsigned";
    QTest::newRow("newer-updater") << zr8 << QStringList{"update", "--yes"} << Site::NewerUpdater << Before::Nothing
                                   << 1 << "newer-updater";
    QTest::newRow("save-failed") << zr8 << QStringList{"update", "--yes"} << Site::Update << Before::StoreBlocked << 1
                                << "save-failed";
    QTest::newRow("digest-mismatch, download") << zr8 << QStringList{"update", "--yes"} << Site::WrongDigest
                                               << Before::Nothing << 1 << "digest-mismatch";
    QTest::newRow("digest-mismatch, --sha256") << zr8 << QStringList{"flash", "@", "--sha256", otherDigest, "--yes"}
                                               << Site::None << Before::FlashFile << 1 << "digest-mismatch";
    QTest::newRow("image-unreadable") << zr8 << QStringList{"flash", "missing.sb", "--yes"} << Site::None
                                      << Before::Nothing << 1 << "image-unreadable";
    QTest::newRow("unit-error") << QStringList{"--type", "ZR8", "--fault", "wrong-md5"}
                                << QStringList{"flash", "@", "--yes"} << Site::None << Before::FlashFile << 1
                                << "unit-error";
    QTest::newRow("lost-link") << QStringList{"--type", "ZR8", "--unplug-after", "5"}
                               << QStringList{"flash", "@", "--yes"} << Site::None << Before::FlashFile << 1
                               << "lost-link";
    QTest::newRow("log-not-written") << zr8 << QStringList{"log", "no/such/folder/unit.log"} << Site::None
                                     << Before::Nothing << 1 << "log-not-written";
    QTest::newRow("log-dual-unit") << pair << QStringList{"log", "unit.log"} << Site::None << Before::Nothing << 1
                                   << "log-dual-unit";
    QTest::newRow("history-unreadable") << zr8 << QStringList{"history"} << Site::None << Before::HistoryFifo << 1
                                        << "history-unreadable";
    QTest::newRow("log-incomplete") << QStringList{"--type", "ZR8", "--log-parts", "99"}
                                    << QStringList{"log", "unit.log"} << Site::None << Before::Nothing << 1
                                    << "log-incomplete";
}

// Each object holds against docs/quilmo-cli.schema.json and has the reason
// of its failure; the failure line ends naming the run's report, which has
// the line with its code.
void E2eCli::jsonSchema()
{
    QFETCH(QStringList, unitOptions);
    QFETCH(QStringList, arguments);
    QFETCH(Site, site);
    QFETCH(Before, before);
    QFETCH(int, exitCode);
    QFETCH(QString, reason);

    CliRun run;
    std::unique_ptr<FolderLock> folderHolder;
    const QByteArray image = sampleImage(3000, 9);
    const QByteArray sha256 = QCryptographicHash::hash(image, QCryptographicHash::Sha256);
    TestHttpServer server;
    const bool signedIndex = site == Site::UnsignedIndex || site == Site::OlderIndex || site == Site::ExpiredIndex;
    if (site != Site::None) {
        SKIP_UNLESS_BUILD_SERVER_SERVABLE();
        QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");
        const QByteArray index = zr8Index(site == Site::WrongDigest ? QCryptographicHash::hash("other", QCryptographicHash::Sha256) : sha256,
                                          site == Site::NewerUpdater ? 12 : 11);
        server.serve(indexPath, site == Site::NoIndex    ? TestHttpServer::status(404, "Not Found")
                                : site == Site::NoAnswer ? TestHttpServer::never()
                                                         : TestHttpServer::ok(index));
        server.serve("/main.txt", TestHttpServer::ok("Version 0.12\n"));
        server.serve("/fw/log.txt", TestHttpServer::ok(changeLog));
        server.serve("/fw/image.sb", TestHttpServer::ok(image));
        if (signedIndex) {
            run.setProgram(QStringLiteral(QUILMO_SIGNED_CLI_BINARY));
            MinisignSigner publisher(QStringLiteral(QUILMO_TEST_INDEX_KEY), QStringLiteral(QUILMO_TEST_INDEX_PUBLIC_KEY));
            QVERIFY(publisher.isValid());
            QString comment = QStringLiteral("timestamp:1700000000\tfile:versions.txt\thashed");
            if (site == Site::ExpiredIndex)
                comment += QStringLiteral("\texpires:1700000001");
            if (site == Site::OlderIndex) {
                QVERIFY(QDir().mkpath(run.dataDir()));
                QVERIFY(writeFile(run.dataFile("index-time"), "1800000000\n"));
            }
            if (site != Site::UnsignedIndex)
                server.serve(indexPath + ".minisig",
                             TestHttpServer::ok(publisher.sign(index, QStringLiteral("versions.txt"), false, comment)));
        }
    }
    switch (before) {
    case Before::Nothing:
        break;
    case Before::FlashFile:
        QVERIFY(writeFile(run.workFile("zr8.sb"), image));
        break;
    case Before::UnendedRecord:
        QVERIFY(QDir().mkpath(run.dataDir()));
        QVERIFY(writeFile(run.dataFile("history.jsonl"), unendedRecord(image)));
        break;
    case Before::StoreBlocked:
        QVERIFY(QDir().mkpath(run.dataFile("updater.sb.upd")));
        break;
    case Before::FolderLocked:
        QVERIFY(QDir().mkpath(run.dataDir()));
        folderHolder = std::make_unique<FolderLock>(run.dataDir());
        QVERIFY(folderHolder->acquire());
        break;
    case Before::HistoryFifo:
        QVERIFY(QDir().mkpath(run.dataDir()));
        QCOMPARE(::mkfifo(QFile::encodeName(run.dataFile("history.jsonl")).constData(), 0600), 0);
        break;
    }
    arguments.replaceInStrings(QRegularExpression("^@$"), run.workFile("zr8.sb"));
    arguments << "--json";

    if (site == Site::NoAnswer) {
        run.start(unitOptions, arguments);
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsFor(indexPath).size(), 1, 15000);
        run.signal(SIGTERM);
        QCOMPARE(run.finish(), exitCode);
    } else {
        QCOMPARE(run.run(unitOptions, arguments), exitCode);
    }
    QCOMPARE(schemaErrors(run.out), QString());
    QCOMPARE(run.out.count('\n'), 1);
    const QJsonObject object = run.json();
    QCOMPARE(object.value("reason"), reason.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(reason));
    // The emulated unit has a serial number.
    if (object.value("unitType").isString())
        QVERIFY(object.value("serial").toString().startsWith(QLatin1String("QLM")));
    if (arguments.first() == QLatin1String("log") && (exitCode == 0 || reason == QLatin1String("log-incomplete")))
        QCOMPARE(object.value("logFile").toString(), run.workFile("unit.log"));
    if (arguments.first() == QLatin1String("history") || reason == QLatin1String("usage")) {
        // No report: neither talks to a unit or a server.
        QVERIFY(object.value("report").isNull());
        QCOMPARE(run.reports(), QStringList());
        if (reason.isEmpty())
            QCOMPARE(object.value("records").toArray().size(), 1);
        return;
    }

    // Each command here writes a report; a failure ends naming it, and is in it.
    const QString report = object.value("report").toString();
    QCOMPARE(run.reports(), QStringList{QFileInfo(report).fileName()});
    QCOMPARE(QFileInfo(report).path(), run.reportDir());
    const QByteArray written = readFile(report);
    if (reason.isEmpty())
        return;
    const QByteArray failure = object.value("failure").toString().toUtf8();
    const QByteArray sentence = CliRun::reportSentence(report.toUtf8());
    QVERIFY2(failure.endsWith(sentence), failure.constData());
    QVERIFY2(run.err.endsWith(failure + '\n'), run.err.constData());
    const QByteArray line = " failure: " + reason.toUtf8() + ": " + failure.chopped(sentence.size()) + '\n';
    QVERIFY2(written.contains(line), written.constData());
}

void E2eCli::reports_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("writes");
    QTest::newRow("--version") << QStringList{"--version"} << false;
    QTest::newRow("--help") << QStringList{"--help"} << false;
    QTest::newRow("a command's --help") << QStringList{"update", "--help"} << false;
    QTest::newRow("bad usage") << QStringList{"upgrade"} << false;
    QTest::newRow("history") << QStringList{"history"} << false;
    QTest::newRow("list") << QStringList{"list"} << true;
    QTest::newRow("check") << QStringList{"check"} << true;
    QTest::newRow("log") << QStringList{"log", "unit.log"} << true;
}

// Of the 20 reports kept, a run that talks to no unit and no server removes
// none and adds none; one that does replaces the oldest with its own, which
// has the command and its failure line (no unit is plugged in).
void E2eCli::reports()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, writes);
    CliRun run;
    QVERIFY(QDir().mkpath(run.reportDir()));
    QStringList earlier;
    const QDateTime first(QDate(2026, 12, 1), QTime(8, 0, 0));
    for (int i = 0; i < 20; ++i) {
        earlier << QStringLiteral("quilmo-cli-%1.txt").arg(first.addSecs(3600 * i).toString("yyyy-MM-dd_HH-mm-ss"));
        QVERIFY(writeFile(run.reportDir() + '/' + earlier.last(), "earlier run\n"));
    }
    run.run({"--type", "ZR8", "--plug-later"}, arguments);
    const QStringList reports = run.reports();
    if (!writes) {
        QCOMPARE(reports, earlier);
        return;
    }
    QCOMPARE(reports.size(), 20);
    QCOMPARE(reports.mid(0, 19), earlier.mid(1));
    const QByteArray written = readFile(run.reportDir() + '/' + reports.last());
    QVERIFY2(written.contains(" command: quilmo-cli " + QByteArray::number(UpdaterVersion::number) + ": "
                              + arguments.join(' ').toUtf8() + '\n'),
             written.constData());
    QVERIFY2(written.contains(" failure: no-unit: Error: Device is not found. Please connect.\n"), written.constData());
}

void E2eCli::bundleCarriedOffline_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("all");
    QTest::newRow("as made") << false << false;
    QTest::newRow("a byte of the image changed") << true << false;
    QTest::newRow("as made, two units at once") << false << true;
}

// A bundle made from the update server, the server gone, the bundle copied
// elsewhere and an update from it on another home: no network at all, the
// image checked as the online one is.
void E2eCli::bundleCarriedOffline()
{
    QFETCH(bool, changed);
    QFETCH(bool, all);
    SKIP_UNLESS_BUILD_SERVER_SERVABLE();
    const QByteArray image = sampleImage(5000, 9);
    QTemporaryDir made, carried;
    QString imagePath;
    {
        TestHttpServer server;
        QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");
        serveZr8Update(server, image);
        CliRun maker;
        QCOMPARE(maker.run({"--type", "ZR8"}, {"bundle", made.path(), "ZR8"}), 0);
        QVERIFY2(maker.out.contains("The bundle is in " + made.path().toUtf8()), maker.out.constData());
        imagePath = QStringLiteral("files/%1/fw/image.sb").arg(QUrl(QString::fromUtf8(buildServer().base)).authority().replace(':', '_'));
        QCOMPARE(readFile(made.filePath(imagePath)), image);
        QCOMPARE(server.requestsFor("/fw/image.sb").size(), 1);
    }
    QCOMPARE(QProcess::execute(QStringLiteral("cp"), {"-a", made.path() + "/.", carried.path()}), 0);
    if (changed) {
        QByteArray bytes = readFile(carried.filePath(imagePath));
        bytes[2500] = char(bytes[2500] ^ 0x40);
        QVERIFY(writeFile(carried.filePath(imagePath), bytes));
    }
    CliRun run;
    const int exitCode = all ? run.run({"--type", "ZR8", "--units", "2"}, {"update", "--yes", "--all", "--from", carried.path()})
                             : run.run({"--type", "ZR8"}, {"update", "--yes", "--from", carried.path()});
    if (changed) {
        QCOMPARE(exitCode, 1);
        QVERIFY2(run.err.contains("The downloaded image does not match the update server's index."), run.err.constData());
        QCOMPARE(run.unitRecord(0).value("requests"), QStringLiteral("0"));
        QVERIFY(!QFile::exists(run.dataFile("updater.sb")));
        return;
    }
    QCOMPARE(exitCode, 0);
    QCOMPARE(run.unitImage(0), image);
    if (all)
        QCOMPARE(run.unitImage(1), image);
    QCOMPARE(readFile(run.dataFile("updater.sb")), image);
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
    QVERIFY2(run.out.contains("Unit 1 of 2: ZR8 QLM1000 (/dev/hidraw0) 2.3 -> 2.4: done\n"), run.out.constData());
    QVERIFY2(!run.err.contains("Waiting for the next unit"), run.err.constData());
    QVERIFY(run.unitImage(0) == image);
}

void E2eCli::hangup_data()
{
    QTest::addColumn<bool>("duringPackets");
    QTest::addColumn<bool>("outputGone");
    QTest::newRow("before the request") << false << false;
    QTest::newRow("during the packets") << true << false;
    // A terminal window closed: the signal, and every later write to
    // stdout and stderr fails (EPIPE here).
    QTest::newRow("during the packets, output gone") << true << true;
}

// A closed terminal (SIGHUP) is a stop before the request and deferred from
// it on, as Ctrl-C is: a flash is never cut halfway.
void E2eCli::hangup()
{
    QFETCH(bool, duringPackets);
    QFETCH(bool, outputGone);
    const QByteArray image = sampleImage(120000, 9);
    CliRun run;
    QVERIFY(writeFile(run.workFile("zr8.sb"), image));
    if (!duringPackets) {
        run.start({"--type", "ZR8", "--plug-later"}, {"flash", "--yes", "--wait", run.workFile("zr8.sb")});
        QTRY_VERIFY_WITH_TIMEOUT(run.errContains("Waiting for a unit to be plugged in...\n"), 15000);
        run.signal(SIGHUP);
        QCOMPARE(run.finish(), 130);
        QCOMPARE(run.dataFiles(), QStringList());
        QCOMPARE(run.unitRecord(0).value("requests", QStringLiteral("0")), QStringLiteral("0"));
        return;
    }
    run.start({"--type", "ZR8"}, {"flash", "--yes", run.workFile("zr8.sb")});
    QTRY_VERIFY_WITH_TIMEOUT(run.errContains("Sending: 10 %"), 15000);
    if (outputGone)
        run.closeOutput();
    run.signal(SIGHUP);
    if (!outputGone)
        QTRY_VERIFY_WITH_TIMEOUT(run.errContains("A firmware update is in progress; it will finish first.\n"), 15000);
    QCOMPARE(run.finish(), 0);
    QCOMPARE(run.unitImage(0), image);
    QCOMPARE(run.unitRecord(0).value("last_packet"), QStringLiteral("1"));
    QVERIFY(readFile(run.dataFile("history.jsonl")).contains("\"outcome\":\"installed\""));
}

void E2eCli::signedIndex_data()
{
    QTest::addColumn<QString>("kept"); // what stands at index-time
    QTest::addColumn<qint64>("aheadSeconds");
    QTest::addColumn<QString>("line");
    const QString future = QStringLiteral(
        "The update server's index is signed with a time in the future; check this computer's date and time.");
    const QString damaged = QStringLiteral(
        "The updater's record of the newest index it accepted is damaged. Removing this file accepts the update "
        "server's current index: %1");
    QTest::newRow("an hour ahead: accepted") << QString() << qint64(3600) << QString();
    QTest::newRow("a day and an hour ahead") << QString() << qint64(25 * 3600) << future;
    QTest::newRow("index-time: not a time") << "text" << qint64(0) << damaged;
    QTest::newRow("index-time: a folder") << "folder" << qint64(0) << damaged;
    QTest::newRow("index-time: a FIFO") << "fifo" << qint64(0) << damaged;
    QTest::newRow("index-time: a link to a time") << "link" << qint64(0) << damaged;
    // A signed index that names no digest vouches for no image: nothing is
    // offered, and no latest version is claimed.
    QTest::newRow("no digest: nothing offered") << "no digest" << qint64(0) << QString();
}

// The signed build: an index signed more than a day ahead of the clock is
// refused and never kept; a damaged record of the newest index refuses
// every index, and says how to mend it.
void E2eCli::signedIndex()
{
    QFETCH(QString, kept);
    QFETCH(qint64, aheadSeconds);
    QFETCH(QString, line);
    SKIP_UNLESS_BUILD_SERVER_SERVABLE();
    MinisignSigner publisher(QStringLiteral(QUILMO_TEST_INDEX_KEY), QStringLiteral(QUILMO_TEST_INDEX_PUBLIC_KEY));
    QVERIFY(publisher.isValid());
    TestHttpServer server;
    QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");
    QByteArray index = serveZr8Update(server, sampleImage(3000, 10));
    if (kept == QLatin1String("no digest")) {
        index = index.left(index.indexOf("ZR8Sha256="));
        server.serve(indexPath, TestHttpServer::ok(index));
    }
    const qint64 signedAt = QDateTime::currentSecsSinceEpoch() + aheadSeconds;
    const QByteArray signature = publisher.sign(
        index, QStringLiteral("versions.txt"), false,
        QStringLiteral("timestamp:%1\tfile:versions.txt\thashed").arg(signedAt));
    QVERIFY(!signature.isEmpty());
    server.serve(indexPath + ".minisig", TestHttpServer::ok(signature));

    CliRun run;
    run.setProgram(QStringLiteral(QUILMO_SIGNED_CLI_BINARY));
    const QString indexTime = run.dataFile("index-time");
    QVERIFY(QDir().mkpath(run.dataDir()));
    const QByteArray name = QFile::encodeName(indexTime);
    if (kept == QLatin1String("text"))
        QVERIFY(writeFile(indexTime, "yesterday\n"));
    else if (kept == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(indexTime));
    else if (kept == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    else if (kept == QLatin1String("link"))
        QVERIFY(writeFile(run.workFile("time"), "1600000000\n") && QFile::link(run.workFile("time"), indexTime));

    if (kept == QLatin1String("no digest")) {
        QCOMPARE(run.run({"--type", "ZR8", "--version", "23"}, {"check", "--json"}), 2);
        QCOMPARE(run.json().value("versions").toObject(),
                 QJsonObject({{"before", "2.3"}, {"latest", QJsonValue::Null}, {"target", QJsonValue::Null}}));
        return;
    }
    const int code = run.run({"--type", "ZR8", "--version", "23"}, {"check"});
    if (line.isEmpty()) {
        QCOMPARE(code, 0);
        QCOMPARE(readFile(indexTime), QByteArray::number(signedAt) + '\n');
        return;
    }
    QCOMPARE(code, 1);
    const QString expected = line.contains(QLatin1String("%1")) ? line.arg(indexTime) : line;
    QVERIFY2(QString::fromUtf8(run.err).contains(expected), run.err.constData());
    if (kept.isEmpty())
        QVERIFY(!QFile::exists(indexTime)); // never kept
    QCOMPARE(server.requestsFor("/fw/log.txt").size(), 0);
}

void E2eCli::logKeepsFile_data()
{
    QTest::addColumn<QStringList>("unitOptions");
    QTest::addColumn<int>("stopSignal"); // 0: none
    QTest::addColumn<int>("exitCode");
    QTest::newRow("no unit") << QStringList{"--type", "ZR8", "--plug-later"} << 0 << 3;
    QTest::newRow("a unit stopped while it sends nothing") << QStringList{"--type", "ZR8", "--silent"} << SIGINT
                                                          << 130;
}

// The log replaces FILE only once it is whole: no unit, or a stop, leaves
// FILE as it was and no part beside it.
void E2eCli::logKeepsFile()
{
    QFETCH(QStringList, unitOptions);
    QFETCH(int, stopSignal);
    QFETCH(int, exitCode);
    CliRun run;
    QVERIFY(writeFile(run.workFile("keep.enc"), "the log of yesterday\n"));
    run.start(unitOptions, {"log", run.workFile("keep.enc")});
    if (stopSignal) {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(run.workFile("keep.enc.part")) || run.errContains("Error"), 15000);
        run.signal(stopSignal);
    }
    QCOMPARE(run.finish(), exitCode);
    QCOMPARE(readFile(run.workFile("keep.enc")), QByteArray("the log of yesterday\n"));
    QCOMPARE(QDir(run.workDir()).entryList(QDir::Files), QStringList{"keep.enc"});
    // Without FILE no fresh name is left behind either.
    if (!stopSignal) {
        QCOMPARE(run.run(unitOptions, {"log"}), exitCode);
        QCOMPARE(QDir(run.workDir()).entryList(QDir::Files), QStringList{"keep.enc"});
    }
}

void E2eCli::closedDescriptors_data()
{
    QTest::addColumn<QString>("closing");
    QTest::addColumn<bool>("jsonSeen");
    // The report would take descriptor 1, and the JSON would go into it.
    QTest::newRow("stdout closed") << "exec 1>&-" << false;
    QTest::newRow("stdin and stderr closed") << "exec 0<&- 2>&-" << true;
    QTest::newRow("all three closed") << "exec 0<&- 1>&- 2>&-" << false;
}

// Started with descriptors closed, the program opens /dev/null there first:
// its stop pipe and its report never take them, so its own stderr never
// reads as Ctrl-C (no unit: 3, not 130) and the JSON goes to stdout or
// nowhere, never into the report. Without the emulator: its preload would
// take the closed descriptors before the program's main could.
void E2eCli::closedDescriptors()
{
    QFETCH(QString, closing);
    QFETCH(bool, jsonSeen);
    QTemporaryDir home;
    QProcessEnvironment environment = headless();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.remove(QStringLiteral("XDG_STATE_HOME"));
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    ChildProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("/bin/sh"), {"-c", closing + QStringLiteral(" ; exec \"$0\" \"$@\""),
                                              QStringLiteral(QUILMO_CLI_BINARY), "list", "--wait=1", "--json"});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 3);
    const QByteArray out = process.readAllStandardOutput();
    if (jsonSeen)
        QCOMPARE(QJsonDocument::fromJson(out).object().value("outcome").toString(), QStringLiteral("no-unit"));
    else
        QVERIFY(out.isEmpty());
    // The run's report holds diagnostics, never the command's JSON.
    const QDir reports(home.path() + QStringLiteral("/.local/state/quilmo-updater"));
    const QStringList names = reports.entryList({"quilmo-cli-*.txt"});
    QVERIFY(!names.isEmpty());
    for (const QString &report : names)
        QVERIFY2(!readFile(reports.filePath(report)).contains("\"command\""), qPrintable(report));
}

void E2eCli::specialFiles_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("line"); // %1: the file's path
    const QString special = QStringLiteral("Error: %1 is not a regular file.");
    QTest::newRow("flash a FIFO") << "flash" << "fifo" << special;
    QTest::newRow("flash a folder") << "flash" << "folder" << special;
    QTest::newRow("flash /dev/zero") << "flash" << "device" << special;
    QTest::newRow("flash 15,000,001 bytes")
        << "flash" << "large" << QStringLiteral("Error: %1 is too large for a firmware image: 15000001 bytes, at most 15000000.");
    QTest::newRow("flash a 3 GB sparse file")
        << "flash" << "sparse" << QStringLiteral("Error: %1 is too large for a firmware image: 3000000000 bytes, at most 15000000.");
    QTest::newRow("log into a FIFO") << "log" << "fifo" << special;
    QTest::newRow("log into a folder") << "log" << "folder" << special;
    QTest::newRow("history through a link") << "history" << "historylink" << special;
    QTest::newRow("history a FIFO") << "history" << "historyfifo" << special;
}

// Where a regular file belongs, a FIFO, a folder or a device is refused at
// once with a line that names it (nothing blocks on it); so is an image
// larger than any the unit takes.
void E2eCli::specialFiles()
{
    QFETCH(QString, command);
    QFETCH(QString, kind);
    QFETCH(QString, line);
    CliRun run;
    QString path = run.workFile("thing");
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == QLatin1String("device")) {
        path = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("large") || kind == QLatin1String("sparse")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(kind == QLatin1String("large") ? 15000001 : 3000000000LL));
    } else {
        path = run.dataFile("history.jsonl");
        QVERIFY(QDir().mkpath(run.dataDir()));
        if (kind == QLatin1String("historyfifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QVERIFY(writeFile(run.workFile("elsewhere.jsonl"), unendedRecord("image")));
            QVERIFY(QFile::link(run.workFile("elsewhere.jsonl"), path));
        }
    }
    QStringList arguments{command};
    if (command == QLatin1String("flash"))
        arguments << "--yes";
    if (command != QLatin1String("history"))
        arguments << path;
    QCOMPARE(run.run({"--type", "ZR8"}, arguments), 1);
    // The line ends what stderr says (a diagnostic line may come before it),
    // and itself ends naming the run's report, where there is one.
    const QStringList reports = run.reports();
    const QString report = reports.isEmpty() ? QString() : run.reportDir() + QLatin1Char('/') + reports.last();
    QCOMPARE(reports.size(), command == QLatin1String("history") ? 0 : 1);
    const QString shown = line.arg(path) + (report.isEmpty() ? QString() : QString::fromUtf8(CliRun::reportSentence(report.toUtf8())));
    QVERIFY2(QString::fromUtf8(run.err).endsWith(shown + QLatin1Char('\n')), run.err.constData());
    QCOMPARE(run.unitRecord(0).value("requests", QStringLiteral("0")), QStringLiteral("0"));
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
    QTest::newRow("json, one cannot be opened") << true << 6;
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
    // One object a unit as each ends, then the bench's, every one as the
    // schema has it.
    QCOMPARE(schemaErrors(run.out), QString());
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.size(), done + 2);
    int failed = 0;
    for (int i = 0; i < done + 1; ++i) {
        const QJsonObject unit = QJsonDocument::fromJson(lines.at(i)).object();
        QCOMPARE(unit.value("command").toString(), QStringLiteral("update"));
        const bool isFailed = unit.value("halves").toArray() == QJsonArray{"/dev/hidraw3"};
        failed += isFailed;
        QCOMPARE(unit.value("outcome").toString(), isFailed ? QStringLiteral("failed") : QStringLiteral("done"));
        QCOMPARE(unit.value("reason"), isFailed ? QJsonValue("lost-link") : QJsonValue(QJsonValue::Null));
        QCOMPARE(unit.value("serial").toString(), unit.value("halves").toArray().at(0).toString().replace("/dev/hidraw", "QLM100"));
        QCOMPARE(unit.value("versions").toObject().value("target").toString(), QStringLiteral("2.4"));
    }
    QCOMPARE(failed, 1);
    const QJsonObject bench = run.json().value("bench").toObject();
    QCOMPARE(run.json().value("exitCode").toInt(), 1);
    QCOMPARE(bench.value("done").toArray().size(), done);
    QCOMPARE(bench.value("done").toArray().at(0).toObject().value("reason"), QJsonValue(QJsonValue::Null));
    QCOMPARE(bench.value("failed").toArray(),
             QJsonArray({QJsonObject{{"unitType", "ZR8"},
                                     {"serial", "QLM1003"},
                                     {"halves", QJsonArray{"/dev/hidraw3"}},
                                     {"reason", "lost-link"}}}));
    QCOMPARE(bench.value("skipped").toArray(),
             unopenable < 0 ? QJsonArray()
                            : QJsonArray({QJsonObject{{"unitType", "ZR8"},
                                                      {"serial", "QLM1006"},
                                                      {"halves", QJsonArray{"/dev/hidraw6"}},
                                                      {"reason", "no-unit"}}}));
}

void E2eCli::benchDownloadLines_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("cutOnce");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("image already stored") << true << false
                                          << QByteArray("The image of 2.4 is already here; no download needed.\n");
    QTest::newRow("download cut once") << false << true
                                       << QByteArray("The download failed; trying again in 1 s (1 of 3)...\n");
}

// The bench's check and download say what the single unit's say: an image
// already stored is not fetched again, and a cut download is tried again.
void E2eCli::benchDownloadLines()
{
    QFETCH(bool, stored);
    QFETCH(bool, cutOnce);
    QFETCH(QByteArray, line);
    SKIP_UNLESS_BUILD_SERVER_SERVABLE();
    const QByteArray image = sampleImage(6000, 27);
    TestHttpServer server;
    QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");
    serveZr8Update(server, image);
    if (cutOnce)
        server.serveInTurn("/fw/image.sb", {TestHttpServer::droppedAfter(image, 2000), TestHttpServer::ok(image)});
    CliRun run;
    if (stored) {
        QVERIFY(QDir().mkpath(run.dataDir()));
        QVERIFY(writeFile(run.dataFile("updater.sb"), image));
    }
    QCOMPARE(run.run({"--type", "ZR8", "--units", "2"}, {"update", "--yes", "--all"}), 0);
    QVERIFY2(run.err.contains(line) || run.out.contains(line), (run.out + run.err).constData());
    QCOMPARE(server.requestsFor("/fw/image.sb").size(), stored ? 0 : 2);
    for (int node = 0; node < 2; ++node)
        QCOMPARE(run.unitImage(node), image);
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
