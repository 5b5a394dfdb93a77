/*
 * Decides whether stored bytes may be extended by an answer. decide() sorts by status first and
 * reads the Content-Range header only for a 206, where the numbers from parseContentRange() must
 * match the request.
 */
#include "downloadresume.h"

#include <QRegularExpression>

namespace DownloadResume {

namespace {
// Digits only, and few enough for a 64-bit count.
bool parseCount(const QString &text, qint64 &value)
{
    // Eighteen digits stay below the 64-bit limit of about 9.2e18, so the sums in decide() cannot
    // overflow.
    if (text.isEmpty() || text.size() > 18)
        return false;
    bool ok = false;
    value = text.toLongLong(&ok, 10);
    return ok;
}
} // namespace

ContentRange parseContentRange(const QByteArray &value)
{
    static const QRegularExpression form(QStringLiteral("^bytes ([0-9]+)-([0-9]+)/([0-9]+|\\*)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    ContentRange range;
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(value.trimmed()));
    if (!match.hasMatch())
        return range;
    if (!parseCount(match.captured(1), range.first) || !parseCount(match.captured(2), range.last))
        return range;
    // For "*" total keeps its -1, which is valid here but refused by decide().
    if (match.captured(3) != QLatin1String("*") && !parseCount(match.captured(3), range.total))
        return range;
    // Positions count from 0: "bytes 100-199/200" holds together, while "bytes 100-200/200" names
    // a byte past the end.
    if (range.last < range.first || (range.total >= 0 && range.last >= range.total))
        return range;
    range.valid = true;
    return range;
}

Answer decide(qint64 askedFrom, int httpStatus, const QByteArray &contentRange, qint64 announcedLength)
{
    if (httpStatus == 200)
        return Answer::Restart;
    if (httpStatus == 416)
        return Answer::BadRange;
    if (httpStatus != 206)
        return Answer::NotAnAnswer;
    const ContentRange range = parseContentRange(contentRange);
    // Asked from 100, "bytes 100-199/200" passes, and an announced length must then be 199 - 100 +
    // 1 = 100.
    if (!range.valid || range.first != askedFrom || range.total < 0 || range.last != range.total - 1)
        return Answer::BadRange;
    if (announcedLength >= 0 && announcedLength != range.last - range.first + 1)
        return Answer::BadRange;
    return Answer::Continue;
}

} // namespace DownloadResume
