#include "mainwindow.h"

// The window's side of the log download: the two log buttons and the end.

void MainWindow::on_downloadLogFile_pressed() {}
void MainWindow::on_stopDownloadingFile_pressed() {}
void MainWindow::onLogDownloadFinished() {}
