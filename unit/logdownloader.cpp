#include "logdownloader.h"

#include "applicationdirectory.h"
#include "hidreport.h"
#include "logreports.h"

#include <QDateTime>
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
} // namespace

LogDownloader::LogDownloader(hid_device_ *device, QObject *parent)
    : QObject(nullptr)
    , hidDevice(device)
{
    Q_UNUSED(parent);
    openFreshLog();
}

LogDownloader::~LogDownloader() = default;

void LogDownloader::openFreshLog()
{
    // The file of an earlier start in the same second is that run's log:
    // it is never opened again, let alone truncated. Creating the file only
    // when the name is free leaves no gap between the test and the open.
    const QString stem = ApplicationDirectory::path() + QLatin1Char('/')
                         + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh_mm_ss"));
    for (int run = 1; run <= maxRunsPerSecond; ++run) {
        const QString number = run == 1 ? QString() : QStringLiteral("_%1").arg(run);
        logFile.setFileName(stem + number + QStringLiteral("_log.enc"));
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
    LogReports::encodeRequest(reportBuffer, deviceType, number);
    if (!writeReport())
        return;
    emit needwaitLogFileMd5();
}

void LogDownloader::waitLogFileMd5()
{
    for (;;) {
        if (stopRequested || QThread::currentThread()->isInterruptionRequested())
            return;
        const int got = readReport(announcementReadTimeoutMs);
        if (got < 0)
            return; // the unit is gone; the stop button remains the way out
        if (got == 0)
            continue;
        switch (LogReports::kind(reportBuffer)) {
        case LogReports::endKind:
            closeLog();
            emit logDownloadFinished();
            return;
        case LogReports::announcementKind:
            logMd5.append(LogReports::announcedMd5(reportBuffer));
            totalParts = LogReports::announcedPartCount(reportBuffer);
            emit needdataCompleted(0);
            return;
        default:
            break; // the unit's other reports mean nothing before the announcement
        }
    }
}

void LogDownloader::dataCompleted(int type)
{
    LogReports::encodeAcknowledgement(reportBuffer);
    if (!writeReport())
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
    if (stopRequested)
        return;
    if (readReport(partReadTimeoutMs) <= 0)
        return;
    switch (LogReports::kind(reportBuffer)) {
    case LogReports::partKind:
        ++partsReceived;
        appendToLog(LogReports::partData(reportBuffer));
        emit logDownloadProgress(LogReports::progress(partsReceived, totalParts));
        emit needdataCompleted(0);
        break;
    case LogReports::lastPartKind:
        ++partsReceived;
        appendToLog(LogReports::lastPartData(reportBuffer));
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
    emit needdataCompleted(1);
    closeLog();
    emit logDownloadFinished();
}

void LogDownloader::resendMessage(int type)
{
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
    stopRequested = true;
    closeLog();
    emit logDownloadFinished();
}

void LogDownloader::dumpFile()
{
    closeLog();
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

void LogDownloader::appendToLog(const QByteArray &bytes)
{
    QMutexLocker lock(&fileMutex);
    if (logFile.isOpen())
        logFile.write(bytes);
}

void LogDownloader::closeLog()
{
    QMutexLocker lock(&fileMutex);
    logFile.close();
}
