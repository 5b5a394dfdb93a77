/*
 * Tests an answer's status, then its length, then for images its content and framing, and returns
 * the first rule broken.
 */
#include "serverreply.h"

namespace ServerReply {

QString fault(const Received &answer, Body body)
{
    const int counted = answer.continuation ? 206 : 200;
    if (answer.httpStatus != counted)
        return QStringLiteral("HTTP status %1 where only %2 counts").arg(answer.httpStatus).arg(counted);
    // With 8000 announced, 5000 received is a fault; at -1 there is nothing to compare.
    if (answer.announcedLength >= 0 && answer.bytes != answer.announcedLength)
        return QStringLiteral("%1 bytes received of %2 announced").arg(answer.bytes).arg(answer.announcedLength);
    if (body == Body::Text)
        return QString();
    if (answer.bytes == 0)
        return QStringLiteral("empty image");
    if (answer.announcedLength < 0 && !answer.chunked)
        return QStringLiteral("image without a length or chunked encoding");
    // Only chunked answers get here without a length.
    if (body == Body::Image && answer.announcedLength < 0)
        return QStringLiteral("chunked image without a digest in the index to tell it whole");
    return QString();
}

} // namespace ServerReply
