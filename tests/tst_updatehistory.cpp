// The update history: "history.jsonl" in the application folder, lines
// appended and synced, read back whatever a kill or a stray byte left there.

#include "historyformat.h"
#include "testfiles.h"
#include "unittype.h"
#include "updatehistory.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {
// Name of the environment variable that splits syncedBeforeReturning into two roles. The test sets
// it for the copy of itself that it runs under strace, and its value is the folder in which that
// copy writes its history.
const char *const syncChildVariable = "QUILMO_TEST_HISTORY_SYNC_DIR";

// Every expected time in this file is this moment or an addSecs() from it. It is UTC and has
// milliseconds, so a format that dropped either would fail the comparisons.
const QDateTime start = QDateTime::fromString(QStringLiteral("2026-12-18T20:52:01.123Z"), Qt::ISODateWithMs);

// Gives the raw 32 bytes of the digest, as a record holds them. The file has them as 64 hex
// digits, which is why linesOnDisk applies toHex() before it compares.
QByteArray digestOf(const char *image)
{
    return QCryptographicHash::hash(image, QCryptographicHash::Sha256);
}

// Leaves id and began unset: UpdateHistory::begin() returns the id and takes the time from its
// clock, while beginLine() below fills in both itself. The versions 23 and 24 are the ones the
// tests later report as "not taken" and "taken".
HistoryRecord zr8Record()
{
    HistoryRecord record;
    record.unitType = ZR8;
    record.unitName = QStringLiteral("ZR8");
    record.serial = QStringLiteral("QZ-0042");
    record.paths = QStringList{QStringLiteral("/dev/hidraw3")};
    record.versionBefore = 23;
    record.targetVersion = 24;
    record.sha256 = digestOf("zr8 image");
    record.size = 130;
    return record;
}

// A dual unit without serial number, sent a local file after a failed read.
HistoryRecord hazuLocalRecord()
{
    // The serial number and both versions stay unset, so that reading back shows whether "absent"
    // survives the file. The paths are not in sorted order, so a reader that sorted them would be
    // noticed.
    HistoryRecord record;
    record.unitType = HAZU31_RIGHT;
    record.unitName = QStringLiteral("HAZU31");
    record.paths = QStringList{QStringLiteral("/dev/hidraw5"), QStringLiteral("/dev/hidraw4")};
    record.sha256 = digestOf("local image");
    record.size = 15000000;
    return record;
}

// A begin line with an id of the test's choice, edited as the row needs.
QByteArray beginLine(const QString &id, const std::function<void(QJsonObject &)> &edit = {})
{
    // Starts from a line the real format wrote, so a row that edits one field spoils nothing else,
    // and a skipped line can be put down to that edit.
    HistoryRecord record = zr8Record();
    record.id = id;
    record.began = start;
    QByteArray line = HistoryFormat::beginLine(record);
    if (!edit)
        return line;
    // The edit works on the parsed object, not on the text. Compact JSON comes without a line
    // feed, so it is added again; without it the next line of a row's content would be glued to
    // this one.
    QJsonObject object = QJsonDocument::fromJson(line).object();
    edit(object);
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// The end is 60 seconds after the start and has an empty reason. Rows that need a broken end line
// cut or replace bytes in the result.
QByteArray endLine(const QString &id, HistoryOutcome outcome)
{
    return HistoryFormat::endLine(id, outcome, QString(), start.addSecs(60));
}

// Keeps the order of the records, so comparing with a list of ids checks the order, newest first,
// together with the selection.
QStringList idsOf(const QList<HistoryRecord> &records)
{
    QStringList ids;
    for (const HistoryRecord &record : records)
        ids.append(record.id);
    return ids;
}

// ru_maxrss is the highest resident size the process has had so far, in kilobytes on Linux. It
// does not go down when memory is freed, so a difference of two calls shows just the growth beyond
// the earlier peak.
long peakKilobytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
} // namespace

