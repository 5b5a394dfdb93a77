/*
 * Starts the scenario from a zero timer, so that it runs once exec() is active, while a guard
 * timer exits the loop with timedOut if nothing ends it sooner.
 */
#include "quitcatcher.h"

#include <QCoreApplication>
#include <QTimer>

int QuitCatcher::runUntilQuit(const std::function<void()> &start, int timeoutMs)
{
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(timedOut); });
    guard.start(timeoutMs);
    QTimer::singleShot(0, &guard, [&start] { start(); });
    return QCoreApplication::exec();
}
