#ifndef HISTORYKEEPER_H
#define HISTORYKEEPER_H

#include "foundunit.h"
#include "historyrecord.h"
#include "updatedecision.h"
#include "updatehistory.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The update history as an update run uses it: what the history says when
// a unit connects, and the record of each transfer the run starts, from its
// begin to its end. Thin over UpdateHistory and UpdateDecision. Every call
// reads or syncs the disk: an update run makes them on its disk thread,
// never on the GUI thread. A transfer whose begin line cannot be written
// does not start; a later line that cannot be written is a diagnostic of
// UpdateHistory's and stops nothing.
class HistoryKeeper
{
public:
    explicit HistoryKeeper(const QString &directory);

    // Connect: what comes first for the unit that was found, from the
    // records and the digest of the stored image "updater.sb". The stored
    // image is read only when the history has an update of the unit's type,
    // so a folder without a history costs nothing. othersSince as
    // UpdateDecision::ConnectedUnit's.
    UpdateDecision::Decision decide(const FoundUnit &unit, const QDateTime &othersSince = QDateTime());
    // Records what the unit was shown of decision (nothing for Nothing).
    void markChecked(const UpdateDecision::Decision &decision, const FoundUnit &unit);
    // The target version of a record of the last decide(), none for a
    // local file or an unknown id.
    std::optional<int> targetVersion(const QString &id) const;
    // The SHA-256 of the image of a record of the last decide(); empty for
    // an unknown id.
    QByteArray imageSha256(const QString &id) const;
    // The stored image that an interrupted update is sent again from.
    QString storedImagePath() const;

    // A transfer to unit of the image whose pass gave sha256 and size
    // begins: its record is appended and synced. False when the line could
    // not be written, with error (the system's words) set.
    bool begin(const FoundUnit &unit, std::optional<int> targetVersion, const QByteArray &sha256, qint64 size,
               QString *error = nullptr);
    // The transfer begun last ended so. "sent" is written once and leaves
    // the record open for its final end; "installed" and "failed" close it.
    // Nothing happens without an open record.
    void end(HistoryOutcome outcome, const QString &reason = QString());
    bool recordOpen() const { return !openId.isEmpty(); }

    UpdateHistory &history() { return updateHistory; }
    QString filePath() const { return updateHistory.filePath(); }

    // The record of a transfer, before UpdateHistory gives it its id and
    // start time.
    static HistoryRecord recordOf(const FoundUnit &unit, std::optional<int> targetVersion, const QByteArray &sha256,
                                  qint64 size);
    // The unit's name as the connected box shows it: "ZR8", "HAZU31".
    static QString unitName(const FoundUnit &unit);

    struct FileDigest {
        QByteArray sha256; // empty when the file cannot be read
        qint64 size = 0;
    };
    // Read in pieces, so an image of any size costs little memory.
    static FileDigest digestOfFile(const QString &path);

private:
    UpdateHistory updateHistory;
    QString directory;
    QList<HistoryRecord> lastRecords;
    QString openId;
    bool sentWritten = false;
};

#endif // HISTORYKEEPER_H
