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
    int result;
    {
        MainWindow window;
        window.setWindowTitle(UpdaterVersion::windowTitle());
        window.show();
        result = application.exec();
    }
    return result;
}
