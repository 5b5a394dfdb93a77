// quilmo-cli's session: the unit found (or waited for), the listing, and the
// end of each unit. The check, the transfer and the log are in files of
// their own.

#include "clisession.h"

#include "applicationdirectory.h"
#include "clioutput.h"
#include "commandrun.h"
#include "exitcode.h"
#include "unitcatalogue.h"
#include "unitlink.h"
#include "unitmessages.h"
#include "unitmonitor.h"
#include "unitthread.h"
#include "updatedecision.h"
#include "updaterun.h"
#include "historykeeper.h"
#include "udevruleadvice.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

namespace {
// The name the connected box gives the unit; a lone half by its pair's.
QString nameOfType(UnitType type, int halves)
{
    FoundUnit unit;
    unit.type = type;
    unit.halves = UnitCatalogue::isDualHalf(type) ? 2 : halves;
    return HistoryKeeper::unitName(unit);
}

QString versionOrUnknown(int version)
{
    // A negative version means the unit gave no version report.
    return version >= 0 ? UpdateDecision::versionText(version) : QString();
}
} // namespace

CliSession::CliSession(CommandRun *run, QObject *parent)
    : QObject(parent)
    , run(run)
{
}

void CliSession::LaterDeleter::operator()(UpdateRun *update) const
{
    // The deletion waits for the event loop, and until then the update run could still signal.
    // Cutting its connections first keeps a unit that is no longer current from reaching the
    // session. It runs whenever current is replaced, which may happen inside one of the update
    // run's own signals.
    QObject::disconnect(update, nullptr, nullptr, nullptr);
    update->deleteLater();
}

CliSession::~CliSession()
{
    // The unit's run first, now: the history lines given to its disk thread
    // are written, the sleep lock is given back, its check goes with its
    // request and its store's temporary file. Then the unit thread: a
    // transfer or a log download still under way is halted there, the
    // handles closed, hidapi left.
    delete current.update.release();
    delete unitThread;
    unitThread = nullptr;
    link = nullptr;
}

QString CliSession::dataFile(const char *name) const
{
    return ApplicationDirectory::path() + QLatin1Char('/') + QLatin1String(name);
}

QString CliSession::unitName() const
{
    return HistoryKeeper::unitName(current.unit);
}

