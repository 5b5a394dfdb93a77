/*
 * Turns enumerated HID records into units to open, one per call or as a full listing. The caller's
 * Scan carries the paths already considered and a half awaiting its partner, so repeating a call
 * with the same records moves on to the next unit.
 */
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
        // Marked before the choice below, so a single passed over for a held half is not offered
        // later in this scan.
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
        // The later half goes first: A then B gives {B, A}.
        step.units = {record, *scan.heldHalf};
        scan.heldHalf.reset();
        return step;
    }
    return step;
}

QList<Step> listAll(const QList<Record> &records)
{
    QList<Step> units;
    Scan singles;
    // Kept apart from singles, so a waiting half cannot suppress them; shared across half types,
    // so their halves can pair.
    Scan halves;
    // One type's records at a time, each scanned until it offers nothing
    // more: a scan takes one unit per call.
    for (int first = 0; first < records.size();) {
        const UnitType type = records.at(first).type;
        int end = first;
        while (end < records.size() && records.at(end).type == type)
            ++end;
        const QList<Record> ofType = records.mid(first, end - first);
        Scan &scan = UnitCatalogue::isDualHalf(type) ? halves : singles;
        for (;;) {
            Step step = scanType(scan, type, ofType);
            if (step.action == Step::NextType)
                break;
            units.append(step);
        }
        first = end;
    }
    // Halves A, B, C list {B, A} above and leave C here, listed last.
    if (halves.heldHalf) {
        Step lone;
        lone.action = Step::OpenSingle;
        lone.units = {*halves.heldHalf};
        units.append(lone);
    }
    return units;
}

} // namespace UnitPairing
