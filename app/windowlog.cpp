#include "mainwindow.h"

#include "ui_mainwindow.h"
#include "unitlink.h"
#include "unitmessages.h"
#include "updaterun.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

// The window's side of the log download: the two log buttons and the end.
// The download itself, its first request included, runs on the unit thread.

void MainWindow::on_downloadLogFile_pressed()
{
    // The transfer holds the unit: no download starts beside it.
    if (updateRun->isRunning())
        return;
    logDownloadRunning = true;
    ui->stopDownloadingFile->setEnabled(true);
    ui->downloadLogFile->setEnabled(false);
    // The transfer and the log share the unit's handle; they never run together.
    ui->updateDeviceButton->setEnabled(false);
    ui->stopDownloadingFile->setVisible(true);
    if (logDownloadStarted)
        return;
    logDownloadStarted = true;
    QMetaObject::invokeMethod(unitLink, &UnitLink::startLogDownload, Qt::QueuedConnection);
}

void MainWindow::on_stopDownloadingFile_pressed()
{
    ui->stopDownloadingFile->setEnabled(false);
    ui->updateDeviceButton->setEnabled(true);
    ui->progressBarTransfer->setValue(0);
    // Only asks the unit thread to end the download after the step it is
    // in; the completion box comes when it has, and until then Update Device
    // leaves the unit alone (the download still runs).
    unitLink->stopLogDownload();
}

void MainWindow::onLogDownloadFinished(const LogDownloader::Outcome &outcome)
{
    if (logFinishShown)
        return;
    logFinishShown = true;
    logDownloadRunning = false;
    ui->stopDownloadingFile->setEnabled(false);
    ui->updateDeviceButton->setEnabled(true);
    ui->progressBarTransfer->setValue(0);
    if (outcome.timedOut) {
        // As a transfer's time limit ends: the unit is not answering.
        QMessageBox::warning(this, tr(UnitMessages::hidErrorTitle), tr(UnitMessages::hidError));
        QCoreApplication::quit();
        return;
    }
    const QString text =
        outcome.incomplete
            ? tr(UnitMessages::logIncomplete)
                  .arg(outcome.receivedParts)
                  .arg(outcome.announcedParts)
            : tr("Download log file is complete.\nYou can find it in program directory.");
    QMessageBox::information(this, tr("Info"), text);
    QCoreApplication::quit();
}
