#ifndef FOUNDUNIT_H
#define FOUNDUNIT_H

#include "unittype.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

// A unit that discovery has opened and identified, as the unit link reports
// it to its faces.
struct FoundUnit {
    // For a pair, the type of the half found second (the one that names the
    // pair in the catalogue's pair message).
    UnitType type = ZR8;
    int halves = 1;
    // The hidraw path of each half: [0] the device found last, [1] the half
    // of a pair found first.
    QStringList paths;
    // The USB serial number from the enumeration record of the first path,
    // empty where the unit has none.
    QString serialNumber;
    // The firmware version the unit reported (a pair: its older half), or
    // -1 when no version report came.
    int version = -1;
};

Q_DECLARE_METATYPE(FoundUnit)

#endif // FOUNDUNIT_H
