#ifndef EMULATEDHID_H
#define EMULATEDHID_H

#include "emulatedunit.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The emulated USB bus behind hidapi's C API. Test programs link this in
// place of the system's libhidapi: hid_enumerate, hid_open_path, hid_read,
// hid_read_timeout, hid_write, hid_close, hid_error, hid_free_enumeration,
// hid_init and hid_exit are defined over the units plugged in here.
class EmulatedHid
{
public:
    static EmulatedHid &instance();

    // Unplugs everything and forgets what was recorded.
    void reset();

    // Plugs in a unit under the vendor ID 0x7A5C and productId. Its path is
    // unique unless given.
    std::shared_ptr<EmulatedUnit> plug(unsigned short productId, std::optional<std::wstring> product,
                                       std::string path = std::string());
    void unplug(const std::shared_ptr<EmulatedUnit> &unit);
    // The unit's report descriptor has this many top-level collections. Like
    // hidapi's hidraw backend, enumeration then lists the unit once per
    // collection, every record under the same path (default 1).
    void setTopLevelCollections(const std::shared_ptr<EmulatedUnit> &unit, int count);
    int topLevelCollections(const EmulatedUnit &unit) const;

    // What the host asked for, in order.
    std::vector<std::pair<unsigned short, unsigned short>> enumerations() const; // (vendor, product)
    std::vector<std::string> openedPaths() const;  // every hid_open_path, successful or not
    std::vector<std::string> closedPaths() const;  // every hid_close
    int listsReturned() const;                     // non-empty lists handed out by hid_enumerate
    int listsFreed() const;                        // hid_free_enumeration calls on non-null lists
    int exitCalls() const;
    int openHandles() const;                       // handles opened and not yet closed
    int nullHandleCalls() const;                   // reads and writes given no handle at all

    // --- front-end bookkeeping ---
    std::vector<std::shared_ptr<EmulatedUnit>> unitsMatching(unsigned short vendor, unsigned short product);
    std::shared_ptr<EmulatedUnit> unitAt(const std::string &path);
    void recordEnumeration(unsigned short vendor, unsigned short product, bool nonEmpty);
    void recordOpen(const std::string &path, bool success);
    void recordClose(const std::string &path);
    void recordFree();
    void recordExit();
    void recordNullHandleCall();

    static constexpr unsigned short vendorId = 0x7A5C;

private:
    EmulatedHid() = default;

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<EmulatedUnit>> units_;
    std::map<const EmulatedUnit *, int> collections_;
    std::vector<std::pair<unsigned short, unsigned short>> enumerations_;
    std::vector<std::string> opened_;
    std::vector<std::string> closed_;
    int listsReturned_ = 0;
    int listsFreed_ = 0;
    int exits_ = 0;
    int openHandles_ = 0;
    int nullHandleCalls_ = 0;
    int nextPath_ = 0;
};

#endif // EMULATEDHID_H
