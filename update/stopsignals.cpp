#include "stopsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {
int signalPipe[2] = {-1, -1};
// SIGHUP too: a closed terminal window or a lost SSH link asks for a stop
// like Ctrl-C, and is deferred like it during a transfer.
const int stopSignals[] = {SIGINT, SIGTERM, SIGHUP};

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
    // No SA_RESTART: a call blocked in the kernel (an open, a read) returns
    // with EINTR, and the event loop hears the request.
    action.sa_flags = 0;
    for (int number : stopSignals)
        ::sigaction(number, &action, nullptr);
}
} // namespace

StopSignals::StopSignals(QObject *parent)
    : QObject(parent)
{
    if (signalPipe[0] != -1) {
        qCritical("StopSignals: the signals are taken already");
        return;
    }
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qErrnoWarning("StopSignals: no pipe for the signals");
        signalPipe[0] = signalPipe[1] = -1;
        return;
    }
    notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &StopSignals::onReadable);
    setHandler(onSignal);
}

StopSignals::~StopSignals()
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

void StopSignals::onReadable()
{
    unsigned char bytes[16];
    if (::read(signalPipe[0], bytes, sizeof bytes) <= 0)
        return;
    emit received();
}
