/*
 * Ties the update history to the unit that is plugged in: it gathers what is needed to judge an
 * earlier update, and has the lines of a new one written. decide() reads the records afresh into
 * lastRecords, and targetVersion() and imageSha256() look only there, so they need a decide()
 * first. begin() leaves the new record's id in openId, and end() writes against it until a final
 * outcome clears it. Without an open id end() does nothing.
 */
#include "historykeeper.h"

#include "imagehasher.h"
#include "unitcatalogue.h"
#include "updateprotocol.h"

#include <QDateTime>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr qint64 digestPieceBytes = 1024 * 1024;
const QLatin1String connectedSuffix(" connected");

// A negative version becomes none, which the history stores as null.
std::optional<int> versionOf(const FoundUnit &unit)
{
    return unit.version >= 0 ? std::optional<int>(unit.version) : std::nullopt;
}

} // namespace

HistoryKeeper::HistoryKeeper(const QString &directory)
    : updateHistory(directory)
    , directory(directory)
{
}

QString HistoryKeeper::storedImagePath() const
{
    return directory + QLatin1Char('/') + QLatin1String(UpdateProtocol::firmwareFileName);
}

UpdateDecision::Decision HistoryKeeper::decide(const FoundUnit &unit, const QDateTime &othersSince)
{
    lastRecords = updateHistory.records();
    const bool typeKnown = std::any_of(lastRecords.cbegin(), lastRecords.cend(),
                                       [&unit](const HistoryRecord &record) { return record.unitType == unit.type; });
    // A type with no record is answered here, before the stored image is read and digested.
    if (!typeKnown)
        return {};

    UpdateDecision::ConnectedUnit connected;
    connected.type = unit.type;
    connected.serial = unit.serialNumber;
    connected.version = versionOf(unit);
    connected.othersSince = othersSince;
    return UpdateDecision::decide(lastRecords, connected, QDateTime::currentDateTimeUtc(),
                                  digestOfFile(storedImagePath()).sha256);
}

void HistoryKeeper::markChecked(const UpdateDecision::Decision &decision, const FoundUnit &unit)
{
    if (decision.action == UpdateDecision::Action::Nothing)
        return;
    updateHistory.markChecked(decision.recordId, decision.check, versionOf(unit));
}

// None means either an id not in lastRecords or a record without a target version.
std::optional<int> HistoryKeeper::targetVersion(const QString &id) const
{
    for (const HistoryRecord &record : lastRecords) {
        if (record.id == id)
            return record.targetVersion;
    }
    return std::nullopt;
}

QByteArray HistoryKeeper::imageSha256(const QString &id) const
{
    for (const HistoryRecord &record : lastRecords) {
        if (record.id == id)
            return record.sha256;
    }
    return QByteArray();
}

bool HistoryKeeper::begin(const FoundUnit &unit, std::optional<int> targetVersion, const QByteArray &sha256,
                          qint64 size, QString *error)
{
    // An update still open is dropped without an end line.
    openId.clear();
    sentWritten = false;
    // Calls that succeed need not reset errno, so an old value could otherwise be reported as the
    // cause of a failure here.
    errno = 0;
    openId = updateHistory.begin(recordOf(unit, targetVersion, sha256, size));
    if (openId.isEmpty() && error) {
        const int code = errno;
        *error = code != 0 ? QString::fromLocal8Bit(std::strerror(code)) : QStringLiteral("unknown error");
    }
    return !openId.isEmpty();
}

// Sent leaves the update open; Installed or Failed closes it. Sent, Sent, Installed writes two
// lines, and a further Failed writes none.
void HistoryKeeper::end(HistoryOutcome outcome, const QString &reason)
{
    if (openId.isEmpty() || outcome == HistoryOutcome::None)
        return;
    if (outcome == HistoryOutcome::Sent) {
        // The unit reports the image received on every read while it installs.
        if (!sentWritten)
            updateHistory.end(openId, outcome, reason);
        sentWritten = true;
        return;
    }
    updateHistory.end(openId, outcome, reason);
    openId.clear();
    sentWritten = false;
}

HistoryRecord HistoryKeeper::recordOf(const FoundUnit &unit, std::optional<int> targetVersion,
                                      const QByteArray &sha256, qint64 size)
{
    // The id and start time are not set here; updateHistory.begin() returns the id.
    HistoryRecord record;
    record.unitType = unit.type;
    record.unitName = unitName(unit);
    record.serial = unit.serialNumber;
    record.paths = unit.paths;
    record.versionBefore = versionOf(unit);
    record.targetVersion = targetVersion;
    record.sha256 = sha256;
    record.size = size;
    return record;
}

QString HistoryKeeper::unitName(const FoundUnit &unit)
{
    const char *message =
        unit.halves == 2 ? UnitCatalogue::pairMessage(unit.type) : UnitCatalogue::entry(unit.type).message;
    QString name = QString::fromLatin1(message);
    // A message such as "X connected" leaves "X"; one without that ending is kept whole.
    if (name.endsWith(connectedSuffix))
        name.chop(connectedSuffix.size());
    return name;
}

// Reads in pieces, so a large image is never held in memory whole. An empty file is no error: it
// gives size 0 and the digest of no bytes.
HistoryKeeper::FileDigest HistoryKeeper::digestOfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    ImageHasher hash;
    while (!file.atEnd()) {
        const QByteArray piece = file.read(digestPieceBytes);
        if (piece.isEmpty())
            return {}; // a read error: no digest rather than a wrong one
        hash.add(piece);
    }
    return {hash.sha256(), hash.size()};
}
