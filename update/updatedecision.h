#ifndef UPDATEDECISION_H
#define UPDATEDECISION_H

#include "historyrecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// What Connect does first, from the history: check that the last update of
// the connected unit took, offer to send an interrupted update's image
// again, or nothing (the usual flow). A pure function; the caller shows the
// box, records the check and goes on.
namespace UpdateDecision {

// A unit without a serial number is taken for the unit of a record of its
// type only this long after the record began.
constexpr qint64 sameUnitWithoutSerialMs = 24LL * 60 * 60 * 1000;

struct ConnectedUnit {
    int type = -1;                 // UnitType value
    QString serial;                // empty when the unit has none
    std::optional<int> version;    // as read at Connect; none when the read failed
    // For a unit without a serial number: a record begun at or after this
    // time is of a unit this program updated and let go, never this one's
    // (a run that takes one unit after another). Invalid: none.
    QDateTime othersSince;
};

enum class Action {
    Nothing,
    Taken,    // information box: the unit reports the target version or a newer one
    NotTaken, // warning box: the unit reports an older version
    Resume,   // question: send the stored image again now?
};

struct Decision {
    Action action = Action::Nothing;
    QString recordId;  // the record decided on
    HistoryCheck check = HistoryCheck::None; // to record with markChecked (Resume: Offered)
    QString text;      // the box's text, translated
};

// records newest first (UpdateHistory::records()); storedSha256 is the
// digest of the image that would be sent again, empty when there is none.
//
// Only the newest record of the connected unit counts: the same serial
// number and type; for a unit without one, the same type, begun no more
// than 24 hours ago and not yet checked or offered. It is verified when it
// ended "installed" with a target version, has not been checked and the
// unit's version was read; it is offered again when it has no end, or ended
// "sent" or "failed", and the stored image has its digest.
Decision decide(const QList<HistoryRecord> &records, const ConnectedUnit &unit, const QDateTime &now,
                const QByteArray &storedSha256);

// A firmware version as shown to the user: tens and units, 24 -> "2.4".
QString versionText(int version);

} // namespace UpdateDecision

#endif // UPDATEDECISION_H
