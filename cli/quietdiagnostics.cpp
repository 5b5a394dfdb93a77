/*
 * Filters Qt's messages ahead of the handler that was there before: while quiet is set, all but
 * fatal ones are dropped.
 */
#include "quietdiagnostics.h"

#include <QtGlobal>

#include <atomic>

namespace {
std::atomic<bool> quiet{false};
QtMessageHandler next = nullptr;

void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (quiet && type != QtFatalMsg)
        return;
    next(type, context, message);
}
} // namespace

void QuietDiagnostics::install()
{
    // A second install could make next lead back to handle, an endless recursion.
    if (!next)
        next = qInstallMessageHandler(handle);
}

void QuietDiagnostics::setQuiet(bool on)
{
    quiet = on;
}
