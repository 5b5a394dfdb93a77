#ifndef FAILUREREASON_H
#define FAILUREREASON_H

#include <QList>
#include <QString>

// Why a run failed, as a stable English code for scripts ("no-unit",
// "lost-link", ...), beside the failure's text in the user's language. The
// one list of the codes: quilmo-cli's JSON objects carry them as "reason",
// README and docs/quilmo-cli.schema.json list them.
namespace FailureReason {

enum Kind {
    None,              // no failure
    Usage,             // bad usage of the command line
    NoUnit,            // no unit found (nor plugged in within --wait=SECONDS)
    AccessDenied,      // a unit is there, but its node may not be opened
    Busy,              // the unit, or the data folder, is in use by another run
    ServerError,       // the update server could not be reached, or its answer is not usable
    IndexUnsigned,     // the index's signature does not hold: none, not the publisher's, older
                       // than an index this updater has seen, or expired
    NewerUpdater,      // a newer updater build must be installed before the unit's firmware
    SaveFailed,        // the downloaded image could not be stored
    DigestMismatch,    // an image is not the one its SHA-256 names (the index's, or --sha256)
    ImageUnreadable,   // the image to send (flash: FILE) is gone, empty, too large, not a
                       // regular file, or cannot be read
    UnitError,         // the unit reported an error status, or the transfer could not start
    LostLink,          // the link to the unit was lost
    TimeLimit,         // the unit said nothing within a time limit of the transfer
    LogNotWritten,     // log: the log file cannot be written
    LogDualUnit,       // log: the log of a dual unit cannot be read
    LogIncomplete,     // log: the unit's log came incomplete
    HistoryUnreadable, // history: the history file is not a regular file
};

// "no-unit", ...; empty for None.
QString code(Kind kind);
// Every kind but None, in the order above.
QList<Kind> all();

// The kind of a problem the update checker reports (youHaveProblem), from
// its two texts as it sends them, untranslated.
Kind ofCheckerProblem(const QString &text, const QString &detail);
// The kind of a transfer the unit link ended with transferFailed(text).
Kind ofTransferFailure(const QString &text);

} // namespace FailureReason

#endif // FAILUREREASON_H
