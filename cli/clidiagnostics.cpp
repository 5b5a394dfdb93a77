/*
 * Puts a handler in front of the one Qt had: it drops non-fatal messages when quiet and otherwise
 * ends an open progress line before passing the message on.
 */
#include "clidiagnostics.h"

#include <QtGlobal>

#include <atomic>
#include <unistd.h>

namespace {
std::atomic<bool> quiet{false};
std::atomic<bool> lineOpen{false};
QtMessageHandler next = nullptr;

void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (quiet && type != QtFatalMsg)
        return;
    if (CliDiagnostics::takeLineOpen()) {
        // Nothing to do if it fails: the message follows on the line.
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, "\n", 1);
    }
    next(type, context, message);
}
} // namespace

void CliDiagnostics::install()
{
    if (!next)
        next = qInstallMessageHandler(handle);
}

void CliDiagnostics::setQuiet(bool on)
{
    quiet = on;
}

void CliDiagnostics::markLineOpen(bool open)
{
    lineOpen = open;
}

bool CliDiagnostics::takeLineOpen()
{
    // Reading and clearing in one step lets only one of two threads get true and write the line
    // feed.
    return lineOpen.exchange(false);
}
