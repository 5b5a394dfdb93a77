/*
 * Holds the fixed table of supported units and the small rules for units made of two halves.
 * Callers look up a row by unit type, while the pair functions merge what two halves report into
 * one message and one version. Product strings are handled apart from the table, as a list of
 * accepted names and a conversion from wide characters. Nothing here changes after it is built.
 */
#include "unitcatalogue.h"

#include "hidreport.h"

namespace UnitCatalogue {

namespace {
using namespace HidReport;

// Rows stand in the order of the UnitType values, because entry() uses the type as the index; a
// row out of place would give a unit another one's offsets. HAZU31_LEFT, for example, is type 12
// and the thirteenth row. The messages are only marked for translation here and stay English.
const Entry catalogue[typeCount] = {
    {ZR8, 0x0A21, QT_TRANSLATE_NOOP("MainWindow", "ZR8 connected"), frontHeaderOffset, frontDataOffset, 63},
    {ZR6, 0x0A22, QT_TRANSLATE_NOOP("MainWindow", "ZR6 connected"), frontHeaderOffset, frontDataOffset, 63},
    {ZRK, 0x0A20, QT_TRANSLATE_NOOP("MainWindow", "ZRK connected"), frontHeaderOffset, frontDataOffset, 63},
    {LUNO_XT, 0x0B31, QT_TRANSLATE_NOOP("MainWindow", "LUNO XT connected"), frontHeaderOffset, frontDataOffset, 63},
    {LUNO_SE, 0x0B32, QT_TRANSLATE_NOOP("MainWindow", "LUNO SE connected"), frontHeaderOffset, frontDataOffset, 63},
    {DRAVIK5Q, 0x0C41, QT_TRANSLATE_NOOP("MainWindow", "DRAVIK5Q connected"), frontHeaderOffset, frontDataOffset, 62},
    {DRAVIK9Q, 0x0C42, QT_TRANSLATE_NOOP("MainWindow", "DRAVIK9Q connected"), frontHeaderOffset, frontDataOffset, 62},
    {PLK86, 0x0D51, QT_TRANSLATE_NOOP("MainWindow", "PLK86/PLK72 connected"), frontHeaderOffset, frontDataOffset, 62},
    {PLK41, 0x0D52, QT_TRANSLATE_NOOP("MainWindow", "PLK41/PLK35 connected"), frontHeaderOffset, frontDataOffset, 62},
    {WQN3, 0x0E61, QT_TRANSLATE_NOOP("MainWindow", "WQN-3 connected"), frontHeaderOffset, frontDataOffset, 63},
    {WQN7, 0x0E62, QT_TRANSLATE_NOOP("MainWindow", "WQN-7 connected"), frontHeaderOffset, frontDataOffset, 63},
    {KOWA44, 0x0F71, QT_TRANSLATE_NOOP("MainWindow", "KOWA44 connected"), rearHeaderOffset, rearDataOffset, 63},
    {HAZU31_LEFT, 0x1181, QT_TRANSLATE_NOOP("MainWindow", "HAZU31 connected"), rearHeaderOffset, rearDataOffset, 63},
    {HAZU31_RIGHT, 0x1182, QT_TRANSLATE_NOOP("MainWindow", "HAZU31 connected"), rearHeaderOffset, rearDataOffset, 63},
    {HAZU58_LEFT, 0x1191, QT_TRANSLATE_NOOP("MainWindow", "HAZU58 connected"), rearHeaderOffset, rearDataOffset, 63},
    {HAZU58_RIGHT, 0x1192, QT_TRANSLATE_NOOP("MainWindow", "HAZU58 connected"), rearHeaderOffset, rearDataOffset, 63},
    {KOWA23, 0x0F72, QT_TRANSLATE_NOOP("MainWindow", "KOWA23 connected"), rearHeaderOffset, rearDataOffset, 63},
};
} // namespace

const Entry &entry(UnitType type)
{
    // There is no range check, so a caller holding a plain number must check it against typeCount
    // first.
    return catalogue[static_cast<int>(type)];
}

bool isDualHalf(int type)
{
    // This relies on the four half types being consecutive; KOWA23 comes after them as 16 and is
    // therefore not a half.
    return type >= HAZU31_LEFT && type <= HAZU58_RIGHT;
}

const char *pairMessage(UnitType half)
{
    // Any type other than the two HAZU31 halves gets the HAZU58 text, so call this only for a type
    // that isDualHalf() accepts.
    return (half == HAZU31_LEFT || half == HAZU31_RIGHT) ? QT_TRANSLATE_NOOP("MainWindow", "HAZU31 connected")
                                                     : QT_TRANSLATE_NOOP("MainWindow", "HAZU58 connected");
}

std::optional<quint8> pairVersion(std::optional<quint8> first, std::optional<quint8> second)
{
    // The test is for presence, not value, so a version of 0 counts as read. Versions 5 and 7 give
    // 5; a failed read and 7 give 7.
    if (first && second)
        return qMin(*first, *second);
    return first ? first : second;
}

const QStringList &productWhitelist()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QStringList whitelist = {
        QStringLiteral("ZR6"),       QStringLiteral("ZR8"),       QStringLiteral("KOWA-44"),
        QStringLiteral("KOWA-23"),   QStringLiteral("HAZU-31 L"), QStringLiteral("HAZU-31 R"),
        QStringLiteral("HAZU-58 L"), QStringLiteral("HAZU-58 R"), QStringLiteral("DRAVIK"),
        QStringLiteral("DRAVIK9"),   QStringLiteral("ZRK"),       QStringLiteral("PLK-86"),
        QStringLiteral("PLK-72"),    QStringLiteral("PLK-41"),    QStringLiteral("PLK-35"),
        QStringLiteral("WQN-3"),     QStringLiteral("WQN-7"),
    };
    return whitelist;
}

QString productText(const wchar_t *product)
{
    if (!product)
        return QString();
    // fromWCharArray() decodes by the size of wchar_t, as UCS-4 for 4 bytes and UTF-16 for 2.
    static_assert(sizeof(wchar_t) == 4 || sizeof(wchar_t) == 2, "unexpected wchar_t");
    return QString::fromWCharArray(product);
}

} // namespace UnitCatalogue
