#include "closesignalbridge.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {
int signalPipe[2] = {-1, -1};
const int bridgedSignals[] = {SIGINT, SIGTERM};

void onSignal(int number)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // A full pipe already holds a close request: dropping this one is fine.
    if (::write(signalPipe[1], &byte, 1) < 0) {
    }
    errno = savedErrno;
}

void setHandler(void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : bridgedSignals)
        ::sigaction(number, &action, nullptr);
}
} // namespace

CloseSignalBridge::CloseSignalBridge(QObject *parent)
    : QObject(parent)
{
    if (signalPipe[0] != -1) {
        qErrnoWarning("CloseSignalBridge: a bridge is installed already");
        return;
    }
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qErrnoWarning("CloseSignalBridge: no pipe for the signals");
        signalPipe[0] = signalPipe[1] = -1;
        return;
    }
    notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &CloseSignalBridge::onSignalReadable);
    setHandler(onSignal);
}

CloseSignalBridge::~CloseSignalBridge()
{
    if (!notifier)
        return;
    setHandler(SIG_DFL);
    delete notifier;
    notifier = nullptr;
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void CloseSignalBridge::setWindow(QWidget *closing)
{
    window = closing;
}

void CloseSignalBridge::onSignalReadable()
{
    unsigned char bytes[16];
    if (::read(signalPipe[0], bytes, sizeof bytes) <= 0)
        return;
    // Several signals at once are one close request. The close runs from an
    // event of its own, so that the notifier is free for the next signal
    // while the window's question is open.
    QMetaObject::invokeMethod(this, &CloseSignalBridge::closeWindow, Qt::QueuedConnection);
}

void CloseSignalBridge::closeWindow()
{
    // The window may keep itself open (a unit is being flashed and the user
    // says no), and a close request that comes while its question is open
    // only seems to succeed: the window still shows, and stays.
    if (window) {
        window->close();
        if (window && window->isVisible())
            return;
    }
    QCoreApplication::quit();
}
