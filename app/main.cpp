#include "applicationdirectory.h"
#include "closesignalbridge.h"
#include "folderlock.h"
#include "mainwindow.h"
#include "runreport.h"
#include "standarddescriptors.h"
#include "translations.h"
#include "updaterversion.h"

#include <QApplication>
#include <QMessageBox>
#include <QNetworkProxyFactory>
#include <QTextCodec>

#include <csignal>

int main(int argc, char *argv[])
{
    // Before anything opens a descriptor: a closed one would be taken by
    // the next file or pipe, and stderr's lines would go into it.
    StandardDescriptors::ensureOpen();
    // Diagnostics into a pipe whose reader has gone fail (EPIPE) instead of
    // ending the window in the middle of a flash.
    ::signal(SIGPIPE, SIG_IGN);
    // Every diagnostic of this run, from the first on, also into a report
    // for the user to send.
    const RunReport report(QStringLiteral("quilmo-updater"));
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("CP1251"));
    QNetworkProxyFactory::setUseSystemConfiguration(true);

    QApplication application(argc, argv);
    // The user's language, from the locale; English where the updater does
    // not speak it.
    Translations translations;
    // One updater at a time in the data folder.
    FolderLock folderLock(ApplicationDirectory::path());
    if (!folderLock.acquire()) {
        QMessageBox::critical(nullptr, QCoreApplication::translate("MainWindow", "Error"), folderLock.refusalText());
        return 1;
    }
    // From here on SIGINT, SIGTERM and SIGHUP are close requests, not sudden deaths.
    CloseSignalBridge signalBridge;
    int result;
    {
        MainWindow window;
        signalBridge.setWindow(&window);
        window.setWindowTitle(UpdaterVersion::windowTitle());
        window.show();
        result = application.exec();
    }
    return result;
}
