#ifndef SITERULES_H
#define SITERULES_H

#include <QByteArray>
#include <QList>
#include <QString>

// What the updater makes of each line of a version index, for a publisher's
// check of a site before it ships: the lines it ignores and the values it
// refuses, by the same parser and rules the update uses. Pure functions.
namespace SiteRules {

struct Finding {
    int line = 0;       // 1-based
    bool refused = false; // false: ignored
    enum class Kind {
        NoEquals,        // no "=": not an entry
        UnknownKey,      // a key the updater does not read
        Duplicate,       // a later line gives the key again and wins
        UnusableVersion, // a version the unit (or the updater) cannot hold
        BadDigest,       // a Sha256 that is not 64 hexadecimal characters
    } kind = Kind::NoEquals;
    QString key;
    int winningLine = 0; // Duplicate: the line that wins
};

// The findings for an index (its bytes as sent), in line order. Empty lines
// are none.
QList<Finding> lint(const QByteArray &index);

} // namespace SiteRules

#endif // SITERULES_H
