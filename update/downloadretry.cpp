/*
 * Works out whether and when a failed download is tried again. The server's Retry-After, once
 * parsed, takes the place of the doubling pause.
 */
#include "downloadretry.h"

#include <QRegularExpression>

namespace DownloadRetry {

std::optional<int> parseRetryAfter(const QByteArray &value, const QDateTime &now)
{
    const QString text = QString::fromLatin1(value.trimmed());
    // Nine digits at most always fit an int, so toInt() cannot fail.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    if (digits.match(text).hasMatch())
        return text.toInt();
    // Only the one date form HTTP servers send: "Wed, 21 Oct 2015 07:28:00 GMT".
    static const QRegularExpression httpDate(
        QStringLiteral("^[A-Za-z]{3}, [0-9]{2} [A-Za-z]{3} [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} GMT$"));
    if (!httpDate.match(text).hasMatch())
        return std::nullopt;
    // The pattern checks only the shape; a day such as 32 is refused here.
    const QDateTime when = QDateTime::fromString(text, Qt::RFC2822Date);
    if (!when.isValid())
        return std::nullopt;
    const qint64 seconds = now.secsTo(when);
    // Bounded before the cast, so a far-off date cannot overflow the int.
    return static_cast<int>(qBound<qint64>(0, seconds, 1000000000));
}

int pauseSeconds(int retry, std::optional<int> retryAfter)
{
    if (retryAfter)
        return qBound(0, *retryAfter, maxServerPauseSeconds);
    // Retries 1, 2 and 3 give shifts of 0, 1 and 2, so 1, 2 and 4 seconds; the shift stops at 5,
    // 32 seconds.
    return 1 << qBound(0, retry - 1, 5);
}

bool retryableStatus(int httpStatus)
{
    switch (httpStatus) {
    case 0:
    case 200:
    case 206:
    case 429:
    case 502:
    case 503:
    case 504:
        return true;
    default:
        return false;
    }
}

} // namespace DownloadRetry
