// Where the updater keeps its files: beside a writable executable (a portable
// copy), in the user's data folder when the executable's folder cannot be
// written (an installed copy).

#include "applicationdirectory.h"
#include "mainwindowprobe.h"
#include "scratchmount.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {
QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QStringList logFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*_log.enc")}, QDir::Files);
}
} // namespace

class TestApplicationDirectory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The user's data folder of the test: under ~/.qttest, never the real
        // one, and in a home of this run's own, so that two suites of one user
        // never count or remove each other's files.
        QVERIFY(home.isValid());
        qputenv("HOME", QFile::encodeName(home.path()));
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dataFolder().startsWith(home.path() + QStringLiteral("/.qttest/")));
    }

    void init()
    {
        QDir(dataFolder()).removeRecursively();
    }

    void cleanup()
    {
        ApplicationDirectory::setExecutableDirForTesting(QString());
        ApplicationDirectory::setPathForTesting(QString());
        QDir(dataFolder()).removeRecursively();
    }

    // The executable's folder when a file can really be written there; else
    // the data folder, created for the purpose.
    void chosenByWhatCanBeWritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("besideExecutable");
        QTest::newRow("writable folder") << QStringLiteral("writable") << true;
        QTest::newRow("read-only filesystem") << QStringLiteral("read-only mount") << false;
        // Root writes into it all the same; anyone else cannot.
        QTest::newRow("mode 0555") << QStringLiteral("mode 0555") << (::geteuid() == 0);
    }

    void chosenByWhatCanBeWritten()
    {
        QFETCH(QString, kind);
        QFETCH(bool, besideExecutable);
        QTemporaryDir plain;
        ScratchMount disk(64 * 1024);
        QString folder = plain.path();
        if (kind == QLatin1String("read-only mount")) {
            if (!disk.available())
                QSKIP("needs root to mount a read-only filesystem");
            QVERIFY(disk.setReadOnly(true));
            folder = disk.path();
        } else if (kind == QLatin1String("mode 0555")) {
            QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
        }

        ApplicationDirectory::setExecutableDirForTesting(folder);
        const QString chosen = ApplicationDirectory::path();
        ::chmod(QFile::encodeName(plain.path()).constData(), 0755);

        QCOMPARE(chosen, besideExecutable ? folder : dataFolder());
        QVERIFY(QFileInfo(chosen).isDir());
        // The trial write leaves nothing behind.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        // Asked again, the same answer.
        QCOMPARE(ApplicationDirectory::path(), chosen);
    }

    // The command line's setting: the data folder, however writable the
    // executable's folder is.
    void userDataFolderChosen()
    {
        QTemporaryDir writable;
        ApplicationDirectory::setExecutableDirForTesting(writable.path());
        ApplicationDirectory::useUserDataFolder();
        const QString chosen = ApplicationDirectory::path();
        ApplicationDirectory::useUserDataFolder(false);
        QCOMPARE(chosen, dataFolder());
        QVERIFY(QFileInfo(chosen).isDir());
        QCOMPARE(ApplicationDirectory::path(), writable.path());
    }

    // The seam of the other tests still wins over the choice.
    void testPathWins()
    {
        ScratchMount disk(64 * 1024);
        QTemporaryDir testFolder;
        if (disk.available())
            QVERIFY(disk.setReadOnly(true));
        ApplicationDirectory::setExecutableDirForTesting(disk.available() ? disk.path() : testFolder.path());
        ApplicationDirectory::setPathForTesting(testFolder.path());
        QCOMPARE(ApplicationDirectory::path(), testFolder.path());
        ApplicationDirectory::setPathForTesting(QString());
        QCOMPARE(ApplicationDirectory::path(), disk.available() ? dataFolder() : testFolder.path());
    }

    // The window over a read-only executable folder: the firmware image and
    // the log file both in the data folder.
    void windowKeepsItsFilesInTheDataFolder()
    {
        ScratchMount disk(64 * 1024);
        if (!disk.available())
            QSKIP("needs root to mount a read-only filesystem");
        QVERIFY(disk.setReadOnly(true));
        ApplicationDirectory::setExecutableDirForTesting(disk.path());

        MainWindow window;
        MainWindowProbe probe(window);
        QCOMPARE(probe.imagePath(), dataFolder() + QStringLiteral("/updater.sb"));
        QCOMPARE(logFiles(dataFolder()).size(), 1);
    }

    // The shipped program started from a read-only folder, as an installed
    // copy is: its log file appears in the user's data folder.
    void shippedProgramFromAReadOnlyFolder()
    {
        ScratchMount disk(64 * 1024 * 1024);
        if (!disk.available())
            QSKIP("needs root to mount a read-only filesystem");
        const QString program = disk.file(QStringLiteral("quilmo-updater"));
        QVERIFY(QFile::copy(QStringLiteral(QUILMO_UPDATER_BINARY), program));
        QVERIFY(disk.setReadOnly(true));
        QTemporaryDir home;
        QVERIFY(home.isValid());

        QProcess updater;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        updater.setProcessEnvironment(environment);
        updater.start(program, {QStringLiteral("-platform"), QStringLiteral("offscreen")});
        QVERIFY(updater.waitForStarted());

        const QString data = home.path() + QStringLiteral("/quilmo-updater");
        QTRY_COMPARE_WITH_TIMEOUT(logFiles(data).size(), 1, 10000);
        QCOMPARE(logFiles(disk.path()).size(), 0);

        QCOMPARE(::kill(pid_t(updater.processId()), SIGTERM), 0);
        QVERIFY(updater.waitForFinished(10000));
        QCOMPARE(updater.exitCode(), 0);
    }

private:
    QTemporaryDir home;
};

QTEST_MAIN(TestApplicationDirectory)
#include "tst_applicationdirectory.moc"
