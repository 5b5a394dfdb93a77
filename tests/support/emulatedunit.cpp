/*
 * Plays a HID unit in memory: a test scripts its faults and input, the front-end opens, reads,
 * writes and closes it, and the protocols supply its answers. One mutex guards the changeable
 * state, so a test may alter it while a host thread is blocked in read() or write(). A write is
 * recorded, then offered to the protocols, which may queue input; read() hands that queue out in
 * order and turns to the protocols only when it is empty. unplug() and close() signal both
 * condition variables, so that blocked calls notice the change.
 */
#include "emulatedunit.h"

#include <algorithm>
#include <cstring>
#include <thread>

EmulatedUnit::EmulatedUnit(unsigned short productId, std::optional<std::wstring> product, std::string path)
    : productId_(productId)
    , product_(std::move(product))
    , path_(std::move(path))
{
}

void EmulatedUnit::setSerialNumber(std::wstring serial)
{
    std::lock_guard<std::mutex> lock(mutex_);
    serial_ = std::move(serial);
}

std::wstring EmulatedUnit::serialNumber() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return serial_;
}

void EmulatedUnit::setOpenFails(bool fails)
{
    std::lock_guard<std::mutex> lock(mutex_);
    openFails_ = fails;
}

void EmulatedUnit::setOpenFailsWith(int error)
{
    std::lock_guard<std::mutex> lock(mutex_);
    openFails_ = true;
    openError_ = error;
}

int EmulatedUnit::openError() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return openError_;
}

void EmulatedUnit::setFirstReport(std::optional<Report> report)
{
    std::lock_guard<std::mutex> lock(mutex_);
    firstReport_ = std::move(report);
}

Report EmulatedUnit::versionReport(int byteIndex, std::uint8_t version)
{
    Report report(inputSize, 0);
    // at() throws for an index outside 0 to 63; a negative one turns into a huge size_t and throws
    // too.
    report.at(static_cast<std::size_t>(byteIndex)) = version;
    return report;
}

void EmulatedUnit::setWritesFail(bool fail)
{
    std::lock_guard<std::mutex> lock(mutex_);
    writesFail_ = fail;
}

void EmulatedUnit::setNthWriteFails(int n)
{
    std::lock_guard<std::mutex> lock(mutex_);
    failingWrite_ = n;
}

void EmulatedUnit::setReadsFailAfter(int n)
{
    std::lock_guard<std::mutex> lock(mutex_);
    readsLeft_ = n;
}

void EmulatedUnit::setWritesFailAfter(int n)
{
    std::lock_guard<std::mutex> lock(mutex_);
    writesLeft_ = n;
}

void EmulatedUnit::setWriteDuration(std::chrono::microseconds duration)
{
    std::lock_guard<std::mutex> lock(mutex_);
    writeDuration_ = duration;
}

void EmulatedUnit::setWritesHeldAfter(int n)
{
    std::lock_guard<std::mutex> lock(mutex_);
    writesHeldAfter_ = n;
    // A held write() tests its condition only when woken, so a raised or lifted limit takes effect
    // through this call.
    writesReleased_.notify_all();
}

void EmulatedUnit::addProtocol(std::shared_ptr<UnitProtocol> protocol)
{
    std::lock_guard<std::mutex> lock(mutex_);
    protocols_.push_back(std::move(protocol));
}

void EmulatedUnit::queueInput(Report report)
{
    std::lock_guard<std::mutex> lock(mutex_);
    queueInputLocked(std::move(report));
}

// Takes no lock itself: protocols call it from onWrite() with the mutex held, and std::mutex
// cannot be locked twice by one thread. Shorter reports are padded with zeros and longer ones cut,
// so 3 bytes become those 3 and 61 zeros.
void EmulatedUnit::queueInputLocked(Report report)
{
    report.resize(inputSize, 0);
    input_.push_back(std::move(report));
    inputArrived_.notify_all();
}

void EmulatedUnit::unplug()
{
    std::lock_guard<std::mutex> lock(mutex_);
    plugged_ = false;
    inputArrived_.notify_all();
    writesReleased_.notify_all();
}

bool EmulatedUnit::plugged() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return plugged_;
}

std::vector<Report> EmulatedUnit::writtenReports() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return written_;
}

int EmulatedUnit::writeCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return writeCalls_;
}

int EmulatedUnit::openCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return opens_;
}

