// The shipped quilmo-updater as a screen reader has it: a whole update
// against the hidraw unit emulator, on an Xvfb display of the test's own, its
// accessible tree and its events read through AT-SPI (pyatspi) on a private
// session bus with an accessibility bus of the test's own, the window worked
// by keys alone. What a sighted user sees, the screen reader hears: names,
// the reading order, the labels of the bars, the time left, the focus on
// what can be done next.

#include "accessibilitybus.h"
#include "buildserver.h"
#include "childprocess.h"
#include "testhttpserver.h"
#include "updaterrun.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QTest>

#include <functional>
#include <optional>

#ifndef QUILMO_ATSPI_WALK
#error "QUILMO_ATSPI_WALK must name the AT-SPI walker"
#endif

namespace {
const QByteArray indexPath = "/wp-content/uploads/versions.txt";
constexpr int waitMs = 30000;

// The walker (atspiwalk.py) as a screen reader listening to one program.
class ScreenReader
{
public:
    bool start(const AccessibilityBus &bus)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.sessionAddress());
        // It finds the accessibility bus through the session bus, as a
        // screen reader in a desktop session does.
        environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), bus.runtimeDir());
        environment.remove(QStringLiteral("DISPLAY"));
        walker_.setProcessEnvironment(environment);
        walker_.setProcessChannelMode(QProcess::SeparateChannels);
        walker_.setReadChannel(QProcess::StandardOutput);
        walker_.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral(QUILMO_ATSPI_WALK), QStringLiteral("quilmo-updater")});
        return walker_.waitForStarted(5000) && waitForLine(QStringLiteral("READY "), waitMs).has_value();
    }
    ~ScreenReader()
    {
        if (walker_.state() != QProcess::NotRunning) {
            walker_.write("quit\n");
            if (!walker_.waitForFinished(5000)) {
                walker_.kill();
                walker_.waitForFinished(5000);
            }
        }
    }

    // The program's tree: its application node, or an empty object while
    // it is not on the bus.
    QJsonObject tree()
    {
        walker_.write("tree\n");
        const auto line = waitForLine(QStringLiteral("TREE "), waitMs);
        if (!line)
            return {};
        const QJsonArray apps = QJsonDocument::fromJson(line->toUtf8()).array();
        return apps.isEmpty() ? QJsonObject() : apps.last().toObject();
    }
    // The tree as a screen reader walks it, one line per node.
    QString text()
    {
        walker_.write("text\n");
        QStringList lines;
        QDeadlineTimer deadline(waitMs);
        while (!deadline.hasExpired()) {
            const auto line = nextLine(deadline);
            if (!line || *line == QLatin1String("END"))
                break;
            if (!line->startsWith(QLatin1String("EVENT ")))
                lines << *line;
        }
        return lines.join(QLatin1Char('\n'));
    }

    // Waits for an event heard since the start that matches.
    bool waitForEvent(const std::function<bool(const QJsonObject &)> &match, int timeoutMs = waitMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        int seen = 0;
        while (true) {
            for (; seen < events_.size(); ++seen) {
                if (match(events_.at(seen)))
                    return true;
            }
            if (deadline.hasExpired())
                return false;
            nextLine(deadline, 200);
        }
    }
    // The last events heard, for a failure's message.
    QString lastEvents(int count = 12) const
    {
        QStringList lines;
        for (int i = qMax(0, int(events_.size()) - count); i < events_.size(); ++i)
            lines << QString::fromUtf8(QJsonDocument(events_.at(i)).toJson(QJsonDocument::Compact));
        return lines.join(QLatin1Char('\n'));
    }

private:
    // The next line of the walker; events are kept as they come.
    std::optional<QString> nextLine(const QDeadlineTimer &deadline, int atMostMs = -1)
    {
        QDeadlineTimer step = atMostMs < 0 ? deadline : QDeadlineTimer(qMin<qint64>(atMostMs, deadline.remainingTime()));
        // The event loop runs meanwhile: the update server is this test's.
        while (!walker_.canReadLine()) {
            if (step.hasExpired() || walker_.state() == QProcess::NotRunning)
                return std::nullopt;
            QTest::qWait(10);
        }
        const QString line = QString::fromUtf8(walker_.readLine()).chopped(1);
        if (line.startsWith(QLatin1String("EVENT ")))
            events_.append(QJsonDocument::fromJson(line.mid(6).toUtf8()).object());
        return line;
    }
    std::optional<QString> waitForLine(const QString &prefix, int timeoutMs)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (const auto line = nextLine(deadline)) {
            if (line->startsWith(prefix))
                return line->mid(prefix.size());
        }
        return std::nullopt;
    }

    ChildProcess walker_;
    QList<QJsonObject> events_;
};

