/*
 * Cuts a log into ready-made reports at construction and then plays the unit's part of a download
 * from onWrite(). A log request resets the session, and acknowledgements and resend requests then
 * move through parts_ by way of nextPart_ and straysSent_. The setters script deviations from the
 * normal course, and the getters return what the host wrote. mutex_ guards the script and the
 * records, since the host may write from another thread than the test's.
 */
#include "unitlogside.h"

#include <QCryptographicHash>

#include <algorithm>

namespace {
constexpr std::uint8_t requestCommand = 0x10;
constexpr std::uint8_t acknowledgeCommand = 0x30;
constexpr std::uint8_t resendCommand = 0x70;
constexpr std::uint8_t announcementKind = 0x20;
constexpr std::uint8_t partKind = 0x40;
constexpr std::uint8_t lastPartKind = 0x50;
constexpr std::uint8_t endKind = 0x60;
// A full part fills the 63 bytes after the kind byte. The last part spends one of them on its
// length, which leaves 62.
constexpr int partSize = 63;
constexpr int lastPartCapacity = 62;

Report reportOfKind(std::uint8_t kind)
{
    Report report(EmulatedUnit::inputSize, 0);
    report[0] = kind;
    return report;
}
} // namespace

// The side holds the unit only weakly, so it does not keep it alive; unit_ is set before the unit
// can deliver a write.
std::shared_ptr<UnitLogSide> UnitLogSide::attach(const std::shared_ptr<EmulatedUnit> &unit, QByteArray log,
                                                 bool rearHeader)
{
    auto side = std::make_shared<UnitLogSide>(std::move(log), rearHeader);
    side->unit_ = unit;
    unit->addProtocol(side);
    return side;
}

UnitLogSide::UnitLogSide(QByteArray log, bool rearHeader)
    : rearHeader_(rearHeader)
    , md5_(md5Of(log))
{
    int at = 0;
    // A log of 130 bytes gives two full parts and a last one of 4 bytes; one of exactly 63 gives a
    // full part and an empty last one. The last part is there even for an empty log, so parts_ is
    // never empty and setLastPartLength() can rely on back().
    while (log.size() - at > lastPartCapacity) {
        Report part = reportOfKind(partKind);
        std::copy_n(log.constData() + at, partSize, part.begin() + 1);
        parts_.push_back(std::move(part));
        at += partSize;
    }
    Report last = reportOfKind(lastPartKind);
    const int rest = log.size() - at;
    last[1] = static_cast<std::uint8_t>(rest);
    std::copy_n(log.constData() + at, rest, last.begin() + 2);
    parts_.push_back(std::move(last));
}

QByteArray UnitLogSide::md5Of(const QByteArray &log)
{
    return QCryptographicHash::hash(log, QCryptographicHash::Md5).toHex();
}

void UnitLogSide::answerRequestWith(Answer answer)
{
    std::lock_guard<std::mutex> lock(mutex_);
    answer_ = answer;
}

void UnitLogSide::announcePartCount(std::uint32_t count)
{
    std::lock_guard<std::mutex> lock(mutex_);
    announcedCount_ = count;
}

void UnitLogSide::setLastPartLength(std::uint8_t length)
{
    std::lock_guard<std::mutex> lock(mutex_);
    parts_.back()[1] = length;
}

void UnitLogSide::sendBeforeAnnouncement(std::vector<std::uint8_t> kinds)
{
    std::lock_guard<std::mutex> lock(mutex_);
    beforeAnnouncement_ = std::move(kinds);
}

void UnitLogSide::sendInPlaceOfPart(int part, std::vector<std::uint8_t> kinds)
{
    std::lock_guard<std::mutex> lock(mutex_);
    inPlaceOfPart_[part] = std::move(kinds);
}

// Does nothing once the unit is gone.
void UnitLogSide::vanish()
{
    if (auto unit = unit_.lock())
        unit->unplug();
}

// Returns a copy made under the lock, so a test can look while a download is still running.
std::vector<UnitLogSide::Message> UnitLogSide::messages() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return messages_;
}

int UnitLogSide::count(Message message) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(std::count(messages_.begin(), messages_.end(), message));
}

std::vector<int> UnitLogSide::requestNumbers() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requestNumbers_;
}

std::vector<std::thread::id> UnitLogSide::acknowledgementThreads() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return ackThreads_;
}

std::vector<std::thread::id> UnitLogSide::requestThreads() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return requestThreads_;
}

std::size_t UnitLogSide::stackSpread() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Before the first note the low mark is still above the high one, and the spread is 0.
    return stackHigh_ >= stackLow_ ? stackHigh_ - stackLow_ : 0;
}

