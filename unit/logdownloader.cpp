#include "logdownloader.h"

#include "applicationdirectory.h"
#include "hidreport.h"
#include "logreports.h"
#include "regularfile.h"

#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {
// The wait for the announcement reads in slices this long, so that a stop
// or the thread's shutdown is seen between two reads.
constexpr int announcementReadTimeoutMs = 100;
constexpr int partReadTimeoutMs = 100;
// A fresh event of the log thread between two reads keeps the stack flat.
constexpr int nextReadDelayMs = 1;
// Starts within one second share a time stamp; each takes the next free
// number after it, up to this many.
constexpr int maxRunsPerSecond = 1000;

std::atomic<int> silenceLimitMs{LogDownloader::defaultSilenceLimitMs};

struct FileLocation {
    QMutex mutex;
    QString path;
};

FileLocation &fileLocation()
{
    static FileLocation location;
    return location;
}

QString chosenLocation()
{
    FileLocation &location = fileLocation();
    QMutexLocker lock(&location.mutex);
    return location.path;
}
} // namespace

void LogDownloader::setFileLocation(const QString &path)
{
    FileLocation &location = fileLocation();
    QMutexLocker lock(&location.mutex);
    location.path = path;
}

QString LogDownloader::partName(const QString &path)
{
    return path + QStringLiteral(".part");
}

void LogDownloader::setSilenceLimit(int ms)
{
    silenceLimitMs = ms;
}

LogDownloader::LogDownloader(hid_device_ *device, QObject *parent)
    : QObject(nullptr)
    , hidDevice(device)
{
    Q_UNUSED(parent);
    if (chosenLocation().isEmpty())
        openFreshLog(ApplicationDirectory::path());
}

LogDownloader::~LogDownloader()
{
    // A download the unit thread's end cut short leaves no part behind.
    if (!ended && !partPath.isEmpty()) {
        logFile.close();
        QFile::remove(partPath);
    }
}

QString LogDownloader::freshName(const QString &folder, const QDateTime &at, int run)
{
    const QString number = run == 1 ? QString() : QStringLiteral("_%1").arg(run);
    return folder + QLatin1Char('/') + at.toString(QStringLiteral("yyyy-MM-dd_hh_mm_ss")) + number
           + QStringLiteral("_log.enc");
}

QString LogDownloader::firstFreeName(const QString &folder)
{
    const QDateTime now = QDateTime::currentDateTime();
    for (int run = 1; run <= maxRunsPerSecond; ++run) {
        const QString name = freshName(folder, now, run);
        if (!QFile::exists(name))
            return name;
    }
    return freshName(folder, now, maxRunsPerSecond);
}

