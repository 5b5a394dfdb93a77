/*
 * Keeps one folder choice in a shared, mutex-guarded state and answers later calls from it. path()
 * takes the test path first, then the kept choice, and only with neither does it probe the disk.
 * The setters that change what the choice rests on clear the kept one, so the next path() decides
 * anew; the test path merely covers it.
 */
#include "applicationdirectory.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
// The log thread's downloader and the window both ask; one answer for both.
struct Choice {
    QMutex mutex;
    QString testPath;
    QString executableDir;
    QString chosen;
    bool userDataOnly = false;
};

Choice &choice()
{
    static Choice state;
    return state;
}

bool canWriteInto(const QString &folder)
{
    // Opening creates a real file under a unique name, and the destructor removes it on return.
    QTemporaryFile probe(folder + QStringLiteral("/.quilmo-updater-XXXXXX"));
    return probe.open();
}

QString userDataFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // A failure is only logged: the folder is returned and kept all the same.
    if (!QDir().mkpath(folder))
        qErrnoWarning("Can't create the data folder %s", qPrintable(folder));
    return folder;
}
} // namespace

QString ApplicationDirectory::path()
{
    Choice &state = choice();
    QMutexLocker lock(&state.mutex);
    if (!state.testPath.isEmpty())
        return state.testPath;
    if (!state.chosen.isEmpty())
        return state.chosen;

    const QString executableDir =
        state.executableDir.isEmpty() ? QCoreApplication::applicationDirPath() : state.executableDir;
    if (executableDir.isEmpty())
        return executableDir; // no application object yet: nothing to choose from
    // With userDataOnly set the probe is skipped, so nothing is created beside the executable. The
    // lock is held throughout, so two threads asking first get the same answer.
    state.chosen = !state.userDataOnly && canWriteInto(executableDir) ? executableDir : userDataFolder();
    return state.chosen;
}

void ApplicationDirectory::useUserDataFolder(bool only)
{
    Choice &state = choice();
    QMutexLocker lock(&state.mutex);
    state.userDataOnly = only;
    state.chosen.clear();
}

void ApplicationDirectory::setPathForTesting(const QString &path)
{
    Choice &state = choice();
    QMutexLocker lock(&state.mutex);
    state.testPath = path;
}

void ApplicationDirectory::setExecutableDirForTesting(const QString &path)
{
    Choice &state = choice();
    QMutexLocker lock(&state.mutex);
    state.executableDir = path;
    state.chosen.clear();
}