// The nodes of a tree, depth first.
void flatten(const QJsonObject &node, QList<QJsonObject> &into)
{
    into.append(node);
    for (const QJsonValue &child : node.value(QStringLiteral("children")).toArray())
        flatten(child.toObject(), into);
}
QList<QJsonObject> nodes(const QJsonObject &tree)
{
    QList<QJsonObject> all;
    flatten(tree, all);
    return all;
}
// The first node of the role (and name, when given).
QJsonObject findNode(const QJsonObject &tree, const QString &role, const QString &name = QString())
{
    for (const QJsonObject &node : nodes(tree)) {
        if (node.value(QStringLiteral("role")).toString() == role
            && (name.isNull() || node.value(QStringLiteral("name")).toString() == name))
            return node;
    }
    return {};
}
bool has(const QJsonObject &node, const char *state)
{
    return node.value(QStringLiteral("states")).toArray().contains(QJsonValue(QLatin1String(state)));
}
// The names of the showing nodes, in the tree's order.
QStringList shownNames(const QJsonObject &tree)
{
    QStringList names;
    for (const QJsonObject &node : nodes(tree)) {
        const QString name = node.value(QStringLiteral("name")).toString();
        if (!name.isEmpty() && has(node, "showing"))
            names << name;
    }
    return names;
}
// Waits for the tree to meet the condition; the last tree read.
QJsonObject waitForTree(ScreenReader &reader, const std::function<bool(const QJsonObject &)> &condition,
                        int timeoutMs = waitMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QJsonObject tree;
    do {
        tree = reader.tree();
        if (condition(tree))
            break;
        QTest::qWait(100);
    } while (!deadline.hasExpired());
    return tree;
}

bool eventIs(const QJsonObject &event, const QString &type, const QString &role, const QString &name = QString())
{
    const QJsonObject source = event.value(QStringLiteral("source")).toObject();
    return event.value(QStringLiteral("type")).toString().startsWith(type)
           && source.value(QStringLiteral("role")).toString() == role
           && (name.isNull() || source.value(QStringLiteral("name")).toString() == name);
}
bool focusedOn(const QJsonObject &event, const QString &role, const QString &name = QString())
{
    return eventIs(event, QStringLiteral("object:state-changed:focused"), role, name)
           && event.value(QStringLiteral("detail1")).toInt() == 1;
}
// What the boxes of a tree say.
QString boxTexts(const QJsonObject &tree)
{
    QStringList texts;
    for (const QJsonObject &node : nodes(tree)) {
        if (node.value(QStringLiteral("role")).toString() == QLatin1String("alert"))
            texts << shownNames(node).join(QLatin1String(" / "));
    }
    return texts.join(QLatin1String(" | "));
}
QString dump(const QJsonObject &tree)
{
    return QString::fromUtf8(QJsonDocument(tree).toJson(QJsonDocument::Compact)).left(4000);
}
} // namespace

class E2eAccessible : public QObject
{
    Q_OBJECT

private slots:
    void wholeUpdateByScreenReader();
};

