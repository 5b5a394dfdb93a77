/*
 * Turns the bytes of a version index into key and value pairs, and gives the helpers to read them:
 * the model key for a unit type and a strict reading of a version number. The functions keep no
 * state. Several unit types share one model key.
 */
#include "versionindex.h"

#include "unittype.h"
#include "updateprotocol.h"

#include <QStringList>

namespace VersionIndex {

QByteArray withoutCarriageReturns(const QByteArray &bytes)
{
    QByteArray result = bytes;
    result.replace('\r', QByteArray());
    return result;
}

QMap<QString, QString> parse(const QByteArray &body)
{
    QByteArray bytes = withoutCarriageReturns(body);
    // The text ends at the first NUL byte; whatever follows is ignored.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);

    QMap<QString, QString> entries;
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        // Only the first "=" splits, so "a=b=c" gives "a" the value "b=c". A repeated key keeps
        // its last value, and spaces are kept.
        entries.insert(line.left(equals), line.mid(equals + 1));
    }
    return entries;
}

bool knowsUnitType(int unitType)
{
    // Relies on ZR8 and KOWA23 having the lowest and highest values of the known types.
    return unitType >= ZR8 && unitType <= KOWA23;
}

QString modelKey(int unitType)
{
    switch (unitType) {
    case ZR8:
        return QStringLiteral("ZR8");
    case ZR6:
        return QStringLiteral("ZR6");
    case ZRK:
        return QStringLiteral("ZRK");
    case LUNO_XT:
    case LUNO_SE:
        return QStringLiteral("LUNOXT");
    case DRAVIK5Q:
    case DRAVIK9Q:
        return QStringLiteral("DRAVIK");
    case PLK86:
    case PLK41:
        return QStringLiteral("PLK86");
    case WQN3:
        return QStringLiteral("WQN3");
    case WQN7:
        return QStringLiteral("WQN7");
    case KOWA44:
    case HAZU31_LEFT:
    case HAZU31_RIGHT:
    case HAZU58_LEFT:
    case HAZU58_RIGHT:
    case KOWA23:
        return QStringLiteral("KOWA44");
    default:
        // An unknown type gets the same key as ZR6; only knowsUnitType() tells them apart.
        return QStringLiteral("ZR6");
    }
}

std::optional<int> parseVersion(const QString &value)
{
    if (value.isEmpty())
        return std::nullopt;
    int version = 0;
    for (const QChar c : value) {
        // Signs, spaces and non-ASCII digits are refused; leading zeros pass, so "007" gives 7.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        version = version * 10 + (c.unicode() - '0');
        // Checked after each digit, so a long run of digits stops here before the number can grow
        // further.
        if (version > UpdateProtocol::maxVersion)
            return std::nullopt;
    }
    return version;
}

} // namespace VersionIndex
