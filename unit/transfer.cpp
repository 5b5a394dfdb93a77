#include "mainwindow.h"

void MainWindow::updateDevice() {}
void MainWindow::transmitSlot() {}
void MainWindow::startTransfer() {}
void MainWindow::transferRequest(int, unsigned char *) {}
void MainWindow::transfer(unsigned char *, int) {}
void MainWindow::waitingApplyingUpdate(int, unsigned char *) {}
