#include "ui_mainwindow.h"

#include "progressbaraccessible.h"
#include "progressbarstyle.h"
#include "progressvoice.h"
#include "windowfocus.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

void Ui_MainWindow::setupUi(QMainWindow *mainWindow)
{
    if (mainWindow->objectName().isEmpty())
        mainWindow->setObjectName(QStringLiteral("MainWindow"));
    mainWindow->resize(488, 440);
    // The bars' accessible interface, before the first bar is asked for one.
    ProgressBarAccessible::install();

    centralWidget = new QWidget(mainWindow);
    centralWidget->setObjectName(QStringLiteral("centralWidget"));

    progressBarTransfer = new QProgressBar(centralWidget);
    progressBarTransfer->setObjectName(QStringLiteral("progressBarTransfer"));
    progressBarTransfer->setGeometry(20, 160, 451, 21);
    progressBarTransfer->setValue(0);

    progressBarUpdate = new QProgressBar(centralWidget);
    progressBarUpdate->setObjectName(QStringLiteral("progressBarUpdate"));
    progressBarUpdate->setGeometry(20, 260, 451, 21);
    progressBarUpdate->setValue(0);

    layoutWidget = new QWidget(centralWidget);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    layoutWidget->setGeometry(10, 410, 471, 32);

    horizontalLayout = new QHBoxLayout(layoutWidget);
    horizontalLayout->setSpacing(6);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    connect_button = new QPushButton(layoutWidget);
    connect_button->setObjectName(QStringLiteral("connect_button"));
    horizontalLayout->addWidget(connect_button, 0);

    updateDeviceButton = new QPushButton(layoutWidget);
    updateDeviceButton->setObjectName(QStringLiteral("updateDeviceButton"));
    horizontalLayout->addWidget(updateDeviceButton, 0);

    labelTransfer = new QLabel(centralWidget);
    labelTransfer->setObjectName(QStringLiteral("labelTransfer"));
    labelTransfer->setGeometry(20, 120, 411, 16);

    labelUpdate = new QLabel(centralWidget);
    labelUpdate->setObjectName(QStringLiteral("labelUpdate"));
    labelUpdate->setGeometry(20, 230, 411, 16);

    downloadLogFile = new QPushButton(centralWidget);
    downloadLogFile->setObjectName(QStringLiteral("downloadLogFile"));
    downloadLogFile->setGeometry(250, 380, 231, 23);

    stopDownloadingFile = new QPushButton(centralWidget);
    stopDownloadingFile->setObjectName(QStringLiteral("stopDownloadingFile"));
    stopDownloadingFile->setGeometry(250, 350, 231, 23);
    stopDownloadingFile->setEnabled(false);

    mainWindow->setCentralWidget(centralWidget);

    // The bars' texts read on both sides of the filled edge; what they show
    // is also what a screen reader hears (ProgressVoice), and each label
    // names its bar.
    auto *barStyle = new ProgressBarStyle;
    barStyle->setParent(mainWindow);
    for (QProgressBar *bar : {progressBarTransfer, progressBarUpdate}) {
        bar->setStyle(barStyle);
        new ProgressVoice(bar);
    }
    labelTransfer->setBuddy(progressBarTransfer);
    labelUpdate->setBuddy(progressBarUpdate);
    // The accessible tree lists the children in their order: top to bottom,
    // as the window reads.
    for (QWidget *widget : {static_cast<QWidget *>(labelTransfer), static_cast<QWidget *>(progressBarTransfer),
                            static_cast<QWidget *>(labelUpdate), static_cast<QWidget *>(progressBarUpdate),
                            static_cast<QWidget *>(stopDownloadingFile), static_cast<QWidget *>(downloadLogFile),
                            layoutWidget})
        widget->raise();

    // Keyboard: Tab goes from Connect to Update Device, and Enter presses the
    // focused button as Space does; the window opens with Connect focused.
    connect_button->setAutoDefault(true);
    updateDeviceButton->setAutoDefault(true);
    QWidget::setTabOrder(connect_button, updateDeviceButton);
    QWidget::setTabOrder(updateDeviceButton, stopDownloadingFile);
    QWidget::setTabOrder(stopDownloadingFile, downloadLogFile);
    connect_button->setFocus(Qt::OtherFocusReason);
    // From then on the focus stays on what matters now.
    new WindowFocus(mainWindow, updateDeviceButton, {progressBarTransfer, progressBarUpdate});

    retranslateUi(mainWindow);

    QMetaObject::connectSlotsByName(mainWindow);
}

void Ui_MainWindow::retranslateUi(QMainWindow *mainWindow)
{
    mainWindow->setWindowTitle(QCoreApplication::translate("MainWindow", "Quilmo updater"));
#if QT_CONFIG(whatsthis)
    progressBarTransfer->setWhatsThis(QCoreApplication::translate("MainWindow", "Transfer progress"));
#endif
    connect_button->setText(QCoreApplication::translate("MainWindow", "Connect"));
    updateDeviceButton->setText(QCoreApplication::translate("MainWindow", "Update Device"));
    labelTransfer->setText(QCoreApplication::translate("MainWindow", "TextLabel"));
    labelUpdate->setText(QCoreApplication::translate("MainWindow", "TextLabel"));
    downloadLogFile->setText(QCoreApplication::translate("MainWindow", "Download log file"));
    stopDownloadingFile->setText(QCoreApplication::translate("MainWindow", "Stop downloading log file"));

#if QT_CONFIG(accessibility)
    // For screen readers. Buttons and labels are named by their texts, which
    // follow the state; the bars by what they measure (the transfer bar's
    // name then follows what it shows: the download or the sending).
    progressBarTransfer->setAccessibleName(QCoreApplication::translate("MainWindow", "Sending the firmware to the unit"));
    ProgressVoice::of(progressBarTransfer)
        ->setIdleDescription(QCoreApplication::translate(
            "MainWindow", "How much of the firmware has been downloaded or sent to the unit"));
    progressBarUpdate->setAccessibleName(QCoreApplication::translate("MainWindow", "Installing on the unit"));
    ProgressVoice::of(progressBarUpdate)
        ->setIdleDescription(
            QCoreApplication::translate("MainWindow", "How far the unit has got with installing the firmware"));
    labelTransfer->setAccessibleDescription(
        QCoreApplication::translate("MainWindow", "State of the firmware download and transfer"));
    labelUpdate->setAccessibleDescription(
        QCoreApplication::translate("MainWindow", "State of the installation on the unit"));
    connect_button->setAccessibleDescription(QCoreApplication::translate(
        "MainWindow", "Finds the connected unit and checks for newer firmware"));
    updateDeviceButton->setAccessibleDescription(
        QCoreApplication::translate("MainWindow", "Sends the firmware to the unit and installs it"));
    downloadLogFile->setAccessibleDescription(
        QCoreApplication::translate("MainWindow", "Reads the unit's log into a file beside the program"));
    stopDownloadingFile->setAccessibleDescription(
        QCoreApplication::translate("MainWindow", "Stops reading the unit's log"));
#endif
}
