#ifndef LISTEDUNIT_H
#define LISTEDUNIT_H

#include "unittype.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// One unit of a listing of every supported unit plugged in: what discovery
// would know of it, had it opened that one.
struct ListedUnit {
    // A pair: the type of the half found second, as for FoundUnit.
    UnitType type = ZR8;
    // 1 for a single unit and for a half whose partner is not there, 2 for
    // a pair.
    int halves = 1;
    // [0] the half found second, [1] the half found first (as FoundUnit).
    QStringList paths;
    QString serialNumber;
    // The version reported (a pair: its older half), -1 when none came.
    int version = -1;
    // The unit (or a half) could not be opened; accessDenied says whether
    // for want of the permission.
    bool opened = false;
    bool accessDenied = false;
};

Q_DECLARE_METATYPE(ListedUnit)
Q_DECLARE_METATYPE(QList<ListedUnit>)

#endif // LISTEDUNIT_H
