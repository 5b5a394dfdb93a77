/*
 * Turns the records of updates into lines of JSON and back, and folds parsed lines into a list of
 * records. beginLine(), endLine() and checkedLine() build an object and share compactLine();
 * parseLine() reads the kind and id, then hands the object to the parser for that kind, which
 * fills only that kind's fields of the record. apply() takes such a line and either starts a
 * record or updates the one with the same id, so lines must be applied in the order they were
 * written. Nothing is kept here between calls but constants: the merging state lives in the
 * caller's Merged.
 */
#include "historyformat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>

namespace HistoryFormat {

namespace {

// Writers and parsers share these keys. Renaming one makes lines already in a file unreadable or,
// for a field that may be absent, silently drops its value.
const QString kindKey = QStringLiteral("kind");
const QString idKey = QStringLiteral("id");
const QString beganKey = QStringLiteral("began");
const QString unitTypeKey = QStringLiteral("unitType");
const QString unitNameKey = QStringLiteral("unitName");
const QString serialKey = QStringLiteral("serial");
const QString pathsKey = QStringLiteral("paths");
const QString versionBeforeKey = QStringLiteral("versionBefore");
const QString targetVersionKey = QStringLiteral("targetVersion");
const QString sha256Key = QStringLiteral("sha256");
const QString sizeKey = QStringLiteral("size");
const QString atKey = QStringLiteral("at");
const QString outcomeKey = QStringLiteral("outcome");
const QString reasonKey = QStringLiteral("reason");
const QString resultKey = QStringLiteral("result");
const QString reportedKey = QStringLiteral("reported");

const QString beginKind = QStringLiteral("begin");
const QString endKind = QStringLiteral("end");
const QString checkedKind = QStringLiteral("checked");

// Firmware versions are one byte.
constexpr int maxVersion = 255;
// Beyond this a double no longer holds every integer.
constexpr double maxExactInteger = 9007199254740992.0;

// Stored in UTC with milliseconds, so 14:30:05.250 at two hours ahead of UTC is written as
// 12:30:05.250Z. An invalid time gives an empty text, which timeFrom() refuses.
QString timeText(const QDateTime &at)
{
    return at.toUTC().toString(Qt::ISODateWithMs);
}

// A text that names no zone is taken as local time by Qt before the conversion to UTC.
std::optional<QDateTime> timeFrom(const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    const QDateTime at = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!at.isValid())
        return std::nullopt;
    return at.toUTC();
}

QJsonValue optionalNumber(std::optional<int> value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// A whole number from low to high.
std::optional<qint64> integerFrom(const QJsonValue &value, double low, double high)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The negated range also refuses NaN, for which both comparisons are false, and it comes
    // before the cast because converting a double out of qint64's range is undefined. With 0 to
    // 255, 3.0 passes, while 3.5 and 256 do not.
    if (!(number >= low && number <= high) || std::floor(number) != number)
        return std::nullopt;
    return qint64(number);
}

// Absent and null both say "none"; a number must be a version.
bool optionalVersionFrom(const QJsonObject &object, const QString &key, std::optional<int> &version)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) {
        version.reset();
        return true;
    }
    const std::optional<qint64> number = integerFrom(value, 0, maxVersion);
    if (number)
        version = int(*number);
    return number.has_value();
}

std::optional<HistoryOutcome> outcomeFrom(const QString &name)
{
    // None is not tried: its name is empty, so an empty text would otherwise pass as an outcome.
    for (HistoryOutcome outcome : {HistoryOutcome::Sent, HistoryOutcome::Installed, HistoryOutcome::Failed}) {
        if (name == outcomeName(outcome))
            return outcome;
    }
    return std::nullopt;
}

std::optional<HistoryCheck> checkFrom(const QString &name)
{
    for (HistoryCheck check : {HistoryCheck::Taken, HistoryCheck::NotTaken, HistoryCheck::Offered}) {
        if (name == checkName(check))
            return check;
    }
    return std::nullopt;
}

