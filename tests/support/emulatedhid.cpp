/*
 * Keeps a list of emulated units and a log of host calls behind one mutex, and answers hidapi's C
 * functions from them. Enumerating and opening look units up in the singleton and then record the
 * call; reads, writes and closes go through the handle to the unit itself. Units are shared
 * between the list and open handles, so removing one from the list leaves existing handles with a
 * valid object. The bookkeeping methods take the mutex themselves and it is not recursive, so none
 * of them may be called with it held.
 */
#include "emulatedhid.h"

#include <hidapi.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwchar>

EmulatedHid &EmulatedHid::instance()
{
    static EmulatedHid bus;
    return bus;
}

// nextPath_ is left alone, so paths generated after a reset never repeat earlier ones. The
// open-handle count restarts at 0, so handles should be closed first: closing an older one
// afterwards would take the count to -1.
void EmulatedHid::reset()
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto &unit : units_)
        unit->unplug();
    units_.clear();
    collections_.clear();
    enumerations_.clear();
    opened_.clear();
    closed_.clear();
    listsReturned_ = listsFreed_ = exits_ = openHandles_ = nullHandleCalls_ = 0;
}

std::shared_ptr<EmulatedUnit> EmulatedHid::plug(unsigned short productId, std::optional<std::wstring> product,
                                                std::string path)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Only generated paths advance the counter: the first is emulated/hidraw0, the next
    // emulated/hidraw1, whatever explicit paths were given in between.
    if (path.empty())
        path = "emulated/hidraw" + std::to_string(nextPath_++);
    auto unit = std::make_shared<EmulatedUnit>(productId, std::move(product), path);
    units_.push_back(unit);
    return unit;
}

void EmulatedHid::unplug(const std::shared_ptr<EmulatedUnit> &unit)
{
    unit->unplug();
    std::lock_guard<std::mutex> lock(mutex_);
    units_.erase(std::remove(units_.begin(), units_.end(), unit), units_.end());
    // The key is a bare address. Left behind, its count could pass to a later unit allocated at
    // the same place.
    collections_.erase(unit.get());
}

void EmulatedHid::setTopLevelCollections(const std::shared_ptr<EmulatedUnit> &unit, int count)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Zero and negative counts become 1, so a plugged unit is listed at least once.
    collections_[unit.get()] = std::max(count, 1);
}

int EmulatedHid::topLevelCollections(const EmulatedUnit &unit) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const auto found = collections_.find(&unit);
    return found == collections_.end() ? 1 : found->second;
}

std::vector<std::pair<unsigned short, unsigned short>> EmulatedHid::enumerations() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return enumerations_;
}

std::vector<std::string> EmulatedHid::openedPaths() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return opened_;
}

std::vector<std::string> EmulatedHid::closedPaths() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return closed_;
}

int EmulatedHid::listsReturned() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return listsReturned_;
}

int EmulatedHid::listsFreed() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return listsFreed_;
}

int EmulatedHid::exitCalls() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return exits_;
}

int EmulatedHid::openHandles() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return openHandles_;
}

std::vector<std::shared_ptr<EmulatedUnit>> EmulatedHid::unitsMatching(unsigned short vendor, unsigned short product)
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::shared_ptr<EmulatedUnit>> found;
    for (auto &unit : units_) {
        // As in hidapi, 0 matches any ID: (0x7A5C, 0) finds the plugged units of every product,
        // (0x1234, 0) finds none. plugged() is asked too because unplugging a unit directly does
        // not take it out of units_.
        if ((vendor == 0 || vendor == vendorId) && (product == 0 || product == unit->productId()) && unit->plugged())
            found.push_back(unit);
    }
    return found;
}

// Returns unplugged units that are still in the list as well; hid_open_path tells the two cases
// apart. If two units share a path, the one plugged in first wins.
std::shared_ptr<EmulatedUnit> EmulatedHid::unitAt(const std::string &path)
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto &unit : units_) {
        if (unit->path() == path)
            return unit;
    }
    return nullptr;
}

void EmulatedHid::recordEnumeration(unsigned short vendor, unsigned short product, bool nonEmpty)
{
    std::lock_guard<std::mutex> lock(mutex_);
    enumerations_.emplace_back(vendor, product);
    // An empty enumeration returns null, which leaves nothing to free. Counting only the others
    // lets a test compare listsReturned() with listsFreed() to find leaks.
    if (nonEmpty)
        ++listsReturned_;
}

void EmulatedHid::recordOpen(const std::string &path, bool success)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The attempt is logged even when it fails, but only a success raises the handle count, which
    // recordClose lowers again.
    opened_.push_back(path);
    if (success)
        ++openHandles_;
}

void EmulatedHid::recordClose(const std::string &path)
{
    std::lock_guard<std::mutex> lock(mutex_);
    closed_.push_back(path);
    --openHandles_;
}

void EmulatedHid::recordFree()
{
    std::lock_guard<std::mutex> lock(mutex_);
    ++listsFreed_;
}

void EmulatedHid::recordExit()
{
    std::lock_guard<std::mutex> lock(mutex_);
    ++exits_;
}

int EmulatedHid::nullHandleCalls() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return nullHandleCalls_;
}

void EmulatedHid::recordNullHandleCall()
{
    std::lock_guard<std::mutex> lock(mutex_);
    ++nullHandleCalls_;
}

// ---------------------------------------------------------------------------
// hidapi's C API over the emulated bus. The contract is the one hidapi.h
// documents: -1 on error, 0 on a read time-out, lists freed by the caller.

struct hid_device_ {
    // Shared ownership keeps the unit alive for this handle after it has left the bus.
    std::shared_ptr<EmulatedUnit> unit;
    // Consulted by hid_read alone; hid_read_timeout goes by its own argument.
    bool nonBlocking = false;
};

