#ifndef RUNREPORT_H
#define RUNREPORT_H

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The report of one run, for the user to send to support: every diagnostic
// of the process (qErrnoWarning, qWarning, ... from any thread) goes, each
// line behind its time stamp, into "<program>-<start time>.txt" in the
// user's state folder, and still to standard error as before. Each message
// is written to the file as it comes, in one write, so a crash keeps all
// that came before it. Of the reports of a program the newest keptRuns
// stay: older ones are removed when a run starts.
//
// Create one at the start of main(), before anything may warn, and keep it
// for the whole run; at most one at a time. The messages go where they went
// before it again when it goes.
class RunReport
{
public:
    static constexpr int keptRuns = 20;

    // $XDG_STATE_HOME/quilmo-updater, normally ~/.local/state/quilmo-updater.
    static QString defaultFolder();
    // "quilmo-updater-2026-12-18_21-30-00.txt" for a run started then.
    static QString fileName(const QString &program, const QDateTime &start);
    // Of the file names of a folder, the reports of program that must go so
    // that keep remain, the new one among them (other files are not looked
    // at).
    static QStringList outdated(const QStringList &names, const QString &program, int keep = keptRuns);
    // The report's lines of one message: every line of it behind the time
    // stamp ("2026-12-18T21:30:00.123+01:00 warning: ...").
    static QByteArray lines(const QDateTime &at, QtMsgType type, const QString &message);

    explicit RunReport(const QString &program, const QString &folder = defaultFolder(),
                       const QDateTime &start = QDateTime::currentDateTime());
    ~RunReport();
    RunReport(const RunReport &) = delete;
    RunReport &operator=(const RunReport &) = delete;

    // The report's file, empty when it could not be made (standard error
    // still has the diagnostics then).
    QString path() const { return path_; }
    // The file of the report being written, empty when there is none.
    static QString activePath();

private:
    QString path_;
    bool installed_ = false;
};

#endif // RUNREPORT_H