// The tests share one temporary folder, and with it one history path, but each builds its own
// UpdateHistory. What one test leaves under that path would be read by the next, so init() and the
// cleanup at the end of notARegularFile belong together.
class TestUpdateHistory : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    // Runs before each test and before each data row. A file that isn't there is no error, so the
    // result is ignored. QFile::remove() doesn't remove a folder, hence the rmdir() in
    // notARegularFile.
    void init()
    {
        QFile::remove(folder.filePath(QStringLiteral("history.jsonl")));
    }

    // Two updates as a later run reads them: every field as written, the
    // newest first, the later end ("installed" after "sent") and the check
    // merged in.
    void readBackByALaterRun()
    {
        // The lambda below captures the clock by reference, so each addSecs() moves the time the
        // history sees. It is declared outside the block so that it outlives the object using it.
        QDateTime clock = start;
        {
            UpdateHistory history(folder.path());
            history.setClockForTesting([&clock] { return clock; });
            const QString first = history.begin(zr8Record());
            QVERIFY(!first.isEmpty());
            // Counted from start, the first update is sent at 30 s, installed at 60 s and checked
            // at 3660 s, and the second begins at 3720 s. The expected times below are these sums.
            clock = clock.addSecs(30);
            QVERIFY(history.end(first, HistoryOutcome::Sent));
            clock = clock.addSecs(30);
            QVERIFY(history.end(first, HistoryOutcome::Installed));
            clock = clock.addSecs(3600);
            QVERIFY(history.markChecked(first, HistoryCheck::Taken, 24));
            clock = clock.addSecs(60);
            const QString second = history.begin(hazuLocalRecord());
            QVERIFY(!second.isEmpty() && second != first);
            QVERIFY(history.end(second, HistoryOutcome::Failed, QStringLiteral("Transfer failed. Wrong md5.")));
        }

        // The writing object is gone by now, and this new one has no test clock, so what it
        // returns must come from the file.
        const QList<HistoryRecord> records = UpdateHistory(folder.path()).records();
        QCOMPARE(records.size(), 2);

        const HistoryRecord &hazu = records.at(0);
        // QCOMPARE wants the same type on both sides, hence the casts to int here and to qint64
        // for the size.
        QCOMPARE(hazu.unitType, int(HAZU31_RIGHT));
        QCOMPARE(hazu.unitName, QStringLiteral("HAZU31"));
        QVERIFY(hazu.serial.isEmpty());
        QCOMPARE(hazu.paths, hazuLocalRecord().paths);
        // A version that wasn't known must come back as absent, not as 0, which would read as a
        // real version.
        QVERIFY(!hazu.versionBefore && !hazu.targetVersion);
        QCOMPARE(hazu.sha256, digestOf("local image"));
        QCOMPARE(hazu.size, qint64(15000000));
        QCOMPARE(hazu.began, start.addSecs(3720));
        QCOMPARE(hazu.outcome, HistoryOutcome::Failed);
        QCOMPARE(hazu.reason, QStringLiteral("Transfer failed. Wrong md5."));
        QCOMPARE(hazu.check, HistoryCheck::None);

        const HistoryRecord &zr8 = records.at(1);
        QCOMPARE(zr8.unitType, int(ZR8));
        QCOMPARE(zr8.serial, QStringLiteral("QZ-0042"));
        QCOMPARE(zr8.paths, QStringList{QStringLiteral("/dev/hidraw3")});
        QCOMPARE(zr8.versionBefore, std::optional<int>(23));
        QCOMPARE(zr8.targetVersion, std::optional<int>(24));
        QCOMPARE(zr8.sha256, digestOf("zr8 image"));
        QCOMPARE(zr8.began, start);
        QCOMPARE(zr8.outcome, HistoryOutcome::Installed);
        // The second end, at 60 s, replaces the first at 30 s, in its time as well as its outcome.
        // The check came later still but must leave both alone.
        QCOMPARE(zr8.ended, start.addSecs(60));
        QCOMPARE(zr8.check, HistoryCheck::Taken);
        QCOMPARE(zr8.reportedVersion, std::optional<int>(24));
        QCOMPARE(zr8.checked, start.addSecs(3660));
    }

    // The lines as the README describes them, which other tools may read.
    void linesOnDisk()
    {
        UpdateHistory history(folder.path());
        // The clock stands still, so the begin time can be compared as fixed text.
        history.setClockForTesting([] { return start; });
        const QString id = history.begin(zr8Record());
        QVERIFY(history.end(id, HistoryOutcome::Installed));
        QVERIFY(history.markChecked(id, HistoryCheck::NotTaken, 23));

        QFile file(history.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Three lines that each end in a line feed split into four pieces, the last one empty.
        // Three pieces would mean the last line feed is missing.
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines.at(3).isEmpty()); // the last line ends too
        const QJsonObject begin = QJsonDocument::fromJson(lines.at(0)).object();
        // QJsonObject::keys() returns the names sorted, so this says nothing about their order in
        // the file. It does fix the set: a field added or left out fails here.
        QCOMPARE(begin.keys(), QStringList({"began", "id", "kind", "paths", "serial", "sha256", "size",
                                            "targetVersion", "unitName", "unitType", "versionBefore"}));
        QCOMPARE(begin.value("kind").toString(), QStringLiteral("begin"));
        QCOMPARE(begin.value("began").toString(), QStringLiteral("2026-12-18T20:52:01.123Z"));
        QCOMPARE(begin.value("sha256").toString(), QString::fromLatin1(digestOf("zr8 image").toHex()));
        const QJsonObject end = QJsonDocument::fromJson(lines.at(1)).object();
        // The reason is written even when it is empty, as here, so a reader finds the same fields
        // in each end line.
        QCOMPARE(end.keys(), QStringList({"at", "id", "kind", "outcome", "reason"}));
        QCOMPARE(end.value("outcome").toString(), QStringLiteral("installed"));
        QCOMPARE(end.value("id").toString(), id);
        const QJsonObject checked = QJsonDocument::fromJson(lines.at(2)).object();
        QCOMPARE(checked.keys(), QStringList({"at", "id", "kind", "reported", "result"}));
        QCOMPARE(checked.value("result").toString(), QStringLiteral("not-taken"));
        // toInt() gives 0 for anything but a number, so a version written as text would fail here.
        QCOMPARE(checked.value("reported").toInt(), 23);
    }

    // Whatever a line holds, reading goes on; only whole lines of a known
    // kind with their fields count.
    void damagedLinesAreSkipped_data()
    {
        // An empty outcome stands for a record whose end is missing or was skipped. In the rows
        // that spoil begin line "b", the expected list is "a" alone: one bad field drops the whole
        // line.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("ids");     // newest first
        QTest::addColumn<QString>("outcome");     // of the newest

        const QByteArray a = beginLine("a");
        const QByteArray b = beginLine("b");
        QTest::newRow("torn last begin line") << a + endLine("a", HistoryOutcome::Installed) + b.left(b.size() / 2)
                                              << QStringList{"a"} << "installed";
        QTest::newRow("torn end line: no end") << a + endLine("a", HistoryOutcome::Installed).left(25)
                                               << QStringList{"a"} << "";
        // The length is given because the garbage starts with a zero byte, at which a plain C
        // string would end. The five bytes are 00, ff, two braces and the line feed.
        QTest::newRow("garbage between") << a + QByteArray("\x00\xff{{\n", 5) + b << QStringList{"b", "a"} << "";
        QTest::newRow("empty lines") << "\n\n" + a + "\n" << QStringList{"a"} << "";
        QTest::newRow("not an object") << a + "[\"kind\",\"end\"]\n" << QStringList{"a"} << "";
        QTest::newRow("unknown field is ignored")
            << beginLine("a", [](QJsonObject &o) { o.insert("colour", "red"); }) << QStringList{"a"} << "";
        // The line has a valid id, time and outcome. A reader that went by the fields and not by
        // the kind would take it for an end and report "sent".
        QTest::newRow("unknown kind")
            << a + "{\"kind\":\"note\",\"id\":\"a\",\"at\":\"2026-12-18T20:53:01.123Z\",\"outcome\":\"sent\"}\n"
            << QStringList{"a"} << "";
        QTest::newRow("unknown outcome")
            << a + endLine("a", HistoryOutcome::Sent).replace("\"sent\"", "\"flashed\"") << QStringList{"a"} << "";
        QTest::newRow("end without its begin") << a + endLine("z", HistoryOutcome::Failed) << QStringList{"a"} << "";
        QTest::newRow("size as text")
            << a + beginLine("b", [](QJsonObject &o) { o.insert("size", "130"); }) << QStringList{"a"} << "";
        // 256 is one more than a byte can hold, and must not wrap to 0 or be cut down to 255.
        QTest::newRow("version out of range")
            << a + beginLine("b", [](QJsonObject &o) { o.insert("targetVersion", 256); }) << QStringList{"a"} << "";
        // The digits are valid hex, and just the length is wrong: 63 where a SHA-256 digest has
        // 64.
        QTest::newRow("short digest")
            << a + beginLine("b", [](QJsonObject &o) { o.insert("sha256", QString(63, 'a')); })
            << QStringList{"a"} << "";
        QTest::newRow("missing start")
            << a + beginLine("b", [](QJsonObject &o) { o.remove("began"); }) << QStringList{"a"} << "";
        // The repeated begin must neither add a second record "a" nor reset the first one, whose
        // outcome "sent" came in between.
        QTest::newRow("begin repeated") << a + endLine("a", HistoryOutcome::Sent) + a << QStringList{"a"} << "sent";
        QTest::newRow("carriage returns") << QByteArray(a).replace('\n', "\r\n") << QStringList{"a"} << "";
    }

    void damagedLinesAreSkipped()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, ids);
        QFETCH(QString, outcome);
        // The history is created first because it knows the path the content goes to.
        UpdateHistory history(folder.path());
        QVERIFY(writeFile(history.filePath(), content));
        const QList<HistoryRecord> records = history.records();
        // A failed QCOMPARE leaves the function, and each row expects at least one id, so first()
        // below isn't reached with an empty list.
        QCOMPARE(idsOf(records), ids);
        QCOMPARE(HistoryFormat::outcomeName(records.first().outcome), outcome);
    }

    // A kill in the middle of an append leaves a line without its line
    // feed: what comes next must not be glued to it and lost with it.
    void appendAfterATornLine()
    {
        UpdateHistory history(folder.path());
        // Line "a" is whole, while "b" stops after 40 bytes with no line feed, as an interrupted
        // write would leave it.
        const QByteArray torn = beginLine("a") + beginLine("b").left(40);
        QVERIFY(writeFile(history.filePath(), torn));
        const QString id = history.begin(zr8Record());
        QVERIFY(history.end(id, HistoryOutcome::Sent));
        const QList<HistoryRecord> records = history.records();
        // The fragment of "b" yields no record, and the new begin line is read as a line of its
        // own. Glued to the fragment it would be lost, and the end after it would have no record
        // to belong to.
        QCOMPARE(idsOf(records), QStringList({id, "a"}));
        QCOMPARE(records.first().outcome, HistoryOutcome::Sent);
    }

    // A file grown huge: a line of tens of megabytes (no history writes
    // one) is passed over without being held, and of more records than are
    // kept the newest are read, with their ends.
    void hugeFile()
    {
        UpdateHistory history(folder.path());
        QFile file(history.filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // With "last" added below, the file has maxRecords + 51 begin lines, so the 51 oldest,
        // numbered 0 to 50, are dropped.
        const int count = HistoryFormat::maxRecords + 50;
        qint64 skipped = 0; // the begin lines of the records not kept
        for (int i = 0; i < count; ++i) {
            const QByteArray line = beginLine(QString::number(i));
            QVERIFY(file.write(line) > 0);
            if (i <= count - HistoryFormat::maxRecords)
                skipped += line.size();
        }
        // One buffer of 1 MiB is written 48 times with no line feed, so the file gets a 48 MiB
        // line while the test itself holds little memory.
        const QByteArray block(1024 * 1024, 'x');
        for (int i = 0; i < 48; ++i)
            QVERIFY(file.write(block) == block.size());
        QVERIFY(file.write("\n") == 1);
        QVERIFY(file.write(endLine("0", HistoryOutcome::Installed)) > 0); // its record is not kept
        QVERIFY(file.write(endLine(QString::number(count - 1), HistoryOutcome::Sent)) > 0);
        QVERIFY(file.write(beginLine("last")) > 0);
        // Closing flushes what QFile still buffers; the history opens the file by itself and would
        // miss those bytes.
        file.close();

        // Taken after the file was written, so the memory used for writing is already in the peak
        // and doesn't count as growth.
        const long before = peakKilobytes();
        UpdateHistory::ReadNote note;
        const QList<HistoryRecord> records = history.records(&note);
        const long grownKilobytes = peakKilobytes() - before;
#ifndef __SANITIZE_ADDRESS__ // whose quarantine keeps what was freed
        // The limit of 32 MiB is below the 48 MiB of the long line, so a reader that held the line
        // whole would go beyond it.
        QVERIFY2(grownKilobytes < 32 * 1024, qPrintable(QString::number(grownKilobytes)));
#else
        Q_UNUSED(grownKilobytes);
#endif

        QCOMPARE(records.size(), HistoryFormat::maxRecords);
        QCOMPARE(records.at(0).id, QStringLiteral("last"));
        QCOMPARE(records.at(1).id, QString::number(count - 1));
        QCOMPARE(records.at(1).outcome, HistoryOutcome::Sent);
        QCOMPARE(records.last().id, QString::number(count - HistoryFormat::maxRecords + 1));
        // Read from the end: what comes before the newest records is not read.
        QVERIFY(!note.refused);
        QCOMPARE(note.skippedBytes, skipped);
    }

    void notARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a link to a history") << QStringLiteral("link");
        QTest::newRow("a FIFO") << QStringLiteral("fifo");
        QTest::newRow("a folder") << QStringLiteral("folder");
    }

    // The history is the updater's own file: never followed through a link
    // (whose target would take the lines), never blocking on a FIFO.
    void notARegularFile()
    {
        // The kinds share one body, since the expectations are the same: begin() gives no id,
        // records() is empty and refused is set.
        QFETCH(QString, kind);
        UpdateHistory history(folder.path());
        const QString elsewhere = folder.filePath(QStringLiteral("elsewhere.jsonl"));
        // The link's target holds a valid begin line, so following the link when reading would
        // show up as a record "theirs", and when writing as a changed file.
        QVERIFY(writeFile(elsewhere, beginLine(QStringLiteral("theirs"))));
        // mkfifo() is a POSIX call and takes the path as bytes in the file system's encoding.
        const QByteArray name = QFile::encodeName(history.filePath());
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(elsewhere, history.filePath()));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else
            QVERIFY(QDir().mkdir(history.filePath()));

        // The message must be announced before the call that prints it. It also works as a check,
        // since Qt Test fails a test whose announced message doesn't come. Either verb is
        // accepted, because the kinds may be refused at different steps.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Can't (open|write) the update history .*")));
        QVERIFY(history.begin(zr8Record()).isEmpty());
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Can't read the update history .*")));
        UpdateHistory::ReadNote note;
        QVERIFY(history.records(&note).isEmpty());
        QVERIFY(note.refused);
        QFile theirs(elsewhere);
        QVERIFY(theirs.open(QIODevice::ReadOnly));
        QCOMPARE(theirs.readAll(), beginLine(QStringLiteral("theirs")));
        QFile::remove(elsewhere);
        // Removes the link or the FIFO, and fails on a folder, which rmdir() then takes. A folder
        // left here would stay in the way of the tests that follow, as init() can't remove it.
        QFile::remove(history.filePath());
        QDir().rmdir(history.filePath());
    }

    // Each line is on disk before the call returns: the history file is
    // synced after every write, and the folder after the file was created.
    void syncedBeforeReturning()
    {
        // With the variable set, this process is the traced child: it writes one begin and one end
        // in the parent's folder and returns. Without it, the process is the parent, which starts
        // the child and reads the trace.
        const QString childFolder = qEnvironmentVariable(syncChildVariable);
        if (!childFolder.isEmpty()) {
            UpdateHistory history(childFolder);
            const QString id = history.begin(zr8Record());
            QVERIFY(history.end(id, HistoryOutcome::Installed));
            return;
        }
        // A trial run on a trivial program. The result is not 0 both when strace isn't installed
        // and when tracing is not permitted, and then the test is skipped rather than failed.
        if (QProcess::execute(QStringLiteral("strace"), {QStringLiteral("-o"), QStringLiteral("/dev/null"),
                                                           QStringLiteral("true")}) != 0)
            QSKIP("strace cannot trace here");

        const QString log = folder.filePath(QStringLiteral("strace.log"));
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(syncChildVariable), folder.path());
        // A sanitized build: LeakSanitizer cannot run under a tracer.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        // The test function's name as argument keeps the child to this one test. With -f threads
        // and child processes are traced too, and -o keeps the trace out of the forwarded output.
        child.start(QStringLiteral("strace"), {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), log,
                                               QStringLiteral("-e"),
                                               QStringLiteral("trace=openat,write,fsync,fdatasync,close"),
                                               QCoreApplication::applicationFilePath(),
                                               QStringLiteral("syncedBeforeReturning")});
        QVERIFY(child.waitForFinished(60000));
        // strace exits with the status of the program it ran, so a check that failed in the child
        // shows up here.
        QCOMPARE(child.exitCode(), 0);

        // Per descriptor of the history file or its folder: what was done.
        QFile trace(log);
        QVERIFY(trace.open(QIODevice::ReadOnly));
        // Captures the path, the flags and the descriptor. A failed open returns -1, which the
        // digits don't match, so it is left out.
        const QRegularExpression openAt(QStringLiteral("openat\\(AT_FDCWD, \"([^\"]*)\", ([A-Z_|]+)[^)]*\\) = (\\d+)"));
        const QRegularExpression onFd(QStringLiteral("\\b(write|fsync|fdatasync|close)\\((\\d+)"));
        const QString file = folder.filePath(QStringLiteral("history.jsonl"));
        // The system reuses descriptor numbers. Taking the entry out at close lets a later open
        // with the same number start a new one.
        QMap<QString, QString> open;   // descriptor -> what it is, and what was done so far
        QStringList done;              // one entry per closed descriptor
        while (!trace.atEnd()) {
            const QString line = QString::fromUtf8(trace.readLine());
            const QRegularExpressionMatch opened = openAt.match(line);
            if (opened.hasMatch()) {
                const QString what = opened.captured(1) == file ? QStringLiteral("file")
                    : opened.captured(1) == folder.path()        ? QStringLiteral("folder")
                                                                 : QString();
                if (!what.isEmpty())
                    open.insert(opened.captured(3),
                                what + (opened.captured(2).contains(QLatin1String("O_CREAT")) ? " created" : ""));
                continue;
            }
            const QRegularExpressionMatch call = onFd.match(line);
            if (!call.hasMatch() || !open.contains(call.captured(2)))
                continue;
            const QString fd = call.captured(2);
            if (call.captured(1) == QLatin1String("close"))
                done.append(open.take(fd));
            else
                open[fd] += QLatin1Char(' ') + call.captured(1);
        }
        // begin() creates, writes and syncs the file, then syncs the folder so that the new name
        // is on disk as well. end() finds the file there and syncs just the file. The entries are
        // in the order of closing, and an extra or missing sync changes the text.
        QCOMPARE(done, QStringList({"file created write fsync", "folder fsync", "file write fsync"}));
    }

    // A folder that cannot be written: a diagnostic, no id, nothing to end.
    void folderThatCannotBeWritten()
    {
        // The folder "missing" is not created, so opening a file in it fails even for a user whom
        // permissions don't stop.
        UpdateHistory history(folder.filePath(QStringLiteral("missing")));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Can't open the update history .*")));
        QVERIFY(history.begin(zr8Record()).isEmpty());
        // The empty id that the failed begin() returned can be passed on to end(), which answers
        // false, so a caller needn't treat this case apart.
        QVERIFY(!history.end(QString(), HistoryOutcome::Failed, QStringLiteral("x")));
        QVERIFY(history.records().isEmpty());
    }
};

// Sets up a QCoreApplication without a GUI, so no display is needed. syncedBeforeReturning relies
// on it for applicationFilePath().
QTEST_GUILESS_MAIN(TestUpdateHistory)
#include "tst_updatehistory.moc"
