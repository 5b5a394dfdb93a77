#ifndef RUNEND_H
#define RUNEND_H

#include <QList>
#include <QString>
#include <QStringList>

// How an update run ended: a stable English code for machines (a report,
// the command line's JSON) beside the text a face shows. The text is kept
// as its English source and arguments: the history records it as it is,
// a face shows it translated (context "MainWindow").
namespace RunEnd {

enum class Reason {
    Installed,
    NoUnit,
    AccessDenied,
    Busy,
    UpToDate,
    Declined,
    NewerUpdater,
    IndexUnsigned,
    ServerError,
    SaveFailed,
    DigestMismatch,
    ImageUnreadable,
    ImageChanged,
    HistoryUnwritable,
    UnitError,
    LostLink,
    TimeLimit,
    Stopped,
    // Failures of the command line's own, outside an update run.
    Usage,
    LogNotWritten,
    LogDualUnit,
    LogIncomplete,
    HistoryUnreadable,
};

// "installed", "no-unit", "access-denied", "busy", "up-to-date",
// "declined", "newer-updater", "index-unsigned", "server-error",
// "save-failed", "digest-mismatch", "image-unreadable", "image-changed",
// "history-unwritable", "unit-error", "lost-link", "time-limit", "stopped",
// "usage", "log-not-written", "log-dual-unit", "log-incomplete",
// "history-unreadable".
const char *code(Reason reason);

// Whether the end is a failure: all but installed, up-to-date, declined and
// stopped, which a face tells by its outcome alone.
bool isFailure(Reason reason);
// Every failure, in the order README and docs/quilmo-cli.schema.json list
// their codes.
QList<Reason> failures();

// The reason of a problem the update checker reported (youHaveProblem's
// two texts, untranslated).
Reason reasonOfCheckProblem(const QString &text, const QString &detail);

struct End;
// The end of a check the update checker reported a problem of: its two
// texts as one, a line feed between them (an empty detail still counts; a
// null one is none).
End checkProblem(const QString &text, const QString &detail);

struct End {
    Reason reason = Reason::Installed;
    // The English source of the text (marked for translation in context
    // "MainWindow") and what fills its %1, %2...; empty for none.
    QString source;
    QStringList arguments;

    QString english() const;
    // A text of several lines with no translation of its own is translated
    // line by line: the checker's texts are put together from lines.
    QString translated() const;
};

} // namespace RunEnd

#endif // RUNEND_H
