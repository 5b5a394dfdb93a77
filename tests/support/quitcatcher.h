#ifndef QUITCATCHER_H
#define QUITCATCHER_H

#include <functional>

// Runs code that ends by asking the application to quit.
//
// QCoreApplication::quit() outside QCoreApplication::exec() leaves the
// thread's "quit now" flag set, and every later QEventLoop::exec() (message
// boxes, QSignalSpy::wait) would return at once. So a test that expects the
// application to quit runs its scenario inside exec(), which clears the flag
// again when it returns.
class QuitCatcher
{
public:
    static constexpr int timedOut = -4242;

    // Calls start() from inside the application's event loop and returns the
    // loop's exit code once the application quits (0 for quit()), or
    // timedOut when it has not quit within timeoutMs.
    static int runUntilQuit(const std::function<void()> &start, int timeoutMs = 10000);

    // True when start() led to a quit within timeoutMs.
    static bool quits(const std::function<void()> &start, int timeoutMs = 10000)
    {
        return runUntilQuit(start, timeoutMs) == 0;
    }
};

#endif // QUITCATCHER_H
