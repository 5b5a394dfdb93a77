// The version index as the server may send it: any bytes, in any chunks.
#include "fuzzcheck.h"
#include "updateprotocol.h"
#include "versionindex.h"

#include <QSet>
#include <QStringList>

#include <cstdint>
#include <optional>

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
    // A version is a whole number from 0 to 255 in decimal digits alone,
    // and reads back from its own decimal text.
    const std::optional<int> x = VersionIndex::parseVersion(a);
    bool digitsOnly = !a.isEmpty();
    for (const QChar c : a)
        digitsOnly = digitsOnly && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (x) {
        FUZZ_CHECK(digitsOnly);
        FUZZ_CHECK(*x >= 0 && *x <= 255);
        FUZZ_CHECK(VersionIndex::parseVersion(QString::number(*x)) == x);
        FUZZ_CHECK(*x == a.toInt());
    } else if (digitsOnly) {
        // All digits and still no version: too large.
        bool fits = false;
        const qulonglong value = a.toULongLong(&fits);
        FUZZ_CHECK(!fits || value > 255);
    }
    // The check's rule, newer by the values read: a strict order, never
    // both ways and never against itself.
    const std::optional<int> y = VersionIndex::parseVersion(b);
    auto newer = [](const std::optional<int> &index, int current) { return index && *index > current; };
    if (x) {
        FUZZ_CHECK(!newer(x, *x));
        FUZZ_CHECK(!(y && newer(x, *y) && newer(y, *x)));
    }
    // Against the updater's own version, whatever the index says.
    if (newer(x, own))
        FUZZ_CHECK(!newer(std::optional<int>(own), *x));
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
