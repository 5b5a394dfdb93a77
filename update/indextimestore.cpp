#include "indextimestore.h"

#include "durablefile.h"
#include "regularfile.h"
#include "updateprotocol.h"

#include <QFile>
#include <QRegularExpression>

IndexTimeStore::IndexTimeStore(const QString &directory)
    : path_(directory + QLatin1Char('/') + QLatin1String(UpdateProtocol::indexTimeFileName))
{
}

std::optional<qint64> IndexTimeStore::newestAccepted() const
{
    QFile file;
    const RegularFile::Opened opened =
        RegularFile::open(file, path_, RegularFile::Access::Read, RegularFile::Links::Refuse);
    if (opened.missing())
        return 0;
    if (!opened.ok()) {
        qCritical("The kept index time %s cannot be read (%s): every index is refused until it is removed",
                 qPrintable(path_), qPrintable(opened.reason()));
        return std::nullopt;
    }
    // Far more than a time needs; a larger file is no time either.
    const QByteArray text = file.read(64);
    static const QRegularExpression time(QStringLiteral("^[0-9]{1,18}\\n?$"));
    if (!time.match(QString::fromLatin1(text)).hasMatch() || !file.atEnd()) {
        qCritical("The kept index time %s does not hold a time: every index is refused until it is removed",
                 qPrintable(path_));
        return std::nullopt;
    }
    return text.trimmed().toLongLong();
}

bool IndexTimeStore::accept(qint64 timestamp)
{
    const std::optional<qint64> kept = newestAccepted();
    if (!kept)
        return false;
    if (timestamp <= *kept)
        return true;
    return DurableFile::replace(path_, QByteArray::number(timestamp) + '\n');
}
