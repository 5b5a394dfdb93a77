// Two programs at once, end to end under the hidraw unit emulator: two
// quilmo-cli runs on one data folder, two on one unit, the window and the
// command line on one unit. The second is refused with a text that says
// why, changes nothing, and the first one's unit receives its own image
// whole.
//
// A second program reaches the first one's emulated unit through the first
// one's testbed (umockdev's folder and preloads, read from the first
// program's environment): the same node, as two programs on one machine
// share a unit's hidraw node.

#include "buildserver.h"
#include "childprocess.h"
#include "testfiles.h"
#include "testhttpserver.h"
#include "updaterrun.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QByteArray indexPath = "/wp-content/uploads/versions.txt";
const QString inUseText = QStringLiteral("The unit is in use by another updater.\nClose the other updater and try again.");

// A program of these tests: English texts, no display, no login manager.
QProcessEnvironment environmentFor(const QString &home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    return environment;
}

// The process ID a program wrote into a data folder's lock file, 0 while
// there is none.
qint64 lockHolder(const QString &folder)
{
    return readFile(folder + QStringLiteral("/updater.lock")).trimmed().toLongLong();
}

// What a second program needs to reach the emulated units of the running
// process pid: its testbed and preloads.
QProcessEnvironment withTestbedOf(qint64 pid, QProcessEnvironment environment)
{
    for (const QByteArray &entry : readFile(QStringLiteral("/proc/%1/environ").arg(pid)).split('\0')) {
        const int eq = entry.indexOf('=');
        const QByteArray name = entry.left(eq);
        if (eq > 0 && (name == "UMOCKDEV_DIR" || name == "LD_PRELOAD"))
            environment.insert(QString::fromUtf8(name), QString::fromUtf8(entry.mid(eq + 1)));
    }
    return environment;
}

// One quilmo-cli run, in a home folder of its own: under an emulator of its
// own (unitOptions), or in the testbed of another program.
class Cli
{
public:
    Cli() : environment(environmentFor(home.path())) {}

    QString dataDir() const { return home.path() + QStringLiteral("/data/quilmo-updater"); }
    QString workFile(const QString &name) const { return work.path() + QLatin1Char('/') + name; }
    // Another run's home: both share one data folder.
    void shareHomeWith(const Cli &other) { environment = environmentFor(other.home.path()); }

    void underEmulator(const QStringList &unitOptions, const QStringList &arguments)
    {
        start(QStringLiteral(QUILMO_HIDRAW_UNIT),
              unitOptions + QStringList{"--record", record.path(), "--", QStringLiteral(QUILMO_CLI_BINARY)} + arguments,
              environment);
    }
    void inTestbedOf(qint64 pid, const QStringList &arguments)
    {
        start(QStringLiteral(QUILMO_CLI_BINARY), arguments, withTestbedOf(pid, environment));
    }
    // What the run printed so far, on either channel, has text.
    bool shows(const QString &text)
    {
        out += process->readAllStandardOutput();
        err += process->readAllStandardError();
        return QString::fromUtf8(out + err).contains(text);
    }
    int finish(int timeoutMs = 60000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (process->state() != QProcess::NotRunning && !deadline.hasExpired())
            QTest::qWait(20);
        out += process->readAllStandardOutput();
        err += process->readAllStandardError();
        if (process->state() != QProcess::NotRunning || process->exitStatus() != QProcess::NormalExit)
            return -1;
        return process->exitCode();
    }
    QString errText() const { return QString::fromUtf8(err); }
    QJsonObject json() const { return QJsonDocument::fromJson(out.trimmed().split('\n').last()).object(); }
    QMap<QString, QString> unitRecord() const
    {
        QMap<QString, QString> values;
        for (const QByteArray &line : readFile(record.path() + QStringLiteral("/hidraw0.txt")).split('\n')) {
            const int eq = line.indexOf('=');
            if (eq > 0)
                values.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
        }
        return values;
    }
    QByteArray unitImage() const { return readFile(record.path() + QStringLiteral("/hidraw0.bin")); }

    QByteArray out;
    QByteArray err;

private:
    void start(const QString &program, const QStringList &arguments, const QProcessEnvironment &env)
    {
        out.clear();
        err.clear();
        process = std::make_unique<ChildProcess>();
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(work.path());
        process->start(program, arguments);
        process->waitForStarted();
    }