// JSON escapes a line feed inside a text, so the one added here is the only one in the line and a
// reader may split the file on it.
QByteArray compactLine(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// May return false with the record partly filled; parseLine() throws that record away.
bool parseBegin(const QJsonObject &object, HistoryRecord &record)
{
    const std::optional<QDateTime> began = timeFrom(object.value(beganKey));
    const std::optional<qint64> type = integerFrom(object.value(unitTypeKey), 0, 1000);
    const std::optional<qint64> size = integerFrom(object.value(sizeKey), 0, maxExactInteger);
    const QJsonValue name = object.value(unitNameKey);
    const QJsonValue serial = object.value(serialKey);
    const QJsonValue paths = object.value(pathsKey);
    const QJsonValue digest = object.value(sha256Key);
    if (!began || !type || !size || !name.isString() || !paths.isArray() || !digest.isString())
        return false;
    if (!(serial.isString() || serial.isNull() || serial.isUndefined()))
        return false;
    const QString digestText = digest.toString();
    // fromHex() skips characters that are not hex digits, so the lengths alone prove nothing. With
    // one "g" among 64 characters, the 63 digits left still make 32 bytes, but written back as hex
    // they differ from the text. Upper-case digits are accepted.
    const QByteArray digestBytes = QByteArray::fromHex(digestText.toLatin1());
    if (digestText.size() != 64 || digestBytes.size() != 32 || digestBytes.toHex() != digestText.toLatin1().toLower())
        return false;
    if (!optionalVersionFrom(object, versionBeforeKey, record.versionBefore)
        || !optionalVersionFrom(object, targetVersionKey, record.targetVersion))
        return false;
    for (const QJsonValue &path : paths.toArray()) {
        if (!path.isString())
            return false;
        record.paths.append(path.toString());
    }
    record.began = *began;
    record.unitType = int(*type);
    record.unitName = name.toString();
    // Null or absent gives an empty text here, the value beginLine() writes as null.
    record.serial = serial.toString();
    record.sha256 = digestBytes;
    record.size = *size;
    return true;
}

bool parseEnd(const QJsonObject &object, HistoryRecord &record)
{
    const std::optional<QDateTime> at = timeFrom(object.value(atKey));
    const QJsonValue outcome = object.value(outcomeKey);
    const QJsonValue reason = object.value(reasonKey);
    if (!at || !outcome.isString() || !(reason.isString() || reason.isUndefined()))
        return false;
    const std::optional<HistoryOutcome> known = outcomeFrom(outcome.toString());
    if (!known)
        return false;
    record.outcome = *known;
    record.reason = reason.toString();
    record.ended = *at;
    return true;
}

bool parseChecked(const QJsonObject &object, HistoryRecord &record)
{
    const std::optional<QDateTime> at = timeFrom(object.value(atKey));
    const QJsonValue result = object.value(resultKey);
    if (!at || !result.isString() || !optionalVersionFrom(object, reportedKey, record.reportedVersion))
        return false;
    const std::optional<HistoryCheck> known = checkFrom(result.toString());
    if (!known)
        return false;
    record.check = *known;
    record.checked = *at;
    return true;
}

} // namespace

// These words go into the file and are matched by outcomeFrom(), so changing one makes older end
// lines unreadable.
QString outcomeName(HistoryOutcome outcome)
{
    switch (outcome) {
    case HistoryOutcome::None:
        return QString();
    case HistoryOutcome::Sent:
        return QStringLiteral("sent");
    case HistoryOutcome::Installed:
        return QStringLiteral("installed");
    case HistoryOutcome::Failed:
        return QStringLiteral("failed");
    }
    return QString();
}

QString checkName(HistoryCheck check)
{
    switch (check) {
    case HistoryCheck::None:
        return QString();
    case HistoryCheck::Taken:
        return QStringLiteral("taken");
    case HistoryCheck::NotTaken:
        return QStringLiteral("not-taken");
    case HistoryCheck::Offered:
        return QStringLiteral("offered");
    }
    return QString();
}

