#ifndef HIDREPORT_H
#define HIDREPORT_H

#include <cstddef>

// Every report from a unit is read as a 64-byte input report (no report ID);
// every report to a unit is 65 bytes: report ID 0, then the 64-byte body.
// The body holds a 4-byte control header at headerOffset and a 60-byte data
// field whose first byte sits at dataOffset of the 65-byte report.
namespace HidReport {
constexpr std::size_t inputSize = 64;
constexpr std::size_t outputSize = 65;
constexpr std::size_t dataSize = 60;

constexpr unsigned char frontHeaderOffset = 0;   // unit types 0..10
constexpr unsigned char frontDataOffset = 5;
constexpr unsigned char rearHeaderOffset = 60;   // unit types 11..16
constexpr unsigned char rearDataOffset = 1;
} // namespace HidReport

#endif // HIDREPORT_H