    QTemporaryDir home;
    QTemporaryDir work;
    QTemporaryDir record;
    QProcessEnvironment environment;
    std::unique_ptr<ChildProcess> process;
};

// A flash of image that takes a few seconds at the unit's pace.
const QStringList slowZr8{"--type", "ZR8", "--write-us", "1500"};

} // namespace

class E2eLocks : public QObject
{
    Q_OBJECT

private slots:
    void twoUpdatesOneFolder();
    void twoFlashesOneUnit();
    void cliRefusedWhileWindowHasUnit();
    void windowRefusedWhileCliFlashes();
};

void E2eLocks::twoUpdatesOneFolder()
{
    // A ZR8 update, and a KOWA44 update started in the same data folder
    // while the first downloads and sends.
    SKIP_UNLESS_BUILD_SERVER_SERVABLE();
    const QByteArray base = buildServer().base;
    const QByteArray zr8 = sampleImage(120000, 1);
    const QByteArray kowa = sampleImage(262144 + 5000, 2);
    TestHttpServer server;
    QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");
    auto entry = [&](const QByteArray &key, const QByteArray &image) {
        return key + "Ver=24\n" + key + "Bin=" + base + "/fw/" + key + ".sb\n" + key + "ChangeLog=" + base
               + "/fw/log.txt\n" + key + "Sha256=" + QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex()
               + "\n";
    };
    server.serve(indexPath, TestHttpServer::ok("MainVer=11\nMacMainBin=" + base + "/mac/updater.dmg\n"
                                               + entry("ZR8", zr8) + entry("KOWA44", kowa)));
    server.serve("/fw/log.txt", TestHttpServer::ok("Version 2.4\n"));
    server.serve("/fw/ZR8.sb", TestHttpServer::inChunks(zr8, 4096, 10));
    server.serve("/fw/KOWA44.sb", TestHttpServer::ok(kowa));

    Cli first;
    first.underEmulator(slowZr8, {"update", "--yes"});
    QTRY_VERIFY_WITH_TIMEOUT(first.shows("ZR8 connected"), 15000);
    const qint64 holder = lockHolder(first.dataDir());
    QVERIFY(holder > 0);

    Cli second;
    second.shareHomeWith(first);
    second.underEmulator({"--type", "KOWA44"}, {"update", "--yes", "--json"});
    QCOMPARE(second.finish(), 1);
    QCOMPARE(second.json().value("outcome").toString(), QStringLiteral("failed"));
    QCOMPARE(second.json().value("failure").toString() + QLatin1Char('\n'), second.errText());
    QCOMPARE(second.json().value("reason").toString(), QStringLiteral("busy"));
    // The line ends naming the run's report, as every failure line does.
    const QString report = second.json().value("report").toString();
    QVERIFY(!report.isEmpty());
    QCOMPARE(second.errText(), QStringLiteral("quilmo-cli: The Quilmo updater's folder %1 is in use by another "
                                              "updater (process %2). A report of this run is in %3.\n")
                                   .arg(first.dataDir())
                                   .arg(holder)
                                   .arg(report));
    QCOMPARE(second.unitRecord().value("requests"), QStringLiteral("0"));
    QCOMPARE(server.requestsFor("/fw/KOWA44.sb").size(), 0);

    QCOMPARE(first.finish(), 0);
    QCOMPARE(first.unitRecord().value("requests"), QStringLiteral("1"));
    QCOMPARE(first.unitImage(), zr8);
    QCOMPARE(readFile(first.dataDir() + QStringLiteral("/updater.sb")), zr8);
    // The lock file stays, naming no one.
    QCOMPARE(lockHolder(first.dataDir()), qint64(0));
}

