/*
 * Builds a fake sysfs branch for each emulated device and keeps three views of it in step: the
 * umockdev tree, the symlinks under /dev and /sys/dev/char, and the text table of nodes. add()
 * creates the branch from the root down and records its paths in entries_; announce() and remove()
 * look the device up there by index. declare() puts a device into the table alone, ahead of its
 * add(). Each of add(), declare() and remove() ends by rewriting the table from entries_ and
 * declared_, so a change to either list needs that call after it.
 */
#include "hidrawtestbed.h"

#include "reportdescriptor.h"

#include <umockdev.h>

#include <cstdio>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// hidraw's character major is given out at boot; any free number will do, as
// long as the node table and sysfs agree.
constexpr int hidrawMajor = 241;

// Lower-case hex padded to four digits, the form of idVendor and idProduct in sysfs: 0x5c becomes
// "005c".
std::string hex4(unsigned value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%04x", value);
    return text;
}

// Upper-case hex padded to width, as the kernel writes the IDs in a HID device's name and HID_ID:
// upperHex(1, 4) gives "0001".
std::string upperHex(unsigned value, int width)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*X", width, value);
    return text;
}

// Attributes and properties are flat lists of name, value, name, value. The C arrays point into
// the two vectors, which are this function's own copies and outlive the call. An empty parent
// makes a top-level device; the result is the new sysfs path, or an empty string when umockdev
// returned none.
std::string addDevice(UMockdevTestbed *testbed, const char *subsystem, const std::string &name,
                      const std::string &parent, std::vector<std::string> attributes,
                      std::vector<std::string> properties)
{
    std::vector<gchar *> a, p;
    for (auto &s : attributes)
        a.push_back(const_cast<gchar *>(s.c_str()));
    // umockdev finds the end of each list by its null pointer.
    a.push_back(nullptr);
    for (auto &s : properties)
        p.push_back(const_cast<gchar *>(s.c_str()));
    p.push_back(nullptr);
    gchar *path = umockdev_testbed_add_devicev(testbed, subsystem, name.c_str(),
                                               parent.empty() ? nullptr : parent.c_str(), a.data(), p.data());
    std::string result = path ? path : "";
    g_free(path);
    return result;
}
} // namespace

// Without a testbed root_ stays empty and isValid() is false; the caller has to check that before
// add().
HidrawTestbed::HidrawTestbed()
{
    testbed_ = umockdev_testbed_new();
    if (!testbed_)
        return;
    gchar *root = umockdev_testbed_get_root_dir(testbed_);
    root_ = root;
    g_free(root);
    ::mkdir((root_ + "/quilmo-hidraw").c_str(), 0755);
    ::mkdir((root_ + "/dev").c_str(), 0755);
    ::mkfifo(eventsPath().c_str(), 0600);
}

// What was put into the folder by hand goes first, files before their directory because rmdir()
// takes only an empty one; then the testbed is released.
HidrawTestbed::~HidrawTestbed()
{
    for (const Entry &e : entries_)
        ::unlink(e.nodePath.c_str());
    ::unlink(eventsPath().c_str());
    ::unlink((root_ + "/quilmo-hidraw/nodes").c_str());
    ::rmdir((root_ + "/quilmo-hidraw").c_str());
    if (testbed_)
        g_object_unref(testbed_);
}

std::string HidrawTestbed::eventsPath() const
{
    return root_ + "/quilmo-hidraw/events";
}

