#include "applicationdirectory.h"
#include "closesignalbridge.h"
#include "folderlock.h"
#include "mainwindow.h"
#include "runreport.h"
#include "translations.h"
#include "updaterversion.h"

#include <QApplication>
#include <QMessageBox>
#include <QNetworkProxyFactory>
#include <QTextCodec>

int main(int argc, char *argv[])
{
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
    // From here on SIGINT and SIGTERM are close requests, not sudden deaths.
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