QString CliSession::windowText(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// Sorts the commands by what they need. The history needs neither sources nor a unit, the bundle
// and the site check need the sources alone, and the rest go on to the unit thread and the first
// look. After that the session is driven by signals: each look ends in onUnitFound(),
// onUnitNotFound(), onUnitsListed() or the unit being in use, and each unit in unitEnded().
void CliSession::start()
{
    const CommandLine::Request &request = run->request();
    if (request.command == CommandLine::Command::History) {
        showHistory();
        return;
    }
    applySources();
    if (request.command == CommandLine::Command::Bundle) {
        makeBundle();
        return;
    }
    if (request.command == CommandLine::Command::SiteCheck) {
        checkSite();
        return;
    }
    if (request.command == CommandLine::Command::Flash && !checkFlashFile())
        return;
    if (request.command == CommandLine::Command::Log) {
        if (!prepareLogFile())
            return;
    } else {
        // The downloader then makes its file only when a download starts:
        // no other command reads the log, so none is left anywhere.
        LogDownloader::setFileLocation(LogDownloader::firstFreeName(QDir::currentPath()));
    }

    connect(run, &CommandRun::confirmed, this, [this] {
        // Moved into a local first, so the function being run stays alive even if it sets a new
        // question or current is replaced meanwhile.
        if (auto next = std::move(current.afterYes))
            next();
    });
    connect(run, &CommandRun::offerAnswered, this, &CliSession::onResumeAnswered);

    // It has no parent, because the destructor has to delete it itself, after the update run that
    // uses its link.
    unitThread = new UnitThread();
    link = unitThread->link();
    connect(link, &UnitLink::unitFound, this, &CliSession::onUnitFound);
    connect(link, &UnitLink::unitNotFound, this, &CliSession::onUnitNotFound);
    connect(link, &UnitLink::unitInUse, this, [this] {
        if (state == State::Discovering)
            failUnit(windowText("Error"), windowText(UnitMessages::inUse), RunEnd::Reason::Busy, ExitCode::failure);
    });
    connect(link, &UnitLink::unitsListed, this, &CliSession::onUnitsListed);
    connect(link, &UnitLink::logDownloadProgress, this, &CliSession::onLogDownloadProgress);
    connect(link, &UnitLink::logDownloadFinished, this, &CliSession::onLogDownloadFinished);

    // The monitor listens before the first look, so that a unit plugged in
    // between the two is heard.
    if (request.wait) {
        monitor = new UnitMonitor(this);
        connect(monitor, &UnitMonitor::hidrawAdded, this, &CliSession::onHidrawAdded);
        if (request.waitSeconds > 0) {
            // Only set up here; startWaiting() starts it, so the first look does not count against
            // the limit.
            waitLimit = new QTimer(this);
            waitLimit->setSingleShot(true);
            connect(waitLimit, &QTimer::timeout, this, &CliSession::onWaitLimit);
        }
    }
    discover();
}

void CliSession::discover()
{
    // Set before the call is queued, since the handlers drop an answer that comes in any other
    // state. An arrival noted earlier is forgotten, as the look starting now covers it. The link
    // lives on the unit thread, hence the queued calls.
    state = State::Discovering;
    rediscover = false;
    if (run->request().command == CommandLine::Command::List)
        QMetaObject::invokeMethod(link, &UnitLink::listUnits, Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(link, &UnitLink::discover, Qt::QueuedConnection);
}

void CliSession::onHidrawAdded()
{
    // While a unit is busy an added device is neither looked at nor remembered.
    if (state == State::WaitingForUnit)
        discover();
    else if (state == State::Discovering)
        rediscover = true; // the look under way may have missed it
}

// An empty line prints nothing. The state is set first, because discover() at the end may change
// it back to Discovering at once.
void CliSession::startWaiting(const QString &line)
{
    state = State::WaitingForUnit;
    // A timer already running is left alone, so looks that find nothing do not extend the limit:
    // with 30 seconds, a fruitless look at second 20 leaves 10. onUnitFound() stops it, which
    // gives the wait for a next unit its full time.
    if (waitLimit && !waitLimit->isActive())
        waitLimit->start(run->request().waitSeconds * 1000);
    if (!line.isEmpty())
        run->output().progress(line + QLatin1Char('\n'));
    // A device was added during the look that has just ended. Its event is past, so waiting for
    // another one could miss it.
    if (rediscover)
        discover();
}

void CliSession::onUnitNotFound(bool accessDenied)
{
    if (state != State::Discovering)
        return;
    QString text = windowText(UnitMessages::notFound);
    if (accessDenied)
        text += QLatin1Char('\n') + UdevRuleAdvice::line();
    // With --wait a denied access is only a warning and the waiting goes on; without it the same
    // text is the failure that ends the run.
    if (run->request().wait) {
        if (accessDenied)
            run->output().warning(CliOutput::failureLine(windowText("Error"), text));
        // The waiting is announced once in the run, however many looks find nothing.
        startWaiting(waitAnnounced ? QString() : QCoreApplication::translate("quilmo-cli", "Waiting for a unit to be plugged in..."));
        waitAnnounced = true;
        return;
    }
    failUnit(windowText("Error"), text, accessDenied ? RunEnd::Reason::AccessDenied : RunEnd::Reason::NoUnit,
             ExitCode::noUnit);
}

void CliSession::onWaitLimit()
{
    // A timeout that arrives during a look, or once a unit has been found, is ignored.
    if (state != State::WaitingForUnit)
        return;
    failUnit(windowText("Error"), windowText(UnitMessages::notFound), RunEnd::Reason::NoUnit, ExitCode::noUnit);
}

void CliSession::onUnitsListed(const QList<ListedUnit> &units)
{
    if (state != State::Discovering)
        return;
    if (units.isEmpty()) {
        if (run->request().wait) {
            startWaiting(waitAnnounced ? QString() : QCoreApplication::translate("quilmo-cli", "Waiting for a unit to be plugged in..."));
            waitAnnounced = true;
            return;
        }
        failUnit(windowText("Error"), windowText(UnitMessages::notFound), RunEnd::Reason::NoUnit, ExitCode::noUnit);
        return;
    }
    // Leaving Discovering makes a second listing drop out at the check above, so the units are
    // reported once.
    state = State::Busy;
    QJsonArray listed;
    for (const ListedUnit &listedUnit : units) {
        const QString name = nameOfType(listedUnit.type, listedUnit.halves);
        QString line = name + QStringLiteral("  ") + listedUnit.paths.join(QStringLiteral(", "));
        // The name alone would mislead here, since nameOfType() gives a lone half the name of the
        // whole pair.
        if (listedUnit.halves == 1 && UnitCatalogue::isDualHalf(listedUnit.type))
            line += QStringLiteral("  ") + QCoreApplication::translate("quilmo-cli", "(one half; its partner is not plugged in)");
        if (!listedUnit.opened) {
            // Busy is tested before denied access, so a unit with both flags reads as busy; the
            // JSON object carries both.
            line += QStringLiteral("  ")
                    + (listedUnit.busy ? QCoreApplication::translate("quilmo-cli", "busy: in use by another updater")
                       : listedUnit.accessDenied
                           ? QCoreApplication::translate("quilmo-cli", "cannot be opened: %1").arg(UdevRuleAdvice::line())
                           : QCoreApplication::translate("quilmo-cli", "cannot be opened"));
        } else {
            line += QStringLiteral("  ")
                    + (listedUnit.version >= 0
                           ? QCoreApplication::translate("quilmo-cli", "firmware %1")
                                 .arg(UpdateDecision::versionText(listedUnit.version))
                           : QCoreApplication::translate("quilmo-cli", "firmware unknown (no version report)"));
        }
        if (!listedUnit.serialNumber.isEmpty())
            line += QStringLiteral("  ") + QCoreApplication::translate("quilmo-cli", "serial %1").arg(listedUnit.serialNumber);
        run->output().notice(line);

        QJsonObject object;
        object.insert(QStringLiteral("unitType"), name);
        object.insert(QStringLiteral("halves"), QJsonArray::fromStringList(listedUnit.paths));
        // Null tells a reader of the JSON that there is no serial number, as it does for the
        // version below.
        object.insert(QStringLiteral("serial"), listedUnit.serialNumber.isEmpty()
                                                    ? QJsonValue(QJsonValue::Null)
                                                    : QJsonValue(listedUnit.serialNumber));
        object.insert(QStringLiteral("version"), listedUnit.version >= 0
                                                     ? QJsonValue(UpdateDecision::versionText(listedUnit.version))
                                                     : QJsonValue(QJsonValue::Null));
        object.insert(QStringLiteral("opened"), listedUnit.opened);
        object.insert(QStringLiteral("accessDenied"), listedUnit.accessDenied);
        object.insert(QStringLiteral("busy"), listedUnit.busy);
        listed.append(object);
    }
    run->report().extra.insert(QStringLiteral("units"), listed);
    // Listing units is the whole task, so units that could not be opened do not change the exit
    // code.
    run->finish(ExitCode::done);
}

void CliSession::onUnitFound(const FoundUnit &found)
{
    // A discover() while the unit is open reports it again: only the first
    // report of a look counts.
    if (state != State::Discovering)
        return;
    state = State::Busy;
    if (waitLimit)
        waitLimit->stop();
    // Starting afresh drops the previous unit's update run, its open question and what a yes would
    // have done.
    current = UnitState();
    current.unit = found;
    const FoundUnit &unit = current.unit;
    current.update.reset(new UpdateRun(link, ApplicationDirectory::path()));
    current.update->setUnit(found);
    current.update->setOthersSince(runStarted);
    // The signals are connected before the history is consulted below, so that no answer comes
    // unheard.
    connectTransfer();
    if (run->request().command == CommandLine::Command::Check || run->request().command == CommandLine::Command::Update)
        connectCheck();
    // Counts the units found in this run; unitEnded() takes 0 to mean that none was found yet.
    ++unitNumber;
    CommandReport &report = run->report();
    report.unitType = unitName();
    report.serial = unit.serialNumber;
    report.halves = unit.paths;
    report.versionBefore = versionOrUnknown(unit.version);

    const QString paths = unit.paths.join(QStringLiteral(", "));
    run->output().notice(
        unit.version >= 0
            ? QCoreApplication::translate("quilmo-cli", "%1 connected (%2), firmware %3")
                  .arg(unitName(), paths, report.versionBefore)
            : QCoreApplication::translate("quilmo-cli", "%1 connected (%2), firmware unknown (no version report)")
                  .arg(unitName(), paths));

    switch (run->request().command) {
    case CommandLine::Command::Check:
    case CommandLine::Command::Update:
        // check changes nothing: it says what it found and records no check.
        current.update->consultHistory(run->request().command == CommandLine::Command::Update);
        return;
    case CommandLine::Command::Flash:
        askToFlash();
        return;
    case CommandLine::Command::Log:
        startLog();
        return;
    default:
        return;
    }
}

// The failure is recorded before the unit is ended, because unitEnded() may finish the run or
// write this unit's report. Once the run is finished a late failure is dropped, so it cannot
// replace the recorded outcome.
void CliSession::failUnit(const QString &title, const QString &text, RunEnd::Reason reason, int exitCode)
{
    if (run->isFinished())
        return;
    run->recordFailure(title, text, reason);
    unitEnded(exitCode);
}

void CliSession::unitEnded(int exitCode)
{
    if (run->isFinished())
        return;
    endProgress();
    const CommandLine::Request &request = run->request();
    // A repeat of 1 is an ordinary single run, and 0 sets no count.
    const bool repeating = request.command == CommandLine::Command::Update && request.wait && request.repeat != 1;
    // A failure before any unit was found ends the run even with --repeat, as there is no unit to
    // sum up.
    if (!repeating || unitNumber == 0) {
        run->finish(exitCode);
        return;
    }
    // One line per unit; the JSON object of each but the last here, the
    // last one's as the run ends.
    CommandReport &report = run->report();
    report.exitCode = exitCode;
    // Remembered over the whole run: if three units end done, failed and done, the run still ends
    // with the failure code, not with the last unit's.
    anyUnitFailed = anyUnitFailed || exitCode != ExitCode::done;
    run->output().notice(report.summaryLine(unitNumber, request.repeat));
    // With a repeat of 3 the third unit is the last. With 0 the count never ends the run, only a
    // stop by the user does.
    const bool last = (request.repeat > 0 && unitNumber >= request.repeat) || stopAfterUnit;
    if (last) {
        run->finish(anyUnitFailed ? ExitCode::failure : ExitCode::done);
        return;
    }
    // Written before the report is reset below. The last unit does not get here, so its object is
    // not written twice.
    run->output().report(report);
    const QString command = report.command;
    // A fresh report keeps the ended unit's serial number, versions and failure out of the next
    // unit's object; only the command carries over.
    report = CommandReport();
    report.command = command;
    current = UnitState();

    // The unit that has ended is let go; the next one is the next plugged in.
    QMetaObject::invokeMethod(link, &UnitLink::closeUnit, Qt::QueuedConnection);
    // An arrival noted during the look that found this unit may still be set. Left so,
    // startWaiting() would look again at once and could take the unit just finished, which may
    // still be plugged in.
    rediscover = false;
    startWaiting(QCoreApplication::translate("quilmo-cli", "Waiting for the next unit to be plugged in..."));
}
