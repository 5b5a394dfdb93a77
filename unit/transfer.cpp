#include "mainwindow.h"

#include "hidreport.h"
#include "ticksource.h"
#include "transferreports.h"
#include "ui_mainwindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

// The firmware transfer: on every 1 ms tick one small step, either a status
// poll, the transfer request, one 60-byte packet, or one status report while
// the unit installs. A dual unit gets every report on both halves.

namespace {
constexpr int transferTickMs = 1;
constexpr int readyPollTimeoutMs = 1;
constexpr int installReadTimeoutMs = 100;

const char *const hidErrorText =
    "Check the connections between PC and the unit and to try the update again.";
} // namespace

void MainWindow::updateDevice()
{
    // The log downloader uses the same handle from its own thread and nothing
    // guards it: while a download runs, the unit is left alone.
    if (logDownloadRunning())
        return;

    ui->updateDeviceButton->setEnabled(false);
    ui->downloadLogFile->setEnabled(false);

    const bool opened = firmwareFile.open(QIODevice::ReadOnly);
    if (opened)
        imageData = firmwareFile.readAll();
    // The file stays open for the rest of the run.
    if (firmwareFile.isOpen())
        firmwareFile.seek(0);

    if (!opened || imageData.isEmpty()) {
        // Without an image no tick may run: a status byte left in the unit
        // would otherwise announce an update that was never sent.
        stopTransferTimer();
        showTransferBox(true, tr("Error"), tr("File updater is not found.\nCheck the HD free space and try again."));
        transferFinished = 1;
        return;
    }

    toggleTransferTimer();
}

void MainWindow::toggleTransferTimer()
{
    if (transferTimer) {
        stopTransferTimer();
        return;
    }
    transferTimer = new TickSource();
    connect(transferTimer, &TickSource::timeout, this, &MainWindow::transmitSlot);
    transferTimer->start(transferTickMs);
}

void MainWindow::stopTransferTimer()
{
    if (!transferTimer)
        return;
    transferTimer->stop();
    delete transferTimer;
    transferTimer = nullptr;
}

bool MainWindow::logDownloadRunning() const
{
    return logDownloadStarted && !logFinishShown;
}

void MainWindow::showTransferBox(bool critical, const QString &title, const QString &text)
{
    // The ticks go on under the modal box; they wait for it to close.
    transferBoxOpen = true;
    if (critical)
        QMessageBox::critical(this, title, text);
    else
        QMessageBox::information(this, title, text);
    transferBoxOpen = false;
}

void MainWindow::transmitSlot()
{
    if (transferBoxOpen || logDownloadRunning())
        return;

    unsigned char report[HidReport::outputSize] = {};

    // While the unit installs, the update bar steps on every second tick.
    if (applyingUpdate == 1) {
        const qint32 ticks = fakeProgressTicks++;
        if (ticks > 0 && fakeProgressValue <= 99) {
            ui->progressBarUpdate->setValue(fakeProgressValue);
            ++fakeProgressValue;
            fakeProgressTicks = 0;
        }
    }

    if (transferFinished != 0) {
        waitingApplyingUpdate(0, report);
        return;
    }

    if (transferState == 0)
        startTransfer();
    // The flags are read again: the tick that sees the unit ready already
    // carries the first packet.
    if (requestSent == 0)
        transferRequest(0, report);
    else if (transferState == 1)
        transfer(report, 0);
}

void MainWindow::startTransfer()
{
    using namespace TransferReports;

    unsigned char first[HidReport::inputSize] = {};
    if (hid_read_timeout(device, first, HidReport::inputSize, readyPollTimeoutMs) <= 0)
        return;

    bool ready = false;
    bool timedOut = false;
    bool skipped = false;
    if (deviceCount != 2) {
        const int status = statusNibble(first, headerOffset);
        ready = status == statusReady;
        timedOut = status == statusTimeout;
        skipped = status == statusPacketsSkipped;
    } else {
        unsigned char second[HidReport::inputSize] = {};
        if (hid_read_timeout(secondDevice, second, HidReport::inputSize, readyPollTimeoutMs) <= 0)
            return;
        // The halves answer separately; each finding counts on its own.
        const int a = statusNibble(first, headerOffset);
        const int b = statusNibble(second, headerOffset);
        ready = a == statusReady || b == statusReady;
        timedOut = a == statusTimeout || b == statusTimeout;
        skipped = a == statusPacketsSkipped || b == statusPacketsSkipped;
    }

    if (ready) {
        transferState = 1;
        if (deviceCount != 2) {
            ui->progressBarTransfer->setEnabled(true);
            ui->progressBarTransfer->setValue(0);
            ui->labelTransfer->setText(QStringLiteral("Transfer: in progress"));
            ui->labelTransfer->setEnabled(true);
        }
    }
    if (timedOut)
        endSendingWithError(tr("Transfer timeout failed.\nCheck the connections between PC and the unit and to try "
                               "the update again."));
    if (skipped)
        endSendingWithError(tr("Transfer failed. Packets skipped.\nCheck the connections between PC and the unit "
                               "and to try the update again."));
}

