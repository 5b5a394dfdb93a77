#include "stopsignalguard.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {
int signalPipe[2] = {-1, -1};
const int guardedSignals[] = {SIGINT, SIGTERM};

void onSignal(int number)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // A full pipe already holds a request: dropping this one is fine.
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
    for (int number : guardedSignals)
        ::sigaction(number, &action, nullptr);
}
} // namespace

StopSignalGuard::StopSignalGuard(QObject *parent)
    : QObject(parent)
{
    if (signalPipe[0] != -1) {
        qErrnoWarning("StopSignalGuard: a guard is installed already");
        return;
    }
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qErrnoWarning("StopSignalGuard: no pipe for the signals");
        signalPipe[0] = signalPipe[1] = -1;
        return;
    }
    notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &StopSignalGuard::onSignalReadable);
    setHandler(onSignal);
}

StopSignalGuard::~StopSignalGuard()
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

QString StopSignalGuard::deferredLine()
{
    return tr("A firmware update is in progress; it will finish first.");
}

void StopSignalGuard::onSignalReadable()
{
    unsigned char bytes[16];
    if (::read(signalPipe[0], bytes, sizeof bytes) <= 0)
        return;
    // Signals that came together are one request.
    if (flashing_) {
        askedWhileFlashing = true;
        emit stopDeferred();
    } else {
        emit stopRequested();
    }
}
