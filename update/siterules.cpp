/*
 * Sorts the lines of a version index into findings without fetching anything. lint() first cuts
 * the bytes down to the text that counts, then goes over the lines twice: once to note the last
 * line that gives each key, once to judge each line against that note, the keys from knownKeys()
 * and the value parsers. A line yields one finding at most, and a line with a usable entry yields
 * none.
 */
#include "siterules.h"

#include "imagedigest.h"
#include "updateprotocol.h"
#include "versionindex.h"

#include <QHash>
#include <QSet>
#include <QStringList>

using namespace UpdateProtocol;

namespace SiteRules {

namespace {
QSet<QString> knownKeys()
{
    QSet<QString> keys{QLatin1String(mainVersionKey), QLatin1String(mainChangeLogKey), QLatin1String(mainBinKey)};
    // The unit types are walked from 0 up to the first number knowsUnitType() denies, so this
    // relies on their numbers having no gap.
    for (int type = 0; VersionIndex::knowsUnitType(type); ++type) {
        const QString model = VersionIndex::modelKey(type);
        for (const char *suffix : {versionSuffix, binSuffix, changeLogSuffix, sha256Suffix})
            keys.insert(model + QLatin1String(suffix));
    }
    return keys;
}
} // namespace

QList<Finding> lint(const QByteArray &index)
{
    // As the update reads it: carriage returns dropped, up to the first zero
    // byte, the key before the first "=".
    QByteArray body = VersionIndex::withoutCarriageReturns(index);
    const int zero = body.indexOf('\0');
    if (zero >= 0)
        body.truncate(zero);
    const QList<QByteArray> lines = body.split('\n');
    const QSet<QString> known = knownKeys();
    QHash<QString, int> lastLine;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines.at(i));
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals >= 0)
            lastLine.insert(line.left(equals), i + 1);
    }
    QList<Finding> findings;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines.at(i));
        if (line.isEmpty())
            continue;
        Finding finding;
        finding.line = i + 1;
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0) {
            findings.append(finding);
            continue;
        }
        finding.key = line.left(equals);
        const QString value = line.mid(equals + 1);
        if (!known.contains(finding.key)) {
            finding.kind = Finding::Kind::UnknownKey;
            findings.append(finding);
            continue;
        }
        // Tested before the value, so a bad version on an overridden line is only ignored, not
        // refused.
        if (lastLine.value(finding.key) != i + 1) {
            finding.kind = Finding::Kind::Duplicate;
            finding.winningLine = lastLine.value(finding.key);
            findings.append(finding);
            continue;
        }
        // Reaches the caller only if a branch below appends the finding.
        finding.refused = true;
        if (finding.key.endsWith(QLatin1String(versionSuffix)) && !VersionIndex::parseVersion(value)) {
            finding.kind = Finding::Kind::UnusableVersion;
            findings.append(finding);
        } else if (finding.key.endsWith(QLatin1String(sha256Suffix)) && !ImageDigest::parse(value).valid) {
            finding.kind = Finding::Kind::BadDigest;
            findings.append(finding);
        }
    }
    return findings;
}

} // namespace SiteRules
