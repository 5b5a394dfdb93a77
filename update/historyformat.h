#ifndef HISTORYFORMAT_H
#define HISTORYFORMAT_H

#include "historyrecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The lines of "history.jsonl": one compact JSON object a line, each with
// "kind" and "id". A "begin" line holds an update's record as it starts; an
// "end" line and a "checked" line refer to it by its id. Lines are only ever
// appended, so a line written once is never touched again. Pure functions,
// no file access: UpdateHistory reads and appends the file.
namespace HistoryFormat {

// Longer lines are skipped unread. A real line is well under 2 KiB.
constexpr qint64 maxLineBytes = 64 * 1024;
// The records kept when the file is read: the newest ones.
constexpr int maxRecords = 10000;
// A failure's reason is cut to this many characters when it is written.
constexpr int maxReasonLength = 1000;

enum class Kind { Begin, End, Checked };

struct Line {
    Kind kind = Kind::Begin;
    // Begin: the whole record. End: id, outcome, reason, ended.
    // Checked: id, check, reportedVersion, checked.
    HistoryRecord record;
};

// Each ends with a line feed.
QByteArray beginLine(const HistoryRecord &record);
QByteArray endLine(const QString &id, HistoryOutcome outcome, const QString &reason, const QDateTime &at);
QByteArray checkedLine(const QString &id, HistoryCheck result, std::optional<int> reportedVersion,
                       const QDateTime &at);

// A line of the file, with or without its line feed. None for anything but a
// whole line of a known kind with every field it needs of the right type
// (a torn line, garbage, an end without an outcome); fields it does not know
// are ignored, so that a later version may add some.
std::optional<Line> parseLine(const QByteArray &line);

// The records read so far, oldest first, with their ids' places.
struct Merged {
    QList<HistoryRecord> records;
    QHash<QString, qint64> place; // id -> count of records begun before it
    qint64 dropped = 0;           // records dropped from the front
};

// Merges a line into the records read so far. A begin line whose id is
// taken, and an end or checked line whose begin is not there, are skipped
// (false). A later end line replaces an earlier one ("sent", then
// "installed"); so does a later check. Past maxRecords the oldest record is
// dropped.
bool apply(Merged &merged, const Line &line);

QString outcomeName(HistoryOutcome outcome);
QString checkName(HistoryCheck check);

} // namespace HistoryFormat

#endif // HISTORYFORMAT_H
