#include "mainwindow.h"

#include "boundimage.h"
#include "transfertimeleft.h"
#include "ui_mainwindow.h"
#include "unitlink.h"
#include "unitmessages.h"
#include "updaterun.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

// The window's side of the firmware transfer: Update Device hands the image
// to the update run, which checks it, records it and has the unit link send
// it on the unit thread; the window only shows what the run reports and
// opens the boxes.

void MainWindow::connectTransfer()
{
    connect(updateRun, &UpdateRun::requestWritten, this, &MainWindow::onRequestWritten);
    connect(updateRun, &UpdateRun::sendingStarted, this, &MainWindow::onSendingStarted);
    connect(updateRun, &UpdateRun::sendingProgress, ui->progressBarTransfer, &QProgressBar::setValue);
    transferTimeLeft = new TransferTimeLeft(ui->progressBarTransfer, this);
    connect(updateRun, &UpdateRun::sendingProgress, transferTimeLeft, &TransferTimeLeft::showPercent);
    connect(updateRun, &UpdateRun::sendingBytes, transferTimeLeft, &TransferTimeLeft::showBytes);
    connect(updateRun, &UpdateRun::installing, this, &MainWindow::onInstalling);
    connect(updateRun, &UpdateRun::installProgress, ui->progressBarUpdate, &QProgressBar::setValue);
    connect(updateRun, &UpdateRun::ended, this, &MainWindow::onTransferEnded);
    connect(updateRun, &UpdateRun::verdict, this, &MainWindow::onVerdict);
}

void MainWindow::updateDevice()
{
    // While the log download holds the unit, the transfer leaves it alone.
    if (logDownloadRunning)
        return;

    ui->updateDeviceButton->setEnabled(false);
    ui->downloadLogFile->setEnabled(false);

    // The run holds the image open from here to its last packet. Without an
    // image no tick may run: a status byte left in the unit would otherwise
    // announce an update that was never sent. A press while a transfer runs
    // stops it.
    std::shared_ptr<BoundImage> image = updateRun->isRunning() ? nullptr : updateRun->openReadyImage();
    if (!image) {
        stopTransfer();
        showTransferBox(true, tr("Error"), tr(UnitMessages::imageMissing));
        return;
    }
    // Checked, recorded and synced before the transfer request is written.
    updateRun->sendReady(std::move(image));
}

void MainWindow::onRequestWritten()
{
    transferTimeLeft->start(updateRun->imageSize());
}

void MainWindow::stopTransfer()
{
    if (!updateRun->isRunning())
        return;
    // Only a press that finds no image halts a running transfer.
    RunEnd::End why;
    why.reason = RunEnd::Reason::Stopped;
    why.source = QString::fromLatin1(UnitMessages::imageMissing);
    updateRun->stop(why);
}

void MainWindow::showTransferBox(bool critical, const QString &title, const QString &text)
{
    if (critical)
        showErrorBox(title, text);
    else
        QMessageBox::information(this, title, text);
}

void MainWindow::showTransferLinesIdle()
{
    transferTimeLeft->stop();
    ui->progressBarTransfer->setValue(0);
    ui->progressBarTransfer->setEnabled(false);
    ui->labelTransfer->setText(tr("Transfer:"));
    ui->labelTransfer->setEnabled(false);
    ui->progressBarUpdate->setValue(0);
    ui->progressBarUpdate->setEnabled(false);
    ui->labelUpdate->setText(tr("Update:"));
    ui->labelUpdate->setEnabled(false);
}

void MainWindow::onSendingStarted()
{
    ui->progressBarTransfer->setEnabled(true);
    ui->progressBarTransfer->setValue(0);
    ui->labelTransfer->setText(tr("Transfer: in progress"));
    ui->labelTransfer->setEnabled(true);
}

void MainWindow::onInstalling()
{
    transferTimeLeft->stop();
    ui->progressBarTransfer->setValue(100);
    ui->progressBarTransfer->setEnabled(false);
    ui->labelTransfer->setText(tr("Transfer: completed"));
    ui->labelTransfer->setEnabled(false);
    ui->progressBarUpdate->setEnabled(true);
    ui->labelUpdate->setEnabled(true);
    ui->labelUpdate->setText(tr("Update: in progress. Do not power off device!"));
}

void MainWindow::onTransferEnded(const RunEnd::End &end)
{
    transferTimeLeft->stop();
    switch (end.reason) {
    case RunEnd::Reason::Stopped:
        // Halted by a press of Update Device, whose box says why.
        return;
    case RunEnd::Reason::Installed:
        ui->progressBarUpdate->setValue(100);
        ui->progressBarUpdate->setEnabled(false);
        ui->labelUpdate->setText(tr("Update: finished"));
        ui->labelUpdate->setEnabled(false);
        showTransferBox(false, tr("Info"), end.translated());
        QCoreApplication::quit();
        return;
    case RunEnd::Reason::Busy:
        // The log download holds the unit: its own end enables the button.
        ui->updateDeviceButton->setEnabled(true);
        return;
    case RunEnd::Reason::NoUnit:
        // After a lost link the handles are closed until Connect opens the
        // unit again; Update Device then sends the file from the start.
        showTransferBox(true, tr(UnitMessages::hidErrorTitle), end.translated());
        ui->updateDeviceButton->setEnabled(true);
        return;
    case RunEnd::Reason::LostLink:
    case RunEnd::Reason::TimeLimit:
        // The unit went away: its handles are of no more use. Connect opens
        // it again, and Update Device then sends the image file from the
        // start.
        showTransferLinesIdle();
        ui->connect_button->setEnabled(true);
        ui->updateDeviceButton->setEnabled(true);
        showTransferBox(true, tr(UnitMessages::hidErrorTitle), end.translated());
        return;
    default:
        // The unit refused this transfer, or it never started: Update
        // Device starts a new one.
        showTransferLinesIdle();
        ui->updateDeviceButton->setEnabled(true);
        showTransferBox(true, tr("Error"), end.translated());
        return;
    }
}
