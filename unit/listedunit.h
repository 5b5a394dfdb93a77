#ifndef LISTEDUNIT_H
#define LISTEDUNIT_H

#include "foundunit.h"

#include <QList>
#include <QMetaType>

// One unit of a listing of every supported unit plugged in: what discovery
// would know of it, had it opened that one (halves is 1 also for a half
// whose partner is not there), and whether it could be opened.
struct ListedUnit : FoundUnit {
    // The unit (or a half) could not be opened; accessDenied says whether
    // for want of the permission, busy whether because another updater has
    // it open.
    bool opened = false;
    bool accessDenied = false;
    bool busy = false;
};

Q_DECLARE_METATYPE(ListedUnit)
Q_DECLARE_METATYPE(QList<ListedUnit>)

#endif // LISTEDUNIT_H
