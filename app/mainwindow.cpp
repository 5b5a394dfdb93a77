#include "mainwindow.h"

#include "applicationdirectory.h"
#include "runreport.h"
#include "ui_mainwindow.h"
#include "unitlink.h"
#include "unitthread.h"
#include "updatechecker.h"
#include "updaterun.h"
#include "urlopener.h"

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
    , firmwareFile(ApplicationDirectory::path() + QStringLiteral("/updater.sb"))
{
    ui->setupUi(this);

    updateChecker = new UpdateChecker(nullptr);

    // The unit thread with the link on it: every HID call is made there.
    unitThread = new UnitThread();
    unitLink = unitThread->link();
    updateRun = new UpdateRun(unitLink, ApplicationDirectory::path(), this);

    // Connections are automatic: the ones that cross to or from the log
    // thread are queued, the others direct, except between the checker and
    // the boxes that answer it: those are queued both ways, so that no box
    // opens inside the checker's emission and no answer reaches the checker
    // inside the box's.
    connect(ui->connect_button, &QPushButton::clicked, this, &MainWindow::connectSlot);
    connect(ui->updateDeviceButton, &QPushButton::clicked, this, &MainWindow::updateDevice);
    connect(updateChecker, &UpdateChecker::findMainNewVersion, this, &MainWindow::onFindMainNewVersion,
            Qt::QueuedConnection);
    connect(updateChecker, &UpdateChecker::findNewVersion, this, &MainWindow::onFindNewVersion,
            Qt::QueuedConnection);
    connect(updateChecker, &UpdateChecker::downloadProgress, ui->progressBarTransfer, &QProgressBar::setValue);
    connect(unitLink, &UnitLink::logDownloadProgress, ui->progressBarTransfer, &QProgressBar::setValue);
    connect(unitLink, &UnitLink::logDownloadFinished, this, &MainWindow::onLogDownloadFinished);
    connect(updateChecker, &UpdateChecker::newUpdateFileDownloaded, this, &MainWindow::onImageReady);
    // The digest the store computed of the image it put in place: the run
    // sends only an image that still has it.
    connect(updateChecker, &UpdateChecker::newUpdateFileDownloaded, this,
            [this] { imageSha256 = updateChecker->storedSha256(); });
    connect(updateChecker, &UpdateChecker::youHaveLastVersion, this, &MainWindow::onYouHaveLastVersion,
            Qt::QueuedConnection);
    connect(updateChecker, &UpdateChecker::youHaveProblem, this, &MainWindow::onYouHaveProblem,
            Qt::QueuedConnection);
    connect(updateChecker, &UpdateChecker::changeUpdateFileName, this, &MainWindow::onChangeUpdateFileName);
    connect(updateChecker, &UpdateChecker::firmwareDownloadStarted, this, &MainWindow::onFirmwareDownloadStarted);
    // A download tried again says so on the transfer line until it goes on.
    connect(updateChecker, &UpdateChecker::downloadRetrying, this, [this](int retry, int retries, int seconds) {
        ui->labelTransfer->setText(
            tr("Transfer: download failed, trying again in %1 s (%2 of %3)").arg(seconds).arg(retry).arg(retries));
    });
    connect(updateChecker, &UpdateChecker::downloadResumed, this,
            [this] { ui->labelTransfer->setText(tr("Transfer: download new version")); });
    // The desktop opens the address of a newer updater build, before the
    // closing notice.
    connect(updateChecker, &UpdateChecker::openUpdaterBuild, this, [](const QUrl &address) { UrlOpener::open(address); },
            Qt::QueuedConnection);
    connect(updateChecker, &UpdateChecker::startDownloadMainUpdate, this, &MainWindow::onStartDownloadMainUpdate,
            Qt::QueuedConnection);
    connect(this, &MainWindow::needDownloadNewFirmware, updateChecker, &UpdateChecker::onNeedDownloadNewFirmware,
            Qt::QueuedConnection);
    connect(this, &MainWindow::needDownloadNewMainFirmware, updateChecker, &UpdateChecker::onNeedDownloadNewMainFirmware,
            Qt::QueuedConnection);

    connectDiscovery();
    connectTransfer();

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

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!updateRun->isFlashing()) {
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

void MainWindow::shutDown()
{
    // The run first: the history lines it has given its disk thread are
    // written, the sleep lock is given back.
    delete updateRun;
    updateRun = nullptr;

    // The unit thread stops before anything it used goes: a log download
    // waiting for the unit sees the interruption, a version read is waited
    // for, the transfer's ticks end and the handles are closed on that
    // thread, then the thread is waited for.
    delete unitThread;
    unitThread = nullptr;
    unitLink = nullptr;

    delete updateChecker;
    updateChecker = nullptr;
}

void MainWindow::showErrorBox(const QString &title, const QString &text)
{
    QString shown = text;
    const QString report = RunReport::activePath();
    if (!report.isEmpty())
        shown += QLatin1Char('\n') + tr("A report of this run is in %1.").arg(report);
    QMessageBox::critical(this, title, shown);
}
