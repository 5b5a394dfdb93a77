#ifndef HISTORYRECORD_H
#define HISTORYRECORD_H

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// How a transfer ended. None: no end was recorded, the process died (or
// the power went) while the image was on its way or being installed.
enum class HistoryOutcome {
    None,
    Sent,      // the whole image went out; the unit did not report it installed
    Installed, // the unit reported the update finished
    Failed,    // the transfer or the install failed; the record has the reason
};

// What the next Connect made of a record.
enum class HistoryCheck {
    None,
    Taken,     // the unit reported the target version, or a newer one
    NotTaken,  // the unit still reported an older version
    Offered,   // the image was offered again (a unit without serial number is asked once)
};

// One update of a unit as the history keeps it: the begin line's fields,
// merged with its end and check lines.
struct HistoryRecord {
    QString id;
    QDateTime began; // UTC, milliseconds
    int unitType = -1;   // UnitType value
    QString unitName;    // as shown to the user, "ZR8", "HAZU31"
    QString serial;      // USB serial number; empty when the unit has none
    QStringList paths;   // the HID paths of the unit, both halves of a dual unit
    std::optional<int> versionBefore; // as read at Connect; none when the read failed
    std::optional<int> targetVersion; // the index's; none for a local file
    QByteArray sha256;   // the image's digest, 32 bytes
    qint64 size = 0;     // the image's size in bytes

    HistoryOutcome outcome = HistoryOutcome::None;
    QString reason;      // the failure's text, for HistoryOutcome::Failed
    QDateTime ended;

    HistoryCheck check = HistoryCheck::None;
    std::optional<int> reportedVersion; // the version read at the check
    QDateTime checked;
};

#endif // HISTORYRECORD_H
