/*
 * Runs the updater as a child of the unit emulator on a display of its own, and lets a test click
 * its buttons, wait for its boxes and read the emulator's records. start() has to succeed before
 * the clicks and box waits, since it sets the screen, process id and main window they use. Waiting
 * is done by polling against a deadline, and a failed start or box wait leaves its reason in
 * failure_.
 */
#include "updaterrun.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QTest>

#include <csignal>

#ifndef QUILMO_UPDATER_BINARY
#error "QUILMO_UPDATER_BINARY must name the shipped program"
#endif
#ifndef QUILMO_HIDRAW_UNIT
#error "QUILMO_HIDRAW_UNIT must name the unit emulator"
#endif

namespace {
// Places in the main window (the form's geometry): the two buttons share
// the row at 10, 410 (471 x 32) with 6 pixels between them.
constexpr int buttonRowY = 426;
// Each button is about (471 - 6) / 2 = 232 pixels wide, so the centres lie near 10 + 116 = 126 and
// 10 + 232 + 6 + 116 = 364; the row's middle is 410 + 16 = 426.
constexpr int connectX = 126;
constexpr int updateDeviceX = 364;
constexpr int pollMs = 50;

// Takes the first entry of the kernel's space-separated list of children. An unreadable or empty
// list gives 0, which the callers treat as "no process yet".
qint64 childOf(qint64 pid)
{
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    if (!children.open(QIODevice::ReadOnly))
        return 0;
    return children.readAll().trimmed().split(' ').value(0).toLongLong();
}
} // namespace

UpdaterRun::UpdaterRun(const QString &binary)
    : binary_(binary.isEmpty() ? QStringLiteral(QUILMO_UPDATER_BINARY) : binary)
{
}

UpdaterRun::~UpdaterRun()
{
    stop();
}

bool UpdaterRun::start(const QStringList &unitOptions)
{
    // A second run starts the same copy on the same display, once the first
    // has ended.
    stop();
    // Forget the previous run's process and window, or the loop below would go on looking for
    // windows of a process that has ended.
    updaterPid_ = 0;
    mainWindow_ = 0;
    const QString binary = appFile(QStringLiteral("quilmo-updater"));
    if (!prepare())
        return false;

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_.name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    environment.insert(QStringLiteral("XDG_STATE_HOME"), state_.path());
    // The updater speaks the user's language; these tests read its English
    // texts, whatever the locale of the machine that runs them.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // LANGUAGE is a separate list of preferred languages that can outrank LC_ALL for message
    // texts, so it has to go as well.
    environment.remove(QStringLiteral("LANGUAGE"));
    // Applied last, so that entries of environment_ override the defaults above.
    for (auto it = environment_.cbegin(); it != environment_.cend(); ++it)
        environment.insert(it.key(), it.value());
    emulator_.setProcessEnvironment(environment);
    emulator_.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList arguments = unitOptions;
    arguments << QStringLiteral("--record") << record_.path() << QStringLiteral("--") << binary;
    emulator_.start(QStringLiteral(QUILMO_HIDRAW_UNIT), arguments);
    if (!emulator_.waitForStarted(5000)) {
        failure_ = QStringLiteral("the unit emulator did not start");
        return false;
    }

    QDeadlineTimer deadline(20000);
    // Ends early when the emulator exits, rather than sitting out the 20 s.
    while (!deadline.hasExpired() && emulator_.state() == QProcess::Running) {
        if (!updaterPid_)
            updaterPid_ = childOf(emulator_.processId());
        if (updaterPid_) {
            const auto windows = screen_->visibleWindows(updaterPid_);
            // The form has to be the only visible window, and its text has to be readable: a
            // window can be mapped before its contents are drawn, and clicks sent then could be
            // lost.
            if (windows.size() == 1) {
                const QString seen = ScreenDriver::joined(screen_->words(windows.first()));
                if (ScreenDriver::shows(seen, QStringLiteral("Transfer: Update: Update Device"))) {
                    mainWindow_ = windows.first();
                    return true;
                }
            }
        }
        QTest::qWait(pollMs);
    }
    failure_ = QStringLiteral("the updater's window did not show its form");
    return false;
}

