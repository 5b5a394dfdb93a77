#ifndef QUIETDIAGNOSTICS_H
#define QUIETDIAGNOSTICS_H

// Qt's diagnostics (qErrnoWarning and the rest, such as the notice that the
// computer may sleep during the update) go into the run's report and to
// stderr; with --quiet only into the report: stderr then carries failures
// alone. A fatal message is always written.
class QuietDiagnostics
{
public:
    // Once, before the report installs its own handler, which hands every
    // message on to this one after writing it down.
    static void install();
    static void setQuiet(bool quiet);
};

#endif // QUIETDIAGNOSTICS_H
