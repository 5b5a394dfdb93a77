#include "logdownloader.h"

#include "applicationdirectory.h"

#include <QDateTime>

LogDownloader::LogDownloader(hid_device_ *device, QObject *parent)
    : QObject(nullptr)
    , hidDevice(device)
{
    Q_UNUSED(parent);
    logFile.setFileName(ApplicationDirectory::path() + QLatin1Char('/')
                        + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh_mm_ss"))
                        + QStringLiteral("_log.enc"));
    logFile.open(QIODevice::WriteOnly | QIODevice::Truncate);
}

LogDownloader::~LogDownloader() = default;

void LogDownloader::setDevice(hid_device_ *device, UnitType type)
{
    hidDevice = device;
    deviceType = type;
}

void LogDownloader::startDownload(int) {}
void LogDownloader::waitLogFileMd5() {}
void LogDownloader::dataCompleted(int) {}
void LogDownloader::needreadLogPart2() { emit needreadLogPart(); }
void LogDownloader::readLogPart() {}
void LogDownloader::checkFile() {}
void LogDownloader::resendMessage(int) {}
void LogDownloader::stopTransfer() {}
void LogDownloader::dumpFile() {}
