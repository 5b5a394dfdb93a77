// A process that stores a new image is killed at each system call of the
// store in turn (strace delivers SIGKILL as the call is entered), and, in a
// second round, has each of those calls fail. Afterwards the folder must
// hold a whole updater.sb, the old image or the new one, and a whole backup
// where there was one; what a kill leaves besides goes at the next start.

#include "firmwarestore.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// Every call by which the store changes or looks at the folder.
const QStringList storeCalls = {"openat", "write", "fsync", "close", "link", "linkat", "rename",
                                "renameat", "renameat2", "unlink", "unlinkat", "newfstatat", "lstat",
                                "read"};

QByteArray imageOf(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + seed * 7 + i / 251) & 0xFF);
    return bytes;
}

const QByteArray oldImage = imageOf(9000, 1);
const QByteArray olderImage = imageOf(7000, 2);
const QByteArray newImage = imageOf(5 * 4096 + 300, 3);

QString nameOf(const QByteArray &content)
{
    if (content == oldImage)
        return QStringLiteral("old");
    if (content == olderImage)
        return QStringLiteral("older");
    if (content == newImage)
        return QStringLiteral("new");
    if (content == "<missing>")
        return QStringLiteral("none");
    return QStringLiteral("damaged");
}

struct Call {
    QString name;
    int occurrence; // of this call in the whole run, from 1
};

} // namespace

class TestStoreCrash : public QObject
{
    Q_OBJECT

private:
    QString strace;
    QTemporaryDir scratch;

    QString folder() const { return scratch.path() + QStringLiteral("/app"); }
    QString imageFile() const { return scratch.path() + QStringLiteral("/new.img"); }
    QString file(const char *name) const { return folder() + QLatin1Char('/') + QLatin1String(name); }

    bool prepare(const QString &before)
    {
        QDir(folder()).removeRecursively();
        if (!QDir().mkpath(folder()))
            return false;
        if (before != "none" && !writeFile(file("updater.sb"), oldImage))
            return false;
        return before != "image and backup" || writeFile(file("updater.sb.bkp"), olderImage);
    }

    // Runs the store under strace with the given options; the exit code of
    // the store, or -1 when it was killed.
    int runStore(const QStringList &straceOptions)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A sanitized build's leak check cannot run under ptrace.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           asan + (asan.isEmpty() ? "" : ":") + QStringLiteral("detect_leaks=0"));
        process.setProcessEnvironment(environment);
        process.start(strace, QStringList{"-f", "-qq"} + straceOptions
                                  + QStringList{QStringLiteral(QUILMO_STORE_CHILD), folder(), imageFile()});
        if (!process.waitForFinished(30000))
            return -2;
        if (process.exitStatus() == QProcess::CrashExit || process.exitCode() == 128 + SIGKILL)
            return -1;
        return process.exitCode();
    }

    // The store's calls in order, those before the marker left out.
    QList<Call> traceStore()
    {
        const QString log = scratch.path() + QStringLiteral("/trace.log");
        const int code = runStore({"-o", log, "-e", "trace=" + storeCalls.join(',') + ",access"});
        if (code != 0)
            return {};
        QFile file(log);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QList<Call> calls;
        QMap<QString, int> seen;
        bool begun = false;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const int open = line.indexOf('(');
            if (open < 0)
                continue;
            QByteArray head = line.left(open).trimmed();
            head = head.mid(head.lastIndexOf(' ') + 1); // after the pid
            const QString name = QString::fromLatin1(head);
            if (name == "access") {
                begun = begun || line.contains("/quilmo-store-begins");
                continue;
            }
            if (!storeCalls.contains(name))
                continue;
            const int occurrence = ++seen[name];
            if (begun)
                calls.append({name, occurrence});
        }
        return calls;
    }