bool UnitLogSide::isCommand(const Report &report, std::uint8_t command)
{
    if (report.size() != EmulatedUnit::outputSize || report[1] != command)
        return false;
    for (std::size_t i = 0; i < report.size(); ++i) {
        if (i != 1 && report[i] != 0)
            return false;
    }
    return true;
}

// With the header at the rear, the command is byte 61 and the request number byte 62; otherwise
// they are bytes 1 and 2. The number may have any value, so it is left out of the zero check.
bool UnitLogSide::isRequest(const Report &report) const
{
    const std::size_t h = rearHeader_ ? 60 : 0;
    if (report.size() != EmulatedUnit::outputSize || report[h + 1] != requestCommand)
        return false;
    for (std::size_t i = 0; i < report.size(); ++i) {
        if (i != h + 1 && i != h + 2 && report[i] != 0)
            return false;
    }
    return true;
}

// Returns true only for reports it takes. A log request is accepted in the middle of a session too
// and starts again from the first part.
bool UnitLogSide::onWrite(EmulatedUnit &unit, const Report &report)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (isRequest(report)) {
        messages_.push_back(Message::Request);
        requestThreads_.push_back(std::this_thread::get_id());
        requestNumbers_.push_back(report[rearHeader_ ? 62 : 2]);
        // Only an announcement opens a session; after End or Nothing, acknowledgements and resend
        // requests are not taken.
        session_ = answer_ == Answer::Announcement;
        nextPart_ = 0;
        straysSent_ = 0;
        if (answer_ == Answer::End) {
            unit.queueInputLocked(reportOfKind(endKind));
        } else if (answer_ == Answer::Announcement) {
            for (std::uint8_t kind : beforeAnnouncement_)
                unit.queueInputLocked(reportOfKind(kind));
            Report announcement = reportOfKind(announcementKind);
            // The MD5 is 32 hexadecimal characters, bytes 1 to 32, so the part count follows from
            // byte 33, highest byte first: 300 parts give 0, 0, 1, 44.
            std::copy(md5_.begin(), md5_.end(), announcement.begin() + 1);
            const std::uint32_t count = announcedCount_.value_or(static_cast<std::uint32_t>(parts_.size()));
            announcement[33] = static_cast<std::uint8_t>(count >> 24);
            announcement[34] = static_cast<std::uint8_t>(count >> 16);
            announcement[35] = static_cast<std::uint8_t>(count >> 8);
            announcement[36] = static_cast<std::uint8_t>(count);
            unit.queueInputLocked(std::move(announcement));
        }
        return true;
    }
    if (!session_)
        return false;
    if (isCommand(report, acknowledgeCommand)) {
        messages_.push_back(Message::Acknowledgement);
        ackThreads_.push_back(std::this_thread::get_id());
        noteStack();
        // The first acknowledgement answers the announcement and asks for part 1, so a log of 3
        // parts takes 4 of them, and the fourth ends the session.
        if (nextPart_ == parts_.size()) {
            session_ = false; // the final acknowledgement
            return true;
        }
        // Moves on even if a stray was sent last; only a resend request stays on the same part.
        ++nextPart_;
        straysSent_ = 0;
        sendPartOrStray(unit);
        return true;
    }
    if (isCommand(report, resendCommand)) {
        messages_.push_back(Message::Resend);
        noteStack();
        // Before the first acknowledgement there is no current part, and the index nextPart_ - 1
        // would be out of range.
        if (nextPart_ > 0)
            sendPartOrStray(unit);
        return true;
    }
    return false;
}

void UnitLogSide::sendPartOrStray(EmulatedUnit &unit)
{
    // nextPart_ is one past the part asked for, counted from 1.
    const auto strays = inPlaceOfPart_.find(static_cast<int>(nextPart_));
    // With two strays set for part 2, the acknowledgement brings the first, a resend request the
    // second, and another resend request the part itself.
    if (strays != inPlaceOfPart_.end() && straysSent_ < strays->second.size()) {
        unit.queueInputLocked(reportOfKind(strays->second[straysSent_++]));
        return;
    }
    unit.queueInputLocked(parts_[nextPart_ - 1]);
}

// The address of a local variable stands for the current stack depth. The marks compare only
// within one thread, as each thread has its own stack.
void UnitLogSide::noteStack()
{
    volatile char marker = 0;
    const auto here = reinterpret_cast<std::uintptr_t>(&marker);
    stackLow_ = std::min(stackLow_, here);
    stackHigh_ = std::max(stackHigh_, here);
}
