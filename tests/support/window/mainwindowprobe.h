#ifndef MAINWINDOWPROBE_H
#define MAINWINDOWPROBE_H

#include "logdownloader.h"
#include "mainwindow.h"
#include "sleepinhibitor.h"
#include "ticksource.h"
#include "transferworker.h"
#include "ui_mainwindow.h"
#include "unitlink.h"
#include "unitthread.h"
#include "updatechecker.h"
#include "updaterun.h"

#include <QThread>

// Tests' way into the window's state and private members, and into the unit
// link's behind it. The link's members are touched from the test's thread
// only while the unit thread leaves them alone (no discovery, transfer or
// download under way), as a test sets up or looks at a quiet link.
class MainWindowProbe
{
public:
    explicit MainWindowProbe(MainWindow &window) : w(window) {}

    Ui_MainWindow &ui() { return *w.ui; }
    UpdateChecker *updateChecker() { return w.updateRun->checker(); }
    UnitLink *unitLink() { return w.unitLink; }
    LogDownloader *logDownloader() { return link().logDownloader; }
    QThread *logThread() { return w.unitThread->qThread(); }

    quint8 &unitVersion() { return w.unitVersion; }
    // The image Update Device sends.
    QString imagePath() { return w.updateRun->readyImage().path; }
    // The transfer's state lives in its worker.
    TransferWorker *transferWorker() { return link().transferWorker; }
    qint32 &transferState() { return transferWorker()->transferState; }
    qint32 &transferFinished() { return transferWorker()->transferFinished; }
    qint32 &requestSent() { return transferWorker()->requestSent; }
    qint32 &imageSize() { return transferWorker()->imageSize; }
    qint32 &packetCounter() { return transferWorker()->packetCounter; }
    qint32 &applyingUpdate() { return transferWorker()->applyingUpdate; }
    TickSource *&transferTimer() { return transferWorker()->transferTimer; }
    // The unit as the link holds it.
    hid_device *&device() { return link().device; }
    hid_device *&secondDevice() { return link().secondDevice; }
    int &deviceCount() { return link().deviceCount; }
    UnitType &unitType() { return link().unitType; }
    int &headerOffset() { return link().headerOffset; }
    int &dataOffset() { return link().dataOffset; }
    UnitBusy &unitBusy() { return link().unitBusy; }
    // From the written transfer request until the unit finishes or an error
    // ends the transfer.
    bool flashing() { return w.updateRun->isFlashing(); }
    bool transferRunning() { return w.updateRun->isRunning(); }
    SleepInhibitor *sleepInhibitor() { return w.updateRun->sleepInhibitor(); }
    UpdateRun *updateRun() { return w.updateRun; }
    bool &logDownloadStarted() { return w.logDownloadStarted; }
    bool &logFinishShown() { return w.logFinishShown; }
    // From Connect until the link has said what it found and the window has
    // shown it; the connected box and the hand-over to the checker follow in
    // the same call of the event loop.
    bool discoveryRunning() { return w.discoveryRunning; }
    // Set on the unit thread from the open until the version report is back.
    bool versionReadRunning() { return link().versionThread != nullptr; }

    void connectSlot() { w.connectSlot(); }
    void updateDevice() { w.updateDevice(); }
    void onYouHaveLastVersion() { w.onYouHaveLastVersion(); }
    void onYouHaveProblem(const QString &msg, const QString &msg2) { w.onCheckFailed(RunEnd::checkProblem(msg, msg2)); }
    void downloadLogFilePressed() { w.on_downloadLogFile_pressed(); }
    void stopDownloadingFilePressed() { w.on_stopDownloadingFile_pressed(); }

private:
    UnitLink &link() { return *w.unitLink; }
    MainWindow &w;
};

#endif // MAINWINDOWPROBE_H
