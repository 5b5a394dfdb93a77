/*
 * Answers with a function-local static override when that is non-empty, otherwise with the folder
 * Qt reports for the running executable.
 */
#include "applicationdirectory.h"

#include <QCoreApplication>

namespace {
QString &overridePath()
{
    static QString path;
    return path;
}
} // namespace

QString ApplicationDirectory::path()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return QCoreApplication::applicationDirPath();
}

void ApplicationDirectory::setPathForTesting(const QString &path)
{
    overridePath() = path;
}
