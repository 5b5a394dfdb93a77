#include "mainwindow.h"

#include "progressvoice.h"
#include "ui_mainwindow.h"
#include "unitmessages.h"
#include "updaterun.h"
#include "updaterversion.h"
#include "urlopener.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

// The window's side of the update check: the run's questions and notices
// in boxes, the download's progress on the transfer line. The run asks from
// the event loop, and an answer reaches it once the box is closed.

namespace {

// A screen reader walks a box's parts in the order of its children, which
// is the order Qt made them in: the question, made when it is set, would
// come after the buttons. The order the box reads in: the icon, the
// versions, the question, the buttons, the details below them.
void putInReadingOrder(QMessageBox &box)
{
    const QStringList parts = {QStringLiteral("qt_msgboxex_icon_label"), QStringLiteral("qt_msgbox_label"),
                               QStringLiteral("qt_msgbox_informativelabel"), QStringLiteral("qt_msgbox_buttonbox")};
    for (const QString &name : parts) {
        if (auto *part = box.findChild<QWidget *>(name, Qt::FindDirectChildrenOnly))
            part->raise();
    }
    if (auto *details = box.findChild<QTextEdit *>())
        details->parentWidget()->raise();
}

// A Yes/No box without a parent, the change log in its details area.
// Escape and closing the box answer No. True for Yes. Its title stays
// empty; a screen reader hears the name.
bool askToUpdate(MainWindow *window, const QString &name, const QString &text, const QString &changeLog)
{
    QMessageBox box;
    box.setAccessibleName(name);
    box.setText(text);
    box.setInformativeText(QCoreApplication::translate("MainWindow", "Would you like to update to latest version?"));
    if (!changeLog.isEmpty()) {
        box.setDetailedText(changeLog);
        if (auto *details = box.findChild<QTextEdit *>())
            details->setAccessibleName(QCoreApplication::translate("MainWindow", "Change log"));
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    putInReadingOrder(box);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return true;
    case QMessageBox::No:
        return false;
    default:
        qCritical("Bug with avaible download window\n");
        emit window->notNeedDownloadNewFirmware();
        return false;
    }
}

} // namespace

void MainWindow::connectCheck()
{
    connect(updateRun, &UpdateRun::newerUpdater, this, &MainWindow::onFindMainNewVersion);
    connect(updateRun, &UpdateRun::newerFirmware, this, &MainWindow::onFindNewVersion);
    connect(updateRun, &UpdateRun::upToDate, this, &MainWindow::onYouHaveLastVersion);
    connect(updateRun, &UpdateRun::checkFailed, this, &MainWindow::onCheckFailed);
    // The desktop opens the address of a newer updater build, before the
    // closing notice.
    connect(updateRun, &UpdateRun::updaterBuild, this, [this](const QUrl &address) {
        UrlOpener::open(address);
        onStartDownloadMainUpdate();
    });
    connect(updateRun, &UpdateRun::imageDownloadStarted, this, &MainWindow::onFirmwareDownloadStarted);
    connect(updateRun, &UpdateRun::downloadProgress, ui->progressBarTransfer, &QProgressBar::setValue);
    // A download tried again says so on the transfer line until it goes on.
    connect(updateRun, &UpdateRun::imageDownloadRetrying, this, [this](int retry, int retries, int seconds) {
        ui->labelTransfer->setText(
            tr("Transfer: download failed, trying again in %1 s (%2 of %3)").arg(seconds).arg(retry).arg(retries));
    });
    connect(updateRun, &UpdateRun::imageDownloadResumed, this,
            [this] { ui->labelTransfer->setText(tr("Transfer: download new version")); });
    connect(updateRun, &UpdateRun::imageReady, this, &MainWindow::onImageReady);
}

void MainWindow::onFindNewVersion(QString newVersion, QString detailText)
{
    // Versions are tens and units: 23 is shown as 2.3.
    const int latest = newVersion.toInt(nullptr, 10);
    const QString text = tr("Your unit current version: %1.%2\nLatest version: %3.%4")
                             .arg(unitVersion / 10)
                             .arg(unitVersion % 10)
                             .arg(latest / 10)
                             .arg(latest % 10);

    if (askToUpdate(this, tr("New firmware for the unit"), text, detailText))
        emit needDownloadNewFirmware();
}

void MainWindow::onFirmwareDownloadStarted()
{
    // Only once the request is out: a download that fails at once shows
    // its error box over the transfer line as it was.
    ui->labelTransfer->setEnabled(true);
    ui->labelTransfer->setText(tr("Transfer: download new version"));
    ProgressVoice::of(ui->progressBarTransfer)->setName(tr("Downloading the firmware"));
    ui->progressBarTransfer->setEnabled(true);
}

void MainWindow::onImageReady(bool ready)
{
    if (!ready) {
        ui->updateDeviceButton->setEnabled(false);
        return;
    }
    // The image is at hand (downloaded, a local file, or an interrupted
    // update's): the next step is the user's.
    ui->labelTransfer->setEnabled(true);
    ui->labelTransfer->setText(tr("Transfer: the image is ready, press Update Device"));
    ui->updateDeviceButton->setEnabled(true);
}

void MainWindow::onFindMainNewVersion(QString newVersion, QString detailText)
{
    const QString text = tr("Your Quilmo updater version: 0.%1\nLatest version: 0.%2")
                             .arg(UpdaterVersion::number)
                             .arg(newVersion.toInt(nullptr, 10));

    if (askToUpdate(this, tr("New version of the Quilmo updater"), text, detailText))
        emit needDownloadNewMainFirmware();
}

void MainWindow::onStartDownloadMainUpdate()
{
    QMessageBox::information(this, tr("Info"),
                             tr("Wait for download new Quilmo Updater.\n"
                                "Close program and insall new version Quilmo Updater.\n"
                                "Try again update unit."),
                             QMessageBox::Ok);
    QCoreApplication::quit();
}

void MainWindow::onYouHaveLastVersion()
{
    QMessageBox::information(this, tr("Info"), tr(UnitMessages::lastVersion),
                             QMessageBox::Ok);
}

void MainWindow::onCheckFailed(const RunEnd::End &end)
{
    showErrorBox(tr("Error"), end.translated());
    // Every problem of an update ends the run.
    QCoreApplication::quit();
}
