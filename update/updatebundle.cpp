/*
 * Maps the addresses an index names onto files in a local folder. relativePath() holds the rules
 * and refuses an address with an empty string; localUrl() joins its result to a folder. The folder
 * set by setFolder() is one string for the whole process, without a lock, and the URL functions do
 * not read it: the caller passes the directory.
 */
#include "updatebundle.h"

#include "updateprotocol.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

namespace UpdateBundle {

namespace {
QString &bundleFolder()
{
    static QString directory;
    return directory;
}

QUrl fileIn(const QString &directory, const QString &relative)
{
    return QUrl::fromLocalFile(QDir(directory).absoluteFilePath(relative));
}
} // namespace

void setFolder(const QString &directory)
{
    bundleFolder() = directory;
}

QString folder()
{
    return bundleFolder();
}

QUrl indexUrl(const QString &directory)
{
    return fileIn(directory, QLatin1String(UpdateProtocol::indexFileName));
}

QUrl signatureUrl(const QString &directory)
{
    return fileIn(directory, QLatin1String(UpdateProtocol::indexFileName)
                                 + QLatin1String(UpdateProtocol::signatureSuffix));
}

QString relativePath(const QUrl &remote)
{
    const QString host = remote.host(QUrl::FullyEncoded);
    if (!remote.isValid() || host.isEmpty() || host.contains(QLatin1Char('/')))
        return QString();
    // The path as the server is asked for it, its query kept out: one file
    // name per address.
    const QString path = remote.path(QUrl::FullyEncoded);
    const QStringList segments = path.split(QLatin1Char('/'));
    if (!path.startsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('/')))
        return QString();
    // "/fw/zr8.sb" splits into "", "fw" and "zr8.sb"; starting at 1 skips the empty piece before
    // the leading slash.
    for (int i = 1; i < segments.size(); ++i) {
        const QString &segment = segments.at(i);
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
            return QString();
    }
    // The scheme takes no part: http and https addresses with the same host, written port and path
    // share one file.
    QString authority = host;
    if (remote.port() >= 0)
        authority += QLatin1Char('_') + QString::number(remote.port());
    return QLatin1String(filesFolder) + QLatin1Char('/') + authority + path;
}

QUrl localUrl(const QString &directory, const QUrl &remote)
{
    const QString relative = relativePath(remote);
    // Without this test a refused address would resolve to the folder itself.
    return relative.isEmpty() ? QUrl() : fileIn(directory, relative);
}

} // namespace UpdateBundle
