/*
 * Plays the receiving end of a firmware transfer as a state machine: writes carry it from request
 * through packets to installing, and reads draw the answer that fits the phase. Reads move it too,
 * because they use up queued reports and install counts and so take Installing to Done. The fault
 * is looked up at each read and does not change how writes are taken. One mutex guards the mutable
 * state, so a test can adjust or inspect it while the host is transferring.
 */
#include "unittransferside.h"

#include <QCryptographicHash>

namespace {
// With data at offset 5 a full packet fills bytes 5 to 64; at offset 1 it ends at byte 60, just
// before the command at byte 61.
constexpr int dataSize = 60;
constexpr int digestOffset = 2;
constexpr int digestLength = 32;
constexpr std::uint8_t requestCommand = 0x80;
constexpr std::uint8_t lastPacketCommand = 0xD0;
constexpr std::uint8_t ready = 0x90;
constexpr std::uint8_t timeoutStatus = 0xA0;
constexpr std::uint8_t skippedStatus = 0xB0;
constexpr std::uint8_t applying = 0xE0;
constexpr std::uint8_t wrongMd5 = 0xC0;
constexpr std::uint8_t failed = 0x70;
constexpr std::uint8_t unknownStatus = 0x50;
} // namespace

UnitTransferSide::UnitTransferSide(int headerOffset, int dataOffset)
    : h(headerOffset)
    , d(dataOffset)
{
}

void UnitTransferSide::setFault(Fault fault)
{
    std::lock_guard<std::mutex> lock(mutex_);
    fault_ = fault;
}

// Fills the template only; takeRequest copies it, so reports set after a request wait for the next
// one.
void UnitTransferSide::setReportsBeforeReady(std::vector<Report> reports)
{
    std::lock_guard<std::mutex> lock(mutex_);
    beforeReady_.assign(reports.begin(), reports.end());
}

void UnitTransferSide::setInstallReads(int reads)
{
    std::lock_guard<std::mutex> lock(mutex_);
    installReads_ = reads;
    if (phase_ == Phase::Installing)
        installReadsLeft_ = reads;
}

void UnitTransferSide::setFinishedStatus(std::uint8_t status)
{
    std::lock_guard<std::mutex> lock(mutex_);
    finishedStatus_ = status;
}

void UnitTransferSide::setRepeatedStatus(std::optional<std::uint8_t> status)
{
    std::lock_guard<std::mutex> lock(mutex_);
    repeatedStatus_ = status;
}

// Reads only the constant h, never guarded state, so answerLocked can call it with the mutex held.
Report UnitTransferSide::statusReport(std::uint8_t status) const
{
    Report report(EmulatedUnit::inputSize, 0);
    report[static_cast<std::size_t>(h)] = status;
    return report;
}

UnitTransferSide::Phase UnitTransferSide::phase() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return phase_;
}

int UnitTransferSide::requestCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

QByteArray UnitTransferSide::requestDigest() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return digest_;
}

QByteArray UnitTransferSide::received() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

int UnitTransferSide::packetCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return packets_;
}

bool UnitTransferSide::lastPacketSeen() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return lastSeen_;
}

int UnitTransferSide::lastPacketCount() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return lastCount_;
}

bool UnitTransferSide::digestMatched() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return digestMatched_;
}

int UnitTransferSide::orderErrors() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return orderErrors_;
}

std::vector<std::chrono::steady_clock::time_point> UnitTransferSide::packetTimes() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return times_;
}

bool UnitTransferSide::onWrite(EmulatedUnit &unit, const Report &report)
{
    (void)unit;
    if (report.size() < EmulatedUnit::outputSize)
        return false;
    std::lock_guard<std::mutex> lock(mutex_);
    const std::uint8_t command = report[static_cast<std::size_t>(h + 1)];
    // Checked before the phase, so a new request restarts the transfer even in the middle of one.
    if (command == requestCommand) {
        takeRequest(report);
        return true;
    }
    // Packets belong to a transfer only between its request and its last
    // packet; packet numbers start at 1, so a report that reads as packet 0
    // (a log acknowledgement in the rear-header layout) is someone else's.
    const bool inSession = phase_ == Phase::Ready || phase_ == Phase::Receiving;
    if (!inSession)
        return false;
    // Must come before the high nibble test below, which would turn 0xD0 away.
    if (command == lastPacketCommand) {
        takePacket(report, true);
        return true;
    }
    // The number has 28 bits: the command's low nibble on top, then three bytes, high byte first.
    // Bytes 01 00 02 after a command of 0x00 give 65538.
    const int number = (int(command & 0x0F) << 24) | (int(report[h + 2]) << 16) | (int(report[h + 3]) << 8)
                       | int(report[h + 4]);
    if ((command & 0xF0) != 0 || number == 0)
        return false;
    takePacket(report, false);
    return true;
}