// Each level needs the path of the one above as its parent, so the order usb, interface, hid,
// hidraw is fixed. Everything that must differ between devices comes from index: index 0 gives
// port 1-1, devnum 2, HID instance 0001 and minor 0.
std::string HidrawTestbed::add(int index, const Device &device)
{
    const std::string number = std::to_string(index);
    const std::string usbName = "1-" + std::to_string(index + 1);
    std::vector<std::string> usbAttributes = {
        "idVendor", hex4(device.vendorId), "idProduct", hex4(device.productId), "bcdDevice", "0100",
        "manufacturer", "Quilmo", "serial", device.serial, "busnum", "1", "devnum", std::to_string(index + 2),
    };
    if (device.product) {
        usbAttributes.push_back("product");
        usbAttributes.push_back(*device.product);
    }
    const std::string usb = addDevice(testbed_, "usb", usbName, "", usbAttributes,
                                      {"DEVTYPE", "usb_device", "PRODUCT", hex4(device.vendorId) + "/" + hex4(device.productId) + "/100"});
    const std::string interface = addDevice(testbed_, "usb", "1-" + std::to_string(index + 1) + ":1.0", usb,
                                            {"bInterfaceNumber", "00", "bInterfaceClass", "03"},
                                            {"DEVTYPE", "usb_interface", "INTERFACE", "3/0/0"});
    const std::string hidName = "0003:" + upperHex(device.vendorId, 4) + ":" + upperHex(device.productId, 4) + "."
                                + upperHex(static_cast<unsigned>(index + 1), 4);
    // hidapi takes the IDs and the serial number from these uevent properties; HID_ID pads both
    // IDs to eight digits.
    const std::string hid = addDevice(
        testbed_, "hid", hidName, interface, {},
        {"HID_ID", "0003:0000" + upperHex(device.vendorId, 4) + ":0000" + upperHex(device.productId, 4), "HID_NAME",
         "Quilmo " + device.product.value_or("unit"), "HID_UNIQ", device.serial, "HID_PHYS",
         "usb-0000:00:14.0-" + std::to_string(index + 1) + "/input0"});
    // Set as binary with its size, because a descriptor may hold zero bytes that would end a
    // string.
    umockdev_testbed_set_attribute_binary(testbed_, hid.c_str(), "report_descriptor",
                                          const_cast<guint8 *>(device.descriptor.data()),
                                          static_cast<gsize>(device.descriptor.size()));
    const std::string minor = number;
    const std::string raw = addDevice(testbed_, "hidraw", "hidraw" + number, hid,
                                      {"dev", std::to_string(hidrawMajor) + ":" + minor},
                                      {"MAJOR", std::to_string(hidrawMajor), "MINOR", minor});
    // Set after the device exists, so that umockdev makes no node of its own.
    umockdev_testbed_set_property(testbed_, raw.c_str(), "DEVNAME", ("/dev/hidraw" + number).c_str());
    umockdev_testbed_set_attribute_link(testbed_, raw.c_str(), "device", "..");
    // libudev finds a node by its number (hidapi does so for an open handle)
    // through /sys/dev/char, which umockdev does not fill in.
    ::mkdir((root_ + "/sys/dev").c_str(), 0755);
    ::mkdir((root_ + "/sys/dev/char").c_str(), 0755);
    const std::string byNumber = root_ + "/sys/dev/char/" + std::to_string(hidrawMajor) + ":" + minor;
    ::unlink(byNumber.c_str());
    // The link is relative to /sys/dev/char: substr(4) drops the leading "/sys", so
    // "/sys/devices/x" becomes "../../devices/x".
    if (::symlink(("../.." + raw.substr(4)).c_str(), byNumber.c_str()) != 0)
        std::perror("symlink");

    // The tree is kept parent first: announce() takes its last path as the hidraw node, and
    // remove() walks it backwards.
    Entry entry{index, device, {usb, interface, hid, raw}, root_ + "/dev/hidraw" + number};
    // umockdev takes an emptied /dev away with a removed device's node.
    ::mkdir((root_ + "/dev").c_str(), 0755);
    ::unlink(entry.nodePath.c_str());
    if (::symlink(device.nodeTarget.c_str(), entry.nodePath.c_str()) != 0)
        std::perror("symlink");
    entries_.push_back(entry);
    writeNodeTable();
    return "/dev/hidraw" + number;
}

// No sysfs entry and no link are made here. The declaration is kept for good, so the node's line
// stays in the table before add() and after remove().
void HidrawTestbed::declare(int index, const Device &device)
{
    declared_.emplace_back(index, device);
    writeNodeTable();
}

void HidrawTestbed::announce(int index)
{
    for (const Entry &e : entries_)
        if (e.index == index)
            umockdev_testbed_uevent(testbed_, e.tree.back().c_str(), "add");
}

// An index that was not added, or is already removed, changes nothing but rewrites the table.
void HidrawTestbed::remove(int index)
{
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->index != index)
            continue;
        ::unlink(it->nodePath.c_str());
        ::unlink((root_ + "/sys/dev/char/" + std::to_string(hidrawMajor) + ":" + std::to_string(index)).c_str());
        // Children first: removing a device leaves its children's class and
        // bus links behind, and libudev would still list the node.
        for (auto path = it->tree.rbegin(); path != it->tree.rend(); ++path)
            umockdev_testbed_remove_device(testbed_, path->c_str());
        entries_.erase(it);
        break;
    }
    writeNodeTable();
}

// Written beside the old table and renamed over it, so that a reader opening it meanwhile gets
// either the old or the new one whole. The inner block closes the stream, and so flushes it,
// before the rename.
void HidrawTestbed::writeNodeTable() const
{
    const std::string name = root_ + "/quilmo-hidraw/nodes";
    {
        std::ofstream table(name + ".new");
        const auto write = [&table](int index, const Device &device) {
            table << "/dev/hidraw" << index << ' ' << hidrawMajor << ' ' << index << ' ' << hex4(device.vendorId) << ' '
                  << hex4(device.productId) << ' ' << ReportDescriptor::toHex(device.descriptor) << ' '
                  << device.writeMicroseconds << ' ' << (device.accessDenied ? 1 : 0) << '\n';
        };
        for (const Entry &e : entries_)
            write(e.index, e.device);
        // An added device has its line already; a second one for the same path would take another
        // of the reader's limited places.
        for (const auto &[index, device] : declared_) {
            bool added = false;
            for (const Entry &e : entries_)
                added = added || e.index == index;
            if (!added)
                write(index, device);
        }
    }
    std::rename((name + ".new").c_str(), name.c_str());
}
