#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "transferworker.h"
#include "unitbusy.h"
#include "unittype.h"

#include <QByteArray>
#include <QFile>
#include <QMainWindow>
#include <QString>

#include <optional>

#include <hidapi.h>

class Ui_MainWindow;
class UpdateChecker;
class LogDownloader;
class SleepInhibitor;
class TransferTimeLeft;
class QCloseEvent;
class QThread;

// The one window of the updater and the owner of its moving parts: the form,
// the HID link to the connected unit, the firmware image to send, the update
// checker and the log downloader with its thread.
//
// Discovery (unit/discovery.cpp), the firmware transfer (unit/transfer.cpp),
// the log buttons (unit/logwindow.cpp) and the update prompts
// (app/updateprompts.cpp) are member functions kept in files of their own.
// The transfer's HID traffic is done by the TransferWorker; the window shows
// what it reports.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

protected:
    // While a unit is being flashed, closing asks first; otherwise it is
    // immediate.
    void closeEvent(QCloseEvent *event) override;

signals:
    void needDownloadNewFirmware();
    void needDownloadNewMainFirmware();
    void needDataCompleted(int type);
    void notNeedDownloadNewFirmware();

public slots:
    void onFindNewVersion(QString newVersion, QString detailText);
    void onFindMainNewVersion(QString newVersion, QString detailText);
    void onChangeUpdateFileName(QString filename);
    void onStartDownloadMainUpdate();
    void dataCompleted(int type);
    void onLogDownloadFinished();

private slots:
    void connectSlot();
    void updateDevice();
    void onYouHaveLastVersion();
    void onYouHaveProblem(QString msg, QString msg2);
    void on_downloadLogFile_pressed();
    void on_stopDownloadingFile_pressed();

private:
    friend class MainWindowProbe; // tests reach the state through it

    // Discovery
    void findDevice(hid_device_info *info, int &result);
    void startVersionRead();
    void waitForVersionRead();
    void announceUnit(std::optional<quint8> deviceVersion, std::optional<quint8> secondDeviceVersion);

    // Firmware transfer
    void connectTransferWorker();
    void startTransferWorker(const TransferWorker::Unit &unit, const QByteArray &image);
    void haltTransferWorker();
    void stopTransfer();
    // The firmware is being written into the unit.
    void setFlashing(bool on);
    void showTransferBox(bool critical, const QString &title, const QString &text);
    void showTransferLinesIdle();
    void onSendingStarted();
    void onInstalling();
    void onUpdateFinished();
    void onTransferFailed(const QString &text);
    void onLinkLost();
    void closeUnit();
    void closeHandles();

    // Shutdown: the unit thread stopped and waited for, then the HID handles
    // closed.
    void shutDown();

    Ui_MainWindow *ui;
    UpdateChecker *updateChecker;
    LogDownloader *logDownloader;
    quint8 unitVersion = 0;
    QFile firmwareFile;
    QByteArray imageData;
    hid_device *device = nullptr;
    hid_device *secondDevice = nullptr;
    hid_device_info *firstHalfInfo = nullptr;
    quint8 deviceCount = 1;
    bool firstHalfFound = false;
    UnitType unitType = ZR8;
    quint8 headerOffset = 0;
    quint8 dataOffset = 0;

    // Discovery: a private copy of the first half's enumeration record, so
    // that its path outlives the enumeration list it came from.
    hid_device_info firstHalfRecord = {};
    QByteArray firstHalfPath;
    // Discovery: a whitelisted unit of this press could not be opened for
    // want of permission, which the not-found box then says.
    bool accessDenied = false;
    // Discovery: the thread that awaits the version report, from the open
    // until the press goes on with the result.
    QThread *versionThread = nullptr;

    // The unit thread (named after its first user, the log downloader): the
    // log downloader and the transfer worker live there. Kept so that
    // shutdown can stop it in order.
    QThread *logThread = nullptr;

    // Firmware transfer: the worker with the transfer's state and its tick
    // source, and who holds the unit's handles.
    TransferWorker *transferWorker = nullptr;
    UnitBusy unitBusy;
    // Between Update Device and the end the worker reports.
    bool transferRunning = false;
    // From the written transfer request until the unit reports finished, or
    // an error ends the transfer: system sleep is held off, and closing the
    // window asks first.
    bool flashing = false;
    bool closeQuestionOpen = false;
    SleepInhibitor *sleepInhibitor = nullptr;
    // The time left on the transfer bar while the image is sent.
    TransferTimeLeft *transferTimeLeft = nullptr;

    // Log download: one download per run, one completion box.

    bool logDownloadStarted = false;
    bool logFinishShown = false;
};

#endif // MAINWINDOW_H