int EmulatedUnit::closeCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return closes_;
}

bool EmulatedUnit::isOpen() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return open_;
}

int EmulatedUnit::readCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return reads_;
}

std::set<std::thread::id> EmulatedUnit::ioThreads() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return ioThreads_;
}

bool EmulatedUnit::open()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (openFails_ || !plugged_)
        return false;
    open_ = true;
    ++opens_;
    // Input left from an earlier session is dropped, so the first report comes first. It is queued
    // as a copy and sent again on each later open.
    input_.clear();
    if (firstReport_)
        queueInputLocked(*firstReport_);
    return true;
}

void EmulatedUnit::close()
{
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = false;
    ++closes_;
    inputArrived_.notify_all();
    writesReleased_.notify_all();
}

int EmulatedUnit::write(const std::uint8_t *data, std::size_t length)
{
    std::chrono::microseconds duration;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Copied under the lock, then waited out without it, so that reads and the test's setters
        // can go on during a slow write.
        duration = writeDuration_;
    }
    // The link is busy for the write's duration; the host thread waits.
    if (duration.count() > 0) {
        const auto until = std::chrono::steady_clock::now() + duration;
        while (std::chrono::steady_clock::now() < until) {
            const auto left = until - std::chrono::steady_clock::now();
            // Sleeps may overshoot, so the last stretch is spun: for 1000 µs it sleeps about 900
            // and polls the clock for the rest.
            if (left > std::chrono::microseconds(200))
                std::this_thread::sleep_for(left - std::chrono::microseconds(100));
        }
    }

    std::unique_lock<std::mutex> lock(mutex_);
    // The count rises only after this wait. With a limit of 3, the fourth write finds 3 < 3 false
    // and waits, and writeCount() stays at 3 meanwhile. An unplug or close also ends the wait, and
    // the write then fails below.
    writesReleased_.wait(lock, [this] {
        return writesHeldAfter_ < 0 || writeCalls_ < writesHeldAfter_ || !plugged_ || !open_;
    });
    // Failed writes count as well. The count is at least 1 from here on, so a failingWrite_ of 0
    // matches no write.
    ++writeCalls_;
    ioThreads_.insert(std::this_thread::get_id());
    if (!plugged_ || !open_ || writesFail_ || writeCalls_ == failingWrite_ || writesLeft_ == 0)
        return -1;
    // Only accepted writes use up the allowance: 2 lets two writes pass, then 0 fails the next. A
    // negative value means no limit and is left alone.
    if (writesLeft_ > 0)
        --writesLeft_;
    Report report(data, data + length);
    written_.push_back(report);
    // Protocols are asked in the order they were added, and the first to take the report ends the
    // search.
    for (auto &protocol : protocols_) {
        if (protocol->onWrite(*this, report))
            break;
    }
    return static_cast<int>(length);
}

int EmulatedUnit::read(std::uint8_t *data, std::size_t length, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(mutex_);
    ++reads_;
    ioThreads_.insert(std::this_thread::get_id());
    // One deadline for the whole call, so wake-ups that bring no report do not lengthen the
    // time-out.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    for (;;) {
        // Tested again after each wake-up and ahead of the queue: reports still queued are not
        // delivered once the unit is gone, closed or out of reads.
        if (!plugged_ || !open_ || readsLeft_ == 0)
            return -1;
        if (input_.empty()) {
            for (auto &protocol : protocols_) {
                if (auto answer = protocol->onIdleRead(*this)) {
                    answer->resize(inputSize, 0);
                    input_.push_back(std::move(*answer));
                    break;
                }
            }
        }
        if (!input_.empty()) {
            Report report = std::move(input_.front());
            input_.pop_front();
            if (readsLeft_ > 0)
                --readsLeft_;
            // The report has already left the queue, so whatever does not fit a shorter buffer is
            // lost.
            const std::size_t n = std::min(length, report.size());
            std::memcpy(data, report.data(), n);
            return static_cast<int>(n);
        }
        if (timeoutMs < 0) {
            inputArrived_.wait(lock);
        } else if (inputArrived_.wait_until(lock, deadline) == std::cv_status::timeout) {
            // A report can arrive between the time-out and getting the lock back; the loop then
            // delivers it. With a time-out of 0, the queue and protocols have still been asked
            // once before 0 is returned.
            if (input_.empty())
                return 0;
        }
    }
}
