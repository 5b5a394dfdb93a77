#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "foundunit.h"
#include "logdownloader.h"
#include "runend.h"
#include "unitlink.h"
#include "updatedecision.h"

#include <QByteArray>
#include <QFile>
#include <QMainWindow>
#include <QString>

#include <optional>

class Ui_MainWindow;
class UpdateChecker;
class UpdateRun;
class UnitThread;
class TransferTimeLeft;
class QCloseEvent;

// The one window of the updater: a face over the unit link, the update
// checker and the update run. It holds the form, the name of the firmware
// image to send and the flags of what it has asked for; the unit itself
// (handles, discovery, transfer, log download) is the UnitLink's, on the
// unit thread, and the unit's update (the history, the image, the sleep
// lock) the UpdateRun's: the window asks their questions and shows what
// they report.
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
    void checkOnline();

    // Shutdown: the unit thread stopped and waited for (the handles are
    // closed on it), then the checker deleted.
    void shutDown();

    // A critical box, with a further line that says where this run's report
    // is (when one is being written), for the user to attach it.
    void showErrorBox(const QString &title, const QString &text);

    Ui_MainWindow *ui;
    UpdateChecker *updateChecker;
    quint8 unitVersion = 0;
    // The image Update Device sends, by name: the update run opens it then.
    QFile firmwareFile;

    // The version that the image Update Device sends brings: the accepted
    // prompt's, or an interrupted update's; none for a local file.
    std::optional<int> imageTargetVersion;
    // The SHA-256 it was checked by: the store's of a download, the
    // record's of an interrupted update; empty for a local file.
    QByteArray imageSha256;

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
