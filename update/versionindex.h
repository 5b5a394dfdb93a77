#ifndef VERSIONINDEX_H
#define VERSIONINDEX_H

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

// The version index "versions.txt": key=value lines that name the latest
// updater build and, per model, the latest firmware, its image and its
// change log. Pure functions, no network.
namespace VersionIndex {

// The bytes of a chunk without its carriage returns, so that CR LF line ends
// read like LF ones.
QByteArray withoutCarriageReturns(const QByteArray &bytes);

// Cuts an index body into entries: carriage returns dropped, UTF-8 up to the
// first zero byte, one entry per line that holds "=", the key before the
// first "=" and the value after it, nothing trimmed, the last entry of a key
// wins. Lines without "=" are ignored.
QMap<QString, QString> parse(const QByteArray &body);

// True for the 17 unit types the index knows models for.
bool knowsUnitType(int unitType);

// The prefix of a unit type's keys ("DRAVIK" for DRAVIKVer, DRAVIKBin, ...).
// A type outside the catalogue reads the "ZR6" entries.
QString modelKey(int unitType);

// A version a unit (or the updater) can stand behind: a whole number from 0
// to 255 in decimal digits, leading zeros allowed ("023" is 23). A sign, a
// blank, a fraction, an exponent, "inf", "nan", an empty text or a larger
// number gives no value: such an entry offers nothing.
std::optional<int> parseVersion(const QString &value);

} // namespace VersionIndex

#endif // VERSIONINDEX_H
