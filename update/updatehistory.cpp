#include "updatehistory.h"

#include "durablefile.h"
#include "historyformat.h"
#include "regularfile.h"
#include "updateprotocol.h"

#include <QFile>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// True when the file is empty or its last byte ends a line; a kill in the
// middle of an append leaves a line without its line feed.
bool endsWithLineFeed(int fd)
{
    struct stat status;
    if (::fstat(fd, &status) != 0)
        return false;
    if (status.st_size == 0)
        return true;
    char last = 0;
    return ::pread(fd, &last, 1, status.st_size - 1) == 1 && last == '\n';
}

// Where the newest HistoryFormat::maxRecords begin lines start: the file is
// read backwards in blocks, line by line, until that many have been seen (0
// when the file holds fewer). Only whole lines are looked at; the end and
// check lines of a record begun before the start are of no record read.
qint64 newestRecordsStart(QFile &file, qint64 size)
{
    constexpr qint64 blockBytes = 1 << 20;
    int begins = 0;
    qint64 pos = size; // from here on every line has been looked at
    QByteArray tail; // a line that goes on at pos and began before it
    while (pos > 0) {
        const qint64 from = qMax<qint64>(0, pos - blockBytes);
        if (!file.seek(from))
            return 0;
        const QByteArray block = file.read(pos - from);
        if (block.size() != pos - from)
            return 0; // a read error: the whole file is read as a stream
        const QByteArray buffer = block + tail;
        qint64 end = buffer.size();
        while (end > 0) {
            // The line feed before the line that ends at end (its own is at
            // end - 1, or it has none: a torn last line).
            const qint64 feed = end >= 2 ? buffer.lastIndexOf('\n', end - 2) : -1;
            if (feed < 0 && from > 0)
                break; // the line began in an earlier block
            const qint64 lineStart = feed + 1;
            if (end - lineStart <= HistoryFormat::maxLineBytes) {
                const std::optional<HistoryFormat::Line> parsed =
                    HistoryFormat::parseLine(buffer.mid(lineStart, end - lineStart));
                if (parsed && parsed->kind == HistoryFormat::Kind::Begin && ++begins == HistoryFormat::maxRecords)
                    return from + lineStart;
            }
            end = lineStart;
        }
        // A line longer than any of the history's is passed over unread.
        tail = end <= HistoryFormat::maxLineBytes ? buffer.left(end) : QByteArray();
        pos = from;
    }
    return 0;
}

} // namespace

UpdateHistory::UpdateHistory(const QString &directory)
    : directory(directory)
    , path(directory + QLatin1Char('/') + QLatin1String(UpdateProtocol::historyFileName))
    , now([] { return QDateTime::currentDateTimeUtc(); })
{
}

void UpdateHistory::setClockForTesting(std::function<QDateTime()> clock)
{
    now = std::move(clock);
}

QString UpdateHistory::begin(const HistoryRecord &record)
{
    HistoryRecord begun = record;
    begun.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    begun.began = now().toUTC();
    return append(HistoryFormat::beginLine(begun)) ? begun.id : QString();
}

bool UpdateHistory::end(const QString &id, HistoryOutcome outcome, const QString &reason)
{
    if (id.isEmpty() || outcome == HistoryOutcome::None)
        return false;
    return append(HistoryFormat::endLine(id, outcome, reason, now()));
}

bool UpdateHistory::markChecked(const QString &id, HistoryCheck result, std::optional<int> reportedVersion)
{
    if (id.isEmpty() || result == HistoryCheck::None)
        return false;
    return append(HistoryFormat::checkedLine(id, result, reportedVersion, now()));
}

bool UpdateHistory::append(const QByteArray &line)
{
    const QByteArray name = QFile::encodeName(path);
    bool created = false;
    // Never through a link, and never blocking on a FIFO or a device.
    constexpr int flags = O_RDWR | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(name.constData(), flags);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(name.constData(), flags | O_CREAT | O_EXCL, 0644);
        created = fd >= 0;
        if (fd < 0 && errno == EEXIST)
            fd = ::open(name.constData(), flags);
    }
    if (fd < 0) {
        const int error = errno;
        qErrnoWarning(error, "Can't open the update history %s", name.constData());
        errno = error; // for the caller's own line
        return false;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        qCritical("Can't write the update history %s: not a regular file", name.constData());
        return false;
    }
    // After a torn line the new one starts on a line of its own, or it would
    // be lost with the torn one.
    const QByteArray text = endsWithLineFeed(fd) ? line : '\n' + line;
    bool written = DurableFile::writeAll(fd, text);
    written = written && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    if (!written) {
        qErrnoWarning(error, "Can't write the update history %s", name.constData());
        errno = error;
        return false;
    }
    if (created && !DurableFile::syncFolder(directory)) {
        const int syncError = errno;
        qErrnoWarning(syncError, "Can't sync the folder of the update history %s", name.constData());
        errno = syncError;
        return false;
    }
    return true;
}

QList<HistoryRecord> UpdateHistory::records(ReadNote *note) const
{
    QFile file;
    const RegularFile::Opened opened =
        RegularFile::open(file, path, RegularFile::Access::Read, RegularFile::Links::Refuse);
    if (!opened.ok()) {
        if (!opened.missing()) {
            qCritical("Can't read the update history %s: %s", qPrintable(path), qPrintable(opened.reason()));
            if (note)
                note->refused = opened.notRegular || opened.error == ELOOP;
        }
        return {};
    }
    const qint64 start = newestRecordsStart(file, opened.size);
    if (note)
        note->skippedBytes = start;
    if (!file.seek(start))
        return {};

    HistoryFormat::Merged merged;
    while (!file.atEnd()) {
        QByteArray line = file.readLine(HistoryFormat::maxLineBytes + 1);
        if (line.isEmpty() && !file.atEnd())
            break; // a read error: what was read stands
        if (!line.endsWith('\n') && !file.atEnd()) {
            // Too long to be a line of the history: passed over in pieces.
            while (!file.atEnd() && !line.endsWith('\n'))
                line = file.readLine(HistoryFormat::maxLineBytes + 1);
            continue;
        }
        if (const std::optional<HistoryFormat::Line> parsed = HistoryFormat::parseLine(line))
            HistoryFormat::apply(merged, *parsed);
    }
    std::reverse(merged.records.begin(), merged.records.end());
    return merged.records;
}
