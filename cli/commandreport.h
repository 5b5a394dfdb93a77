#ifndef COMMANDREPORT_H
#define COMMANDREPORT_H

#include "runend.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// What one command did, for --json: one object on stdout per command. The
// fields are README's ("Command line") and docs/quilmo-cli.schema.json's:
//   command   "list", "check", "update", "flash", "log", "history"; null for
//             bad usage without a command
//   unitType  the unit's type name ("ZR8"), null when no unit was found
//   serial    the unit's USB serial number, null when none or no unit
//   halves    the path of each half that was opened, [] when none
//   versions  {"before", "latest", "target"}: the unit's firmware before the
//             command, the update server's latest for its model, the version
//             sent; each "2.3" or null when not known
//   outcome   "done", "failed", "nothing-to-do", "no-unit" or "stopped", from
//             the exit code
//   failure   the failure line as stderr has it, null when none
//   reason    the failure's code (RunEnd::code), null when none or the end is
//             no failure
//   report    the run's report file, null when none is written
//   exitCode  the process's exit code
// and the fields of a command of its own, present in its every object:
//   units     list: each unit found, {"unitType", "halves", "serial",
//             "version", "opened", "accessDenied", "busy"}, [] when none
//   records   history: each record, newest first (HistoryFormat's begin
//             fields with "outcome", "reason", "ended", "check",
//             "reportedVersion", "checked"), [] when none
//   updater   check and update: {"version", "address"} of a newer updater
//             build, null when none
//   logFile   log: the file the log was written to, null when none was
class CommandReport
{
public:
    QString command;
    QString unitType;
    QString serial;
    QStringList halves;
    QString versionBefore;
    QString versionLatest;
    QString versionTarget;
    QString failure;
    std::optional<RunEnd::Reason> reason;
    int exitCode = 0;
    // Further fields of a command of its own ("units", "records").
    QJsonObject extra;

    static QString outcomeName(int exitCode);
    // The outcome for a reader, translated; the JSON object keeps
    // outcomeName's words.
    static QString outcomeText(int exitCode);
    QJsonObject toJson() const;
    // The object on one line, with its line feed.
    QByteArray toJsonLine() const;
    // The one line that update --repeat prints for each unit, number of
    // count (count 0: until stopped), e.g.
    // "Unit 2 of 3: ZR8 QLM1000 (/dev/hidraw0) 2.3 -> 2.4: done" (the serial
    // number after the type, when the unit has one).
    QString summaryLine(int number, int count) const;
};

#endif // COMMANDREPORT_H
