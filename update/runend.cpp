/*
 * Turns the end of a run into a code for machines and a text for people. For a problem the checker
 * reports, checkProblem gets the reason from reasonOfCheckProblem and joins the two texts into the
 * source. english and translated then fill in the arguments, the latter after looking up a
 * translation.
 */
#include "runend.h"

#include "updateprotocol.h"

#include <QCoreApplication>

namespace RunEnd {

namespace {
QString filled(QString text, const QStringList &arguments)
{
    // Each arg call fills the lowest-numbered marker left, so the arguments must stand in marker
    // order: "%1 of %2" with 3 and 7 gives "3 of 7".
    for (const QString &argument : arguments)
        text = text.arg(argument);
    return text;
}
} // namespace

const char *code(Reason reason)
{
    switch (reason) {
    case Reason::Installed: return "installed";
    case Reason::NoUnit: return "no-unit";
    case Reason::AccessDenied: return "access-denied";
    case Reason::Busy: return "busy";
    case Reason::UpToDate: return "up-to-date";
    case Reason::Declined: return "declined";
    case Reason::NewerUpdater: return "newer-updater";
    case Reason::IndexUnsigned: return "index-unsigned";
    case Reason::ServerError: return "server-error";
    case Reason::SaveFailed: return "save-failed";
    case Reason::DigestMismatch: return "digest-mismatch";
    case Reason::ImageUnreadable: return "image-unreadable";
    case Reason::ImageChanged: return "image-changed";
    case Reason::HistoryUnwritable: return "history-unwritable";
    case Reason::UnitError: return "unit-error";
    case Reason::LostLink: return "lost-link";
    case Reason::TimeLimit: return "time-limit";
    case Reason::Stopped: return "stopped";
    case Reason::Usage: return "usage";
    case Reason::LogNotWritten: return "log-not-written";
    case Reason::LogDualUnit: return "log-dual-unit";
    case Reason::LogIncomplete: return "log-incomplete";
    case Reason::HistoryUnreadable: return "history-unreadable";
    }
    // Reached only by a value outside the enum. The switch names each Reason and has no default,
    // so a compiler can warn of one left out.
    return "unknown";
}

bool isFailure(Reason reason)
{
    switch (reason) {
    case Reason::Installed:
    case Reason::UpToDate:
    case Reason::Declined:
    case Reason::Stopped:
        return false;
    // A Reason not listed above counts as a failure, so a new one must also be added to failures
    // by hand.
    default:
        return true;
    }
}

QList<Reason> failures()
{
    return {Reason::Usage,           Reason::NoUnit,          Reason::AccessDenied,   Reason::Busy,
            Reason::ServerError,     Reason::IndexUnsigned,   Reason::NewerUpdater,   Reason::SaveFailed,
            Reason::DigestMismatch,  Reason::ImageUnreadable, Reason::ImageChanged,   Reason::HistoryUnwritable,
            Reason::UnitError,       Reason::LostLink,        Reason::TimeLimit,      Reason::LogNotWritten,
            Reason::LogDualUnit,     Reason::LogIncomplete,   Reason::HistoryUnreadable};
}

Reason reasonOfCheckProblem(const QString &text, const QString &detail)
{
    using namespace UpdateProtocol;
    // Tested first and by containment, so a digest mismatch wins over a saving problem, even with
    // more text around it in the detail.
    if (detail.contains(QLatin1String(imageMismatch)))
        return Reason::DigestMismatch;
    if (text == QLatin1String(savingProblem))
        return Reason::SaveFailed;
    if (detail == QLatin1String(indexNotSigned) || detail == QLatin1String(indexOlder)
        || detail == QLatin1String(indexExpired))
        return Reason::IndexUnsigned;
    return Reason::ServerError;
}

End checkProblem(const QString &text, const QString &detail)
{
    End end;
    end.reason = reasonOfCheckProblem(text, detail);
    end.source = text;
    if (!detail.isNull())
        end.source += QLatin1Char('\n') + detail;
    return end;
}

QString End::english() const
{
    return filled(source, arguments);
}

QString End::translated() const
{
    const QByteArray utf8 = source.toUtf8();
    QString text = QCoreApplication::translate("MainWindow", utf8.constData());
    // translate returns its input when it finds no entry. "A\nB" without one is then looked up as
    // "A" and "B", and a line with no entry stays in English.
    if (text == source && source.contains(QLatin1Char('\n'))) {
        QStringList lines = source.split(QLatin1Char('\n'));
        for (QString &line : lines)
            line = QCoreApplication::translate("MainWindow", line.toUtf8().constData());
        text = lines.join(QLatin1Char('\n'));
    }
    // Filled only now, since the lookup needs the source with its markers still in place.
    return filled(text, arguments);
}

} // namespace RunEnd
