#ifndef MAINWINDOWPROBE_H
#define MAINWINDOWPROBE_H

#include "logdownloader.h"
#include "mainwindow.h"
#include "sleepinhibitor.h"
#include "ticksource.h"
#include "transferworker.h"
#include "ui_mainwindow.h"
#include "updatechecker.h"

// Tests' way into the window's state and private members.
class MainWindowProbe
{
public:
    explicit MainWindowProbe(MainWindow &window) : w(window) {}

    Ui_MainWindow &ui() { return *w.ui; }
    UpdateChecker *updateChecker() { return w.updateChecker; }
    LogDownloader *logDownloader() { return w.logDownloader; }
    QThread *logThread() { return w.logThread; }

    quint8 &unitVersion() { return w.unitVersion; }
    QFile &firmwareFile() { return w.firmwareFile; }
    QByteArray &imageData() { return w.imageData; }
    // The transfer's state lives in its worker.
    TransferWorker *transferWorker() { return w.transferWorker; }
    qint32 &transferState() { return w.transferWorker->transferState; }
    qint32 &transferFinished() { return w.transferWorker->transferFinished; }
    qint32 &requestSent() { return w.transferWorker->requestSent; }
    qint32 &imageSize() { return w.transferWorker->imageSize; }
    qint32 &packetCounter() { return w.transferWorker->packetCounter; }
    qint32 &applyingUpdate() { return w.transferWorker->applyingUpdate; }
    hid_device *&device() { return w.device; }
    hid_device *&secondDevice() { return w.secondDevice; }
    hid_device_info *&firstHalfInfo() { return w.firstHalfInfo; }
    quint8 &deviceCount() { return w.deviceCount; }
    bool &firstHalfFound() { return w.firstHalfFound; }
    UnitType &unitType() { return w.unitType; }
    quint8 &headerOffset() { return w.headerOffset; }
    quint8 &dataOffset() { return w.dataOffset; }
    TickSource *&transferTimer() { return w.transferWorker->transferTimer; }
    UnitBusy &unitBusy() { return w.unitBusy; }
    // From the written transfer request until the unit finishes or an error
    // ends the transfer.
    bool &flashing() { return w.flashing; }
    SleepInhibitor *sleepInhibitor() { return w.sleepInhibitor; }
    bool &logDownloadStarted() { return w.logDownloadStarted; }
    bool &logFinishShown() { return w.logFinishShown; }
    // Set from the open until the version report is back; the connected box
    // and the hand-over follow in the same call of the event loop.
    QThread *versionThread() { return w.versionThread; }

    void connectSlot() { w.connectSlot(); }
    void findDevice(hid_device_info *info, int &result) { w.findDevice(info, result); }
    void updateDevice() { w.updateDevice(); }
    void onYouHaveLastVersion() { w.onYouHaveLastVersion(); }
    void onYouHaveProblem(const QString &msg, const QString &msg2) { w.onYouHaveProblem(msg, msg2); }
    void downloadLogFilePressed() { w.on_downloadLogFile_pressed(); }
    void stopDownloadingFilePressed() { w.on_stopDownloadingFile_pressed(); }

private:
    MainWindow &w;
};

#endif // MAINWINDOWPROBE_H