namespace {
wchar_t *copyWide(const std::wstring &text)
{
    // The extra zeroed element is the terminator, since wmemcpy copies only the characters:
    // "Quilmo" takes 7 elements, 6 of them copied. The memory comes from calloc to match std::free
    // in hid_free_enumeration.
    auto *copy = static_cast<wchar_t *>(std::calloc(text.size() + 1, sizeof(wchar_t)));
    std::wmemcpy(copy, text.c_str(), text.size());
    return copy;
}

const wchar_t *errorText = L"emulated unit: operation failed";
} // namespace

extern "C" {

int HID_API_EXPORT HID_API_CALL hid_init(void)
{
    return 0;
}

int HID_API_EXPORT HID_API_CALL hid_exit(void)
{
    EmulatedHid::instance().recordExit();
    return 0;
}

struct hid_device_info HID_API_EXPORT *HID_API_CALL hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    // A snapshot taken under the lock and used after its release, so topLevelCollections can lock
    // again in the loop.
    auto units = EmulatedHid::instance().unitsMatching(vendor_id, product_id);
    hid_device_info *head = nullptr;
    // Points at the link to fill next: head at first, then the next field of the last record.
    // Records thus stay in plug order, and calloc's zeroed next ends the list.
    hid_device_info **tail = &head;
    for (auto &unit : units) {
        // One record per top-level collection, told apart only by its usage.
        const int collections = EmulatedHid::instance().topLevelCollections(*unit);
        for (int collection = 0; collection < collections; ++collection) {
            auto *info = static_cast<hid_device_info *>(std::calloc(1, sizeof(hid_device_info)));
            info->path = strdup(unit->path().c_str());
            info->vendor_id = EmulatedHid::vendorId;
            info->product_id = unit->productId();
            info->serial_number = copyWide(unit->serialNumber().c_str());
            info->manufacturer_string = copyWide(L"Quilmo");
            info->product_string = unit->product() ? copyWide(*unit->product()) : nullptr;
            info->release_number = 0x0100;
            info->usage_page = 0xFF00;
            // Usages count from 1: a unit with two collections gives two records with usages 1 and
            // 2.
            info->usage = static_cast<unsigned short>(collection + 1);
            info->interface_number = 0;
            info->bus_type = HID_API_BUS_USB;
            *tail = info;
            tail = &info->next;
        }
    }
    EmulatedHid::instance().recordEnumeration(vendor_id, product_id, head != nullptr);
    return head;
}

void HID_API_EXPORT HID_API_CALL hid_free_enumeration(struct hid_device_info *devs)
{
    if (!devs)
        return;
    EmulatedHid::instance().recordFree();
    while (devs) {
        // Read before the record is freed, as devs->next is gone afterwards.
        hid_device_info *next = devs->next;
        std::free(devs->path);
        std::free(devs->serial_number);
        std::free(devs->manufacturer_string);
        std::free(devs->product_string);
        std::free(devs);
        devs = next;
    }
}

hid_device HID_API_EXPORT *HID_API_CALL hid_open_path(const char *path)
{
    // A null path is handled like an unknown one and logged as an empty string.
    auto unit = path ? EmulatedHid::instance().unitAt(path) : nullptr;
    const bool opened = unit && unit->open();
    // Recorded before errno is set below, so that locking and allocating here cannot overwrite the
    // value the caller reads.
    EmulatedHid::instance().recordOpen(path ? path : "", opened);
    if (!opened) {
        // The hidraw backend fails with open()'s errno left in place: ENOENT
        // for a node that is not there, EACCES for one the user may not open.
        errno = !unit ? ENOENT : unit->plugged() ? unit->openError() : ENOENT;
        return nullptr;
    }
    auto *device = new hid_device_;
    device->unit = unit;
    return device;
}

void HID_API_EXPORT HID_API_CALL hid_close(hid_device *dev)
{
    if (!dev)
        return;
    dev->unit->close();
    // The path is read through the handle, so this has to come before the delete, which may also
    // drop the last reference to the unit.
    EmulatedHid::instance().recordClose(dev->unit->path());
    delete dev;
}

int HID_API_EXPORT HID_API_CALL hid_write(hid_device *dev, const unsigned char *data, size_t length)
{
    // Only a missing handle is counted; a null buffer on a valid handle just returns -1.
    if (!dev)
        EmulatedHid::instance().recordNullHandleCall();
    if (!dev || !data)
        return -1;
    return dev->unit->write(data, length);
}

int HID_API_EXPORT HID_API_CALL hid_read_timeout(hid_device *dev, unsigned char *data, size_t length, int milliseconds)
{
    if (!dev)
        EmulatedHid::instance().recordNullHandleCall();
    if (!dev || !data)
        return -1;
    return dev->unit->read(data, length, milliseconds);
}

int HID_API_EXPORT HID_API_CALL hid_read(hid_device *dev, unsigned char *data, size_t length)
{
    if (!dev)
        EmulatedHid::instance().recordNullHandleCall();
    if (!dev || !data)
        return -1;
    // Follows hidapi's time-out convention: 0 returns at once, -1 waits until a report arrives.
    return dev->unit->read(data, length, dev->nonBlocking ? 0 : -1);
}

int HID_API_EXPORT HID_API_CALL hid_set_nonblocking(hid_device *dev, int nonblock)
{
    if (!dev)
        return -1;
    dev->nonBlocking = nonblock != 0;
    return 0;
}

HID_API_EXPORT const wchar_t *HID_API_CALL hid_error(hid_device *dev)
{
    (void)dev;
    // One static string for any handle, null included; the caller must not free it.
    return errorText;
}

} // extern "C"
