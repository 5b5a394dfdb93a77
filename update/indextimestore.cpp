/*
 * Keeps one number in a file and reads it afresh for each comparison, so accept goes by what is on
 * disk, not by a cached copy.
 */
#include "indextimestore.h"

#include "durablefile.h"
#include "updateprotocol.h"

#include <QFile>
#include <QRegularExpression>

IndexTimeStore::IndexTimeStore(const QString &directory)
    : path_(directory + QLatin1Char('/') + QLatin1String(UpdateProtocol::indexTimeFileName))
{
}

qint64 IndexTimeStore::newestAccepted() const
{
    QFile file(path_);
    if (!file.exists())
        return 0;
    // Far more than a time needs; a larger file is no time either.
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.read(64) : QByteArray();
    // Eighteen digits at most stay below the qint64 limit of about 9.2e18, so toLongLong cannot
    // overflow.
    static const QRegularExpression time(QStringLiteral("^[0-9]{1,18}\\n?$"));
    if (!time.match(QString::fromLatin1(text)).hasMatch() || !file.atEnd()) {
        qErrnoWarning("The kept index time in %s is unreadable; taken as none", qPrintable(path_));
        return 0;
    }
    return text.trimmed().toLongLong();
}

bool IndexTimeStore::accept(qint64 timestamp)
{
    // True here means that nothing needed writing, not that timestamp is newer.
    if (timestamp <= newestAccepted())
        return true;
    return DurableFile::replace(path_, QByteArray::number(timestamp) + '\n');
}