// Resets what belongs to one image. Order errors and packet times are not cleared and add up over
// repeated requests.
void UnitTransferSide::takeRequest(const Report &report)
{
    ++requests_;
    // The digest starts at byte 2 in both layouts, while the command moves with h.
    digest_ = QByteArray(reinterpret_cast<const char *>(report.data()) + digestOffset, digestLength);
    phase_ = Phase::Ready;
    received_.clear();
    packets_ = 0;
    expectedNumber_ = 1;
    lastSeen_ = false;
    // A fresh copy, so each request plays the whole list again.
    pendingBeforeReady_ = beforeReady_;
}

void UnitTransferSide::takePacket(const Report &report, bool last)
{
    times_.push_back(std::chrono::steady_clock::now());
    ++packets_;
    phase_ = Phase::Receiving;

    int number;
    int count = dataSize;
    if (last) {
        count = report[h + 2];
        number = (int(report[h + 3]) << 8) | int(report[h + 4]);
        // The last packet has room for only 16 bits of its number because one byte holds the
        // count. When 65537 is expected, it must carry 1.
        if (number != (expectedNumber_ & 0xFFFF))
            ++orderErrors_;
    } else {
        number = (int(report[h + 1] & 0x0F) << 24) | (int(report[h + 2]) << 16) | (int(report[h + 3]) << 8)
                 | int(report[h + 4]);
        if (number != expectedNumber_)
            ++orderErrors_;
    }
    // Follows the number received, so one gap counts once: 4 in place of 3 is one error, and 5 is
    // then in order.
    expectedNumber_ = number + 1;
    // Keeps the append within the data area; lastCount_ records the limited value.
    if (count > dataSize)
        count = dataSize;
    // Appends in order of arrival, not by number, so swapped packets with different data also
    // spoil the digest.
    received_.append(reinterpret_cast<const char *>(report.data()) + d, count);

    if (last) {
        lastSeen_ = true;
        lastCount_ = count;
        // toHex gives lowercase text, so the request's digest must be lowercase to match.
        digestMatched_ = QCryptographicHash::hash(received_, QCryptographicHash::Md5).toHex() == digest_;
        phase_ = Phase::Installing;
        installReadsLeft_ = installReads_;
    }
}

std::optional<Report> UnitTransferSide::onIdleRead(EmulatedUnit &unit)
{
    (void)unit;
    std::lock_guard<std::mutex> lock(mutex_);
    return answerLocked();
}

// The caller holds mutex_, which is not recursive: calling a locking getter such as phase() from
// here would deadlock. Silent outranks a repeated status, and both leave the phase and the
// counters untouched.
std::optional<Report> UnitTransferSide::answerLocked()
{
    if (fault_ == Fault::Silent)
        return std::nullopt;
    if (repeatedStatus_)
        return statusReport(*repeatedStatus_);

    switch (phase_) {
    case Phase::Idle:
    case Phase::Receiving:
        return std::nullopt;
    case Phase::Ready:
        // Queued reports go out one per read, ahead of ready and of the faults that replace it.
        if (!pendingBeforeReady_.empty()) {
            Report report = pendingBeforeReady_.front();
            pendingBeforeReady_.pop_front();
            return report;
        }
        if (fault_ == Fault::TransferTimeout)
            return statusReport(timeoutStatus);
        if (fault_ == Fault::PacketsSkipped)
            return statusReport(skippedStatus);
        return statusReport(ready);
    case Phase::Installing:
        // Stays in Installing, so the install count is not used up.
        if (fault_ == Fault::UnknownWhileInstalling)
            return statusReport(unknownStatus);
        // A wrong digest is reported at once, without install reads.
        if (fault_ == Fault::WrongMd5 || !digestMatched_) {
            phase_ = Phase::Done;
            return statusReport(wrongMd5);
        }
        // With 3 install reads, reads one to three get 0xE0 and the fourth gets the final status.
        if (installReadsLeft_ > 0) {
            --installReadsLeft_;
            return statusReport(applying);
        }
        phase_ = Phase::Done;
        if (fault_ == Fault::FallsSilentInstalling)
            return std::nullopt;
        return statusReport(fault_ == Fault::InstallFails ? failed : finishedStatus_);
    // Repeats the outcome on every later read, worked out anew, so a fault or finished status set
    // now still changes the answer.
    case Phase::Done:
        if (fault_ == Fault::FallsSilentInstalling)
            return std::nullopt;
        if (fault_ == Fault::UnknownWhileInstalling)
            return statusReport(unknownStatus);
        if (fault_ == Fault::WrongMd5 || !digestMatched_)
            return statusReport(wrongMd5);
        return statusReport(fault_ == Fault::InstallFails ? failed : finishedStatus_);
    }
    return std::nullopt;
}
