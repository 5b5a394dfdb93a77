#include "hidrawnode.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <termios.h>
#include <unistd.h>

namespace {
// How often the pump looks whether the host took the last input report. A
// unit polled every millisecond must have its answer there well within it.
constexpr long pollNanoseconds = 150 * 1000;

// This process runs under umockdev's preload library, whose ioctl() does not
// pass terminal requests on a /dev/pts node through: talk to the kernel.
// glibc's struct termios begins with the kernel's, which is all it reads.
int rawIoctl(int fd, unsigned long request, void *argument)
{
    return static_cast<int>(::syscall(SYS_ioctl, fd, request, argument));
}
} // namespace

HidrawNode::HidrawNode(std::shared_ptr<EmulatedUnit> unit)
    : unit_(std::move(unit))
{
}

HidrawNode::~HidrawNode()
{
    unplug();
}

bool HidrawNode::createDevice()
{
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
        std::perror("posix_openpt");
        return false;
    }
    const char *name = ::ptsname(master_);
    if (!name)
        return false;
    slaveName_ = name;
    // Held open for the whole run: without a slave open, the master sees a
    // hang-up whenever the host closes its end.
    slave_ = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0) {
        std::perror("open pts");
        return false;
    }
    termios raw{};
    if (rawIoctl(slave_, TCGETS, &raw) != 0) {
        std::perror("TCGETS");
        return false;
    }
    ::cfmakeraw(&raw);
    // The host's poll() reports the node readable only once a whole input
    // report is there, and its 64-byte read() takes exactly one.
    raw.c_cc[VMIN] = EmulatedUnit::inputSize;
    raw.c_cc[VTIME] = 0;
    if (rawIoctl(slave_, TCSETS, &raw) != 0) {
        std::perror("TCSETS");
        return false;
    }
    return true;
}

void HidrawNode::start()
{
    running_ = true;
    thread_ = std::thread([this] { run(); });
}

void HidrawNode::hostOpened()
{
    ++hostOpens_;
    if (openNow_ == 0 && !unplugged_) {
        // A report the unit sent before the last close is not this open's:
        // a node opened again reads the unit's first report first.
        if (slave_ >= 0)
            ::tcflush(slave_, TCIFLUSH);
        unit_->open();
    }
    ++openNow_;
}

void HidrawNode::hostClosed()
{
    if (openNow_ > 0 && --openNow_ == 0)
        unit_->close();
}

void HidrawNode::replugged()
{
    if (openNow_.exchange(0) > 0)
        unit_->close();
    if (slave_ >= 0)
        ::tcflush(slave_, TCIFLUSH);
}

void HidrawNode::unplug()
{
    running_ = false;
    if (thread_.joinable())
        thread_.join();
    if (unplugged_.exchange(true))
        return;
    unit_->unplug();
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
    slave_ = master_ = -1;
}

void HidrawNode::run()
{
    Report pending;
    std::uint8_t buffer[4096];
    while (running_) {
        pollfd p{master_, POLLIN, 0};
        const timespec wait{0, pollNanoseconds};
        if (::ppoll(&p, 1, &wait, nullptr) > 0 && (p.revents & POLLIN)) {
            const ssize_t n = ::read(master_, buffer, sizeof buffer);
            if (n > 0)
                pending.insert(pending.end(), buffer, buffer + n);
        }
        while (pending.size() >= EmulatedUnit::outputSize) {
            unit_->write(pending.data(), EmulatedUnit::outputSize);
            pending.erase(pending.begin(), pending.begin() + EmulatedUnit::outputSize);
            const int count = ++received_;
            if (unplugAfter_ > 0 && count >= unplugAfter_) {
                wantsUnplug_ = true;
                return;
            }
        }
        if (silent_ || openNow_ == 0)
            continue;
        int unread = 0;
        if (rawIoctl(slave_, FIONREAD, &unread) != 0 || unread > 0)
            continue;
        std::uint8_t report[EmulatedUnit::inputSize];
        if (unit_->read(report, sizeof report, 0) == static_cast<int>(sizeof report)) {
            if (::write(master_, report, sizeof report) != static_cast<ssize_t>(sizeof report))
                std::perror("write to the host");
        }
    }
}