void MainWindow::endSendingWithError(const QString &text)
{
    setFlashing(false);
    showTransferBox(true, tr("Error"), text);
    transferState = 0;
    transferFinished = 1;
    packetCounter = 0;
}

void MainWindow::transferRequest(int, unsigned char *report)
{
    imageSize = imageData.size();
    TransferReports::fillTransferRequest(report, imageData, headerOffset);

    const int halves = deviceCount == 2 ? 2 : 1;
    hid_device *const handles[2] = {device, secondDevice};
    for (int half = 0; half < halves; ++half) {
        if (hid_write(handles[half], report, HidReport::outputSize) == -1) {
            setFlashing(false);
            showTransferBox(true, tr("Error HID device"), QString::fromLatin1(hidErrorText));
            transferFinished = 1;
        } else {
            requestSent = 1;
            setFlashing(transferFinished == 0);
        }
    }
}

void MainWindow::transfer(unsigned char *report, int)
{
    ui->progressBarTransfer->setValue(TransferReports::transferProgress(packetCounter, imageSize));

    ++packetCounter;
    if (TransferReports::fillPacket(report, imageData, packetCounter, headerOffset, dataOffset)) {
        transferState = 0;
        transferFinished = 1;
        packetCounter = 0;
    }

    // No acknowledgement per packet: a failed write is not reported. A single
    // unit gets the same report once more.
    if (deviceCount == 2) {
        hid_write(device, report, HidReport::outputSize);
        hid_write(secondDevice, report, HidReport::outputSize);
    } else if (hid_write(device, report, HidReport::outputSize) == -1) {
        hid_write(device, report, HidReport::outputSize);
    }
}

void MainWindow::waitingApplyingUpdate(int, unsigned char *report)
{
    using namespace TransferReports;

    if (hid_read_timeout(device, report, HidReport::inputSize, installReadTimeoutMs) <= 0)
        return;
    // Of a dual unit the report of device only has to arrive: the status is
    // taken from secondDevice.
    if (deviceCount == 2 && hid_read_timeout(secondDevice, report, HidReport::inputSize, installReadTimeoutMs) <= 0)
        return;

    const int status = statusNibble(report, headerOffset);
    const bool repeated = status == lastInstallStatus;
    lastInstallStatus = status;

    if (status == statusApplying) {
        ui->progressBarTransfer->setValue(100);
        ui->progressBarTransfer->setEnabled(false);
        ui->labelTransfer->setText(QStringLiteral("Transfer: completed"));
        ui->labelTransfer->setEnabled(false);
        ui->progressBarUpdate->setEnabled(true);
        ui->labelUpdate->setEnabled(true);
        ui->labelUpdate->setText(QStringLiteral("Update: in progress. Do not power off device!"));
        applyingUpdate = 1;
    }
    if (repeated)
        return;
    if (status == statusFinished) {
        setFlashing(false);
        applyingUpdate = 0;
        ui->progressBarUpdate->setValue(100);
        ui->progressBarUpdate->setEnabled(false);
        ui->labelUpdate->setText(QStringLiteral("Update: finished"));
        ui->labelUpdate->setEnabled(false);
        showTransferBox(false, tr("Info"),
                        tr("Update installed correctly, please close program, and disconnect/power off your "
                           "controller.\nWhen reconnected/power ON your device will have the latest software."));
        QCoreApplication::quit();
    }
    if (status == statusWrongMd5) {
        setFlashing(false);
        showTransferBox(true, tr("Error"),
                        tr("Transfer failed. Wrong md5.\nCheck the connections between PC and the unit and to try "
                           "the update again."));
    }
    if (status == statusUpdateFailed) {
        setFlashing(false);
        showTransferBox(true, tr("Error"),
                        tr("Updating failed. Wrong file or some internal error.\nCheck the connections between PC "
                           "and the unit and to try the update again."));
    }
}
