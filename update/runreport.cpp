/*
 * Copies the process's diagnostics into a report file through a Qt message handler, and passes
 * each on to the handler that was there before. The state is global because the handler is a plain
 * function called on whatever thread logs, and reportLock guards it. The constructor either opens
 * the file at once or lets formatted lines gather in pending until keep() opens it. The destructor
 * puts the earlier handler back and clears the state, so that a later report can start.
 */
#include "runreport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
const char *const stateFolderName = "quilmo-updater";
// Fixed width with the largest unit first, so names in text order are in order of their start
// times. The pattern in outdated() must match this shape, or old reports are no longer found.
const char *const startFormat = "yyyy-MM-dd_HH-mm-ss";

// What the message handler writes to, shared with the threads it runs on.
QMutex reportLock;
// -1 while no file is open; handleMessage() and note() then look at holding instead.
int reportFd = -1;
QString reportPath;
QtMessageHandler previousHandler = nullptr;
// Set for the whole process, while installed_ marks the one object that did it and so may undo it.
bool handlerInstalled = false;
// A report created File::OnKeep and not kept yet: its lines wait here.
bool holding = false;
// Lines already formatted, so their stamps tell when each message came and not when keep() wrote
// it.
QByteArray pending;

const char *typeName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        return "fatal";
    }
    return "message";
}

// A report's name without ".txt" sorts by its start ("...-00" before
// "...-00-2", the second run of the same second).
QString runKey(const QString &name)
{
    // With ".txt" left on, "-" would sort before "." and the second run of a second would come
    // before the first.
    return name.chopped(4);
}

void writeAll(int fd, const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // a full disk must not stop the program; stderr still has it
        // A write may take only a part: of 100 bytes with 60 taken, the next round offers the
        // other 40.
        at += n;
        left -= n;
    }
}

// Formats and writes under the lock, so that lines of two threads do not mix, but calls the
// earlier handler after letting go of it. That handler may be slow, or may log something itself,
// which would wait forever on this lock.
void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QtMessageHandler next = nullptr;
    {
        const QMutexLocker locker(&reportLock);
        if (reportFd >= 0)
            writeAll(reportFd, RunReport::lines(QDateTime::currentDateTime(), type, message));
        else if (holding)
            pending += RunReport::lines(QDateTime::currentDateTime(), type, message);
        next = previousHandler;
    }
    // Standard error as before (a fatal message ends the program there).
    if (next)
        next(type, context, message);
}
} // namespace

QString RunReport::defaultFolder()
{
    // The XDG base directory rule: a relative value is ignored.
    QString state = QString::fromLocal8Bit(qgetenv("XDG_STATE_HOME"));
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QLatin1Char('/') + QLatin1String(stateFolderName);
}

QString RunReport::fileName(const QString &program, const QDateTime &start)
{
    return program + QLatin1Char('-') + start.toString(QLatin1String(startFormat)) + QStringLiteral(".txt");
}

// With keep at 20 and 25 reports found, 25 - 19 = 6 go, and the new run makes the 19 left 20
// again. A keep of 0 or 1 removes all that match. The program name is escaped and must be followed
// directly by a date, so another program whose name merely begins the same is left alone.
QStringList RunReport::outdated(const QStringList &names, const QString &program, int keep)
{
    const QRegularExpression report(QStringLiteral("^%1-\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d(-\\d+)?\\.txt$")
                                        .arg(QRegularExpression::escape(program)));
    QStringList reports;
    for (const QString &name : names)
        if (report.match(name).hasMatch())
            reports << name;
    std::sort(reports.begin(), reports.end(),
              [](const QString &a, const QString &b) { return runKey(a) < runKey(b); });
    // The new run is one of those kept.
    const int remove = reports.size() - qMax(0, keep - 1);
    return remove > 0 ? reports.mid(0, remove) : QStringList();
}

QByteArray RunReport::lines(const QDateTime &at, QtMsgType type, const QString &message)
{
    return lines(at, typeName(type), message);
}

