// quilmo-cli's log download into a file of the user's choice (or the
// window's name for it, here), and the history command.

#include "clisession.h"

#include "applicationdirectory.h"
#include "clioutput.h"
#include "commandrun.h"
#include "exitcode.h"
#include "historyformat.h"
#include "unitlink.h"
#include "unitmessages.h"
#include "updatedecision.h"
#include "updatehistory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace {
// The optional itself is tested, not the number in it, so a version of 0 is still written as text
// and only an absent one becomes null.
QJsonValue versionValue(const std::optional<int> &version)
{
    return version ? QJsonValue(UpdateDecision::versionText(*version)) : QJsonValue(QJsonValue::Null);
}

// Times are written in UTC with milliseconds: 14:30:05.250 in a zone two hours ahead ends in
// T12:30:05.250Z. An invalid time becomes null.
QJsonValue timeValue(const QDateTime &at)
{
    return at.isValid() ? QJsonValue(at.toUTC().toString(Qt::ISODateWithMs)) : QJsonValue(QJsonValue::Null);
}

QJsonValue textValue(const QString &text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

// For the printed line only; the JSON has null from versionValue in the same case.
QString versionShown(const std::optional<int> &version)
{
    return version ? UpdateDecision::versionText(*version) : QStringLiteral("?");
}

// The object has the same keys for every record. An unknown value goes in as null, which keeps its
// key, while an undefined QJsonValue would remove it.
QJsonObject recordObject(const HistoryRecord &record)
{
    QJsonObject object;
    object.insert(QStringLiteral("id"), record.id);
    object.insert(QStringLiteral("began"), timeValue(record.began));
    object.insert(QStringLiteral("unitType"), record.unitName);
    object.insert(QStringLiteral("serial"), textValue(record.serial));
    object.insert(QStringLiteral("halves"), QJsonArray::fromStringList(record.paths));
    object.insert(QStringLiteral("versionBefore"), versionValue(record.versionBefore));
    object.insert(QStringLiteral("targetVersion"), versionValue(record.targetVersion));
    // Lower-case hex, two characters for each byte. An empty digest gives an empty string here,
    // not null.
    object.insert(QStringLiteral("sha256"), QString::fromLatin1(record.sha256.toHex()));
    object.insert(QStringLiteral("size"), record.size);
    object.insert(QStringLiteral("outcome"), record.outcome == HistoryOutcome::None
                                                 ? QJsonValue(QJsonValue::Null)
                                                 : QJsonValue(HistoryFormat::outcomeName(record.outcome)));
    object.insert(QStringLiteral("reason"), textValue(record.reason));
    object.insert(QStringLiteral("ended"), timeValue(record.ended));
    object.insert(QStringLiteral("check"), record.check == HistoryCheck::None
                                               ? QJsonValue(QJsonValue::Null)
                                               : QJsonValue(HistoryFormat::checkName(record.check)));
    object.insert(QStringLiteral("reportedVersion"), versionValue(record.reportedVersion));
    object.insert(QStringLiteral("checked"), timeValue(record.checked));
    return object;
}

QString recordLine(const HistoryRecord &record)
{
    // The quotes keep the letters UTC from being read as format codes. Without an AM/PM mark hh
    // runs from 00 to 23.
    QString line = record.began.toUTC().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss 'UTC'"));
    line += QStringLiteral("  ") + record.unitName;
    if (!record.serial.isEmpty())
        line += QLatin1Char(' ') + record.serial;
    line += QStringLiteral(" (%1)").arg(record.paths.join(QStringLiteral(", ")));
    // An absent target is shown as a local file, not as a question mark, so with neither version
    // present this reads "? -> local file". One arg call fills both places, so a percent sign in
    // the first text is not taken for a placeholder.
    line += QStringLiteral("  %1 -> %2").arg(versionShown(record.versionBefore),
                                              record.targetVersion ? versionShown(record.targetVersion)
                                                                   : QCoreApplication::translate("quilmo-cli", "local file"));
    line += QStringLiteral("  ") + QCoreApplication::translate("quilmo-cli", "%1 bytes").arg(record.size)
            + QStringLiteral("  ");
    switch (record.outcome) {
    case HistoryOutcome::None:
        line += QCoreApplication::translate("quilmo-cli", "no end (interrupted)");
        break;
    case HistoryOutcome::Sent:
        line += QCoreApplication::translate("quilmo-cli", "sent");
        break;
    case HistoryOutcome::Installed:
        line += QCoreApplication::translate("quilmo-cli", "installed");
        break;
    case HistoryOutcome::Failed:
        line += QCoreApplication::translate("quilmo-cli", "failed: %1")
                    .arg(CliOutput::failureLine(QString(), record.reason));
        break;
    }
    // A check adds to the outcome instead of replacing it, as in "installed; offered again". With
    // None the line ends at the outcome.
    switch (record.check) {
    case HistoryCheck::None:
        break;
    case HistoryCheck::Offered:
        line += QStringLiteral("; ") + QCoreApplication::translate("quilmo-cli", "offered again");
        break;
    case HistoryCheck::Taken:
        line += QStringLiteral("; ")
                + QCoreApplication::translate("quilmo-cli", "taken (the unit reported %1)")
                      .arg(versionShown(record.reportedVersion));
        break;
    case HistoryCheck::NotTaken:
        line += QStringLiteral("; ")
                + QCoreApplication::translate("quilmo-cli", "not taken (the unit reported %1)")
                      .arg(versionShown(record.reportedVersion));
        break;
    }
    return line;
}
} // namespace

