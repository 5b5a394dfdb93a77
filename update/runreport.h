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
//
// A program that knows only later whether the run is worth a report (a
// command line's --version is not) creates it with File::OnKeep: the
// messages wait in memory until keep() makes the file and writes them; a
// run that never calls keep() leaves no file and removes no older report.
class RunReport
{
public:
    static constexpr int keptRuns = 20;
    enum class File { AtOnce, OnKeep };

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
    // The same with a label of the program's own in place of the type
    // ("failure").
    static QByteArray lines(const QDateTime &at, const char *label, const QString &message);

    explicit RunReport(const QString &program, const QString &folder = defaultFolder(),
                       const QDateTime &start = QDateTime::currentDateTime(), File file = File::AtOnce);
    ~RunReport();
    RunReport(const RunReport &) = delete;
    RunReport &operator=(const RunReport &) = delete;

    // Of a report created File::OnKeep: makes its file, with every message
    // since the start. True when the report has its file.
    bool keep();

    // The report's file, empty when it could not be made (standard error
    // still has the diagnostics then) or is not made yet.
    QString path() const { return path_; }
    // The file of the report being written, empty when there is none.
    static QString activePath();
    // A line the program has shown the user (a failure, for instance), into
    // the report only: not to standard error, which has it already. Nothing
    // when no report is being written.
    static void note(const char *label, const QString &text);

private:
    // Removes the outdated reports and opens the new one's file: its
    // descriptor, or -1 (said through qErrnoWarning).
    int openFile();

    QString program_;
    QString folder_;
    QDateTime start_;
    QString path_;
    bool installed_ = false;
};

#endif // RUNREPORT_H
