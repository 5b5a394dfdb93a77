#ifndef UNITPAIRING_H
#define UNITPAIRING_H

#include "unittype.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// Which unit discovery opens, decided from the enumeration records alone:
// pure functions over plain records, no HID call. Discovery enumerates the
// types in catalogue order (0..16) and hands each type's records to
// scanType(); the scan's state goes from one type to the next.
namespace UnitPairing {

// One enumeration record, as hidapi listed it for the type it was asked for.
struct Record {
    UnitType type = ZR8;
    QByteArray path;
    QString product; // null when the device gave none
    QString serial;  // empty when the device gave none
};

// What the scan has seen so far in one discovery.
struct Scan {
    // hidraw lists a device once per top-level collection of its report
    // descriptor, each record under the device's path: a path already taken
    // is the same device again, never the other half of a pair.
    QSet<QByteArray> seenPaths;
    // The first half of a dual unit, waiting for its partner.
    std::optional<Record> heldHalf;
};

// What to do after one type's records.
struct Step {
    enum Action {
        NextType,   // nothing to open for this type: enumerate the next one
        OpenSingle, // open units[0]; if that fails, go on with the next type
        OpenPair,   // open both halves; the scan ends whatever the open gives
    };
    Action action = NextType;
    // OpenSingle: one record. OpenPair: [0] the half found second (it names
    // the pair and becomes the device), [1] the half found first.
    QList<Record> units;
};

// Only whitelisted products count. A single unit is taken as soon as it
// comes, unless the first half of a pair is held: then no other unit is
// taken until that half's partner (any later dual half) turns up.
Step scanType(Scan &scan, UnitType type, const QList<Record> &records);

// Every unit the records make, for a listing rather than one open: each
// whitelisted single unit, each pair as scanType() pairs the halves (a
// held half does not hide the single units here), and last a half whose
// partner never came, as an OpenSingle of its own. records: every type's,
// in catalogue order.
QList<Step> listAll(const QList<Record> &records);

} // namespace UnitPairing

#endif // UNITPAIRING_H