bool CliSession::prepareLogFile()
{
    // The name is kept in logFile, since the messages at the end of the download show it again.
    logFile = run->request().file.isEmpty() ? LogDownloader::firstFreeName(QDir::currentPath())
                                            : run->request().file;
    QFile file(logFile);
    // A fresh name is taken only when it is free; a name given is the
    // user's to replace.
    const QIODevice::OpenMode mode = run->request().file.isEmpty() ? QIODevice::WriteOnly | QIODevice::NewOnly
                                                                   : QIODevice::WriteOnly | QIODevice::Truncate;
    // NewOnly makes the open fail if a file of the chosen name exists by now, so that file is not
    // overwritten. With a name given, the open creates the file or empties the one that is there.
    if (!file.open(mode)) {
        run->fail(windowText("Error"), QCoreApplication::translate("quilmo-cli", "The log file %1 cannot be written.").arg(logFile),
                  ExitCode::failure);
        return false;
    }
    file.close();
    // The absolute path keeps the location valid even if the working directory changes later;
    // messages go on showing logFile as it stands.
    LogDownloader::setFileLocation(QFileInfo(logFile).absoluteFilePath());
    return true;
}

void CliSession::startLog()
{
    if (current.unit.halves == 2) {
        // The unit link reads the log of a single unit only.
        failUnit(windowText("Error"), QCoreApplication::translate("quilmo-cli", "The log of a dual unit cannot be read."),
                 ExitCode::failure, RunEnd::Reason::UnitError);
        return;
    }
    // Queued, so the download starts from the event loop of the link's thread after this method
    // has returned. What comes of it arrives in onLogDownloadProgress and onLogDownloadFinished.
    QMetaObject::invokeMethod(link, &UnitLink::startLogDownload, Qt::QueuedConnection);
}

void CliSession::onLogDownloadProgress(int percent)
{
    // The first call opens the progress line and later ones update it, because showProgress
    // compares the phase text; the text must therefore stay the same throughout the download.
    showProgress(QCoreApplication::translate("quilmo-cli", "Reading the log"), percent, 100, ProgressLine::percentSteps);
}

void CliSession::onLogDownloadFinished(const LogDownloader::Outcome &outcome)
{
    // The run may have ended before this result arrives; going on would report a second end for
    // it.
    if (run->isFinished())
        return;
    // The progress line is closed first, so that the message below does not run into it.
    endProgress(!outcome.incomplete);
    if (outcome.incomplete) {
        // Received comes before announced: with 7 of 9 parts, 7 fills the lowest-numbered
        // placeholder and 9 the next.
        const QString text = windowText(UnitMessages::logIncomplete)
                                 .arg(outcome.receivedParts)
                                 .arg(outcome.announcedParts);
        failUnit(windowText("Info"), text + QStringLiteral("\n") + logFile, ExitCode::failure,
                 RunEnd::Reason::UnitError);
        return;
    }
    run->output().notice(QCoreApplication::translate("quilmo-cli", "Download log file is complete: %1").arg(logFile));
    unitEnded(ExitCode::done);
}

// Each record goes out twice, as a line to read and as an object for the report, both in the order
// in which UpdateHistory returns them.
void CliSession::showHistory()
{
    const QList<HistoryRecord> records = UpdateHistory(ApplicationDirectory::path()).records();
    QJsonArray listed;
    for (const HistoryRecord &record : records) {
        run->output().notice(recordLine(record));
        listed.append(recordObject(record));
    }
    if (records.isEmpty())
        run->output().notice(QCoreApplication::translate("quilmo-cli", "No update recorded yet."));
    // Inserted for an empty history too, so "records" is then an empty array and not a missing
    // key. Having no records is no failure: the run ends with done.
    run->report().extra.insert(QStringLiteral("records"), listed);
    run->finish(ExitCode::done);
}
