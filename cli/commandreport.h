#ifndef COMMANDREPORT_H
#define COMMANDREPORT_H

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// What one command did, for --json: one object on stdout per command. The
// fields (README, "Command line"):
//   command   "list", "check", "update", "flash", "log", "history"
//   unitType  the unit's type name ("ZR8"), null when no unit was found
//   halves    the path of each half that was opened, [] when none
//   versions  {"before", "latest", "target"}: the unit's firmware before the
//             command, the update server's latest for its model, the version
//             sent; each "2.3" or null when not known
//   outcome   "done", "failed", "nothing-to-do", "no-unit" or "stopped", from
//             the exit code
//   failure   the failure line as stderr has it, null when none
//   exitCode  the process's exit code
//   units     list only: each unit found, {"unitType", "halves", "serial",
//             "version", "opened", "accessDenied", "busy"}
//   records   history only: each record, newest first (HistoryFormat's
//             begin fields with "outcome", "reason", "ended", "check",
//             "reportedVersion", "checked")
class CommandReport
{
public:
    QString command;
    QString unitType;
    QStringList halves;
    QString versionBefore;
    QString versionLatest;
    QString versionTarget;
    QString failure;
    int exitCode = 0;
    // Further fields of a command of its own ("units", "records").
    QJsonObject extra;

    static QString outcomeName(int exitCode);
    QJsonObject toJson() const;
    // The object on one line, with its line feed.
    QByteArray toJsonLine() const;
    // The one line that update --repeat prints for each unit, number of
    // count (count 0: until stopped), e.g.
    // "Unit 2 of 3: ZR8 (/dev/hidraw0) 2.3 -> 2.4: done".
    QString summaryLine(int number, int count) const;
};

#endif // COMMANDREPORT_H