void E2eAccessible::wholeUpdateByScreenReader()
{
    SKIP_UNLESS_BUILD_SERVER_SERVABLE();

    const QByteArray base = buildServer().base;
    // An image of 3000 packets, in pieces that take about two seconds to
    // come: long enough to hear the download and the sending.
    const QByteArray image = sampleImage(180000, 7);
    TestHttpServer server;
    QVERIFY2(listenAtBuildServer(server), "the build's update server port stays taken");
    server.serve(indexPath, TestHttpServer::ok("MainVer=11\nMacMainBin=" + base + "/mac/updater.dmg\nZR8Ver=24\nZR8Bin="
                                               + base + "/fw/image.sb\nZR8ChangeLog=" + base + "/fw/log.txt\nZR8Sha256="
                                               + QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex() + "\n"));
    server.serve("/fw/log.txt", TestHttpServer::ok("Version 2.4\n- Faster jog wheel response\n"));
    server.serve("/fw/image.sb", TestHttpServer::inChunks(image, 9000, 100));

    UpdaterRun run;
    QVERIFY2(run.prepare(), qPrintable(run.failure()));
    AccessibilityBus bus;
    QVERIFY2(bus.start(run.displayName()), qPrintable(bus.failure()));
    run.setEnvironment(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.sessionAddress());
    run.setEnvironment(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    QVERIFY2(run.start({QStringLiteral("--type"), QStringLiteral("ZR8"), QStringLiteral("--version"),
                        QStringLiteral("23"), QStringLiteral("--install-reads"), QStringLiteral("300")}),
             qPrintable(run.failure()));
    ScreenReader reader;
    QVERIFY2(reader.start(bus), "the AT-SPI walker did not start");

    // The window: the tree reads top to bottom, each label names its bar.
    // On a loaded machine the registry that lists the program may take its
    // time to be started on the accessibility bus.
    QJsonObject tree = waitForTree(
        reader,
        [](const QJsonObject &t) {
            return !findNode(t, QStringLiteral("push button"), QStringLiteral("Connect")).isEmpty();
        },
        2 * waitMs);
    QVERIFY2(!findNode(tree, QStringLiteral("push button"), QStringLiteral("Connect")).isEmpty(), qPrintable(dump(tree)));
    QStringList names = shownNames(tree);
    const QStringList order = {QStringLiteral("Transfer:"), QStringLiteral("Sending the firmware to the unit"),
                               QStringLiteral("Update:"), QStringLiteral("Installing on the unit"),
                               QStringLiteral("Connect"), QStringLiteral("Update Device")};
    QVERIFY2(names.mid(names.indexOf(order.first()), order.size()) == order, qPrintable(names.join(" | ")));
    const QJsonObject transferBar = findNode(tree, QStringLiteral("progress bar"));
    QVERIFY2(transferBar.value(QStringLiteral("relations")).toArray()
                 == QJsonArray({QJsonArray{QStringLiteral("labelled by"), QJsonArray{QStringLiteral("Transfer:")}}}),
             qPrintable(dump(transferBar)));

    // Connect by Space: the connected box.
    run.screen().pressKeys(run.mainWindow(), {QStringLiteral("space")});
    qulonglong box = run.waitForBox(QStringLiteral("ZR8 connected"));
    QVERIFY2(box, qPrintable(run.failure()));
    run.screen().pressReturn(box);

    // The prompt: named, the question read before the buttons.
    box = run.waitForBox(QStringLiteral("Your unit current version: 2.3 Latest version: 2.4"));
    QVERIFY2(box, qPrintable(run.failure()));
    tree = waitForTree(reader, [](const QJsonObject &t) {
        return !findNode(t, QStringLiteral("alert"), QStringLiteral("New firmware for the unit")).isEmpty();
    });
    const QJsonObject prompt = findNode(tree, QStringLiteral("alert"), QStringLiteral("New firmware for the unit"));
    QVERIFY2(!prompt.isEmpty(), qPrintable(dump(tree)));
    names = shownNames(prompt);
    const int question = names.indexOf(QStringLiteral("Would you like to update to latest version?"));
    QVERIFY2(question > 0 && question < names.indexOf(QStringLiteral("Yes"))
                 && question < names.indexOf(QStringLiteral("No")),
             qPrintable(names.join(" | ")));
    QVERIFY2(!findNode(prompt, QStringLiteral("text"), QStringLiteral("Change log")).isEmpty()
                 || !findNode(prompt, QStringLiteral("paragraph"), QStringLiteral("Change log")).isEmpty()
                 || !findNode(prompt, QStringLiteral("entry"), QStringLiteral("Change log")).isEmpty(),
             qPrintable(dump(prompt)));
    run.screen().pressReturn(box); // Yes

    // The download: the bar is named for it, has the focus and says how far
    // it has got.
    QVERIFY2(reader.waitForEvent([](const QJsonObject &e) {
                 return eventIs(e, QStringLiteral("object:property-change:accessible-name"),
                                QStringLiteral("progress bar"), QStringLiteral("Downloading the firmware"));
             }),
             qPrintable(QStringLiteral("the bar's name did not change to the download's; last heard:\n") + reader.lastEvents()));
    QVERIFY2(reader.waitForEvent([](const QJsonObject &e) {
                 return focusedOn(e, QStringLiteral("progress bar"), QStringLiteral("Downloading the firmware"));
             }),
             qPrintable(QStringLiteral("the focus did not go to the download's bar; last heard:\n") + reader.lastEvents()));
    QVERIFY2(reader.waitForEvent([](const QJsonObject &e) {
                 return eventIs(e, QStringLiteral("object:property-change:accessible-description"),
                                QStringLiteral("progress bar"), QStringLiteral("Downloading the firmware"))
                        && e.value(QStringLiteral("source")).toObject().value(QStringLiteral("description")).toString().endsWith(QLatin1String(" %"));
             }),
             qPrintable(QStringLiteral("no percent of the download was said; last heard:\n") + reader.lastEvents()));

    // The image is there: the focus is on Update Device, and the line says so.
    QVERIFY2(reader.waitForEvent([](const QJsonObject &e) {
                 return focusedOn(e, QStringLiteral("push button"), QStringLiteral("Update Device"));
             }),
             qPrintable(QStringLiteral("the focus did not go to Update Device; the boxes: ") + boxTexts(reader.tree())));
    tree = reader.tree();
    QVERIFY2(!findNode(tree, QStringLiteral("label"),
                       QStringLiteral("Transfer: the image is ready, press Update Device"))
                  .isEmpty(),
             qPrintable(dump(tree)));

    // Space, with no Tab before it: the focus was on Update Device. The
    // sending: the bar named for it, the time left said and announced.
    run.screen().pressKeys(run.mainWindow(), {QStringLiteral("space")});
    QVERIFY2(reader.waitForEvent([](const QJsonObject &e) {
                 return eventIs(e, QStringLiteral("object:property-change:accessible-description"),
                                QStringLiteral("progress bar"), QStringLiteral("Sending the firmware to the unit"))
                        && e.value(QStringLiteral("source")).toObject().value(QStringLiteral("description")).toString().contains(QLatin1String(" left"));
             }),
             qPrintable(QStringLiteral("the time left was not said; last heard:\n") + reader.lastEvents()));
    const QString during = reader.text();
    qInfo().noquote() << "The tree during the transfer, as a screen reader walks it:\n" << during;
    QVERIFY2(during.contains(QLatin1String("progress bar \"Sending the firmware to the unit\"")), qPrintable(during));
    QVERIFY2(reader.waitForEvent([](const QJsonObject &e) {
                 return eventIs(e, QStringLiteral("object:property-change:accessible-value"),
                                QStringLiteral("progress bar"), QStringLiteral("Sending the firmware to the unit"));
             }),
             qPrintable(QStringLiteral("no value change of the sending was announced; last heard:\n") + reader.lastEvents()));
    QVERIFY2(reader.waitForEvent([](const QJsonObject &e) {
                 return focusedOn(e, QStringLiteral("progress bar"), QStringLiteral("Sending the firmware to the unit"));
             }),
             qPrintable(QStringLiteral("the focus did not go to the sending's bar; last heard:\n") + reader.lastEvents()));

    // Installing: the focus on its bar; then the closing box.
    QVERIFY2(reader.waitForEvent([](const QJsonObject &e) {
                 return focusedOn(e, QStringLiteral("progress bar"), QStringLiteral("Installing on the unit"));
             }),
             qPrintable(QStringLiteral("the focus did not go to the installing's bar; last heard:\n") + reader.lastEvents()));
    box = run.waitForBox(QStringLiteral("Update installed correctly"), waitMs);
    QVERIFY2(box, qPrintable(run.failure()));
    run.screen().pressReturn(box);
    QCOMPARE(run.waitForExit(), 0);
    QCOMPARE(run.unitImage(0), image);
}

QTEST_GUILESS_MAIN(E2eAccessible)
#include "e2e_accessible.moc"
