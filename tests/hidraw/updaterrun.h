#ifndef UPDATERRUN_H
#define UPDATERRUN_H

#include "screendriver.h"
#include "xvfbdisplay.h"

#include <QByteArray>
#include <QMap>
#include "childprocess.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// One run of the shipped quilmo-updater as a user has it: the binary copied
// into an application folder of its own, on an X display of its own, against
// the hidraw unit emulator. Driven through the screen; what the unit
// received is read back from the emulator's record once the run is over.
class UpdaterRun
{
public:
    // binary: the program to run; the shipped quilmo-updater when empty.
    explicit UpdaterRun(const QString &binary = QString());
    ~UpdaterRun();

    QString appDir() const { return app_.path(); }
    // Where the run writes its report.
    QString reportFolder() const { return state_.path() + QStringLiteral("/quilmo-updater"); }
    QString appFile(const QString &name) const { return app_.path() + QLatin1Char('/') + name; }
    const QString &failure() const { return failure_; }

    // Copies the updater into its folder and starts the display, as start()
    // does first; for a test that needs the display before the updater.
    bool prepare();
    QString displayName() const { return display_.name(); }
    // A variable of the updater's environment, for the next start().
    void setEnvironment(const QString &name, const QString &value) { environment_.insert(name, value); }

    // Starts the updater under `quilmo-hidraw-unit <unitOptions>` and waits
    // for its window to show its form. Called again, it runs the updater
    // anew in the same application folder (a run still going is stopped).
    bool start(const QStringList &unitOptions);

    void clickConnect();
    void clickUpdateDevice();

    // Waits for a window other than the main one that shows expected (words
    // compared in order, case and punctuation aside); 0 on time-out, with
    // what was read in failure().
    qulonglong waitForBox(const QString &expected, int timeoutMs = 15000);
    // A box that is already up now shows expected (after a change inside it).
    bool boxShows(qulonglong box, const QString &expected, int timeoutMs = 5000);
    ScreenDriver &screen() { return *screen_; }
    // The updater's main window, once start() has seen it.
    qulonglong mainWindow() const { return mainWindow_; }
    // Windows of the updater besides its main window.
    QList<qulonglong> boxes() const;

    // Waits for the updater and the emulator to end; the exit code of the
    // updater, or -1 on time-out.
    int waitForExit(int timeoutMs = 15000);
    // Ends the updater (SIGTERM through the emulator) and waits for it.
    void stop();

    // The emulator's record of node n ("hidraw<n>.txt" keys) and the image
    // as that node reassembled it.
    QMap<QString, QString> unitRecord(int node) const;
    QByteArray unitImage(int node) const;

private:
    QString binary_;
    QMap<QString, QString> environment_;
    QTemporaryDir app_;
    QTemporaryDir record_;
    QTemporaryDir runtime_; // the updater's XDG_RUNTIME_DIR
    QTemporaryDir state_; // the updater's XDG_STATE_HOME
    XvfbDisplay display_;
    std::unique_ptr<ScreenDriver> screen_;
    ChildProcess emulator_;
    qint64 updaterPid_ = 0;
    qulonglong mainWindow_ = 0;
    QString failure_;
};

#endif // UPDATERRUN_H
