#include "mainwindow.h"

#include "applicationdirectory.h"
#include "runreport.h"
#include "ui_mainwindow.h"
#include "unitlink.h"
#include "unitthread.h"
#include "updaterun.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui_MainWindow)
{
    ui->setupUi(this);

    // The unit thread with the link on it: every HID call is made there.
    unitThread = new UnitThread();
    unitLink = unitThread->link();
    updateRun = new UpdateRun(unitLink, ApplicationDirectory::path(), this);

    // Connections are automatic: the ones that cross to or from the unit
    // thread are queued, the others direct. The run's questions come from
    // the event loop; the window's answers go back queued, once the box is
    // closed.
    connect(ui->connect_button, &QPushButton::clicked, this, &MainWindow::connectSlot);
    connect(ui->updateDeviceButton, &QPushButton::clicked, this, &MainWindow::updateDevice);
    connect(unitLink, &UnitLink::logDownloadProgress, ui->progressBarTransfer, &QProgressBar::setValue);
    connect(unitLink, &UnitLink::logDownloadFinished, this, &MainWindow::onLogDownloadFinished);
    connect(this, &MainWindow::needDownloadNewFirmware, updateRun, &UpdateRun::acceptNewerFirmware,
            Qt::QueuedConnection);
    connect(this, &MainWindow::needDownloadNewMainFirmware, updateRun, &UpdateRun::acceptNewerUpdater,
            Qt::QueuedConnection);

    connectCheck();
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
}

void MainWindow::showErrorBox(const QString &title, const QString &text)
{
    QString shown = text;
    const QString report = RunReport::activePath();
    if (!report.isEmpty())
        shown += QLatin1Char('\n') + tr("A report of this run is in %1.").arg(report);
    QMessageBox::critical(this, title, shown);
}
