// quilmo-cli update --all: the units found and taken, their transfers' one
// progress line, each unit's end and the summary. The images are in a file
// of their own.

#include "benchsession.h"

#include "applicationdirectory.h"
#include "benchunit.h"
#include "clidiagnostics.h"
#include "clioutput.h"
#include "commandrun.h"
#include "exitcode.h"
#include "historykeeper.h"
#include "sleepinhibitor.h"
#include "udevruleadvice.h"
#include "unitlink.h"
#include "unitmessages.h"
#include "unitmonitor.h"
#include "unitthread.h"
#include "updatechecker.h"
#include "updatebundle.h"
#include "updatedecision.h"
#include "updateservers.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include <optional>

#include <unistd.h>

namespace {
QString windowText(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// Identity of a unit for the seen set. Nodes /dev/hidraw3 and /dev/hidraw4 with serial A1 give
// "/dev/hidraw3,/dev/hidraw4|A1", so another serial number at the same nodes is a new unit, while
// one without a serial number is told apart by its nodes alone.
QString keyOf(const ListedUnit &unit)
{
    return unit.paths.join(QLatin1Char(',')) + QLatin1Char('|') + unit.serialNumber;
}

// One unit of the bench's summary, with the code of its failure or of why
// it was skipped (null for a unit done).
QJsonObject jsonOf(const ListedUnit &unit, std::optional<RunEnd::Reason> reason = std::nullopt)
{
    // Only the type and the halves are filled in, both known from the listing, so a unit that was
    // never opened can be named too.
    FoundUnit named;
    named.type = unit.type;
    named.halves = unit.halves;
    return QJsonObject{{QStringLiteral("unitType"), HistoryKeeper::unitName(named)},
                       {QStringLiteral("serial"), unit.serialNumber.isEmpty() ? QJsonValue(QJsonValue::Null)
                                                                              : QJsonValue(unit.serialNumber)},
                       {QStringLiteral("halves"), QJsonArray::fromStringList(unit.paths)},
                       {QStringLiteral("reason"), reason ? QJsonValue(QString::fromLatin1(RunEnd::code(*reason)))
                                                         : QJsonValue(QJsonValue::Null)}};
}
} // namespace

BenchSession::BenchSession(CommandRun *run, QObject *parent)
    : QObject(parent)
    , run(run)
    , sleepLock(new SleepInhibitor(this))
{
}

BenchSession::~BenchSession()
{
    // Cleared by hand because members are destroyed only after this body, which would delete the
    // lister before the units.
    units.clear();
    delete lister;
    lister = nullptr;
    delete checker;
    checker = nullptr;
}

void BenchSession::start()
{
    // The servers and the bundle of the command line, as for one unit.
    const CommandLine::Request &request = run->request();
    UpdateServers::setCommandLineServers(request.servers);
    UpdateBundle::setFolder(request.from.isEmpty() ? QString() : QDir(request.from).absolutePath());
    connectChecker();
    connect(run, &CommandRun::stopDeferred, this, &BenchSession::onStopDeferred);
    lister = new UnitThread();
    connect(lister->link(), &UnitLink::unitsListed, this, &BenchSession::onUnitsListed);
    if (run->request().wait) {
        monitor = new UnitMonitor(this);
        connect(monitor, &UnitMonitor::hidrawAdded, this, &BenchSession::onHidrawAdded);
        // The timer is only prepared here. It starts in onUnitsListed() once a listing leaves the
        // bench idle, so the limit counts waiting and not updating.
        if (run->request().waitSeconds > 0) {
            waitLimit = new QTimer(this);
            waitLimit->setSingleShot(true);
            connect(waitLimit, &QTimer::timeout, this, &BenchSession::onWaitLimit);
        }
    }
    look();
}

// Whether one more unit may join. A limit of 0 means no limit, which is also the case without
// --wait, whatever --repeat says. With --wait --repeat 3 the answer turns false at the third unit,
// and true again if onUnopened() gives a place back.
bool BenchSession::takesMore() const
{
    const int limit = run->request().wait ? run->request().repeat : 0;
    return !stopping && (limit == 0 || taken < limit);
}

void BenchSession::look()
{
    // One look at the HID layer at a time: a unit's open first.
    if (listing || opening) {
        // Requests that come in meanwhile collapse into this one flag. It is served by openNext()
        // when its queue is empty, or by onUnitsListed() when the listing brought nothing to open.
        relist = true;
        return;
    }
    relist = false;
    listing = true;
    // The nodes of units still at work, which the listing has to leave alone. Those of ended units
    // are left out, so that a new unit plugged in there can be found.
    QStringList onBench;
    for (const auto &unit : units)
        if (!unit->hasEnded())
            onBench += unit->listed().paths;
    UnitLink *link = lister->link();
    // Runs later in the link's thread, so the paths are captured by value. The answer comes back
    // through onUnitsListed().
    QMetaObject::invokeMethod(link, [link, onBench] { link->listUnitsBeside(onBench); }, Qt::QueuedConnection);
}

void BenchSession::onHidrawAdded()
{
    if (takesMore())
        look();
}

// Takes the new units of a listing and opens them one after another. With none to open it looks
// again if asked to, else waits or ends the run.
void BenchSession::onUnitsListed(const QList<ListedUnit> &listed)
{
    listing = false;
    listedOnce = true;
    for (const ListedUnit &unit : listed) {
        const QString key = keyOf(unit);
        // Asked anew for each unit, as taken grows within the loop: with --repeat 3 and two taken,
        // a listing of two new units takes the first. The second is not put into seen, so a later
        // listing can still take it.
        if (seen.contains(key) || !takesMore())
            continue;
        seen.insert(key);
        ++taken;
        auto *bench = new BenchUnit(unit, ApplicationDirectory::path(), started, run->request().yes);
        // The vector owns the unit from here on; toOpen and opening hold plain pointers to it.
        units.emplace_back(bench);
        connect(bench, &BenchUnit::unitOpened, this, [this, bench] { onUnitFound(bench); });
        connect(bench, &BenchUnit::unopened, this, [this, bench](bool accessDenied, bool busy) { onUnopened(bench, accessDenied, busy); });
        connect(bench, &BenchUnit::needsImage, this, [this, bench] { supply(bench); });
        connect(bench, &BenchUnit::historySays, this, [this, bench](const UpdateDecision::Decision &decision) {
            // This local hides the member taken, the count of units, inside the lambda. A decision
            // to take goes out as a notice, any other as a warning.
            const bool taken = decision.action == UpdateDecision::Action::Taken;
            const QString text = CliOutput::failureLine(windowText(taken ? "Info" : "Warning"), decision.text);
            if (taken)
                line(QStringLiteral("%1: %2").arg(bench->name(), text));
            else
                run->output().warning(QStringLiteral("%1: %2").arg(bench->name(), text));
        });
        connect(bench, &BenchUnit::requestWritten, this, &BenchSession::onRequestWritten);
        connect(bench, &BenchUnit::progressed, this, &BenchSession::showProgress);
        connect(bench, &BenchUnit::ended, this, [this, bench] { onUnitEnded(bench); });
        toOpen.append(bench);
    }
    // A new unit ends the idle time. The limit starts over in full when the bench is next found
    // idle.
    if (waitLimit && !toOpen.isEmpty())
        waitLimit->stop();
    if (!toOpen.isEmpty()) {
        openNext();
        return;
    }
    if (relist) {
        look();
        return;
    }
    if (run->request().wait && !anyActive() && takesMore()) {
        if (!waitAnnounced)
            run->output().progress(QCoreApplication::translate("quilmo-cli", "Waiting for a unit to be plugged in...")
                                   + QLatin1Char('\n'));
        waitAnnounced = true;
        // A timer already running is left alone, so a listing that brings nothing new does not
        // lengthen the wait. 30 seconds become 30000 ms.
        if (waitLimit && !waitLimit->isActive())
            waitLimit->start(run->request().waitSeconds * 1000);
    }
    // Needed after a stop during the listing: endIfDone() held back while listing was set, and no
    // unit was taken above, so the run ends from here.
    endIfDone();
}

// Starts the next open and keeps opening set until the unit is found, fails to open or ends. With
// nothing left to open, a look put off meanwhile is made up for, or the run may end.
void BenchSession::openNext()
{
    if (opening)
        return;
    if (toOpen.isEmpty()) {
        if (relist)
            look();
        else
            endIfDone();
        return;
    }
    opening = toOpen.takeFirst();
    opening->start();
}

void BenchSession::onUnitFound(BenchUnit *unit)
{
    const FoundUnit &found = unit->unit();
    FoundUnit named = found;
    QString title = HistoryKeeper::unitName(named);
    if (!found.serialNumber.isEmpty())
        title += QLatin1Char(' ') + found.serialNumber;
    const QString paths = found.paths.join(QStringLiteral(", "));
    line(found.version >= 0
             ? QCoreApplication::translate("quilmo-cli", "%1 connected (%2), firmware %3")
                   .arg(title, paths, UpdateDecision::versionText(found.version))
             : QCoreApplication::translate("quilmo-cli", "%1 connected (%2), firmware unknown (no version report)")
                   .arg(title, paths));
    // The open is over although the unit's update is still to come, so the next unit can be opened
    // while this one works.
    if (opening == unit) {
        opening = nullptr;
        openNext();
    }
}

void BenchSession::onUnopened(BenchUnit *unit, bool accessDenied, bool busy)
{
    // Held by another program, or not ours to open: named, left alone, and
    // not one of the units --repeat counts.
    const QString why = busy ? QCoreApplication::translate("quilmo-cli", "busy: in use by another updater")
                        : accessDenied
                            ? QCoreApplication::translate("quilmo-cli", "cannot be opened: %1").arg(UdevRuleAdvice::line())
                            : QCoreApplication::translate("quilmo-cli", "cannot be opened");
    skipped += unit->name();
    skippedJson.append(jsonOf(unit->listed(), busy           ? RunEnd::Reason::Busy
                                              : accessDenied ? RunEnd::Reason::AccessDenied
                                                             : RunEnd::Reason::NoUnit));
    run->output().warning(QCoreApplication::translate("quilmo-cli", "%1: skipped (%2)").arg(unit->name(), why));
    // Gives the place back: with --repeat 3 and one busy unit, three others can still be taken.
    // The key stays in seen, so the same unit at the same nodes is not tried again.
    --taken;
    for (auto it = units.begin(); it != units.end(); ++it) {
        if (it->get() == unit) {
            // Gone once this signal is over.
            it->release()->deleteLater();
            // The pointer was released above, so erasing the element deletes nothing while the
            // unit is still emitting. The iterator is invalid afterwards, hence the break.
            units.erase(it);
            break;
        }
    }
    if (opening == unit)
        opening = nullptr;
    // Queued, so that the next open begins only after the unit's signal has returned.
    QMetaObject::invokeMethod(this, &BenchSession::openNext, Qt::QueuedConnection);
}

void BenchSession::onWaitLimit()
{
    // A limit that runs out while a unit is at work is ignored; the next idle listing starts it
    // again.
    if (anyActive())
        return;
    // Makes takesMore() false, without which endIfDone() would go on waiting under --wait.
    stopping = true;
    endIfDone();
}

void BenchSession::onRequestWritten()
{
    // One lock for the whole bench, from its first written request to its
    // end: asked for once, whatever the answer.
    if (sleepLockAsked)
        return;
    sleepLockAsked = true;
    sleepLock->take();
}

void BenchSession::onStopDeferred()
{
    // The units being flashed finish; the others are not begun.
    stopping = true;
    toOpen.clear();
    // finish() can call onUnitEnded() from within this loop. That works only because ended units
    // stay in the vector and are not erased, which keeps the loop's iterators valid.
    for (const auto &unit : units)
        if (!unit->hasEnded() && !unit->isFlashing())
            unit->finish(ExitCode::stopped, RunEnd::Reason::Stopped);
    endIfDone();
}

// Reports one unit's end and frees what it held up: the open queue, the transfer announced to the
// run, the progress line and its nodes. The unit already counts as ended here, so anySending() no
// longer includes it.
void BenchSession::onUnitEnded(BenchUnit *unit)
{
    // Reached when a stop ends a unit whose open had not been answered yet.
    if (opening == unit) {
        opening = nullptr;
        QMetaObject::invokeMethod(this, &BenchSession::openNext, Qt::QueuedConnection);
    }
    toOpen.removeAll(unit);
    CommandReport &report = unit->report();
    // Builds "name before -> target: outcome: failure", leaving out the parts that are empty. A
    // failure also goes out as a warning of its own.
    QString text = unit->name();
    if (!report.versionBefore.isEmpty())
        text += QLatin1Char(' ') + report.versionBefore;
    if (!report.versionTarget.isEmpty())
        text += QStringLiteral(" -> ") + report.versionTarget;
    text += QStringLiteral(": ") + CommandReport::outcomeText(report.exitCode);
    if (!report.failure.isEmpty()) {
        text += QStringLiteral(": ") + report.failure;
        run->output().warning(QStringLiteral("%1: %2").arg(unit->name(), report.failure));
    }
    line(text);
    run->output().report(report);
    if (transferAnnounced && !anySending()) {
        // Cleared before the run is asked, because onStopDeferred() can end further units and come
        // back into this method, which must not announce the end twice.
        transferAnnounced = false;
        if (run->transferEnded())
            onStopDeferred();
    }
    if (!anySending())
        clearProgress();
    // A unit let go makes room for the next one plugged in at its node.
    if (run->request().wait && takesMore())
        look();
    // Queued, so that the summary does not run inside a unit's signal or in the middle of the loop
    // in onStopDeferred().
    QMetaObject::invokeMethod(this, &BenchSession::endIfDone, Qt::QueuedConnection);
}

bool BenchSession::anyActive() const
{
    for (const auto &unit : units)
        if (!unit->hasEnded())
            return true;
    // Units waiting for their open count as active too, or the run could end between two opens.
    return opening || !toOpen.isEmpty();
}

bool BenchSession::anySending() const
{
    for (const auto &unit : units)
        if (!unit->hasEnded() && unit->isSending())
            return true;
    return false;
}

void BenchSession::endIfDone()
{
    // Several paths lead here, so a finished run is checked first and the summary is not made
    // again. listedOnce keeps a bench that is still empty from ending before its first listing has
    // answered.
    if (run->isFinished() || !listedOnce || listing || anyActive())
        return;
    // With --wait an idle bench stays open while it may take more: with --repeat 2 and one unit
    // done it waits on, and after the second it sums up.
    if (run->request().wait && takesMore())
        return;
    summarize();
}

void BenchSession::summarize()
{
    clearProgress();
    sleepLock->release();
    QStringList done, failed;
    QJsonArray doneJson, failedJson;
    bool anyInstalled = false, allUpToDate = true;
    for (const auto &unit : units) {
        const int code = unit->report().exitCode;
        // Any other code counts as failed, including that of a unit stopped before its update.
        // Such a unit has no reason in its report, so its JSON reason is null.
        if (code == ExitCode::done || code == ExitCode::nothingToDo) {
            done += unit->name();
            doneJson.append(jsonOf(unit->listed()));
            anyInstalled = anyInstalled || code == ExitCode::done;
            allUpToDate = allUpToDate && code == ExitCode::nothingToDo;
        } else {
            failed += unit->name();
            failedJson.append(jsonOf(unit->listed(), unit->report().reason));
        }
    }
    CommandReport &report = run->report();
    // Filled in before either way of ending below, so that a run which found no unit carries the
    // bench object too, with empty arrays.
    report.extra.insert(QStringLiteral("bench"), QJsonObject{{QStringLiteral("done"), doneJson},
                                                             {QStringLiteral("failed"), failedJson},
                                                             {QStringLiteral("skipped"), skippedJson}});
    if (units.empty() && skipped.isEmpty()) {
        run->fail(windowText("Error"), windowText(UnitMessages::notFound), RunEnd::Reason::NoUnit, ExitCode::noUnit);
        return;
    }
    line(QCoreApplication::translate("quilmo-cli", "Bench: %1 done, %2 failed, %3 skipped")
             .arg(done.size())
             .arg(failed.size())
             .arg(skipped.size()));
    const QString separator = QStringLiteral(", ");
    if (!done.isEmpty())
        line(QCoreApplication::translate("quilmo-cli", "Done: %1").arg(done.join(separator)));
    if (!failed.isEmpty())
        line(QCoreApplication::translate("quilmo-cli", "Failed: %1").arg(failed.join(separator)));
    if (!skipped.isEmpty())
        line(QCoreApplication::translate("quilmo-cli", "Skipped: %1").arg(skipped.join(separator)));
    // With --repeat 5 and three units taken when the user stops, the run ends as stopped. If a
    // time limit was given, falling short of the count does not change the exit code; a failed or
    // skipped unit outranks both cases.
    const bool stoppedEarly = stopping && run->request().wait && run->request().repeat > 0 && taken < run->request().repeat;
    if (!failed.isEmpty() || !skipped.isEmpty())
        run->finish(ExitCode::failure);
    else if (stoppedEarly && !waitLimit)
        run->finish(ExitCode::stopped);
    else
        run->finish(allUpToDate && !anyInstalled ? ExitCode::nothingToDo : ExitCode::done);
}

void BenchSession::line(const QString &text)
{
    // The shared progress line gives way to the line and comes back with
    // the next progress: the transfers' lines are never interleaved.
    eraseProgress();
    run->output().notice(text);
}

// Sums up all units, the ended ones included, so the line does not drop back when one finishes:
// 300 of 1000 and 500 of 1000 bytes show as 800 of 2000. A unit that joins later raises the total,
// so the share can fall.
void BenchSession::showProgress()
{
    qint64 sent = 0, total = 0;
    for (const auto &unit : units) {
        if (unit->bytesTotal() <= 0)
            continue;
        sent += unit->bytesSent();
        total += unit->bytesTotal();
    }
    if (total <= 0)
        return;
    // Made with the first bytes to show, and again after clearProgress(), so the elapsed time
    // starts at 0 for each new line.
    if (!progress) {
        progress = std::make_unique<ProgressLine>(QCoreApplication::translate("quilmo-cli", "Sending"),
                                                  ProgressLine::formFor(STDERR_FILENO), 0,
                                                  ProgressLine::columnsOf(STDERR_FILENO));
        progressClock.start();
    }
    const QString text = progress->update(sent, total, progressClock.elapsed());
    if (!text.isEmpty()) {
        run->output().progress(text);
        progressShown = true;
    }
}

void BenchSession::clearProgress()
{
    // Has to come before the flag is reset, since eraseProgress() does nothing once progressShown
    // is false.
    eraseProgress();
    progress.reset();
    progressShown = false;
}

void BenchSession::eraseProgress()
{
    // The shared line is rewritten in place on a terminal: erased, it
    // leaves nothing open; whole lines need no erasing.
    if (!progressShown || ProgressLine::formFor(STDERR_FILENO) != ProgressLine::Form::Terminal)
        return;
    // The carriage return goes to the start of the line and the escape sequence clears from there
    // to its end.
    run->output().progress(QStringLiteral("\r\033[K"));
    CliDiagnostics::markLineOpen(false);
}
