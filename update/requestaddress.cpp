#include "requestaddress.h"

#include <QRegularExpression>
#include <QStringList>

namespace RequestAddress {

Outcome resolve(const QString &stored)
{
    Outcome outcome;
    const QStringList pieces =
        stored.split(QStringLiteral("//"), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (pieces.size() != 2)
        return outcome;

    const QString &schemePart = pieces.at(0);
    const QString host = pieces.at(1).split(QLatin1Char('/'), Qt::KeepEmptyParts).first();
    const int hostEnd = schemePart.size() + 2 + host.size();
    if (stored.size() <= hostEnd)
        return outcome;

    // A secure address stays secure; every other scheme, and none, is HTTP.
    const bool secure = schemePart.compare(QLatin1String("https:"), Qt::CaseInsensitive) == 0;
    const QString path = stored.mid(hostEnd);
    const QUrl url((secure ? QStringLiteral("https://") : QStringLiteral("http://")) + host + path,
                   QUrl::TolerantMode);
    // The cutting takes any text for a host; only one that makes a valid URL
    // with a host can be asked for anything. A host part that holds what ends
    // or precedes an authority ("127.0.0.1#x", "user@host") would have the
    // request go elsewhere, or to another path, than the address says.
    if (host.contains(QRegularExpression(QStringLiteral("[?#@\\\\]"))))
        return outcome;
    if (!url.isValid() || url.host().isEmpty() || !url.path().startsWith(QLatin1Char('/')))
        return outcome;
    outcome.path = path;
    outcome.url = url;
    outcome.accepted = true;
    return outcome;
}

QUrl webAddress(const QString &stored)
{
    const QUrl url(stored, QUrl::StrictMode);
    const QString scheme = url.scheme(); // QUrl keeps schemes in lower case
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QUrl();
    return url;
}

} // namespace RequestAddress
