#include "unitpairing.h"

#include "unitcatalogue.h"

namespace UnitPairing {

Step scanType(Scan &scan, UnitType type, const QList<Record> &records)
{
    Step step;
    for (const Record &record : records) {
        if (record.product.isNull() || !UnitCatalogue::productWhitelist().contains(record.product))
            continue;
        if (scan.seenPaths.contains(record.path))
            continue;
        scan.seenPaths.insert(record.path);
        if (!UnitCatalogue::isDualHalf(type)) {
            // A held half keeps every single unit closed until its partner comes.
            if (!scan.heldHalf) {
                step.action = Step::OpenSingle;
                step.units = {record};
            }
            return step;
        }
        if (!scan.heldHalf) {
            scan.heldHalf = record;
            continue;
        }
        step.action = Step::OpenPair;
        step.units = {record, *scan.heldHalf};
        scan.heldHalf.reset();
        return step;
    }
    return step;
}

} // namespace UnitPairing
