#ifndef CLIDIAGNOSTICS_H
#define CLIDIAGNOSTICS_H

// Qt's diagnostics (qErrnoWarning and the rest, such as the notice that the
// computer may sleep during the update) on quilmo-cli's stderr. They go into
// the run's report and to stderr, there on a line of their own when a
// progress line is open; with --quiet only into the report: stderr then
// carries failures alone. A fatal message is always written.
//
// Whether a progress line is open is the process's one stderr's state: the
// output marks it, and a diagnostic from any thread ends the line first.
class CliDiagnostics
{
public:
    // Once, before the report installs its own handler, which hands every
    // message on to this one after writing it down.
    static void install();
    static void setQuiet(bool quiet);

    // A progress line has been written without its line feed.
    static void markLineOpen(bool open);
    // Whether one was open; it is taken as ended from here.
    static bool takeLineOpen();
};

#endif // CLIDIAGNOSTICS_H
