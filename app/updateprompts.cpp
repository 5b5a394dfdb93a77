#include "mainwindow.h"

// The window's answers to the update checker: prompts and notices.

void MainWindow::onFindNewVersion(QString, QString) {}
void MainWindow::onFindMainNewVersion(QString, QString) {}
void MainWindow::onChangeUpdateFileName(QString filename) { firmwareFile.setFileName(filename); }
void MainWindow::onStartDownloadMainUpdate() {}
void MainWindow::onYouHaveLastVersion() {}
void MainWindow::onYouHaveProblem(QString, QString) {}
