// quilmo-cli's transfer: the image read, recorded in the history before the
// request is written and at each end, sent through the unit link, the sleep
// lock held from the request to the end, and the progress of each phase.

#include "clisession.h"

#include "clioutput.h"
#include "commandrun.h"
#include "exitcode.h"
#include "sleepinhibitor.h"
#include "terminalquestion.h"
#include "unitlink.h"
#include "unitmessages.h"
#include "updatedecision.h"
#include "historykeeper.h"
#include "regularfile.h"
#include "updateprotocol.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include <unistd.h>

namespace {
// The unit takes 60 bytes of image a millisecond, whatever the computer.
constexpr qint64 transferBytesPerMs = 60;

// The line for an image file that is no image to send: not a regular file,
// or larger than any image the unit takes. Empty for any other file.
QString imageRefusal(const QString &file, const RegularFile::Opened &opened)
{
    if (opened.notRegular)
        return QCoreApplication::translate("quilmo-cli", "%1 is not a regular file.").arg(file);
    if (opened.ok() && opened.size > UpdateProtocol::maxDownloadSize)
        return QCoreApplication::translate("quilmo-cli", "%1 is too large for a firmware image: %2 bytes, at most %3.")
            .arg(file)
            .arg(opened.size)
            .arg(UpdateProtocol::maxDownloadSize);
    return QString();
}
} // namespace

void CliSession::connectTransfer()
{
    connect(link, &UnitLink::transferRefused, this, &CliSession::onTransferRefused);
    connect(link, &UnitLink::requestWritten, this, &CliSession::onRequestWritten);
    connect(link, &UnitLink::sendingBytes, this, &CliSession::onSendingBytes);
    connect(link, &UnitLink::installing, this, &CliSession::onInstalling);
    connect(link, &UnitLink::installProgress, this, &CliSession::onInstallProgress);
    connect(link, &UnitLink::updateFinished, this, &CliSession::onUpdateFinished);
    connect(link, &UnitLink::transferFailed, this, &CliSession::onTransferFailed);
    connect(link, &UnitLink::linkLost, this, &CliSession::onLinkLost);
}

bool CliSession::checkFlashFile()
{
    const QString &file = run->request().file;
    QFile image;
    // The user's file: a link to an image is followed.
    const RegularFile::Opened opened =
        RegularFile::open(image, file, RegularFile::Access::Read, RegularFile::Links::Follow);
    const QString refusal = imageRefusal(file, opened);
    if (!refusal.isEmpty()) {
        run->fail(windowText("Error"), refusal, ExitCode::failure);
        return false;
    }
    if (!opened.ok() || opened.size == 0) {
        run->fail(windowText("Error"), QCoreApplication::translate("quilmo-cli", "%1 cannot be read, or is empty.").arg(file),
                  ExitCode::failure);
        return false;
    }
    const QByteArray &wanted = run->request().sha256;
    if (wanted.isEmpty())
        return true;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&image);
    const QByteArray digest = hash.result();
    if (digest != wanted) {
        run->fail(windowText("Error"),
                  QCoreApplication::translate("quilmo-cli", "%1 has the SHA-256 %2, not %3: nothing was sent.")
                      .arg(file, QString::fromLatin1(digest.toHex()), QString::fromLatin1(wanted.toHex())),
                  ExitCode::failure);
        return false;
    }
    return true;
}

void CliSession::askToFlash(const QString &file)
{
    questionAsked = true;
    afterYes = [this, file] { flashFile(file, std::nullopt); };
    run->confirm(TerminalQuestion::flashQuestion(
        unitName(), unit.version >= 0 ? UpdateDecision::versionText(unit.version) : QCoreApplication::translate("quilmo-cli", "unknown"),
        file));
}

