/*
 * Carries one listed unit from its open to its end. start() gives it a thread and asks that
 * thread's link to open it; once found, it gets an UpdateRun, whose verdict on the history leads
 * either to the stored image of an interrupted update or to needsImage, answered from outside
 * through send(). Ends pass through finish(), which completes the report before it emits ended;
 * only a failed open emits unopened instead. endedYet is set by whichever end comes first and
 * turns later signals and calls into no-ops.
 */
#include "benchunit.h"

#include "boundimage.h"
#include "clioutput.h"
#include "exitcode.h"
#include "historykeeper.h"
#include "unitlink.h"
#include "unitmessages.h"
#include "unitthread.h"
#include "updaterun.h"

#include <QCoreApplication>

namespace {
QString windowText(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

// The failure line of a transfer's end, as the single unit's session words it.
QString failureOf(const RunEnd::End &end)
{
    switch (end.reason) {
    case RunEnd::Reason::NoUnit:
    case RunEnd::Reason::Busy:
    case RunEnd::Reason::LostLink:
    case RunEnd::Reason::TimeLimit:
        return CliOutput::failureLine(windowText(UnitMessages::hidErrorTitle), windowText(UnitMessages::hidError));
    default:
        return CliOutput::failureLine(windowText("Error"), end.translated());
    }
}
} // namespace

BenchUnit::BenchUnit(const ListedUnit &listed, const QString &directory, const QDateTime &benchStarted, bool yes,
                     QObject *parent)
    : QObject(parent)
    , listed_(listed)
    , directory(directory)
    , benchStarted(benchStarted)
    , yes(yes)
{
    // Filled from the listing alone, so that name() and the report identify the unit even if it is
    // never opened.
    report_.command = QStringLiteral("update");
    FoundUnit named;
    named.type = listed.type;
    named.halves = listed.halves;
    report_.unitType = HistoryKeeper::unitName(named);
    report_.serial = listed.serialNumber;
    report_.halves = listed.paths;
}

BenchUnit::~BenchUnit()
{
    // The run goes before the thread whose link it uses; as a child of this object it would
    // otherwise be deleted only after the thread. It is disconnected first so that its end cannot
    // call back into a unit being destroyed.
    if (update) {
        QObject::disconnect(update, nullptr, this, nullptr);
        delete update;
    }
    delete unitThread;
}

QString BenchUnit::name() const
{
    QString text = report_.unitType;
    if (!listed_.serialNumber.isEmpty())
        text += QLatin1Char(' ') + listed_.serialNumber;
    return text + QStringLiteral(" (%1)").arg(listed_.paths.join(QStringLiteral(", ")));
}

void BenchUnit::start()
{
    unitThread = new UnitThread();
    UnitLink *link = unitThread->link();
    connect(link, &UnitLink::unitFound, this, &BenchUnit::onUnitFound);
    connect(link, &UnitLink::unitNotFound, this, [this](bool accessDenied) {
        // Counts only while the open is undecided. After a find or a stop, the link's late answer
        // is dropped.
        if (foundYet || endedYet)
            return;
        endedYet = true;
        emit unopened(accessDenied, false);
    });
    connect(link, &UnitLink::unitInUse, this, [this] {
        if (foundYet || endedYet)
            return;
        endedYet = true;
        emit unopened(false, true);
    });
    const QStringList paths = listed_.paths;
    QMetaObject::invokeMethod(link, [link, paths] { link->discoverAt(paths); }, Qt::QueuedConnection);
}

void BenchUnit::onUnitFound(const FoundUnit &unit)
{
    if (foundYet || endedYet)
        return;
    foundYet = true;
    found = unit;
    if (unit.version >= 0)
        report_.versionBefore = UpdateDecision::versionText(unit.version);
    update = new UpdateRun(unitThread->link(), directory, this);
    update->setUnit(unit);
    update->setOthersSince(benchStarted);
    // The bench takes one sleep lock for all its units, on the requestWritten signal passed on
    // below.
    update->setSleepLockHeldElsewhere(true);
    connect(update, &UpdateRun::verdict, this, &BenchUnit::onVerdict);
    connect(update, &UpdateRun::requestWritten, this, [this] {
        flashing = true;
        emit requestWritten();
    });
    connect(update, &UpdateRun::sendingBytes, this, [this](qint64 bytes, qint64 of) {
        sent = bytes;
        total = of;
        emit progressed();
    });
    connect(update, &UpdateRun::installing, this, &BenchUnit::installing);
    connect(update, &UpdateRun::ended, this, &BenchUnit::onEnded);
    // Comes before the history is consulted, so that the line saying the unit is connected
    // precedes what the history has to say.
    emit unitOpened();
    update->consultHistory(true);
}

void BenchUnit::onVerdict(const UpdateDecision::Decision &decision)
{
    if (endedYet)
        return;
    if (decision.action == UpdateDecision::Action::Resume) {
        // The interrupted update is sent again only with --yes; the bench
        // asks no question of its own per unit.
        update->answerResume(yes);
        // Without --yes the resume is declined and the unit goes on below, asking for an image
        // like any other.
        if (yes) {
            if (update->resumeTarget())
                report_.versionTarget = UpdateDecision::versionText(*update->resumeTarget());
            send(BoundImage::open(update->storedImagePath(), RegularFile::Links::Refuse), update->resumeTarget(), update->resumeSha256());
            return;
        }
    } else if (decision.action != UpdateDecision::Action::Nothing) {
        emit historySays(decision);
    }
    waitingForImage = true;
    emit needsImage();
}

void BenchUnit::send(std::shared_ptr<BoundImage> image, std::optional<int> targetVersion, const QByteArray &sha256)
{
    if (endedYet || sending || !update)
        return;
    // Also reached when the stored image of an interrupted update could not be opened.
    if (!image) {
        finish(ExitCode::failure, RunEnd::Reason::ImageUnreadable,
               CliOutput::failureLine(windowText("Error"), windowText(UnitMessages::imageMissing)));
        return;
    }
    if (targetVersion)
        report_.versionTarget = UpdateDecision::versionText(*targetVersion);
    sending = true;
    // Read before the move below, which leaves image empty.
    total = image->size();
    update->send(std::move(image), targetVersion, sha256);
}

void BenchUnit::onEnded(const RunEnd::End &end)
{
    if (endedYet)
        return;
    if (end.reason == RunEnd::Reason::Installed) {
        sent = total;
        finish(ExitCode::done, end.reason);
        return;
    }
    // A stop without a text of its own is no failure; one that carries a text is reported as a
    // failure below.
    if (end.reason == RunEnd::Reason::Stopped && end.source.isEmpty()) {
        finish(ExitCode::stopped, end.reason);
        return;
    }
    finish(ExitCode::failure, end.reason, failureOf(end));
}

void BenchUnit::finish(int exitCode, RunEnd::Reason reason, const QString &failure)
{
    if (endedYet)
        return;
    // Ends in two passes if the run is under way but not yet flashing. This pass only stops the
    // run and leaves endedYet false; the run's end then reaches onEnded(), which works out the
    // exit code from the reason and calls finish() again. The exit code and failure given to the
    // first pass are dropped.
    if (update && update->isRunning() && !update->isFlashing()) {
        // Its pass or its request is under way: the run ends it and records
        // why; its end comes back here.
        RunEnd::End why;
        why.reason = reason;
        update->stop(why);
        return;
    }
    endedYet = true;
    flashing = false;
    reason_ = reason;
    report_.exitCode = exitCode;
    report_.failure = failure;
    // Only a failure has its code (an up-to-date or stopped unit none).
    if (!failure.isEmpty() && RunEnd::isFailure(reason))
        report_.reason = reason;
    // Let go, so that the next unit plugged in at its node can be opened.
    if (unitThread) {
        UnitLink *link = unitThread->link();
        QMetaObject::invokeMethod(link, &UnitLink::closeUnit, Qt::QueuedConnection);
    }
    // Emitted last, because the slots read the report and ask whether the unit has ended.
    emit ended();
}
