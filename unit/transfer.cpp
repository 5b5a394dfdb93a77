#include "mainwindow.h"

#include "logdownloader.h"
#include "transfertimeleft.h"
#include "transferworker.h"
#include "ui_mainwindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

// The window's side of the firmware transfer: Update Device hands the image
// and the open handles to the transfer worker, which does all HID traffic of
// the transfer on the unit thread; the window only shows what it reports and
// opens the boxes.

namespace {
const char *const hidErrorText =
    QT_TRANSLATE_NOOP("MainWindow", "Check the connections between PC and the unit and to try the update again.");
} // namespace

void MainWindow::connectTransferWorker()
{
    // A request queued before a halt may arrive after it.
    connect(transferWorker, &TransferWorker::requestWritten, this, [this] {
        if (transferRunning)
            setFlashing(true);
    });
    connect(transferWorker, &TransferWorker::sendingStarted, this, &MainWindow::onSendingStarted);
    connect(transferWorker, &TransferWorker::sendingProgress, ui->progressBarTransfer, &QProgressBar::setValue);
    transferTimeLeft = new TransferTimeLeft(ui->progressBarTransfer, this);
    connect(transferWorker, &TransferWorker::requestWritten, transferTimeLeft,
            [this] {
                if (transferRunning)
                    transferTimeLeft->start(imageData.size());
            });
    connect(transferWorker, &TransferWorker::sendingProgress, transferTimeLeft, &TransferTimeLeft::showPercent);
    connect(transferWorker, &TransferWorker::installing, this, &MainWindow::onInstalling);
    connect(transferWorker, &TransferWorker::installProgress, ui->progressBarUpdate, &QProgressBar::setValue);
    connect(transferWorker, &TransferWorker::updateFinished, this, &MainWindow::onUpdateFinished);
    connect(transferWorker, &TransferWorker::transferFailed, this, &MainWindow::onTransferFailed);
    connect(transferWorker, &TransferWorker::linkLost, this, &MainWindow::onLinkLost);
}

void MainWindow::updateDevice()
{
    // While the log download holds the unit, the transfer leaves it alone.
    if (unitBusy.user() == UnitBusy::LogDownload)
        return;

    ui->updateDeviceButton->setEnabled(false);
    ui->downloadLogFile->setEnabled(false);

    const bool opened = firmwareFile.open(QIODevice::ReadOnly);
    if (opened)
        imageData = firmwareFile.readAll();
    // The file stays open while its transfer runs.
    if (firmwareFile.isOpen())
        firmwareFile.seek(0);

    if (!opened || imageData.isEmpty()) {
        // Without an image no tick may run: a status byte left in the unit
        // would otherwise announce an update that was never sent. A press
        // while a transfer runs finds its file open and stops it.
        stopTransfer();
        showTransferBox(true, tr("Error"), tr("File updater is not found.\nCheck the HD free space and try again."));
        return;
    }

    // After a lost link the handles are closed until Connect opens the unit
    // again; the image is kept for that.
    if (!device || !unitBusy.claim(UnitBusy::Transfer)) {
        firmwareFile.close();
        showTransferBox(true, tr("Error HID device"), tr(hidErrorText));
        ui->updateDeviceButton->setEnabled(true);
        return;
    }

    TransferWorker::Unit unit;
    unit.device = device;
    unit.secondDevice = secondDevice;
    unit.deviceCount = deviceCount;
    unit.headerOffset = headerOffset;
    unit.dataOffset = dataOffset;
    transferRunning = true;
    startTransferWorker(unit, imageData);
}

void MainWindow::stopTransfer()
{
    if (!transferRunning)
        return;
    transferRunning = false;
    haltTransferWorker();
    transferTimeLeft->stop();
    setFlashing(false);
    firmwareFile.close();
}

void MainWindow::showTransferBox(bool critical, const QString &title, const QString &text)
{
    if (critical)
        QMessageBox::critical(this, title, text);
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

void MainWindow::onUpdateFinished()
{
    transferRunning = false;
    setFlashing(false);
    ui->progressBarUpdate->setValue(100);
    ui->progressBarUpdate->setEnabled(false);
    ui->labelUpdate->setText(tr("Update: finished"));
    ui->labelUpdate->setEnabled(false);
    showTransferBox(false, tr("Info"),
                    tr("Update installed correctly, please close program, and disconnect/power off your "
                       "controller.\nWhen reconnected/power ON your device will have the latest software."));
    QCoreApplication::quit();
}

void MainWindow::onTransferFailed(const QString &text)
{
    // The unit refused this transfer: Update Device starts a new one.
    transferRunning = false;
    setFlashing(false);
    firmwareFile.close();
    showTransferLinesIdle();
    ui->updateDeviceButton->setEnabled(true);
    showTransferBox(true, tr("Error"), text);
}

void MainWindow::onLinkLost()
{
    // The unit went away: its handles are of no more use. Connect opens it
    // again, and Update Device then sends the kept image from the start.
    transferRunning = false;
    setFlashing(false);
    firmwareFile.close();
    closeUnit();
    showTransferLinesIdle();
    ui->connect_button->setEnabled(true);
    ui->updateDeviceButton->setEnabled(true);
    showTransferBox(true, tr("Error HID device"), tr(hidErrorText));
}

void MainWindow::closeUnit()
{
    // Only when nothing on the unit thread uses them: the worker has ended
    // its transfer, and the log download cannot hold the unit meanwhile.
    logDownloader->setDevice(nullptr, unitType);
    closeHandles();
}

void MainWindow::closeHandles()
{
    if (secondDevice) {
        hid_close(secondDevice);
        secondDevice = nullptr;
    }
    if (device) {
        hid_close(device);
        device = nullptr;
    }
}