void CliSession::flashFile(const QString &file, std::optional<int> targetVersion)
{
    if (run->isFinished() || transferRunning)
        return;
    // The file the user named for flash, or one of the updater's own, which
    // is never followed through a link.
    const RegularFile::Links links = run->request().command == CommandLine::Command::Flash
                                         ? RegularFile::Links::Follow
                                         : RegularFile::Links::Refuse;
    QFile source;
    const RegularFile::Opened opened = RegularFile::open(source, file, RegularFile::Access::Read, links);
    const QString refusal = imageRefusal(file, opened);
    if (!refusal.isEmpty()) {
        failUnit(windowText("Error"), refusal, ExitCode::failure);
        return;
    }
    const QByteArray image = opened.ok() ? source.readAll() : QByteArray();
    if (image.isEmpty()) {
        failUnit(windowText("Error"), windowText(UnitMessages::imageMissing), ExitCode::failure);
        return;
    }
    const QByteArray sha256 = QCryptographicHash::hash(image, QCryptographicHash::Sha256);
    // The bytes sent are the bytes checked: a file changed since is refused.
    const QByteArray &wanted = run->request().sha256;
    if (run->request().command == CommandLine::Command::Flash && !wanted.isEmpty() && sha256 != wanted) {
        failUnit(windowText("Error"),
                 QCoreApplication::translate("quilmo-cli", "%1 has the SHA-256 %2, not %3: nothing was sent.")
                     .arg(file, QString::fromLatin1(sha256.toHex()), QString::fromLatin1(wanted.toHex())),
                 ExitCode::failure);
        return;
    }

    // On disk before the request can be written.
    history->begin(unit, targetVersion, file);
    if (targetVersion)
        run->report().versionTarget = UpdateDecision::versionText(*targetVersion);

    transferRunning = true;
    // From here a stop waits for the transfer's end: the request may be on
    // its way to the unit.
    run->transferRequested();
    phaseClock.start();
    QMetaObject::invokeMethod(
        link, [link = link, image] { link->startTransfer(image); }, Qt::QueuedConnection);
}

void CliSession::onRequestWritten()
{
    // A request written before a halt may arrive after it.
    if (!transferRunning || flashing)
        return;
    flashing = true;
    sleepInhibitor->take();
}

void CliSession::onSendingBytes(qint64 sent, qint64 total)
{
    if (transferRunning)
        showProgress(QCoreApplication::translate("quilmo-cli", "Sending"), sent, total, transferBytesPerMs);
}

void CliSession::onInstalling()
{
    if (!transferRunning)
        return;
    endProgress(true);
    // The whole image is out; installed or not, the history says so now.
    history->end(HistoryOutcome::Sent);
}

void CliSession::onInstallProgress(int value)
{
    if (transferRunning)
        showProgress(QCoreApplication::translate("quilmo-cli", "Installing"), value, 100, ProgressLine::percentSteps);
}

void CliSession::onUpdateFinished()
{
    if (!transferRunning)
        return;
    endProgress(true);
    endTransfer(HistoryOutcome::Installed, QString());
    run->output().notice(CliOutput::failureLine(windowText("Info"), windowText(UnitMessages::installed)));
    unitEnded(ExitCode::done);
}

void CliSession::onTransferFailed(const QString &text)
{
    if (!transferRunning)
        return;
    endTransfer(HistoryOutcome::Failed, text);
    failUnit(windowText("Error"), text, ExitCode::failure);
}

void CliSession::onLinkLost()
{
    if (!transferRunning)
        return;
    // The history keeps the text as the window records it, untranslated.
    endTransfer(HistoryOutcome::Failed, QString::fromLatin1(UnitMessages::hidError));
    failUnit(windowText(UnitMessages::hidErrorTitle), windowText(UnitMessages::hidError), ExitCode::failure);
}

void CliSession::onTransferRefused()
{
    if (!transferRunning)
        return;
    // The history keeps the text as the window records it, untranslated.
    endTransfer(HistoryOutcome::Failed, QString::fromLatin1(UnitMessages::hidError));
    failUnit(windowText(UnitMessages::hidErrorTitle), windowText(UnitMessages::hidError), ExitCode::failure);
}

void CliSession::endTransfer(HistoryOutcome outcome, const QString &reason)
{
    transferRunning = false;
    endProgress();
    history->end(outcome, reason);
    flashing = false;
    sleepInhibitor->release();
    stopAfterUnit = run->transferEnded() || stopAfterUnit;
}

void CliSession::showProgress(const QString &phase, qint64 done, qint64 total, qint64 knownBytesPerMs)
{
    if (!progress || progressPhase != phase) {
        endProgress();
        progressPhase = phase;
        progress = std::make_unique<ProgressLine>(phase, ProgressLine::formFor(STDERR_FILENO), knownBytesPerMs,
                                                  ProgressLine::columnsOf(STDERR_FILENO));
        phaseClock.start();
    }
    run->output().progress(progress->update(done, total, phaseClock.elapsed()));
}

void CliSession::endProgress(bool completed)
{
    if (progress)
        run->output().progress(progress->finish(completed));
    progress.reset();
    progressPhase.clear();
}