// Checks nothing: a record whose digest is not 32 bytes, whose type is beyond 1000 or whose
// version is beyond 255 is still written, and parseLine() later refuses the line.
QByteArray beginLine(const HistoryRecord &record)
{
    QJsonObject object;
    object.insert(kindKey, beginKind);
    object.insert(idKey, record.id);
    object.insert(beganKey, timeText(record.began));
    object.insert(unitTypeKey, record.unitType);
    object.insert(unitNameKey, record.unitName);
    object.insert(serialKey, record.serial.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(record.serial));
    object.insert(pathsKey, QJsonArray::fromStringList(record.paths));
    object.insert(versionBeforeKey, optionalNumber(record.versionBefore));
    object.insert(targetVersionKey, optionalNumber(record.targetVersion));
    object.insert(sha256Key, QString::fromLatin1(record.sha256.toHex()));
    // A double is exact for whole numbers up to 2^53, the largest size parseBegin() takes.
    object.insert(sizeKey, double(record.size));
    return compactLine(object);
}

// None as the outcome, or as the result in checkedLine(), would be written as an empty text, which
// makes parseLine() refuse the line.
QByteArray endLine(const QString &id, HistoryOutcome outcome, const QString &reason, const QDateTime &at)
{
    QJsonObject object;
    object.insert(kindKey, endKind);
    object.insert(idKey, id);
    object.insert(atKey, timeText(at));
    object.insert(outcomeKey, outcomeName(outcome));
    // Even if each of the 1000 characters needs a six-byte escape, the reason takes 6000 bytes,
    // far below maxLineBytes.
    object.insert(reasonKey, reason.left(maxReasonLength));
    return compactLine(object);
}

QByteArray checkedLine(const QString &id, HistoryCheck result, std::optional<int> reportedVersion,
                       const QDateTime &at)
{
    QJsonObject object;
    object.insert(kindKey, checkedKind);
    object.insert(idKey, id);
    object.insert(atKey, timeText(at));
    object.insert(resultKey, checkName(result));
    object.insert(reportedKey, optionalNumber(reportedVersion));
    return compactLine(object);
}

std::optional<Line> parseLine(const QByteArray &text)
{
    if (text.size() > maxLineBytes + 1) // the line feed aside
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue kind = object.value(kindKey);
    const QJsonValue id = object.value(idKey);
    if (!kind.isString() || !id.isString() || id.toString().isEmpty())
        return std::nullopt;

    Line line;
    line.record.id = id.toString();
    // Stays false for a kind not known here, so such a line is refused like a torn one.
    bool whole = false;
    if (kind.toString() == beginKind) {
        line.kind = Kind::Begin;
        whole = parseBegin(object, line.record);
    } else if (kind.toString() == endKind) {
        line.kind = Kind::End;
        whole = parseEnd(object, line.record);
    } else if (kind.toString() == checkedKind) {
        line.kind = Kind::Checked;
        whole = parseChecked(object, line.record);
    }
    if (!whole)
        return std::nullopt;
    return line;
}

bool apply(Merged &merged, const Line &line)
{
    QList<HistoryRecord> &records = merged.records;
    const auto place = merged.place.constFind(line.record.id);
    // A place counts all records begun before, including those dropped, so it stays right when the
    // front goes. After 10001 accepted begin lines dropped is 1, and the newest record, at place
    // 10000, is found at index 9999.
    const int found = place == merged.place.constEnd() ? -1 : int(*place - merged.dropped);

    switch (line.kind) {
    case Kind::Begin:
        if (found >= 0)
            return false;
        merged.place.insert(line.record.id, merged.dropped + records.size());
        records.append(line.record);
        if (records.size() > maxRecords) {
            // The id is read before its record goes. Once it is out of the hash, later end and
            // checked lines for it are skipped, and a begin line may use it again.
            merged.place.remove(records.first().id);
            records.removeFirst();
            ++merged.dropped;
        }
        return true;
    case Kind::End:
        if (found < 0)
            return false;
        // Only the fields of an end line are copied, so an earlier check result stays.
        records[found].outcome = line.record.outcome;
        records[found].reason = line.record.reason;
        records[found].ended = line.record.ended;
        return true;
    case Kind::Checked:
        if (found < 0)
            return false;
        records[found].check = line.record.check;
        records[found].reportedVersion = line.record.reportedVersion;
        records[found].checked = line.record.checked;
        return true;
    }
    return false;
}

} // namespace HistoryFormat
