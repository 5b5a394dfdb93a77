// A bare Qt Widgets window of the updater's size: what starting Qt and
// showing a window costs, to set the updater's start-up time against.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(488, 440);
    window.setWindowTitle(QStringLiteral("bare window"));
    window.show();
    return application.exec();
}
