#include "mainwindow.h"

#include "applicationdirectory.h"
#include "logdownloader.h"
#include "transferworker.h"
#include "ui_mainwindow.h"
#include "updatechecker.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
    , updateChecker(nullptr)
    , logDownloader(nullptr)
    , firmwareFile(ApplicationDirectory::path() + QStringLiteral("/updater.sb"))
{
    ui->setupUi(this);

    updateChecker = new UpdateChecker(nullptr);
    logDownloader = new LogDownloader(device, nullptr);

    // The log downloader runs on a thread of its own; it only idles in that
    // thread's event loop until the window asks for a download.
    logThread = new QThread();
    logDownloader->moveToThread(logThread);
    logThread->start();

    // Every connection is automatic: the ones that cross to or from the log
    // thread are queued, all others are direct calls.
    connect(ui->connect_button, &QPushButton::clicked, this, &MainWindow::connectSlot);
    connect(ui->updateDeviceButton, &QPushButton::clicked, this, &MainWindow::updateDevice);
    connect(updateChecker, &UpdateChecker::findMainNewVersion, this, &MainWindow::onFindMainNewVersion);
    connect(updateChecker, &UpdateChecker::findNewVersion, this, &MainWindow::onFindNewVersion);
    connect(updateChecker, &UpdateChecker::downloadProgress, ui->progressBarTransfer, &QProgressBar::setValue);
    connect(logDownloader, &LogDownloader::logDownloadProgress, ui->progressBarTransfer, &QProgressBar::setValue);
    connect(logDownloader, &LogDownloader::logDownloadFinished, this, &MainWindow::onLogDownloadFinished);
    connect(logDownloader, &LogDownloader::needwaitLogFileMd5, logDownloader, &LogDownloader::waitLogFileMd5);
    connect(logDownloader, &LogDownloader::needreadLogPart, logDownloader, &LogDownloader::readLogPart);
    connect(logDownloader, &LogDownloader::needdataCompleted, this, &MainWindow::dataCompleted);
    connect(logDownloader, &LogDownloader::needresendMessage, logDownloader, &LogDownloader::resendMessage);
    connect(this, &MainWindow::needDataCompleted, logDownloader, &LogDownloader::dataCompleted);
    connect(updateChecker, &UpdateChecker::newUpdateFileDownloaded, ui->updateDeviceButton, &QPushButton::setEnabled);
    connect(updateChecker, &UpdateChecker::youHaveLastVersion, this, &MainWindow::onYouHaveLastVersion);
    connect(updateChecker, &UpdateChecker::youHaveProblem, this, &MainWindow::onYouHaveProblem);
    connect(updateChecker, &UpdateChecker::changeUpdateFileName, this, &MainWindow::onChangeUpdateFileName);
    connect(updateChecker, &UpdateChecker::startDownloadMainUpdate, this, &MainWindow::onStartDownloadMainUpdate);
    connect(this, &MainWindow::needDownloadNewFirmware, updateChecker, &UpdateChecker::onNeedDownloadNewFirmware);
    connect(this, &MainWindow::needDownloadNewMainFirmware, updateChecker, &UpdateChecker::onNeedDownloadNewMainFirmware);

    // The firmware transfer's worker; its reports reach the window's display.
    transferWorker = new TransferWorker(&unitBusy);
    connectTransferWorker();

    ui->updateDeviceButton->setEnabled(false);
    ui->progressBarTransfer->setEnabled(false);
    ui->labelTransfer->setText(QStringLiteral("Transfer:"));
    ui->labelTransfer->setEnabled(false);
    ui->progressBarUpdate->setEnabled(false);
    ui->labelUpdate->setText(QStringLiteral("Update:"));
    ui->labelUpdate->setEnabled(false);
    ui->stopDownloadingFile->hide();
    ui->downloadLogFile->hide();
    ui->downloadLogFile->setEnabled(false);
}

MainWindow::~MainWindow()
{
    shutDown();
    delete ui;
}

void MainWindow::dataCompleted(int type)
{
    emit needDataCompleted(type);
}

void MainWindow::startTransferWorker(const TransferWorker::Unit &unit, const QByteArray &image)
{
    transferWorker->begin(unit, image);
}

void MainWindow::haltTransferWorker()
{
    transferWorker->requestStop();
    transferWorker->halt();
}

void MainWindow::shutDown()
{
    // Stop the ticks first, so nothing touches the unit while it is closed.
    setFlashing(false);
    if (transferWorker) {
        haltTransferWorker();
        delete transferWorker;
        transferWorker = nullptr;
    }

    // The log downloader may be waiting for the unit: ask its thread to stop,
    // wait for it, and only then release what the downloader used.
    if (logThread) {
        logThread->requestInterruption();
        logThread->quit();
        logThread->wait();
        delete logDownloader;
        logDownloader = nullptr;
        delete logThread;
        logThread = nullptr;
    }

    delete updateChecker;
    updateChecker = nullptr;

    if (secondDevice) {
        hid_close(secondDevice);
        secondDevice = nullptr;
    }
    if (device) {
        hid_close(device);
        device = nullptr;
    }
    hid_exit();
}
