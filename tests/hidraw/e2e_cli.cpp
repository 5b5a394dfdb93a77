// The built quilmo-cli end to end, with no display: run under the hidraw
// unit emulator (Debian's hidapi, a umockdev testbed), its help, version and
// bad usage as a user meets them; and udev's device monitor of the core,
// which --wait listens to, hearing a unit that is plugged in after it has
// started.

#include "childprocess.h"
#include "updaterversion.h"

#include <QProcessEnvironment>
#include <QTest>

#include <csignal>

namespace {
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// No display and no platform plugin: quilmo-cli must not need either.
QProcessEnvironment headless()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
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
    void commandHelp_data();
    void commandHelp();
    void version();
    void badUsage_data();
    void badUsage();
    void waitHearsPluggedUnit_data();
    void waitHearsPluggedUnit();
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
    QTest::newRow("bad digest") << QStringList{"flash", "fw.sb", "--sha256", "12ab"}
                                << "quilmo-cli: --sha256 needs 64 hexadecimal characters, not '12ab'; see "
                                   "'quilmo-cli flash --help'\n";
}

void E2eCli::badUsage()
{
    QFETCH(QStringList, arguments);
    const Run run = runCli(arguments);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QTEST(run.err, "line");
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

QTEST_GUILESS_MAIN(E2eCli)
#include "e2e_cli.moc"
