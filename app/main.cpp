#include "closesignalbridge.h"
#include "mainwindow.h"
#include "updaterversion.h"

#include <QApplication>
#include <QNetworkProxyFactory>
#include <QTextCodec>

int main(int argc, char *argv[])
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("CP1251"));
    QNetworkProxyFactory::setUseSystemConfiguration(true);

    QApplication application(argc, argv);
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
