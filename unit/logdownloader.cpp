#include "logdownloader.h"

#include "applicationdirectory.h"
#include "hidreport.h"
#include "logreports.h"

#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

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

LogDownloader::LogDownloader(hid_device_ *device, QObject *parent)
    : QObject(nullptr)
    , hidDevice(device)
{
    Q_UNUSED(parent);
    if (chosenLocation().isEmpty())
        openFreshLog(ApplicationDirectory::path());
}

LogDownloader::~LogDownloader() = default;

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
    return Outcome{incomplete.load(), keptParts.load(), announcedParts.load()};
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
        logFile.setFileName(location);
        if (!logFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qErrnoWarning("Can't create the log file %s", qPrintable(location));
    }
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
        if (got == 0)
            continue;
        switch (LogReports::kind(reportBuffer)) {
        case LogReports::endKind:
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
    if (readReport(partReadTimeoutMs) <= 0)
        return;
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
    logFile.close();
    emit logDownloadFinished();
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
