#ifndef HIDRAWNODE_H
#define HIDRAWNODE_H

#include "emulatedunit.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

// The device behind one emulated hidraw node: a pseudo-terminal in raw mode
// whose slave the testbed links as /dev/hidrawN, and a thread that carries
// the traffic between its master and an EmulatedUnit.
//
// A PTY is a byte stream; the host's writes are cut back into 65-byte output
// reports by their size. The unit's input reports go out one at a time: the
// next one only once the host has read the last (the slave's input queue is
// empty), which keeps reads report-framed and lets the unit answer polls with
// its current status, as a unit does. Nothing is sent while the host has the
// node closed.
class HidrawNode
{
public:
    explicit HidrawNode(std::shared_ptr<EmulatedUnit> unit);
    ~HidrawNode();
    HidrawNode(const HidrawNode &) = delete;
    HidrawNode &operator=(const HidrawNode &) = delete;

    bool createDevice();
    std::string devicePath() const { return slaveName_; }

    // The unit sends nothing, ever.
    void setSilent(bool silent) { silent_ = silent; }
    // After the host wrote this many reports the unit goes away (0: never).
    void setUnplugAfter(int reports) { unplugAfter_ = reports; }

    void start();
    // The preload library saw the host open or close the node.
    void hostOpened();
    void hostClosed();
    // The unit pulled and the next one plugged in at the same node: what the
    // old unit opened is gone with it, and nothing it sent may reach the
    // next open. The host's open and close are told to this emulator after
    // they happened, so without this a lagging emulator would still be
    // feeding the old unit's reports when the host opens the new one.
    void replugged();
    // Stops the traffic; reads and writes of the host fail from now on.
    void unplug();

    bool wantsUnplug() const { return wantsUnplug_; }
    bool unplugged() const { return unplugged_; }
    int hostOpens() const { return hostOpens_; }
    int reportsReceived() const { return received_; }
    const std::shared_ptr<EmulatedUnit> &unit() const { return unit_; }

private:
    void run();

    std::shared_ptr<EmulatedUnit> unit_;
    int master_ = -1;
    int slave_ = -1;
    std::string slaveName_;
    std::thread thread_;
    std::atomic<bool> running_{false};
    std::atomic<bool> silent_{false};
    std::atomic<int> unplugAfter_{0};
    std::atomic<bool> wantsUnplug_{false};
    std::atomic<bool> unplugged_{false};
    std::atomic<int> hostOpens_{0};
    std::atomic<int> openNow_{0};
    std::atomic<int> received_{0};
};

#endif // HIDRAWNODE_H
