// quilmo-cli's transfer: the image handed to the unit's update run, which
// checks it, records it before the request is written and at each end,
// has the unit link send it and holds the sleep lock from the request to
// the end; here the question, the progress of each phase and the end.

#include "clisession.h"

#include "boundimage.h"
#include "clioutput.h"
#include "commandrun.h"
#include "exitcode.h"
#include "terminalquestion.h"
#include "unitmessages.h"
#include "updatedecision.h"
#include "transferestimate.h"
#include "updaterun.h"
#include "updateprotocol.h"

#include <QCoreApplication>

#include <unistd.h>

namespace {
// The line for an image file that is no image to send: not a regular file,
// or larger than any image the unit takes. Empty for any other file.
QString imageRefusal(const QString &file, const RegularFile::Opened &opened)
{
    if (opened.notRegular)
        return QCoreApplication::translate("quilmo-cli", "%1 is not a regular file.").arg(file);
    if (opened.error == 0 && opened.size > UpdateProtocol::maxDownloadSize)
        return QCoreApplication::translate("quilmo-cli", "%1 is too large for a firmware image: %2 bytes, at most %3.")
            .arg(file)
            .arg(opened.size)
            .arg(UpdateProtocol::maxDownloadSize);
    return QString();
}

QString digestMismatchLine(const QString &file, const QByteArray &digest, const QByteArray &wanted)
{
    return QCoreApplication::translate("quilmo-cli", "%1 has the SHA-256 %2, not %3: nothing was sent.")
        .arg(file, QString::fromLatin1(digest.toHex()), QString::fromLatin1(wanted.toHex()));
}
} // namespace

void CliSession::connectTransfer()
{
    UpdateRun *update = current.update.get();
    connect(update, &UpdateRun::verdict, this, &CliSession::onVerdict);
    connect(update, &UpdateRun::sendingBytes, this, &CliSession::onSendingBytes);
    connect(update, &UpdateRun::installing, this, &CliSession::onInstalling);
    connect(update, &UpdateRun::installProgress, this, &CliSession::onInstallProgress);
    connect(update, &UpdateRun::ended, this, &CliSession::onTransferEnded);
}

bool CliSession::checkFlashFile()
{
    const QString &file = run->request().file;
    // The user's file: a link to an image is followed.
    RegularFile::Opened opened;
    flashFile = BoundImage::open(file, RegularFile::Links::Follow, &opened);
    const QString refusal = imageRefusal(file, opened);
    if (!refusal.isEmpty()) {
        flashFile.reset();
        run->fail(windowText("Error"), refusal, RunEnd::Reason::ImageUnreadable, ExitCode::failure);
        return false;
    }
    // Read through once now, so that a wrong file fails before any unit is
    // looked for; the run reads it again, from the same descriptor, as it
    // sends it.
    if (!flashFile || !flashFile->pass()) {
        flashFile.reset();
        run->fail(windowText("Error"), QCoreApplication::translate("quilmo-cli", "%1 cannot be read, or is empty.").arg(file),
                  RunEnd::Reason::ImageUnreadable, ExitCode::failure);
        return false;
    }
    const QByteArray &wanted = run->request().sha256;
    if (!wanted.isEmpty() && flashFile->digests().sha256 != wanted) {
        run->fail(windowText("Error"), digestMismatchLine(file, flashFile->digests().sha256, wanted), RunEnd::Reason::DigestMismatch,
                  ExitCode::failure);
        flashFile.reset();
        return false;
    }
    return true;
}

void CliSession::askToFlash()
{
    current.questionAsked = true;
    // Sent only as it was checked at the start: --sha256's digest, or the
    // one that first pass gave.
    const QByteArray wanted =
        run->request().sha256.isEmpty() ? flashFile->digests().sha256 : run->request().sha256;
    current.afterYes = [this, wanted] { flashImage(flashFile, std::nullopt, wanted); };
    run->confirm(TerminalQuestion::flashQuestion(
        unitName(),
        current.unit.version >= 0 ? UpdateDecision::versionText(current.unit.version)
                                  : QCoreApplication::translate("quilmo-cli", "unknown"),
        run->request().file));
}

void CliSession::flashImage(std::shared_ptr<BoundImage> image, std::optional<int> targetVersion,
                            const QByteArray &expectedSha256)
{
    if (run->isFinished() || !current.update || current.update->isRunning())
        return;
    if (!image) {
        failUnit(windowText("Error"), windowText(UnitMessages::imageMissing), RunEnd::Reason::ImageUnreadable,
                 ExitCode::failure);
        return;
    }
    if (targetVersion)
        run->report().versionTarget = UpdateDecision::versionText(*targetVersion);
    // From here a stop waits for the transfer's end: the request may be on
    // its way to the unit once the run has checked and recorded the image.
    run->transferRequested();
    phaseClock.start();
    current.update->send(std::move(image), targetVersion, expectedSha256);
}

void CliSession::flashReady()
{
    if (!current.update)
        return;
    const UpdateRun::ReadyImage &image = current.update->readyImage();
    flashImage(current.update->openReadyImage(), image.target, image.sha256);
}

void CliSession::onSendingBytes(qint64 sent, qint64 total)
{
    showProgress(QCoreApplication::translate("quilmo-cli", "Sending"), sent, total,
                 qint64(TransferEstimate::nominalBytesPerMs));
}

void CliSession::onInstalling()
{
    // The whole image is out; the run has recorded it sent.
    endProgress(true);
}

void CliSession::onInstallProgress(int value)
{
    showProgress(QCoreApplication::translate("quilmo-cli", "Installing"), value, 100, ProgressLine::percentSteps);
}

void CliSession::onTransferEnded(const RunEnd::End &end)
{
    endProgress(end.reason == RunEnd::Reason::Installed);
    stopAfterUnit = run->transferEnded() || stopAfterUnit;
    switch (end.reason) {
    case RunEnd::Reason::Installed:
        run->output().notice(CliOutput::failureLine(windowText("Info"), end.translated()));
        unitEnded(ExitCode::done);
        return;
    case RunEnd::Reason::NoUnit:
    case RunEnd::Reason::Busy:
    case RunEnd::Reason::LostLink:
    case RunEnd::Reason::TimeLimit:
        failUnit(windowText(UnitMessages::hidErrorTitle), windowText(UnitMessages::hidError), end.reason,
                 ExitCode::failure);
        return;
    case RunEnd::Reason::DigestMismatch:
        // flash --sha256: the file as it was to be sent is named with both
        // digests.
        if (run->request().command == CommandLine::Command::Flash && !run->request().sha256.isEmpty()) {
            failUnit(windowText("Error"),
                     digestMismatchLine(run->request().file, current.update->imageDigests().sha256,
                                        run->request().sha256),
                     end.reason, ExitCode::failure);
            return;
        }
        break;
    default:
        break;
    }
    failUnit(windowText("Error"), end.translated(), end.reason, ExitCode::failure);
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
