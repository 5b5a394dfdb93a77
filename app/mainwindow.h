#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "foundunit.h"
#include "logdownloader.h"
#include "runend.h"
#include "unitlink.h"
#include "updatedecision.h"

#include <QMainWindow>
#include <QString>


class Ui_MainWindow;
class UpdateRun;
class UnitThread;
class TransferTimeLeft;
class QCloseEvent;

// The one window of the updater: a face over the unit link and the update
// run. It holds the form and the flags of what it has asked for; the unit
// itself (handles, discovery, transfer, log download) is the UnitLink's, on
// the unit thread, and the unit's update (the history, the online check,
// the download, the image, the sleep lock) the UpdateRun's: the window asks
// their questions and shows what they report.
//
// What it shows of discovery (app/windowdiscovery.cpp), of the firmware
// transfer (app/windowtransfer.cpp), of the log download
// (app/windowlog.cpp) and of the update check (app/updateprompts.cpp) is in
// files of their own.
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
    void notNeedDownloadNewFirmware();

public slots:
    void onFindNewVersion(QString newVersion, QString detailText);
    void onFindMainNewVersion(QString newVersion, QString detailText);
    void onStartDownloadMainUpdate();
    void onLogDownloadFinished(const LogDownloader::Outcome &outcome);

private slots:
    // Connect and Update Device: each only asks the unit link.
    void connectSlot();
    void updateDevice();
    void onYouHaveLastVersion();
    // Every problem of the check ends the program, after its box.
    void onCheckFailed(const RunEnd::End &end);
    void onFirmwareDownloadStarted();
    // An image to send is at hand (or no longer): Update Device is enabled,
    // the transfer line says so.
    void onImageReady(bool ready);
    void on_downloadLogFile_pressed();
    void on_stopDownloadingFile_pressed();

private:
    friend class MainWindowProbe; // tests reach the state through it

    // Discovery
    void connectDiscovery();
    void onUnitFound(const FoundUnit &unit);
    void onUnitNotFound(bool accessDenied);

    // Firmware transfer
    void connectTransfer();
    void stopTransfer();
    void showTransferBox(bool critical, const QString &title, const QString &text);
    void showTransferLinesIdle();
    void onRequestWritten();
    void onSendingStarted();
    void onInstalling();
    void onTransferEnded(const RunEnd::End &end);

    // The update history (app/windowhistory.cpp). At Connect, after the
    // connected box: what the history says of the unit. When the user
    // chooses to send an interrupted update's image again, Update Device is
    // readied without the online check; otherwise the check follows.
    void onVerdict(const UpdateDecision::Decision &decision);

    // The update check (app/updateprompts.cpp): the run's questions and
    // the download's progress.
    void connectCheck();

    // Shutdown: the run first (its history lines written, its check and
    // download ended), then the unit thread stopped and waited for (the
    // handles are closed on it).
    void shutDown();

    // A critical box, with a further line that says where this run's report
    // is (when one is being written), for the user to attach it.
    void showErrorBox(const QString &title, const QString &text);

    Ui_MainWindow *ui;
    // The unit's version as the prompts show it.
    quint8 unitVersion = 0;

    // The unit thread with the unit link on it.
    UnitThread *unitThread = nullptr;
    UnitLink *unitLink = nullptr;

    // Discovery: from Connect until the link says what it found and, for a
    // unit found, the history's verdict is answered.
    bool discoveryRunning = false;

    // The unit's update: from Update Device to its end (isRunning), and
    // from the written request to the end (isFlashing: system sleep is held
    // off, and closing the window asks first).
    UpdateRun *updateRun = nullptr;
    bool closeQuestionOpen = false;
    // The time left on the transfer bar while the image is sent.
    TransferTimeLeft *transferTimeLeft = nullptr;

    // Log download: one download per run, one completion box. Between the
    // press and the end the link reports, the transfer leaves the unit alone.
    bool logDownloadStarted = false;
    bool logDownloadRunning = false;
    bool logFinishShown = false;
};

#endif // MAINWINDOW_H
