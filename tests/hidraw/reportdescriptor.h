#ifndef REPORTDESCRIPTOR_H
#define REPORTDESCRIPTOR_H

#include <cstdint>
#include <string>
#include <vector>

// HID report descriptors of an emulated unit and their hex form for the
// preload library's node table.
namespace ReportDescriptor {

// A vendor-defined device with 64-byte input and output reports and no report
// IDs, in `collections` top-level application collections (usages 1, 2, ...).
// Debian's hidapi lists one enumeration record per top-level collection.
std::vector<std::uint8_t> vendorReports(int collections);

std::string toHex(const std::vector<std::uint8_t> &bytes);

} // namespace ReportDescriptor

#endif // REPORTDESCRIPTOR_H
