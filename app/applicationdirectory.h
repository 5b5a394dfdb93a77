#ifndef APPLICATIONDIRECTORY_H
#define APPLICATIONDIRECTORY_H

#include <QString>

// The folder where the firmware image, its backup, the local firmware file
// and the log file live: the directory of the running executable.
class ApplicationDirectory
{
public:
    static QString path();

    // Test seam: every test runs in a fresh temporary folder of its own.
    // An empty string goes back to the executable's directory.
    static void setPathForTesting(const QString &path);
};

#endif // APPLICATIONDIRECTORY_H
