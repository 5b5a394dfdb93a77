#ifndef CLOSESIGNALBRIDGE_H
#define CLOSESIGNALBRIDGE_H

#include <QObject>
#include <QPointer>
#include <QWidget>

class QSocketNotifier;

// SIGINT and SIGTERM as close requests: the signal handler only writes the
// signal's number into a pipe of its own (the one thing it may safely do),
// and the event loop reads it and closes the window, which asks first while
// a unit is being flashed. Once the window has closed, or when there is no
// window, the application quits and the process ends with exit code 0.
//
// One bridge at a time; its destruction puts the default handlers back.
class CloseSignalBridge : public QObject
{
    Q_OBJECT

public:
    explicit CloseSignalBridge(QObject *parent = nullptr);
    ~CloseSignalBridge() override;

    // The window a signal closes; signals before it is set just quit.
    void setWindow(QWidget *window);

    bool isInstalled() const { return notifier != nullptr; }

private:
    void onSignalReadable();
    void closeWindow();

    QPointer<QWidget> window;
    QSocketNotifier *notifier = nullptr;
};

#endif // CLOSESIGNALBRIDGE_H
