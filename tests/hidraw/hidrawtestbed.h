#ifndef HIDRAWTESTBED_H
#define HIDRAWTESTBED_H

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

typedef struct _UMockdevTestbed UMockdevTestbed;

// A umockdev testbed with the sysfs tree that Debian's hidapi (hidraw
// backend) reads for a USB HID unit: usb_device -> usb_interface -> hid ->
// hidraw node, whose /dev entry is a symlink to a device the caller provides
// (a pseudo-terminal). It also writes the node table that the preload library
// answers the hidraw ioctls from, and makes the FIFO it reports opens on.
//
// One testbed per process; it lives in a temporary folder removed with it.
class HidrawTestbed
{
public:
    struct Device {
        unsigned short vendorId = 0x7A5C;
        unsigned short productId = 0;
        // The USB product string; none leaves the attribute out.
        std::optional<std::string> product;
        std::string serial;
        std::vector<std::uint8_t> descriptor;
        std::string nodeTarget; // what /dev/hidrawN points at
        unsigned writeMicroseconds = 0; // how long the host's write() takes
        bool accessDenied = false;      // open() of the node fails with EACCES
    };

    HidrawTestbed();
    ~HidrawTestbed();
    HidrawTestbed(const HidrawTestbed &) = delete;
    HidrawTestbed &operator=(const HidrawTestbed &) = delete;

    bool isValid() const { return testbed_ != nullptr; }
    // The folder to give the program under test as UMOCKDEV_DIR.
    std::string root() const { return root_; }
    std::string eventsPath() const;

    // Adds device number index (0, 1, ...) as /dev/hidraw<index>; returns
    // that path. Rewrites the node table.
    std::string add(int index, const Device &device);
    // Device index is to be plugged in later (add): the preload library,
    // which reads the node table once, answers for its node from the start.
    void declare(int index, const Device &device);
    // Sends udev's "add" event of device index's hidraw node, as udev does
    // once its rules have run.
    void announce(int index);
    // The device goes away: its sysfs tree and /dev entry are removed.
    void remove(int index);

private:
    struct Entry {
        int index;
        Device device;
        std::vector<std::string> tree; // sysfs paths, the usb_device first
        std::string nodePath;
    };
    void writeNodeTable() const;

    UMockdevTestbed *testbed_ = nullptr;
    std::string root_;
    std::vector<Entry> entries_;
    std::vector<std::pair<int, Device>> declared_;
};

#endif // HIDRAWTESTBED_H
