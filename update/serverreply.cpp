#include "serverreply.h"

namespace ServerReply {

QString fault(int httpStatus, qint64 announcedLength, qint64 received, bool mayBeEmpty)
{
    if (httpStatus != 200)
        return QStringLiteral("HTTP status %1 where only 200 counts").arg(httpStatus);
    if (announcedLength >= 0 && received != announcedLength)
        return QStringLiteral("%1 bytes received of %2 announced").arg(received).arg(announcedLength);
    if (received == 0 && !mayBeEmpty)
        return QStringLiteral("empty body");
    return QString();
}

} // namespace ServerReply
