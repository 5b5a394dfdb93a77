#include "failurereason.h"

#include "indexsignature.h"
#include "unitmessages.h"
#include "updateprotocol.h"

#include <QCoreApplication>

namespace FailureReason {

QString code(Kind kind)
{
    switch (kind) {
    case None:
        return QString();
    case NoUnit:
        return QStringLiteral("no-unit");
    case AccessDenied:
        return QStringLiteral("access-denied");
    case Busy:
        return QStringLiteral("busy");
    case ConnectionProblem:
        return QStringLiteral("connection-problem");
    case IndexUnsigned:
        return QStringLiteral("index-unsigned");
    case IndexOlder:
        return QStringLiteral("index-older");
    case IndexExpired:
        return QStringLiteral("index-expired");
    case UpdaterFirst:
        return QStringLiteral("updater-first");
    case DiskError:
        return QStringLiteral("disk-error");
    case DigestMismatch:
        return QStringLiteral("digest-mismatch");
    case FileUnreadable:
        return QStringLiteral("file-unreadable");
    case ImageMissing:
        return QStringLiteral("image-missing");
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
    }
    return QString();
}

QList<Kind> all()
{
    QList<Kind> kinds;
    for (int kind = NoUnit; kind <= LogIncomplete; ++kind)
        kinds << Kind(kind);
    return kinds;
}

Kind ofCheckerProblem(const QString &text, const QString &detail)
{
    using namespace UpdateProtocol;
    if (text == QLatin1String(savingProblem))
        return detail.contains(QLatin1String(imageMismatch)) ? DigestMismatch : DiskError;
    if (detail == IndexSignature::userText(IndexSignature::Outcome::NotSigned))
        return IndexUnsigned;
    if (detail == IndexSignature::userText(IndexSignature::Outcome::Older))
        return IndexOlder;
    if (detail == IndexSignature::userText(IndexSignature::Outcome::Expired))
        return IndexExpired;
    // Every other problem of the checker is the connection's.
    return ConnectionProblem;
}

Kind ofTransferFailure(const QString &text)
{
    // The link's texts come translated; only an unusable image file is not
    // the unit's doing.
    if (text == QCoreApplication::translate("MainWindow", UnitMessages::imageMissing))
        return ImageMissing;
    return UnitError;
}

} // namespace FailureReason