private slots:
    void initTestCase()
    {
        strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        QVERIFY2(!strace.isEmpty(), "strace is needed (scripts/debian-packages)");
        QVERIFY(scratch.isValid());
        QVERIFY(writeFile(imageFile(), newImage));
    }

    // The order of the calls that make the store durable, as strace shows
    // them with their files: a kill cannot show a missing sync (the page
    // cache survives it), a power loss would.
    void durableOrder_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("image and backup") << "image and backup";
        QTest::newRow("first image") << "none";
    }

    void durableOrder()
    {
        QFETCH(QString, before);
        QVERIFY(prepare(before));
        const QString log = scratch.path() + QStringLiteral("/order.log");
        QCOMPARE(runStore({"-y", "-o", log, "-e", "trace=fsync,fdatasync,rename,renameat,renameat2,link,linkat,access"}), 0);
        QCOMPARE(nameOf(readFile(file("updater.sb"))), QStringLiteral("new"));
        QFile trace(log);
        QVERIFY(trace.open(QIODevice::ReadOnly));

        // Each call of the store as "name: files", from the marker on.
        QStringList calls;
        bool begun = false;
        for (const QByteArray &raw : trace.readAll().split('\n')) {
            const QString line = QString::fromLocal8Bit(raw);
            const int open = line.indexOf(QLatin1Char('('));
            if (open < 0)
                continue;
            const QString name = line.left(open).section(QLatin1Char(' '), -1);
            if (name == QLatin1String("access")) {
                begun = begun || line.contains(QLatin1String("/quilmo-store-begins"));
                continue;
            }
            if (!begun)
                continue;
            QStringList files;
            static const QRegularExpression named(QStringLiteral("[<\"]([^<>\"]*)[>\"]"));
            // The folder's own files only (linkat's AT_FDCWD names another).
            for (auto match = named.globalMatch(line); match.hasNext();) {
                const QString path = match.next().captured(1);
                if (path == folder())
                    files << QStringLiteral("folder");
                else if (QFileInfo(path).absolutePath() == folder())
                    files << QFileInfo(path).fileName();
            }
            calls << name + QLatin1String(": ") + files.join(QLatin1Char(' '));
        }
        // linkat and renameat come as link and rename; fdatasync as fsync.
        for (QString &call : calls) {
            call.replace(QRegularExpression(QStringLiteral("^(link|rename)at2?:")), QStringLiteral("\\1:"));
            call.replace(QRegularExpression(QStringLiteral("^fdatasync:")), QStringLiteral("fsync:"));
        }
        auto at = [&](const QString &call, int from = 0) {
            for (int i = from; i < calls.size(); ++i)
                if (calls.at(i).startsWith(call))
                    return i;
            return -1;
        };
        const QString seen = calls.join(QStringLiteral("; "));

        // The new image is on disk before it takes the current one's name,
        // and its name holds once the folder is synced after.
        const int imageSynced = at(QStringLiteral("fsync: updater.sb.upd"));
        const int imageRenamed = at(QStringLiteral("rename: updater.sb.upd updater.sb"));
        QVERIFY2(imageSynced >= 0 && imageRenamed > imageSynced, qPrintable(seen));
        QVERIFY2(at(QStringLiteral("fsync: folder"), imageRenamed) > imageRenamed, qPrintable(seen));
        if (before == "none")
            return;
        // The backup's second name is durable before it replaces the old
        // backup: otherwise a power loss could leave neither.
        const int linked = at(QStringLiteral("link: updater.sb updater.sb.bkp.new"));
        const int backupRenamed = at(QStringLiteral("rename: updater.sb.bkp.new updater.sb.bkp"));
        QVERIFY2(linked >= 0 && backupRenamed > linked && backupRenamed < imageRenamed, qPrintable(seen));
        const int folderSynced = at(QStringLiteral("fsync: folder"), linked);
        QVERIFY2(folderSynced > linked && folderSynced < backupRenamed, qPrintable(seen));
    }

    void everyCall_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("image and backup") << "image and backup";
        QTest::newRow("image, no backup") << "image";
        QTest::newRow("first image") << "none";
    }

    void everyCall()
    {
        QFETCH(QString, before);
        const QString oldName = before == "none" ? QStringLiteral("none") : QStringLiteral("old");
        const QString backupBefore = before == "image and backup" ? QStringLiteral("older") : QStringLiteral("none");

        QVERIFY(prepare(before));
        const QList<Call> calls = traceStore();
        QVERIFY2(calls.size() >= 8, "the store's calls were not seen in the trace");
        QCOMPARE(nameOf(readFile(file("updater.sb"))), QStringLiteral("new"));

        // Up to the image's sync (a kill as it is entered finds it unsynced)
        // the backup must not have changed.
        int imageSynced = 0;
        while (imageSynced < calls.size() && calls.at(imageSynced).name != "fsync")
            ++imageSynced;
        QVERIFY2(imageSynced < calls.size(), "the store never synced the image");

        QMap<QString, int> afterKill;
        QMap<QString, int> afterError;
        for (int index = 0; index < calls.size(); ++index) {
            const Call &call = calls.at(index);
            const QString at = QStringLiteral("%1 #%2").arg(call.name).arg(call.occurrence);
            const QString when = QStringLiteral("%1:when=%2").arg(call.name).arg(call.occurrence);

            // Killed as the call is entered.
            QVERIFY(prepare(before));
            const int killed = runStore({"-o", "/dev/null", "-e", "trace=" + call.name, "-e",
                                         "inject=" + call.name + ":signal=KILL:" + when.section(':', 1)});
            QVERIFY2(killed == -1 || killed == 0, qPrintable(at));
            const QString image = nameOf(readFile(file("updater.sb")));
            const QString backup = nameOf(readFile(file("updater.sb.bkp")));
            QVERIFY2(image == oldName || image == "new", qPrintable(at + ": updater.sb " + image));
            QVERIFY2(backup == backupBefore || backup == oldName,
                     qPrintable(at + ": updater.sb.bkp " + backup));
            if (image == "new")
                QVERIFY2(backup == oldName, qPrintable(at + ": the backup is not the replaced image"));
            if (index <= imageSynced)
                QVERIFY2(backup == backupBefore, qPrintable(at + ": the backup replaced before the image was synced"));
            const bool leftover = QFile::exists(file("updater.sb.upd")) || QFile::exists(file("updater.sb.bkp.new"));
            afterKill[QStringLiteral("updater.sb %1, .bkp %2%3")
                          .arg(image, backup, leftover ? QStringLiteral(", leftovers") : QString())]++;
            // The next start clears what the killed run left.
            FirmwareStore::removeLeftovers(folder());
            QVERIFY(!QFile::exists(file("updater.sb.upd")));
            QVERIFY(!QFile::exists(file("updater.sb.bkp.new")));
            QCOMPARE(nameOf(readFile(file("updater.sb"))), image);

            // The call fails: the store says so, and the old image stays;
            // or it says stored, and the new image is in place.
            QVERIFY(prepare(before));
            const int result = runStore({"-o", "/dev/null", "-e", "trace=" + call.name, "-e",
                                         "inject=" + call.name + ":error=EIO:" + when.section(':', 1)});
            const QString afterFailure = nameOf(readFile(file("updater.sb")));
            const QString backupAfterFailure = nameOf(readFile(file("updater.sb.bkp")));
            QVERIFY2(result >= 0, qPrintable(at));
            QVERIFY2(afterFailure == (result == 0 ? QStringLiteral("new") : oldName),
                     qPrintable(QStringLiteral("%1: result %2, updater.sb %3").arg(at).arg(result).arg(afterFailure)));
            QVERIFY2(backupAfterFailure == backupBefore || backupAfterFailure == oldName,
                     qPrintable(at + ": updater.sb.bkp " + backupAfterFailure));
            if (result == 0 && before != "none")
                QVERIFY2(backupAfterFailure == "old", qPrintable(at + ": stored without the old image as backup"));
            // Only a failed removal may leave the temporary image behind.
            if (!call.name.startsWith(QLatin1String("unlink")))
                QVERIFY2(!QFile::exists(file("updater.sb.upd")), qPrintable(at + ": updater.sb.upd left"));
            afterError[QStringLiteral("%1, updater.sb %2, .bkp %3")
                           .arg(result == 0 ? QStringLiteral("stored") : QStringLiteral("refused"), afterFailure,
                                backupAfterFailure)]++;
        }
        qInfo("%d kill points and as many failed calls, before: %s", int(calls.size()), qPrintable(before));
        for (auto it = afterKill.cbegin(); it != afterKill.cend(); ++it)
            qInfo("  killed, %s: %d", qPrintable(it.key()), it.value());
        for (auto it = afterError.cbegin(); it != afterError.cend(); ++it)
            qInfo("  failed call, %s: %d", qPrintable(it.key()), it.value());
    }
};

QTEST_GUILESS_MAIN(TestStoreCrash)
#include "tst_storecrash.moc"
