// The version index as the server may send it: any bytes, in any chunks.
#include "fuzzcheck.h"
#include "updateprotocol.h"
#include "versionindex.h"

#include <QSet>
#include <QStringList>

#include <cmath>

namespace {

QString decodedText(const QByteArray &body)
{
    QByteArray bytes = VersionIndex::withoutCarriageReturns(body);
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

bool holdsNoBreak(const QString &text)
{
    return !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')) && !text.contains(QChar(0));
}

void checkEntries(const QByteArray &body)
{
    const QMap<QString, QString> entries = VersionIndex::parse(body);
    // Every key and value is cut from one line of the decoded text, the key
    // ends at the first "=", and no line break or zero survives in either.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        FUZZ_CHECK(!it.key().contains(QLatin1Char('=')));
        FUZZ_CHECK(holdsNoBreak(it.key()));
        FUZZ_CHECK(holdsNoBreak(it.value()));
    }
    // And they are exactly the lines that hold "=", the last line of a key
    // winning: nothing more, nothing less.
    QMap<QString, QString> lines;
    for (const QString &line : decodedText(body).split(QLatin1Char('\n'))) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0)
            lines.insert(line.left(eq), line.mid(eq + 1));
    }
    FUZZ_CHECK(entries == lines);
}

void checkChunks(const QByteArray &body, int cut)
{
    // The checker strips carriage returns chunk by chunk as the body arrives.
    cut = body.isEmpty() ? 0 : cut % (body.size() + 1);
    const QByteArray joined = VersionIndex::withoutCarriageReturns(body.left(cut))
                              + VersionIndex::withoutCarriageReturns(body.mid(cut));
    FUZZ_CHECK(joined == VersionIndex::withoutCarriageReturns(body));
    FUZZ_CHECK(!joined.contains('\r'));
}

void checkModelKey(int type)
{
    static const QSet<QString> models{QStringLiteral("ZR8"),    QStringLiteral("ZR6"),   QStringLiteral("ZRK"),
                                      QStringLiteral("LUNOXT"), QStringLiteral("DRAVIK"), QStringLiteral("PLK86"),
                                      QStringLiteral("WQN3"),   QStringLiteral("WQN7"),  QStringLiteral("KOWA44")};
    const QString key = VersionIndex::modelKey(type);
    FUZZ_CHECK(models.contains(key));
    FUZZ_CHECK(VersionIndex::knowsUnitType(type) == (type >= 0 && type <= 16));
    if (!VersionIndex::knowsUnitType(type))
        FUZZ_CHECK(key == QLatin1String("ZR6"));
}

void checkVersions(const QString &a, const QString &b, int own)
{
    // Newer is a strict order: never both ways, never against itself.
    FUZZ_CHECK(!VersionIndex::isNewerFirmware(a, a));
    FUZZ_CHECK(!(VersionIndex::isNewerFirmware(a, b) && VersionIndex::isNewerFirmware(b, a)));
    // Compared as numbers, not as text.
    const double x = a.toDouble();
    const double y = b.toDouble();
    if (!std::isnan(x) && !std::isnan(y))
        FUZZ_CHECK(VersionIndex::isNewerFirmware(a, b) == (x > y));
    FUZZ_CHECK(VersionIndex::isNewerUpdater(a, own) == (a.toInt() > own));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const int type = input.integer<qint32>();
    const int cut = int(input.integer<quint16>());
    const QByteArray body = input.rest();

    checkEntries(body);
    checkChunks(body, cut);
    checkModelKey(type);

    // Versions as an index would give them: the values of the model's keys
    // against the first line, and the updater's own version.
    const QMap<QString, QString> entries = VersionIndex::parse(body);
    const QString model = VersionIndex::modelKey(type);
    const QString indexFirmware = entries.value(model + QLatin1String(UpdateProtocol::versionSuffix));
    const QString firstLine = decodedText(body).section(QLatin1Char('\n'), 0, 0);
    checkVersions(indexFirmware, firstLine, 11);
    checkVersions(firstLine, entries.value(QLatin1String(UpdateProtocol::mainVersionKey)), type);
    return 0;
}
