#ifndef UI_MAINWINDOW_H
#define UI_MAINWINDOW_H

class QHBoxLayout;
class QLabel;
class QMainWindow;
class QProgressBar;
class QPushButton;
class QWidget;

// The form of the main window: plain pointers to widgets that their Qt
// parents own, so the form itself frees nothing.
class Ui_MainWindow
{
public:
    QWidget *centralWidget = nullptr;
    QProgressBar *progressBarTransfer = nullptr;
    QProgressBar *progressBarUpdate = nullptr;
    QWidget *layoutWidget = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QPushButton *connect_button = nullptr;
    QPushButton *updateDeviceButton = nullptr;
    QLabel *labelTransfer = nullptr;
    QLabel *labelUpdate = nullptr;
    QPushButton *downloadLogFile = nullptr;
    QPushButton *stopDownloadingFile = nullptr;

    // Builds the widgets, sets their texts and connects the window's
    // on_<object>_<signal> slots by name.
    void setupUi(QMainWindow *mainWindow);
    void retranslateUi(QMainWindow *mainWindow);
};

#endif // UI_MAINWINDOW_H