void E2eLocks::twoFlashesOneUnit()
{
    const QByteArray mine = sampleImage(120000, 3);
    const QByteArray other = sampleImage(5000, 4);
    Cli first;
    QVERIFY(writeFile(first.workFile("mine.sb"), mine));
    first.underEmulator(slowZr8, {"flash", first.workFile("mine.sb"), "--yes"});
    QTRY_VERIFY_WITH_TIMEOUT(first.shows("Sending:"), 15000);
    const qint64 holder = lockHolder(first.dataDir());
    QVERIFY(holder > 0);

    // Another data folder, the same unit: each command that talks to it is
    // refused, and list shows it busy.
    Cli second;
    QVERIFY(writeFile(second.workFile("other.sb"), other));
    second.inTestbedOf(holder, {"flash", second.workFile("other.sb"), "--yes"});
    QCOMPARE(second.finish(), 1);
    QVERIFY2(second.errText().contains(QStringLiteral("Error: ") + QString(inUseText).replace('\n', ' ')),
             qPrintable(second.errText()));
    second.inTestbedOf(holder, {"log", second.workFile("unit.log")});
    QCOMPARE(second.finish(), 1);
    QVERIFY2(second.errText().contains(QString(inUseText).replace('\n', ' ')), qPrintable(second.errText()));
    second.inTestbedOf(holder, {"list", "--json"});
    QCOMPARE(second.finish(), 0);
    const QJsonObject unit = second.json().value("units").toArray().at(0).toObject();
    QCOMPARE(unit.value("busy"), QJsonValue(true));
    QCOMPARE(unit.value("opened"), QJsonValue(false));
    second.inTestbedOf(holder, {"list"});
    QCOMPARE(second.finish(), 0);
    QVERIFY2(second.out.contains("ZR8  /dev/hidraw0  busy: in use by another updater"), second.out.constData());

    QCOMPARE(first.finish(), 0);
    QCOMPARE(first.unitRecord().value("requests"), QStringLiteral("1"));
    QCOMPARE(first.unitImage(), mine);
}

void E2eLocks::cliRefusedWhileWindowHasUnit()
{
    // The window has the unit open from Connect on: a flash from the command
    // line is refused, and Update Device then sends the window's image whole.
    const QByteArray image = sampleImage(6007, 5);
    UpdaterRun window;
    QVERIFY(writeFile(window.appFile(QStringLiteral("SUPER_MEGA_UPDATE.sb")), image));
    QVERIFY2(window.start({"--type", "ZR8"}), qPrintable(window.failure()));
    window.clickConnect();
    qulonglong box = window.waitForBox(QStringLiteral("ZR8 connected"));
    QVERIFY2(box, qPrintable(window.failure()));
    window.screen().pressReturn(box);

    Cli cli;
    QVERIFY(writeFile(cli.workFile("other.sb"), sampleImage(3000, 6)));
    cli.inTestbedOf(lockHolder(window.appDir()), {"flash", cli.workFile("other.sb"), "--yes"});
    QCOMPARE(cli.finish(), 1);
    QVERIFY2(cli.errText().contains(QString(inUseText).replace('\n', ' ')), qPrintable(cli.errText()));

    QTRY_VERIFY(window.boxes().isEmpty());
    window.clickUpdateDevice();
    box = window.waitForBox(QStringLiteral("Update installed correctly"), 60000);
    QVERIFY2(box, qPrintable(window.failure()));
    window.screen().pressReturn(box);
    QCOMPARE(window.waitForExit(), 0);
    QCOMPARE(window.unitRecord(0).value(QStringLiteral("requests")), QStringLiteral("1"));
    QCOMPARE(window.unitImage(0), image);
}

void E2eLocks::windowRefusedWhileCliFlashes()
{
    // The command line flashes the unit: the window's Connect says that
    // another updater has it, and asks nothing about an update under way.
    const QByteArray image = sampleImage(120000, 7);
    UpdaterRun window;
    QVERIFY2(window.start(slowZr8), qPrintable(window.failure()));
    Cli cli;
    QVERIFY(writeFile(cli.workFile("mine.sb"), image));
    cli.inTestbedOf(lockHolder(window.appDir()), {"flash", cli.workFile("mine.sb"), "--yes"});
    QTRY_VERIFY_WITH_TIMEOUT(cli.shows("Sending:"), 15000);

    window.clickConnect();
    const qulonglong box = window.waitForBox(QString(inUseText).replace(QLatin1Char('\n'), QLatin1Char(' ')), 30000);
    QVERIFY2(box, qPrintable(window.failure()));
    window.screen().pressReturn(box);
    QTRY_VERIFY(window.boxes().isEmpty());

    QCOMPARE(cli.finish(), 0);
    window.stop();
    QCOMPARE(window.unitRecord(0).value(QStringLiteral("requests")), QStringLiteral("1"));
    QCOMPARE(window.unitImage(0), image);
}

QTEST_GUILESS_MAIN(E2eLocks)
#include "e2e_locks.moc"
