#ifndef EMULATEDUNIT_H
#define EMULATEDUNIT_H

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

// One emulated unit (or one half of a dual unit): what it answers to which
// report, its faults, and what it received. It knows nothing of how it is
// reached; the hidapi front-end (emulatedhid.cpp) calls open/read/write/close.
//
// Reports are kept as the host sees them: an input report is the 64-byte
// body, an output report the 65 bytes with the report ID in byte 0.

using Report = std::vector<std::uint8_t>;

class EmulatedUnit;

// A piece of the unit's behaviour (the transfer side, the log side). Every
// call is made with the unit's lock held, from the host's thread.
class UnitProtocol
{
public:
    virtual ~UnitProtocol() = default;

    // The host wrote a report. Return true when this protocol took it; it may
    // queue answers with unit.queueInputLocked().
    virtual bool onWrite(EmulatedUnit &unit, const Report &report) = 0;

    // The host reads and nothing is queued: the protocol may answer at once
    // (a status the unit reports on every poll). Empty: nothing to send.
    virtual std::optional<Report> onIdleRead(EmulatedUnit &unit)
    {
        (void)unit;
        return std::nullopt;
    }
};

class EmulatedUnit
{
public:
    static constexpr std::size_t inputSize = 64;
    static constexpr std::size_t outputSize = 65;

    // product: the product string of its enumeration record; std::nullopt
    // gives a record without one.
    EmulatedUnit(unsigned short productId, std::optional<std::wstring> product, std::string path);

    unsigned short productId() const { return productId_; }
    const std::optional<std::wstring> &product() const { return product_; }
    const std::string &path() const { return path_; }

    // --- behaviour, set by tests before the host uses the unit ---

    // The USB serial number of its enumeration record (empty: none).
    void setSerialNumber(std::wstring serial);
    std::wstring serialNumber() const;
    void setOpenFails(bool fails);
    // Opening fails with this errno, as open() of the node would (EACCES for
    // a node the user may not open); a plain failure gives ENODEV.
    void setOpenFailsWith(int error);
    int openError() const;
    // The report the unit sends of its own accord once opened (the one that
    // carries the version); std::nullopt: it sends none.
    void setFirstReport(std::optional<Report> report);
    // A 64-byte report that holds version at index byteIndex.
    static Report versionReport(int byteIndex, std::uint8_t version);
    // Writes return -1: every one from now on, or only the n-th (1-based,
    // counted from the unit's first write).
    void setWritesFail(bool fail);
    void setNthWriteFails(int n);
    // The link breaks in one direction after n more reports in it: once n
    // reports have been read (or n writes taken), every further read (or
    // write) returns -1, as after an unplug. -1 mends that direction again.
    void setReadsFailAfter(int n);
    void setWritesFailAfter(int n);
    // Each write takes this long (a full-speed USB link takes up to 1 ms).
    void setWriteDuration(std::chrono::microseconds duration);
    // Writes after the n-th (counted from the unit's first write) wait until
    // the limit is moved on or lifted (-1), or the unit goes away: a test
    // holds the host's transfer where it needs it, at any speed of the host.
    void setWritesHeldAfter(int n);
    void addProtocol(std::shared_ptr<UnitProtocol> protocol);
    // Queue an input report as if the unit had sent it (thread-safe).
    void queueInput(Report report);
    // The unit goes away: reads and writes fail, enumeration no longer lists it.
    void unplug();
    bool plugged() const;

    // --- what the host did ---

    std::vector<Report> writtenReports() const;
    int writeCount() const;
    int openCount() const;
    int closeCount() const;
    bool isOpen() const;
    int readCount() const;
    // The threads that read from or wrote to the unit.
    std::set<std::thread::id> ioThreads() const;

    // --- called by the front-end ---

    bool open();
    void close();
    // hidapi's contract: the bytes written, or -1.
    int write(const std::uint8_t *data, std::size_t length);
    // hidapi's contract: the bytes read, 0 on time-out, -1 on error.
    // timeoutMs -1 blocks until a report arrives or the unit goes away.
    int read(std::uint8_t *data, std::size_t length, int timeoutMs);

    // --- for protocols, with the lock held ---

    void queueInputLocked(Report report);
    std::mutex &mutex() const { return mutex_; }

private:
    const unsigned short productId_;
    const std::optional<std::wstring> product_;
    const std::string path_;

    mutable std::mutex mutex_;
    std::condition_variable inputArrived_;
    std::condition_variable writesReleased_;
    std::deque<Report> input_;
    std::vector<std::shared_ptr<UnitProtocol>> protocols_;
    std::vector<Report> written_;
    std::optional<Report> firstReport_;
    std::chrono::microseconds writeDuration_{0};
    std::wstring serial_;
    bool openFails_ = false;
    int openError_ = ENODEV;
    bool writesFail_ = false;
    int failingWrite_ = 0;
    int readsLeft_ = -1;
    int writesLeft_ = -1;
    int writesHeldAfter_ = -1;
    bool plugged_ = true;
    bool open_ = false;
    int writeCalls_ = 0;
    int opens_ = 0;
    int closes_ = 0;
    int reads_ = 0;
    std::set<std::thread::id> ioThreads_;
};

#endif // EMULATEDUNIT_H