void LogDownloader::openFreshLog(const QString &folder)
{
    // The file of an earlier start in the same second is that run's log:
    // it is never opened again, let alone truncated. Creating the file only
    // when the name is free leaves no gap between the test and the open.
    const QDateTime now = QDateTime::currentDateTime();
    for (int run = 1; run <= maxRunsPerSecond; ++run) {
        logFile.setFileName(freshName(folder, now, run));
        if (logFile.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return;
        if (!logFile.exists())
            return; // the folder takes no file at all; the log's writes are lost
    }
}

LogDownloader::Outcome LogDownloader::outcome() const
{
    Outcome result;
    result.incomplete = incomplete.load();
    result.timedOut = timedOut.load();
    result.notWritten = notWritten.load();
    result.receivedParts = keptParts.load();
    result.announcedParts = announcedParts.load();
    return result;
}

void LogDownloader::setDevice(hid_device_ *device, UnitType type)
{
    hidDevice = device;
    deviceType = type;
}

void LogDownloader::startDownload(int number)
{
    const QString location = chosenLocation();
    if (!location.isEmpty() && !logFile.isOpen()) {
        // The part is the download's own: never followed through a link,
        // and a FIFO or a device there is refused.
        finalPath = location;
        partPath = partName(location);
        const RegularFile::Opened opened =
            RegularFile::open(logFile, partPath, RegularFile::Access::Replace, RegularFile::Links::Refuse);
        if (!opened.ok()) {
            qCritical("Can't create the log file %s: %s", qPrintable(partPath), qPrintable(opened.reason()));
            partPath.clear();
            notWritten = true;
            endDownload();
            return;
        }
    }
    silence.start();
    LogReports::encodeRequest(reportBuffer, deviceType, number);
    if (!writeReport())
        return;
    emit needwaitLogFileMd5();
}

void LogDownloader::waitLogFileMd5()
{
    if (ended)
        return;
    for (;;) {
        if (stopRequested || QThread::currentThread()->isInterruptionRequested())
            return; // a stop's end is queued behind this call
        const int got = readReport(announcementReadTimeoutMs);
        if (got < 0)
            return; // the unit is gone; the stop button remains the way out
        if (got == 0) {
            if (silentTooLong()) {
                endDownload();
                return;
            }
            continue;
        }
        silence.start();
        switch (LogReports::kind(reportBuffer)) {
        case LogReports::endKind:
            complete = true;
            endDownload();
            return;
        case LogReports::announcementKind:
            if (stopRequested)
                return;
            logMd5.append(LogReports::announcedMd5(reportBuffer));
            totalParts = LogReports::announcedPartCount(reportBuffer);
            relayAcknowledgement(0);
            return;
        default:
            break; // the unit's other reports mean nothing before the announcement
        }
    }
}

void LogDownloader::dataCompleted(int type)
{
    relayPending = false;
    if (ended)
        return;
    LogReports::encodeAcknowledgement(reportBuffer);
    const bool written = writeReport();
    // A stop that came while the relay was on its way ends the download here,
    // once the part in the file has had its acknowledgement. The final
    // acknowledgement ends it whatever the write gave.
    if (stopRequested || type == 1) {
        endDownload();
        return;
    }
    if (!written)
        return;
    if (type == 0)
        QTimer::singleShot(nextReadDelayMs, this, &LogDownloader::needreadLogPart2);
    else if (type == 2)
        emit needwaitLogFileMd5();
}

void LogDownloader::needreadLogPart2()
{
    emit needreadLogPart();
}

void LogDownloader::readLogPart()
{
    if (ended || stopRequested)
        return;
    const int got = readReport(partReadTimeoutMs);
    if (got < 0)
        return; // the unit is gone; the stop button remains the way out
    if (got == 0) {
        // Asked again from a fresh event, so that a stop is seen between
        // two reads, until the unit's silence passes the limit.
        if (silentTooLong())
            endDownload();
        else
            QTimer::singleShot(nextReadDelayMs, this, &LogDownloader::needreadLogPart2);
        return;
    }
    silence.start();
    switch (LogReports::kind(reportBuffer)) {
    case LogReports::partKind:
        // A part read after the stop stays out of the file: the file holds
        // exactly the parts that were acknowledged.
        if (stopRequested)
            return;
        ++partsReceived;
        logFile.write(LogReports::partData(reportBuffer));
        emit logDownloadProgress(LogReports::progress(partsReceived, totalParts));
        relayAcknowledgement(0);
        break;
    case LogReports::lastPartKind:
        if (stopRequested)
            return;
        ++partsReceived;
        logFile.write(LogReports::lastPartData(reportBuffer));
        checkFile();
        break;
    default:
        LogReports::encodeResendRequest(reportBuffer);
        if (writeReport())
            QTimer::singleShot(nextReadDelayMs, this, &LogDownloader::needreadLogPart2);
        break;
    }
}

void LogDownloader::checkFile()
{
    // A count that differs from the announcement still ends the download
    // here, with what arrived kept in the file: asking the unit again while
    // it waits for the final acknowledgement would overlap two exchanges.
    // The window tells the user it is incomplete.
    keptParts = partsReceived;
    announcedParts = totalParts;
    incomplete = partsReceived != totalParts;
    complete = true;
    // The end follows the final acknowledgement (dataCompleted), so that the
    // window hears of it only once this thread is done with the unit.
    relayAcknowledgement(1);
}

void LogDownloader::resendMessage(int type)
{
    if (ended)
        return;
    LogReports::encodeResendRequest(reportBuffer);
    if (!writeReport())
        return;
    if (type == 1)
        emit needreadLogPart();
    else if (type == 0)
        emit needwaitLogFileMd5();
}

void LogDownloader::stopTransfer()
{
    // Called on the GUI thread while this thread may be reading the unit or
    // writing the file: the stop only raises the flag, and the end (closing
    // the file, telling the window) runs on this thread after whatever step
    // is under way.
    stopRequested = true;
    QMetaObject::invokeMethod(this, &LogDownloader::endOnStop, Qt::QueuedConnection);
}

void LogDownloader::dumpFile()
{
    QMetaObject::invokeMethod(this, &LogDownloader::endOnStop, Qt::QueuedConnection);
}

void LogDownloader::endOnStop()
{
    // An acknowledgement on its way through the event queue belongs to a part
    // already in the file; the download ends when it has been written.
    if (relayPending)
        return;
    endDownload();
}

void LogDownloader::relayAcknowledgement(int type)
{
    relayPending = true;
    emit needdataCompleted(type);
}

void LogDownloader::endDownload()
{
    if (ended)
        return;
    ended = true;
    settlePart();
    logFile.close();
    emit logDownloadFinished();
}

bool LogDownloader::silentTooLong()
{
    if (!silence.isValid() || silence.elapsed() < silenceLimitMs)
        return false;
    qCritical("The log download ended: the unit said nothing for %lld ms", static_cast<long long>(silence.elapsed()));
    timedOut = true;
    return true;
}

void LogDownloader::settlePart()
{
    if (partPath.isEmpty())
        return;
    const QString part = partPath;
    partPath.clear();
    // The unit sent its end (an incomplete count included: what arrived is
    // the unit's log, and the face says it is incomplete). A stop, a time
    // limit or a lost unit keep the file as it was.
    const bool whole = complete && !stopRequested && !timedOut;
    bool kept = whole && logFile.flush() && ::fsync(logFile.handle()) == 0;
    logFile.close();
    if (kept && ::rename(QFile::encodeName(part).constData(), QFile::encodeName(finalPath).constData()) != 0) {
        qErrnoWarning(errno, "Can't rename the log file %s over %s", qPrintable(part), qPrintable(finalPath));
        kept = false;
    }
    if (!kept) {
        if (whole)
            notWritten = true;
        QFile::remove(part);
    }
}

bool LogDownloader::writeReport()
{
    if (!hidDevice)
        return false;
    return hid_write(hidDevice, reportBuffer, HidReport::outputSize) != -1;
}

int LogDownloader::readReport(int timeoutMs)
{
    if (!hidDevice)
        return -1;
    return hid_read_timeout(hidDevice, reportBuffer, HidReport::inputSize, timeoutMs);
}
