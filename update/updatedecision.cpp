/*
 * Picks the connected unit's newest history record and turns it into at most one box for the
 * caller to show. The record's outcome selects the path: an installed update is checked against
 * the version the unit reports, any other is offered again if the stored image has the record's
 * digest. Whatever fails a condition on the way returns the default decision, Nothing with an
 * empty recordId. Nothing is written here, and the time comes in as an argument.
 */
#include "updatedecision.h"

#include <QCoreApplication>

namespace UpdateDecision {

namespace {

// The boxes' texts, translated in the window's context like its others.
const char *const takenText = QT_TRANSLATE_NOOP("MainWindow", "The update to %1 has taken: the unit reports %2.");
const char *const notTakenText =
    QT_TRANSLATE_NOOP("MainWindow", "The update to %1 has not taken: the unit still reports %2. Update it again.");
const char *const resumeText =
    QT_TRANSLATE_NOOP("MainWindow", "The last update of this %1 to %2 did not finish. Send its image again now?");
const char *const resumeLocalText = QT_TRANSLATE_NOOP(
    "MainWindow", "The last update of this %1 from a local file did not finish. Send its image again now?");

// The constants above are only marked for translation; the lookup happens here, at each call, so
// the box follows the translator installed at that moment.
QString translated(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// The newest record of the connected unit, when there is one.
const HistoryRecord *newestOfUnit(const QList<HistoryRecord> &records, const ConnectedUnit &unit,
                                  const QDateTime &now)
{
    for (const HistoryRecord &record : records) {
        if (record.unitType != unit.type || record.serial != unit.serial)
            continue;
        // With a serial number the first match is final, however old or already checked it is.
        if (!unit.serial.isEmpty())
            return &record;
        // Without a serial number the type is all there is: only a recent
        // record may be taken for this unit's, and only once.
        if (unit.othersSince.isValid() && record.began >= unit.othersSince)
            return nullptr;
        const qint64 age = record.began.msecsTo(now);
        // A record dated after now is refused, as after a clock set back; exactly 24 hours still
        // passes. Refusal ends the search: an older record must not stand in for the newest.
        if (age < 0 || age > sameUnitWithoutSerialMs || record.check != HistoryCheck::None)
            return nullptr;
        return &record;
    }
    return nullptr;
}

} // namespace

QString versionText(int version)
{
    return QStringLiteral("%1.%2").arg(version / 10).arg(version % 10);
}

Decision decide(const QList<HistoryRecord> &records, const ConnectedUnit &unit, const QDateTime &now,
                const QByteArray &storedSha256)
{
    Decision decision;
    const HistoryRecord *record = newestOfUnit(records, unit, now);
    if (!record)
        return decision;

    switch (record->outcome) {
    case HistoryOutcome::Installed:
        if (!record->targetVersion || !unit.version || record->check != HistoryCheck::None)
            return decision;
        decision.recordId = record->id;
        // With a target of 24, a unit reporting 24 or 25 has taken the update, one reporting 23
        // has not.
        if (*unit.version >= *record->targetVersion) {
            decision.action = Action::Taken;
            decision.check = HistoryCheck::Taken;
            decision.text = translated(takenText).arg(versionText(*record->targetVersion), versionText(*unit.version));
        } else {
            decision.action = Action::NotTaken;
            decision.check = HistoryCheck::NotTaken;
            decision.text =
                translated(notTakenText).arg(versionText(*record->targetVersion), versionText(*unit.version));
        }
        return decision;
    case HistoryOutcome::None:
    case HistoryOutcome::Sent:
    case HistoryOutcome::Failed:
        // The empty test comes first, or a record without a digest would match a missing image.
        if (storedSha256.isEmpty() || storedSha256 != record->sha256)
            return decision;
        decision.action = Action::Resume;
        decision.recordId = record->id;
        decision.check = HistoryCheck::Offered;
        decision.text = record->targetVersion
            ? translated(resumeText).arg(record->unitName, versionText(*record->targetVersion))
            : translated(resumeLocalText).arg(record->unitName);
        return decision;
    }
    return decision;
}

} // namespace UpdateDecision
