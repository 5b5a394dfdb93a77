// quilmo-cli update --all: one check and one download per unit type for the
// whole bench. The update server is asked for a type's oldest unit waiting;
// the image it gives is opened once and held for the run, and every unit of
// the type sends it from a reader of its own over that one open file (the
// store may put another type's image in its place meanwhile).

#include "benchsession.h"

#include "applicationdirectory.h"
#include "benchunit.h"
#include "boundimage.h"
#include "clioutput.h"
#include "commandrun.h"
#include "exitcode.h"
#include "historykeeper.h"
#include "terminalquestion.h"
#include "unitmessages.h"
#include "updatechecker.h"
#include "updatedecision.h"
#include "updateprotocol.h"

#include <QCoreApplication>
#include <QUrl>

#include <unistd.h>

namespace {
QString windowText(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

QString typeName(int type)
{
    FoundUnit named;
    named.type = UnitType(type);
    return HistoryKeeper::unitName(named);
}
} // namespace

void BenchSession::connectChecker()
{
    checker = new UpdateChecker(nullptr);
    connect(checker, &UpdateChecker::findNewVersion, this,
            [this](const QString &version, const QString &) { onFindNewVersion(version); }, Qt::QueuedConnection);
    connect(checker, &UpdateChecker::findMainNewVersion, this,
            [this](const QString &version, const QString &) { onFindMainNewVersion(version); }, Qt::QueuedConnection);
    connect(checker, &UpdateChecker::youHaveLastVersion, this, &BenchSession::onYouHaveLastVersion,
            Qt::QueuedConnection);
    connect(checker, &UpdateChecker::youHaveProblem, this, &BenchSession::onYouHaveProblem, Qt::QueuedConnection);
    connect(checker, &UpdateChecker::downloadReceived, this, &BenchSession::onDownloadReceived);
    connect(checker, &UpdateChecker::firmwareDownloadStarted, this, [this] { checkDownloading = true; });
    connect(checker, &UpdateChecker::changeUpdateFileName, this, [this](const QString &name) { checkedFile = name; });
    connect(checker, &UpdateChecker::newUpdateFileDownloaded, this,
            [this](bool ready) {
                if (ready)
                    onImageReady();
            },
            Qt::QueuedConnection);
    connect(checker, &UpdateChecker::openUpdaterBuild, this, &BenchSession::onUpdaterBuild, Qt::QueuedConnection);
    connect(run, &CommandRun::confirmed, this, [this] {
        if (auto next = std::move(afterYes))
            next();
    });
}

void BenchSession::supply(BenchUnit *unit)
{
    if (unit->hasEnded())
        return;
    if (stopping) {
        unit->finish(ExitCode::stopped, RunEnd::Reason::Stopped);
        return;
    }
    const int type = int(unit->unit().type);
    TypeImage &known = images[type];
    const int version = unit->unit().version;
    const bool upToDate = known.latest && version >= *known.latest;
    if ((known.state == TypeImage::State::Ready || known.state == TypeImage::State::UpToDate) && upToDate) {
        unit->report().versionLatest = UpdateDecision::versionText(*known.latest);
        line(QStringLiteral("%1: %2").arg(unit->name(), windowText(UnitMessages::lastVersion)));
        unit->finish(ExitCode::nothingToDo, RunEnd::Reason::UpToDate);
        return;
    }
    if (known.state == TypeImage::State::Ready) {
        if (known.latest)
            unit->report().versionLatest = UpdateDecision::versionText(*known.latest);
        if (!transferAnnounced) {
            // From here a stop waits for the transfers under way.
            transferAnnounced = true;
            run->transferRequested();
        }
        unit->send(known.image->another(), known.target, known.sha256);
        return;
    }
    if (known.state != TypeImage::State::Checking) {
        // A type checked up to date, but this unit is older: asked again.
        known.state = TypeImage::State::Checking;
        checkQueue.append(type);
    }
    checkNext();
}

void BenchSession::checkNext()
{
    if (checkingType >= 0 || checkQueue.isEmpty())
        return;
    checkingType = checkQueue.takeFirst();
    checkDownloading = false;
    questionAsked = false;
    checkedFile.clear();
    // The oldest unit of the type waiting decides whether there is anything
    // newer; one with no version report counts as the oldest.
    std::optional<int> oldest;
    bool unknown = false;
    for (const auto &unit : units) {
        if (!unit->awaitsImage() || int(unit->unit().type) != checkingType)
            continue;
        const int version = unit->unit().version;
        if (version < 0)
            unknown = true;
        else if (!oldest || version < *oldest)
            oldest = version;
    }
    checker->setUnitType(UnitType(checkingType));
    const int version = unknown || !oldest ? 0 : *oldest;
    checker->setCurVersion(QString::number(version));
    checker->checkUpdate();
}

void BenchSession::onFindNewVersion(const QString &version)
{
    if (run->isFinished() || checkingType < 0)
        return;
    const int latest = version.toInt(nullptr, 10);
    TypeImage &known = images[checkingType];
    known.latest = latest;
    known.target = latest;
    line(QCoreApplication::translate("quilmo-cli", "Latest version: %1 (newer than the unit's)")
             .arg(UpdateDecision::versionText(latest)));
    questionAsked = true;
    afterYes = [this] {
        QMetaObject::invokeMethod(checker, &UpdateChecker::onNeedDownloadNewFirmware, Qt::QueuedConnection);
    };
    // One question for every unit of the type.
    std::optional<int> oldest;
    for (const auto &unit : units)
        if (unit->awaitsImage() && int(unit->unit().type) == checkingType && unit->unit().version >= 0
            && (!oldest || unit->unit().version < *oldest))
            oldest = unit->unit().version;
    run->confirm(TerminalQuestion::updateQuestion(
        typeName(checkingType),
        oldest ? UpdateDecision::versionText(*oldest) : QCoreApplication::translate("quilmo-cli", "unknown"),
        UpdateDecision::versionText(latest)));
}

void BenchSession::onFindMainNewVersion(const QString &version)
{
    if (run->isFinished() || checkingType < 0)
        return;
    updaterBuildVersion = version.toInt(nullptr, 10);
    // Only the address of the build: nothing is opened or downloaded here.
    QMetaObject::invokeMethod(checker, &UpdateChecker::onNeedDownloadNewMainFirmware, Qt::QueuedConnection);
}

void BenchSession::onUpdaterBuild(const QUrl &address)
{
    if (run->isFinished() || checkingType < 0)
        return;
    // A newer updater comes first: no unit of the type is written.
    const QString failure = CliOutput::failureLine(
        windowText("Info"), QCoreApplication::translate(
                                "quilmo-cli", "A newer Quilmo updater (0.%1) comes first: install it from %2, then update the unit.")
                                .arg(updaterBuildVersion)
                                .arg(address.toString()));
    images[checkingType].state = TypeImage::State::Unknown;
    resolveWaiting(ExitCode::failure, RunEnd::Reason::NewerUpdater, failure);
}

void BenchSession::onYouHaveLastVersion()
{
    if (run->isFinished() || checkingType < 0)
        return;
    TypeImage &known = images[checkingType];
    known.state = TypeImage::State::UpToDate;
    known.latest = checker->latestFirmwareVersion();
    if (!known.latest)
        known.latest = 0;
    resolveWaiting();
}

void BenchSession::onYouHaveProblem(const QString &msg, const QString &msg2)
{
    if (run->isFinished() || checkingType < 0)
        return;
    const auto translatedLines = [](const QString &text) {
        QStringList lines = text.split(QLatin1Char('\n'));
        for (QString &textLine : lines)
            textLine = windowText(textLine.toUtf8().constData());
        return lines.join(QLatin1Char('\n'));
    };
    QString text = translatedLines(msg);
    if (!msg2.isNull())
        text += QLatin1Char('\n') + translatedLines(msg2);
    clearProgress();
    images[checkingType].state = TypeImage::State::Unknown;
    resolveWaiting(ExitCode::failure, RunEnd::reasonOfCheckProblem(msg, msg2),
                   CliOutput::failureLine(windowText("Error"), text));
}

void BenchSession::onDownloadReceived(qint64 bytes, qint64 total)
{
    // The download's own line only while no transfer shares the terminal.
    if (!checkDownloading || run->isFinished() || anySending())
        return;
    if (!progress) {
        progress = std::make_unique<ProgressLine>(QCoreApplication::translate("quilmo-cli", "Downloading"),
                                                  ProgressLine::formFor(STDERR_FILENO), 0,
                                                  ProgressLine::columnsOf(STDERR_FILENO));
        progressClock.start();
    }
    const QString text = progress->update(bytes, total, progressClock.elapsed());
    if (!text.isEmpty()) {
        run->output().progress(text);
        progressShown = true;
    }
}

void BenchSession::onImageReady()
{
    if (run->isFinished() || checkingType < 0)
        return;
    if (checkDownloading && progress) {
        // The download's line ends at 100 %, as the single unit's does.
        run->output().progress(progress->finish(true));
        progress.reset();
        progressShown = false;
    }
    checkDownloading = false;
    const QString file = checkedFile.isEmpty()
                             ? ApplicationDirectory::path() + QLatin1Char('/') + QLatin1String(UpdateProtocol::firmwareFileName)
                             : checkedFile;
    if (!questionAsked) {
        // A local firmware file, as the window takes it: asked for once.
        questionAsked = true;
        images[checkingType].target.reset();
        const int type = checkingType;
        afterYes = [this, type, file] {
            if (checkingType == type)
                imageReady(file);
        };
        run->confirm(TerminalQuestion::flashQuestion(typeName(checkingType),
                                                     QCoreApplication::translate("quilmo-cli", "unknown"), file));
        return;
    }
    imageReady(file);
}

void BenchSession::imageReady(const QString &file)
{
    TypeImage &known = images[checkingType];
    // Opened once for the whole bench: the bytes each unit sends are the
    // bytes the store checked.
    known.image = BoundImage::open(file, RegularFile::Links::Refuse);
    known.sha256 = checker->storedSha256();
    if (!known.image) {
        known.state = TypeImage::State::Unknown;
        resolveWaiting(ExitCode::failure, RunEnd::Reason::ImageUnreadable,
                       CliOutput::failureLine(windowText("Error"), windowText(UnitMessages::imageMissing)));
        return;
    }
    known.state = TypeImage::State::Ready;
    resolveWaiting();
}

void BenchSession::resolveWaiting(int exitCode, RunEnd::Reason reason, const QString &failure)
{
    const int type = checkingType;
    checkingType = -1;
    for (const auto &unit : units) {
        BenchUnit *waiting = unit.get();
        if (!waiting->awaitsImage() || int(waiting->unit().type) != type)
            continue;
        if (!failure.isEmpty())
            waiting->finish(exitCode, reason, failure);
        else
            supply(waiting);
    }
    checkNext();
}
