// The updater's form with nothing behind it: the same widgets, texts, states
// and title as the updater's main window at start, in a program that links
// only QtWidgets. What showing that window costs, to set the updater's
// start-up time against (scripts/bench.sh).
#include "ui_mainwindow.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    Ui_MainWindow ui;
    ui.setupUi(&window);
    // The states the updater's window starts in.
    ui.updateDeviceButton->setEnabled(false);
    ui.progressBarTransfer->setEnabled(false);
    ui.labelTransfer->setText(QStringLiteral("Transfer:"));
    ui.labelTransfer->setEnabled(false);
    ui.progressBarUpdate->setEnabled(false);
    ui.labelUpdate->setText(QStringLiteral("Update:"));
    ui.labelUpdate->setEnabled(false);
    ui.stopDownloadingFile->hide();
    ui.downloadLogFile->hide();
    ui.downloadLogFile->setEnabled(false);
    window.setWindowTitle(QStringLiteral("Quilmo updater v. 11"));
    window.show();
    return application.exec();
}
