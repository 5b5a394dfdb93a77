#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "foundunit.h"
#include "historykeeper.h"
#include "logdownloader.h"
#include "unitlink.h"

#include <QByteArray>
#include <QFile>
#include <QMainWindow>
#include <QString>

#include <optional>

class Ui_MainWindow;
class UpdateChecker;
class SleepInhibitor;
class UnitThread;
class TransferTimeLeft;
class QCloseEvent;

// The one window of the updater: a face over the unit link and the update
// checker. It holds the form, the firmware image to send and the flags of
// what it has asked for; the unit itself (handles, discovery, transfer, log
// download) is the UnitLink's, on the unit thread, reached by queued calls
// and heard of by its signals.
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
    void onChangeUpdateFileName(QString filename);
    void onStartDownloadMainUpdate();
    void onLogDownloadFinished(const LogDownloader::Outcome &outcome);

private slots:
    // Connect and Update Device: each only asks the unit link.
    void connectSlot();
    void updateDevice();
    void onYouHaveLastVersion();
    void onYouHaveProblem(QString msg, QString msg2);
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
    void haltTransfer();
    void stopTransfer();
    // The firmware is being written into the unit.
    void setFlashing(bool on);
    void showTransferBox(bool critical, const QString &title, const QString &text);
    void showTransferLinesIdle();
    void onTransferRefused(UnitLink::Refusal why);
    void onRequestWritten();
    void onSendingStarted();
    void onInstalling();
    void onUpdateFinished();
    void onTransferFailed(const QString &text);
    void onLinkLost();

    // The update history (app/windowhistory.cpp). At Connect, after the
    // connected box: what the history says of the unit; true when the user
    // chose to send an interrupted update's image again, which readies
    // Update Device without the online check.
    bool answerHistory(const FoundUnit &unit);
    // A transfer's record: begun before the link is asked to start it,
    // ended at each of its ends.
    void beginRecord();
    void endRecord(HistoryOutcome outcome, const QString &reason = QString());

    // Shutdown: the unit thread stopped and waited for (the handles are
    // closed on it), then the checker deleted.
    void shutDown();

    // A critical box, with a further line that says where this run's report
    // is (when one is being written), for the user to attach it.
    void showErrorBox(const QString &title, const QString &text);

    Ui_MainWindow *ui;
    UpdateChecker *updateChecker;
    quint8 unitVersion = 0;
    QFile firmwareFile;

    HistoryKeeper historyKeeper;
    // The unit that discovery last reported.
    std::optional<FoundUnit> connectedUnit;
    // The version that the image Update Device sends brings: the accepted
    // prompt's, or an interrupted update's; none for a local file.
    std::optional<int> imageTargetVersion;

    // The unit thread with the unit link on it.
    UnitThread *unitThread = nullptr;
    UnitLink *unitLink = nullptr;

    // Discovery: from Connect until the link says what it found.
    bool discoveryRunning = false;

    // Firmware transfer: between Update Device and the end the link reports;
    // reports of a halted transfer that are still on their way are dropped.
    bool transferRunning = false;
    // From the written transfer request until the unit reports finished, or
    // an error ends the transfer: system sleep is held off, and closing the
    // window asks first.
    bool flashing = false;
    bool closeQuestionOpen = false;
    SleepInhibitor *sleepInhibitor = nullptr;
    // The time left on the transfer bar while the image is sent.
    TransferTimeLeft *transferTimeLeft = nullptr;

    // Log download: one download per run, one completion box. Between the
    // press and the end the link reports, the transfer leaves the unit alone.
    bool logDownloadStarted = false;
    bool logDownloadRunning = false;
    bool logFinishShown = false;
};

#endif // MAINWINDOW_H
