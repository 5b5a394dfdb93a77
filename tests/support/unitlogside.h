#ifndef UNITLOGSIDE_H
#define UNITLOGSIDE_H

#include "emulatedunit.h"

#include <QByteArray>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// The unit's side of the log: it answers a log request with an announcement
// (or a log end), sends the next part on each acknowledgement and the current
// part again on a resend request. The log is cut into parts of 63 bytes; what
// is left after the last full part (0..62 bytes) travels in the last part.
//
// It takes only what belongs to its session: a log request of the exact
// layout at its header, and acknowledgements and resend requests (all zero
// but byte 1) only while a download runs, so a transfer on the same unit
// passes by untouched.
class UnitLogSide : public UnitProtocol
{
public:
    enum class Answer { Announcement, End, Nothing };

    // A host message as the unit saw it.
    enum class Message { Request, Acknowledgement, Resend };

    // Adds the log side to unit; rearHeader for unit types 11..16.
    static std::shared_ptr<UnitLogSide> attach(const std::shared_ptr<EmulatedUnit> &unit, QByteArray log,
                                               bool rearHeader);

    UnitLogSide(QByteArray log, bool rearHeader);

    // --- behaviour, set before the download ---

    void answerRequestWith(Answer answer);
    // The part count the announcement carries; by default the true one.
    void announcePartCount(std::uint32_t count);
    // The length byte of the last part, in place of the true one.
    void setLastPartLength(std::uint8_t length);
    // Reports of another kind (their byte 0), sent ahead of the announcement.
    void sendBeforeAnnouncement(std::vector<std::uint8_t> kinds);
    // Reports of another kind sent in place of part number `part` (1-based):
    // the first on the acknowledgement that asks for it, one more on each
    // resend request, then the part itself.
    void sendInPlaceOfPart(int part, std::vector<std::uint8_t> kinds);
    // The unit goes away: reads and writes fail from now on.
    void vanish();

    // --- what the host did ---

    std::vector<Message> messages() const;
    int count(Message message) const;
    std::vector<int> requestNumbers() const;
    std::vector<std::thread::id> acknowledgementThreads() const;
    std::vector<std::thread::id> requestThreads() const;
    // How far apart the host's stack was between the acknowledgements and
    // resend requests it wrote: a download that nests calls makes it grow.
    std::size_t stackSpread() const;

    int partCount() const { return static_cast<int>(parts_.size()); }
    static QByteArray md5Of(const QByteArray &log);

    bool onWrite(EmulatedUnit &unit, const Report &report) override;

private:
    bool isRequest(const Report &report) const;
    static bool isCommand(const Report &report, std::uint8_t command);
    void sendPartOrStray(EmulatedUnit &unit);
    void noteStack();

    std::weak_ptr<EmulatedUnit> unit_;
    const bool rearHeader_;
    const QByteArray md5_;
    std::vector<Report> parts_;

    mutable std::mutex mutex_;
    Answer answer_ = Answer::Announcement;
    std::optional<std::uint32_t> announcedCount_;
    std::vector<std::uint8_t> beforeAnnouncement_;
    std::map<int, std::vector<std::uint8_t>> inPlaceOfPart_;
    bool session_ = false;
    std::size_t nextPart_ = 0;   // the part (from 1) last asked for; 0 before the first
    std::size_t straysSent_ = 0; // strays already sent in place of the current part
    std::vector<Message> messages_;
    std::vector<int> requestNumbers_;
    std::vector<std::thread::id> ackThreads_;
    std::vector<std::thread::id> requestThreads_;
    std::uintptr_t stackLow_ = UINTPTR_MAX;
    std::uintptr_t stackHigh_ = 0;
};

#endif // UNITLOGSIDE_H
