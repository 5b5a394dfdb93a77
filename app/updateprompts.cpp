#include "mainwindow.h"

#include "ui_mainwindow.h"
#include "unitmessages.h"
#include "updaterversion.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>

// The window's answers to the update checker: prompts and notices. They are
// queued both ways: a box opens once the checker's emission is over, and an
// answer reaches the checker once the box is closed.

namespace {

// A Yes/No box without a parent, the change log in its details area.
// Escape and closing the box answer No. True for Yes.
bool askToUpdate(MainWindow *window, const QString &text, const QString &changeLog)
{
    QMessageBox box;
    box.setText(text);
    box.setInformativeText(QCoreApplication::translate("MainWindow", "Would you like to update to latest version?"));
    if (!changeLog.isEmpty())
        box.setDetailedText(changeLog);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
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

// The checker reports in English; each line is shown in the user's language.
QString translatedLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = QCoreApplication::translate("MainWindow", line.toUtf8().constData());
    return lines.join(QLatin1Char('\n'));
}

} // namespace

void MainWindow::onFindNewVersion(QString newVersion, QString detailText)
{
    // Versions are tens and units: 23 is shown as 2.3.
    const int latest = newVersion.toInt(nullptr, 10);
    const QString text = tr("Your unit current version: %1.%2\nLatest version: %3.%4")
                             .arg(unitVersion / 10)
                             .arg(unitVersion % 10)
                             .arg(latest / 10)
                             .arg(latest % 10);

    if (askToUpdate(this, text, detailText)) {
        // The image to come brings this version (the history's target).
        bool isNumber = false;
        const int target = newVersion.toInt(&isNumber, 10);
        imageTargetVersion = isNumber ? std::optional<int>(target) : std::nullopt;
        emit needDownloadNewFirmware();
    }
}

void MainWindow::onFirmwareDownloadStarted()
{
    // Only once the request is out: a download that fails at once shows
    // its error box over the transfer line as it was.
    ui->labelTransfer->setEnabled(true);
    ui->labelTransfer->setText(tr("Transfer: download new version"));
    ui->progressBarTransfer->setEnabled(true);
}

void MainWindow::onFindMainNewVersion(QString newVersion, QString detailText)
{
    const QString text = tr("Your Quilmo updater version: 0.%1\nLatest version: 0.%2")
                             .arg(UpdaterVersion::number)
                             .arg(newVersion.toInt(nullptr, 10));

    if (askToUpdate(this, text, detailText))
        emit needDownloadNewMainFirmware();
}

void MainWindow::onChangeUpdateFileName(QString filename)
{
    // Only the name changes; Update Device opens the file when it runs.
    firmwareFile.setFileName(filename);
    // A local file names no version.
    imageTargetVersion.reset();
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

void MainWindow::onYouHaveProblem(QString msg, QString msg2)
{
    // An empty second line still counts: the text then ends in a line feed.
    msg = translatedLines(msg);
    if (!msg2.isNull())
        msg += QLatin1Char('\n') + translatedLines(msg2);
    showErrorBox(tr("Error"), msg);
    // Every problem of an update ends the run.
    QCoreApplication::quit();
}