bool UpdaterRun::prepare()
{
    // screen_ is set last, so it marks a complete setup. Later runs reuse the copy and the
    // display; QFile::copy would refuse to overwrite the existing file.
    if (screen_)
        return true;
    if (!app_.isValid() || !QFile::copy(binary_, appFile(QStringLiteral("quilmo-updater")))) {
        failure_ = QStringLiteral("cannot copy the updater into ") + app_.path();
        return false;
    }
    if (!display_.start()) {
        failure_ = QStringLiteral("Xvfb did not start");
        return false;
    }
    screen_ = std::make_unique<ScreenDriver>(display_.name());
    return true;
}

void UpdaterRun::clickConnect()
{
    screen_->click(mainWindow_, connectX, buttonRowY);
}

void UpdaterRun::clickUpdateDevice()
{
    screen_->click(mainWindow_, updateDeviceX, buttonRowY);
}

QList<qulonglong> UpdaterRun::boxes() const
{
    QList<qulonglong> others;
    if (!updaterPid_ || !screen_)
        return others;
    // Whatever the updater shows besides its main window counts as a box.
    for (qulonglong w : screen_->visibleWindows(updaterPid_))
        if (w != mainWindow_)
            others.append(w);
    return others;
}

// Returns the id of the first box whose text matches, or 0 on timeout. The deadline is checked
// between rounds, so a slow read can carry the call past timeoutMs.
qulonglong UpdaterRun::waitForBox(const QString &expected, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QString seen;
    while (!deadline.hasExpired()) {
        const auto others = boxes();
        for (qulonglong box : others) {
            seen = ScreenDriver::joined(screen_->words(box));
            if (ScreenDriver::shows(seen, expected))
                return box;
        }
        QTest::qWait(pollMs);
    }
    failure_ = QStringLiteral("no box showing \"%1\"; last read: \"%2\"").arg(expected, seen);
    return 0;
}

bool UpdaterRun::boxShows(qulonglong box, const QString &expected, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QString seen;
    while (!deadline.hasExpired()) {
        // The same window is read afresh each round, so text that changes while the box stays open
        // is noticed.
        seen = ScreenDriver::joined(screen_->words(box));
        if (ScreenDriver::shows(seen, expected))
            return true;
        QTest::qWait(pollMs);
    }
    failure_ = QStringLiteral("the box does not show \"%1\"; read: \"%2\"").arg(expected, seen);
    return false;
}

// Gives the emulator's exit code, not the updater's own. A timeout and a crash both give -1.
int UpdaterRun::waitForExit(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (emulator_.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(pollMs);
    if (emulator_.state() != QProcess::NotRunning)
        return -1;
    return emulator_.exitStatus() == QProcess::NormalExit ? emulator_.exitCode() : -1;
}

void UpdaterRun::stop()
{
    // Besides saving work, this return protects the test itself: processId() is 0 when nothing
    // runs, and kill() with 0 signals the caller's whole process group.
    if (emulator_.state() == QProcess::NotRunning)
        return;
    ::kill(static_cast<pid_t>(emulator_.processId()), SIGTERM);
    // SIGTERM leaves the emulator 10 s to end in its own way before it is killed outright.
    if (!emulator_.waitForFinished(10000)) {
        emulator_.kill();
        emulator_.waitForFinished(5000);
    }
}

QMap<QString, QString> UpdaterRun::unitRecord(int node) const
{
    QMap<QString, QString> values;
    QFile file(record_.path() + QStringLiteral("/hidraw%1.txt").arg(node));
    if (!file.open(QIODevice::ReadOnly))
        return values;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const int eq = line.indexOf('=');
        // Splits at the first "=", so "a=b=c" stores "b=c" under "a". Lines without a key are
        // skipped, and a repeated key keeps its last value.
        if (eq > 0)
            values.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    return values;
}

QByteArray UpdaterRun::unitImage(int node) const
{
    QFile file(record_.path() + QStringLiteral("/hidraw%1.bin").arg(node));
    // A missing file and an empty one both come back as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
