#include "mainwindow.h"

void MainWindow::connectSlot() {}
void MainWindow::findDevice(hid_device_info *, int &result) { result = 1; }
