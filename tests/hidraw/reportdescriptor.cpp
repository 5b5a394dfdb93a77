#include "reportdescriptor.h"

namespace ReportDescriptor {

std::vector<std::uint8_t> vendorReports(int collections)
{
    std::vector<std::uint8_t> d;
    for (int c = 1; c <= collections; ++c) {
        const std::uint8_t usage = static_cast<std::uint8_t>(c);
        const std::vector<std::uint8_t> collection = {
            0x06, 0x00, 0xFF,       // Usage Page (Vendor Defined 0xFF00)
            0x09, usage,            // Usage
            0xA1, 0x01,             // Collection (Application)
            0x15, 0x00,             //   Logical Minimum (0)
            0x26, 0xFF, 0x00,       //   Logical Maximum (255)
            0x75, 0x08,             //   Report Size (8)
            0x95, 0x40,             //   Report Count (64)
            0x09, usage, 0x81, 0x02, //  Usage, Input (Data, Variable, Absolute)
            0x09, usage, 0x91, 0x02, //  Usage, Output (Data, Variable, Absolute)
            0xC0,                   // End Collection
        };
        d.insert(d.end(), collection.begin(), collection.end());
    }
    return d;
}

std::string toHex(const std::vector<std::uint8_t> &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 0x0F];
    }
    return hex;
}

} // namespace ReportDescriptor
