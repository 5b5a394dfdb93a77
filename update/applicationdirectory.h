#ifndef APPLICATIONDIRECTORY_H
#define APPLICATIONDIRECTORY_H

#include <QString>

// The folder where the firmware image, its backup, the download being
// saved, the local firmware file and the log file live: the directory of the
// running executable when files can be written there (a portable copy), else
// the user's data folder for the updater (an installed copy under /usr),
// created if missing. The choice is made once, on first use, by really
// writing a file, since root writes into folders whose mode forbids it and
// only a read-only filesystem stops it.
class ApplicationDirectory
{
public:
    static QString path();

    // A face's setting, before the first use: always the user's data folder,
    // whatever the executable's folder allows (the command line keeps its
    // files there, like an installed updater, wherever it is run from).
    // false goes back to the choice above.
    static void useUserDataFolder(bool only = true);

    // Test seam: every test runs in a fresh temporary folder of its own.
    // An empty string goes back to the choice above.
    static void setPathForTesting(const QString &path);

    // Test seam: the folder taken for the executable's own, so that the
    // choice can be made over a read-only or a writable one. An empty string
    // goes back to the real one. Either way the choice is made anew.
    static void setExecutableDirForTesting(const QString &path);
};

#endif // APPLICATIONDIRECTORY_H