QByteArray RunReport::lines(const QDateTime &at, const char *label, const QString &message)
{
    // A local time prints without its offset in this format; turned into a time with a fixed
    // offset, it ends in one such as "+01:00".
    const QByteArray stamp = at.toOffsetFromUtc(at.offsetFromUtc()).toString(Qt::ISODateWithMs).toUtf8() + ' '
                             + label + ": ";
    QByteArray out;
    // An empty message still gives one stamped line, and a message ending in a newline gives a
    // stamped empty one last.
    for (const QString &line : message.split(QLatin1Char('\n')))
        out += stamp + line.toUtf8() + '\n';
    return out;
}

RunReport::RunReport(const QString &program, const QString &folder, const QDateTime &start, File file)
    : program_(program)
    , folder_(folder)
    , start_(start)
{
    {
        const QMutexLocker locker(&reportLock);
        if (handlerInstalled)
            return; // one report a run
        if (file == File::OnKeep) {
            holding = true;
            previousHandler = qInstallMessageHandler(handleMessage);
            handlerInstalled = installed_ = true;
            return;
        }
    }
    // Our handler is not installed yet, so a warning from openFile() goes only where messages went
    // before.
    const int fd = openFile();
    if (fd < 0)
        return;
    const QMutexLocker locker(&reportLock);
    reportFd = fd;
    reportPath = path_;
    // Installed under the lock: a thread that logs at once waits in handleMessage() until
    // previousHandler is set.
    previousHandler = qInstallMessageHandler(handleMessage);
    handlerInstalled = installed_ = true;
}

int RunReport::openFile()
{
    QDir dir(folder_);
    if (!dir.mkpath(QStringLiteral("."))) {
        qErrnoWarning("RunReport: cannot make the folder %s", qPrintable(folder_));
        return -1;
    }
    // Another run starting at the same time may have removed one already.
    for (const QString &old : outdated(dir.entryList(QDir::Files), program_))
        if (::unlink(QFile::encodeName(dir.filePath(old)).constData()) != 0 && errno != ENOENT)
            qErrnoWarning("RunReport: cannot remove the old report %s", qPrintable(dir.filePath(old)));

    // A second run in the same second gets a name of its own.
    const QString base = fileName(program_, start_).chopped(4);
    int fd = -1;
    QString path;
    for (int run = 1; fd < 0 && run <= 100; ++run) {
        path = dir.filePath(run == 1 ? base + QStringLiteral(".txt") : QStringLiteral("%1-%2.txt").arg(base).arg(run));
        // O_EXCL makes a taken name fail with EEXIST, which leads to the next one ("-2", "-3", up
        // to "-100"), and so never writes into another run's report. The file is readable by its
        // owner alone, and started programs do not inherit the descriptor.
        fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        qErrnoWarning("RunReport: cannot write the report %s", qPrintable(path));
        return -1;
    }
    path_ = path;
    return fd;
}

// Calls openFile() without the lock, since its warnings come back through handleMessage(), which
// takes it. They join pending and so reach the file too. A second call opens nothing and tells
// whether there is a file.
bool RunReport::keep()
{
    if (!installed_)
        return false;
    {
        const QMutexLocker locker(&reportLock);
        if (!holding)
            return reportFd >= 0;
    }
    // Without a file the lines that waited go; standard error has them.
    const int fd = openFile();
    const QMutexLocker locker(&reportLock);
    holding = false;
    if (fd >= 0) {
        reportFd = fd;
        reportPath = path_;
        // Written before the lock is let go, so the waiting lines stand ahead of any newer one.
        writeAll(fd, pending);
    }
    pending = QByteArray();
    return fd >= 0;
}

RunReport::~RunReport()
{
    if (!installed_)
        return;
    const QMutexLocker locker(&reportLock);
    // previousHandler stays set: a message still waiting for the lock in handleMessage() is passed
    // on, and finds reportFd at -1 instead of a closed descriptor.
    qInstallMessageHandler(previousHandler);
    if (reportFd >= 0)
        ::close(reportFd);
    reportFd = -1;
    reportPath.clear();
    handlerInstalled = false;
    holding = false;
    pending = QByteArray();
}

void RunReport::note(const char *label, const QString &text)
{
    const QMutexLocker locker(&reportLock);
    if (reportFd >= 0)
        writeAll(reportFd, lines(QDateTime::currentDateTime(), label, text));
    else if (holding)
        pending += lines(QDateTime::currentDateTime(), label, text);
}

QString RunReport::activePath()
{
    const QMutexLocker locker(&reportLock);
    return reportPath;
}
