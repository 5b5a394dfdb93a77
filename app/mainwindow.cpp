#include "mainwindow.h"

#include "applicationdirectory.h"
#include "logdownloader.h"
#include "sleepinhibitor.h"
#include "transferworker.h"
#include "ui_mainwindow.h"
#include "updatechecker.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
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
    sleepInhibitor = new SleepInhibitor(this);

    updateChecker = new UpdateChecker(nullptr);
    logDownloader = new LogDownloader(device, nullptr);

    // The unit thread: the log downloader and the transfer worker both run
    // there, so every HID call of a download or a transfer is made on it,
    // and unitBusy lets only one of the two use the handles at a time. It
    // idles in its event loop until the window asks for either.
    logThread = new QThread();
    logDownloader->moveToThread(logThread);
    transferWorker = new TransferWorker(&unitBusy);
    transferWorker->moveToThread(logThread);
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

    // The transfer worker's reports are queued to the window's display.
    connectTransferWorker();

    ui->updateDeviceButton->setEnabled(false);
    ui->progressBarTransfer->setEnabled(false);
    ui->labelTransfer->setText(tr("Transfer:"));
    ui->labelTransfer->setEnabled(false);
    ui->progressBarUpdate->setEnabled(false);
    ui->labelUpdate->setText(tr("Update:"));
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

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!flashing) {
        QMainWindow::closeEvent(event);
        return;
    }
    // One question at a time, however many close requests come in.
    if (closeQuestionOpen) {
        event->ignore();
        return;
    }
    // Not one of the transfer's own boxes: the ticks go on acting under it.
    closeQuestionOpen = true;
    const QMessageBox::StandardButton answer = QMessageBox::warning(
        this, tr("Warning"),
        tr("A firmware update is in progress. Closing now may leave the unit unusable. Close anyway?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    closeQuestionOpen = false;
    if (answer == QMessageBox::Yes)
        event->accept();
    else
        event->ignore();
}

void MainWindow::setFlashing(bool on)
{
    if (on == flashing)
        return;
    flashing = on;
    if (on)
        sleepInhibitor->take();
    else
        sleepInhibitor->release();
}

void MainWindow::startTransferWorker(const TransferWorker::Unit &unit, const QByteArray &image)
{
    TransferWorker *worker = transferWorker;
    QMetaObject::invokeMethod(
        worker, [worker, unit, image] { worker->begin(unit, image); }, Qt::QueuedConnection);
}

void MainWindow::haltTransferWorker()
{
    // No tick acts from here on; then wait until the worker has let go of
    // the unit (at most the tick under way).
    transferWorker->requestStop();
    if (transferWorker->thread()->isRunning() && transferWorker->thread() != QThread::currentThread())
        QMetaObject::invokeMethod(transferWorker, &TransferWorker::halt, Qt::BlockingQueuedConnection);
    else
        transferWorker->halt();
}

void MainWindow::shutDown()
{
    // A version read still waiting for the unit ends within its time-out.
    waitForVersionRead();

    setFlashing(false);

    // The unit thread stops before anything it used goes: a log download
    // waiting for the unit sees the interruption, the transfer's ticks end
    // on that thread, then the thread is waited for. Only then are the
    // objects deleted and, below, the handles closed.
    if (logThread) {
        logThread->requestInterruption();
        haltTransferWorker();
        logThread->quit();
        logThread->wait();
        delete transferWorker;
        transferWorker = nullptr;
        delete logDownloader;
        logDownloader = nullptr;
        delete logThread;
        logThread = nullptr;
    }

    delete updateChecker;
    updateChecker = nullptr;

    closeHandles();
    hid_exit();
}
