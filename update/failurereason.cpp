/*
 * Maps failures to kinds, and kinds to fixed text codes. ofCheckerProblem() and
 * ofTransferFailure() recognise a failure by comparing its message text, so they depend on the
 * wording being the same constants the messages are made from. Text they do not recognise falls to
 * a general kind, ServerError or UnitError.
 */
#include "failurereason.h"

#include "indexsignature.h"
#include "unitmessages.h"
#include "updateprotocol.h"

#include <QCoreApplication>

namespace FailureReason {

QString code(Kind kind)
{
    // Without a default label a compiler can warn about a kind that has no code here; the return
    // after the switch serves values outside the enum.
    switch (kind) {
    case None:
        return QString();
    case Usage:
        return QStringLiteral("usage");
    case NoUnit:
        return QStringLiteral("no-unit");
    case AccessDenied:
        return QStringLiteral("access-denied");
    case Busy:
        return QStringLiteral("busy");
    case ServerError:
        return QStringLiteral("server-error");
    case IndexUnsigned:
        return QStringLiteral("index-unsigned");
    case NewerUpdater:
        return QStringLiteral("newer-updater");
    case SaveFailed:
        return QStringLiteral("save-failed");
    case DigestMismatch:
        return QStringLiteral("digest-mismatch");
    case ImageUnreadable:
        return QStringLiteral("image-unreadable");
    case UnitError:
        return QStringLiteral("unit-error");
    case LostLink:
        return QStringLiteral("lost-link");
    case TimeLimit:
        return QStringLiteral("time-limit");
    case LogNotWritten:
        return QStringLiteral("log-not-written");
    case LogDualUnit:
        return QStringLiteral("log-dual-unit");
    case LogIncomplete:
        return QStringLiteral("log-incomplete");
    case HistoryUnreadable:
        return QStringLiteral("history-unreadable");
    }
    return QString();
}

QList<Kind> all()
{
    QList<Kind> kinds;
    // None is left out. The loop needs the kinds to be numbered without gaps from Usage to
    // HistoryUnreadable; one added after the last would be missed.
    for (int kind = Usage; kind <= HistoryUnreadable; ++kind)
        kinds << Kind(kind);
    return kinds;
}

Kind ofCheckerProblem(const QString &text, const QString &detail)
{
    using namespace UpdateProtocol;
    // Saving problems share one text, so the detail tells a digest mismatch from a failed write.
    if (text == QLatin1String(savingProblem))
        return detail.contains(QLatin1String(imageMismatch)) ? DigestMismatch : SaveFailed;
    // Only these three outcomes count as IndexUnsigned, and the detail must equal the user text
    // exactly; any addition to it would give ServerError.
    for (IndexSignature::Outcome refused :
         {IndexSignature::Outcome::NotSigned, IndexSignature::Outcome::Older, IndexSignature::Outcome::Expired})
        if (detail == IndexSignature::userText(refused))
            return IndexUnsigned;
    // Every other problem of the checker is the connection's.
    return ServerError;
}

Kind ofTransferFailure(const QString &text)
{
    // The link's texts come translated; only an unusable image file is not
    // the unit's doing.
    if (text == QCoreApplication::translate("MainWindow", UnitMessages::imageMissing))
        return ImageUnreadable;
    return UnitError;
}

} // namespace FailureReason
