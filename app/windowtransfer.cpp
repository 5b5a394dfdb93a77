#include "mainwindow.h"

#include "regularfile.h"
#include "transfertimeleft.h"
#include "ui_mainwindow.h"
#include "unitlink.h"
#include "unitmessages.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

#include <unistd.h>

// The window's side of the firmware transfer: Update Device hands the image
// file to the unit link, which does all HID traffic of the transfer
// on the unit thread; the window only shows what it reports and opens the
// boxes.

namespace {
// The reason recorded for a transfer the link did not start while the log
// download held the unit (no box is shown for it).
const char *const unitBusyReason = "The unit was busy with its log download.";
} // namespace

void MainWindow::connectTransfer()
{
    connect(unitLink, &UnitLink::transferRefused, this, &MainWindow::onTransferRefused);
    connect(unitLink, &UnitLink::requestWritten, this, &MainWindow::onRequestWritten);
    connect(unitLink, &UnitLink::sendingStarted, this, &MainWindow::onSendingStarted);
    connect(unitLink, &UnitLink::sendingProgress, ui->progressBarTransfer, &QProgressBar::setValue);
    transferTimeLeft = new TransferTimeLeft(ui->progressBarTransfer, this);
    connect(unitLink, &UnitLink::requestWritten, transferTimeLeft, [this] {
        if (transferRunning)
            transferTimeLeft->start(firmwareFile.size());
    });
    connect(unitLink, &UnitLink::sendingProgress, transferTimeLeft, &TransferTimeLeft::showPercent);
    connect(unitLink, &UnitLink::sendingBytes, transferTimeLeft, &TransferTimeLeft::showBytes);
    connect(unitLink, &UnitLink::installing, this, &MainWindow::onInstalling);
    connect(unitLink, &UnitLink::installProgress, ui->progressBarUpdate, &QProgressBar::setValue);
    connect(unitLink, &UnitLink::updateFinished, this, &MainWindow::onUpdateFinished);
    connect(unitLink, &UnitLink::transferFailed, this, &MainWindow::onTransferFailed);
    connect(unitLink, &UnitLink::linkLost, this, &MainWindow::onLinkLost);
}

void MainWindow::updateDevice()
{
    // While the log download holds the unit, the transfer leaves it alone.
    if (logDownloadRunning)
        return;

    ui->updateDeviceButton->setEnabled(false);
    ui->downloadLogFile->setEnabled(false);

    // The unit link reads the image from the file as it sends it; the file
    // stays open here while its transfer runs.
    // A FIFO, a device or a link where the image belongs is no image: the
    // check never blocks, and the open after it finds a regular file.
    const RegularFile::Opened regular =
        RegularFile::open(firmwareFile.fileName(), RegularFile::Access::Read, RegularFile::Links::Refuse);
    if (regular.ok())
        ::close(regular.fd);
    else if (!regular.missing())
        qCritical("The firmware image %s is refused: %s", qPrintable(firmwareFile.fileName()),
                 qPrintable(regular.reason()));
    const bool opened = regular.ok() && firmwareFile.open(QIODevice::ReadOnly);
    if (!opened || firmwareFile.size() <= 0) {
        // Without an image no tick may run: a status byte left in the unit
        // would otherwise announce an update that was never sent. A press
        // while a transfer runs finds its file open and stops it.
        stopTransfer();
        showTransferBox(true, tr("Error"), tr(UnitMessages::imageMissing));
        return;
    }

    // The link refuses a unit that is not open (transferRefused).
    transferRunning = true;
    // Recorded and synced before the transfer request can be written.
    beginRecord();
    QMetaObject::invokeMethod(
        unitLink, [link = unitLink, path = firmwareFile.fileName()] { link->startTransferFromFile(path); },
        Qt::QueuedConnection);
}

void MainWindow::onTransferRefused(UnitLink::Refusal why)
{
    if (!transferRunning)
        return;
    transferRunning = false;
    firmwareFile.close();
    endRecord(HistoryOutcome::Failed, why == UnitLink::Refusal::NoUnit ? QString::fromLatin1(UnitMessages::hidError)
                                                                      : QString::fromLatin1(unitBusyReason));
    // After a lost link the handles are closed until Connect opens the unit
    // again; Update Device then sends the file from the start.
    if (why == UnitLink::Refusal::NoUnit)
        showTransferBox(true, tr(UnitMessages::hidErrorTitle), tr(UnitMessages::hidError));
    ui->updateDeviceButton->setEnabled(true);
}

void MainWindow::onRequestWritten()
{
    // A request written before a halt may arrive after it.
    if (transferRunning)
        setFlashing(true);
}

void MainWindow::haltTransfer()
{
    // No tick acts from here on; then wait until the link has ended the
    // transfer (at most the tick under way).
    unitLink->requestTransferStop();
    QMetaObject::invokeMethod(unitLink, &UnitLink::haltTransfer, Qt::BlockingQueuedConnection);
}

void MainWindow::stopTransfer()
{
    if (!transferRunning)
        return;
    transferRunning = false;
    haltTransfer();
    transferTimeLeft->stop();
    setFlashing(false);
    firmwareFile.close();
    // Only a press that finds no image halts a running transfer.
    endRecord(HistoryOutcome::Failed, tr(UnitMessages::imageMissing));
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
    endRecord(HistoryOutcome::Sent);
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
    endRecord(HistoryOutcome::Installed);
    ui->progressBarUpdate->setValue(100);
    ui->progressBarUpdate->setEnabled(false);
    ui->labelUpdate->setText(tr("Update: finished"));
    ui->labelUpdate->setEnabled(false);
    showTransferBox(false, tr("Info"),
                    tr(UnitMessages::installed));
    QCoreApplication::quit();
}

void MainWindow::onTransferFailed(const QString &text)
{
    // The unit refused this transfer: Update Device starts a new one.
    transferRunning = false;
    setFlashing(false);
    firmwareFile.close();
    endRecord(HistoryOutcome::Failed, text);
    showTransferLinesIdle();
    ui->updateDeviceButton->setEnabled(true);
    showTransferBox(true, tr("Error"), text);
}

void MainWindow::onLinkLost()
{
    // The unit went away: its handles are of no more use. Connect opens it
    // again, and Update Device then sends the image file from the start.
    transferRunning = false;
    setFlashing(false);
    firmwareFile.close();
    endRecord(HistoryOutcome::Failed, QString::fromLatin1(UnitMessages::hidError));
    showTransferLinesIdle();
    ui->connect_button->setEnabled(true);
    ui->updateDeviceButton->setEnabled(true);
    showTransferBox(true, tr(UnitMessages::hidErrorTitle), tr(UnitMessages::hidError));
}
