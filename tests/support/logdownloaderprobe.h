/*
 * Hands out references and pointers to a LogDownloader's own fields, so a test can set a state as
 * well as read it. The probe stores just a reference, so the downloader must outlive it.
 */
#ifndef LOGDOWNLOADERPROBE_H
#define LOGDOWNLOADERPROBE_H

#include "logdownloader.h"

// Tests' way into the log downloader's state.
class LogDownloaderProbe
{
public:
    explicit LogDownloaderProbe(LogDownloader &downloader) : d(downloader) {}

    hid_device_ *&hidDevice() { return d.hidDevice; }
    unsigned char *reportBuffer() { return d.reportBuffer; }
    QByteArray &logMd5() { return d.logMd5; }
    qint32 &totalParts() { return d.totalParts; }
    qint32 &partsReceived() { return d.partsReceived; }
    std::atomic<bool> &stopRequested() { return d.stopRequested; }
    QFile &logFile() { return d.logFile; }
    UnitType &deviceType() { return d.deviceType; }

private:
    LogDownloader &d;
};

#endif // LOGDOWNLOADERPROBE_H
