/*
 * Builds the ordered list of base addresses from four sources: the command line, the environment,
 * a configuration file and the built-in address. Words from the first three pass through one
 * filter, which drops what is not a plain http or https address. The command line's servers live
 * in a function-local static, so they must be set before the list is built to have a place in it.
 */
#include "updateservers.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace UpdateServers {

namespace {
QStringList &commandLineServers()
{
    static QStringList servers;
    return servers;
}

constexpr qint64 maxConfigSize = 64 * 1024;
} // namespace

bool isServerAddress(const QString &address)
{
    QString trimmed = address;
    while (trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme();
    return !address.isEmpty() && !address.contains(QRegularExpression(QStringLiteral("\\s"))) && url.isValid()
           && !url.host().isEmpty() && !url.hasQuery() && !url.hasFragment() && url.userInfo().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QStringList parse(const QString &list)
{
    QStringList servers;
    const QStringList words = list.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (const QString &word : words) {
        QString address = word;
        while (address.endsWith(QLatin1Char('/')))
            address.chop(1);
        if (!isServerAddress(word)) {
            qCritical("Not an update server address (an http or https URL with a host): %s",
                          qPrintable(word));
            continue;
        }
        servers.append(address);
    }
    return servers;
}

QString configValue(const QByteArray &text)
{
    QString value;
    const QByteArray key = "update-servers=";
    for (const QByteArray &raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        // A later matching line replaces an earlier one, even with an empty value. The key must
        // stand right before its "=": "update-servers = x" does not match.
        if (line.startsWith(key))
            value = QString::fromUtf8(line.mid(key.size()));
    }
    return value;
}

QString configPath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME counts as unset, so the path never depends on the working
    // directory.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/quilmo-updater/updater.conf");
}

QStringList list(const QString &builtIn)
{
    QStringList servers = parse(commandLineServers().join(QLatin1Char(' ')));
    servers += parse(qEnvironmentVariable("QUILMO_UPDATE_SERVERS"));
    QFile config(configPath());
    // At most the first 64 KiB are read; a line beyond that has no effect.
    if (config.open(QIODevice::ReadOnly))
        servers += parse(configValue(config.read(maxConfigSize)));
    QString built = builtIn;
    while (built.endsWith(QLatin1Char('/')))
        built.chop(1);
    // Appended without the address check, so the list is never empty.
    servers.append(built);
    // The first occurrence stays: a built-in address also given on the command line keeps its
    // earlier place. This compares exact text, hence the slashes cut above.
    servers.removeDuplicates();
    return servers;
}

void setCommandLineServers(const QStringList &servers)
{
    commandLineServers() = servers;
}

} // namespace UpdateServers
