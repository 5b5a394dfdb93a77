#ifndef UPDATEHISTORY_H
#define UPDATEHISTORY_H

#include "historyrecord.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The history of every update, "history.jsonl" in the application folder
// (format: HistoryFormat). Every change is one line appended and synced to
// disk before the call returns, the folder too when the file is new, so that
// a kill or a power loss at any moment leaves every earlier line whole; a
// line cut short by one is skipped when the file is read, and the next line
// is written after it on a line of its own.
//
// A failure to write is a diagnostic line and a false (or empty) result:
// the history informs the next Connect, it never stops an update.
class UpdateHistory
{
public:
    explicit UpdateHistory(const QString &directory);

    QString filePath() const { return path; }

    // Appends the record's begin line; its id and start time are set here
    // (the rest is the caller's). The id, or an empty string when the line
    // could not be written.
    QString begin(const HistoryRecord &record);
    // Appends how the update of id ended; the reason is for a failure.
    bool end(const QString &id, HistoryOutcome outcome, const QString &reason = QString());
    // Appends what the next Connect made of id.
    bool markChecked(const QString &id, HistoryCheck result, std::optional<int> reportedVersion);

    // How a read of the file went, for a face that says so.
    struct ReadNote {
        // The file is there but is no regular file (a FIFO, a device, a
        // folder, a symbolic link, which is never followed): nothing read.
        bool refused = false;
        // The bytes before the newest HistoryFormat::maxRecords begin lines,
        // not read.
        qint64 skippedBytes = 0;
    };

    // Every record with its end and check, newest (last begun) first; at
    // most HistoryFormat::maxRecords of them. The file is read from its end
    // back to the maxRecords-th begin line and from there on as a stream, so
    // a large file costs no more than its newest records; lines that cannot
    // be read are skipped. The read never blocks.
    QList<HistoryRecord> records(ReadNote *note = nullptr) const;

    // Test seam: the clock that dates the lines.
    void setClockForTesting(std::function<QDateTime()> clock);

private:
    bool append(const QByteArray &line);

    QString directory;
    QString path;
    std::function<QDateTime()> now;
};

#endif // UPDATEHISTORY_H
