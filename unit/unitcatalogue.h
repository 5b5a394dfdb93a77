#ifndef UNITCATALOGUE_H
#define UNITCATALOGUE_H

#include "unittype.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// What the updater knows about each supported unit: USB IDs, the message
// shown when it connects, its report layout and where its first input report
// carries the firmware version. Pure data and functions, no HID access.
namespace UnitCatalogue {

constexpr unsigned short vendorId = 0x7A5C;
constexpr int typeCount = 17;
constexpr int versionReadTimeoutMs = 1000;

struct Entry {
    UnitType type;
    unsigned short productId;
    const char *message;         // untranslated; shown through tr() in context "MainWindow"
    unsigned char headerOffset;
    unsigned char dataOffset;
    int versionByte;             // index into the 64-byte first input report
};

// The catalogue entry of a type; type must be 0..16.
const Entry &entry(UnitType type);

// True for the four halves of the two dual units (12..15).
bool isDualHalf(int type);

// The message for a connected pair, by the type of either half.
const char *pairMessage(UnitType half);

// The firmware version of a dual unit from the versions its two halves
// reported (std::nullopt: that half's read failed). A pair is up to date only
// when both halves are, so it is as new as its older half; with one half read,
// that half's version counts; with neither, the version is unknown.
std::optional<quint8> pairVersion(std::optional<quint8> first, std::optional<quint8> second);

// The product strings a device must carry to be accepted, in testing order.
const QStringList &productWhitelist();

// A HID product string (zero-terminated, 32-bit characters) as text; a null
// pointer gives a null string.
QString productText(const wchar_t *product);

} // namespace UnitCatalogue

#endif // UNITCATALOGUE_H
