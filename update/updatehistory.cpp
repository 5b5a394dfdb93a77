#include "updatehistory.h"

#include "durablefile.h"
#include "historyformat.h"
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
    int fd = ::open(name.constData(), O_RDWR | O_APPEND | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(name.constData(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        created = fd >= 0;
        if (fd < 0 && errno == EEXIST)
            fd = ::open(name.constData(), O_RDWR | O_APPEND | O_CLOEXEC);
    }
    if (fd < 0) {
        const int error = errno;
        qErrnoWarning(error, "Can't open the update history %s", name.constData());
        errno = error; // for the caller's own line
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

QList<HistoryRecord> UpdateHistory::records() const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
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
