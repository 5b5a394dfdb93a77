#ifndef UNITTRANSFERSIDE_H
#define UNITTRANSFERSIDE_H

#include "emulatedunit.h"

#include <QByteArray>

#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

// The unit's side of the firmware transfer, added to an EmulatedUnit (one per
// half of a dual unit: the halves answer separately).
//
// Once it has the transfer request it answers every poll with the ready
// status (after the reports set by setReportsBeforeReady), takes the data
// packets in order, and at the last packet checks what it received against
// the request's MD5: then it reports "installing" (0xE0) for a number of reads
// and "finished" from then on, or 0xC0 for a wrong MD5. It takes only the
// reports of a transfer (request, then packets up to the last one), so the
// log side can sit on the same unit.
class UnitTransferSide : public UnitProtocol
{
public:
    enum class Fault {
        None,
        TransferTimeout,  // 0xA0 instead of ready
        PacketsSkipped,   // 0xB0 instead of ready
        WrongMd5,         // reports 0xC0 after the last packet, whatever it received
        InstallFails,     // reports 0x70 after the last packet
        Silent,           // never sends a report
        // After the last packet: 0xE0 for the install reads, then nothing
        // (with no install reads, nothing at all after the last packet).
        FallsSilentInstalling,
        // After the last packet: only a status nibble the host does not know.
        UnknownWhileInstalling,
    };

    enum class Phase { Idle, Ready, Receiving, Installing, Done };

    // The layout of the unit type: headerOffset 0 or 60, dataOffset 5 or 1.
    UnitTransferSide(int headerOffset, int dataOffset);

    void setFault(Fault fault);
    // Reports the unit sends after the request, before it reports ready.
    void setReportsBeforeReady(std::vector<Report> reports);
    // Reads answered with 0xE0 before the finished status. Set while the
    // unit installs, the count starts again from now: a test can keep the
    // unit installing for as long as it needs and then let it finish.
    void setInstallReads(int reads);
    // The finished status byte (0xF0..0xFF).
    void setFinishedStatus(std::uint8_t status);
    // Every read is answered with this status byte from now on, whatever the
    // phase; std::nullopt returns to the protocol's answers.
    void setRepeatedStatus(std::optional<std::uint8_t> status);

    // A 64-byte input report that carries status at the layout's status byte.
    Report statusReport(std::uint8_t status) const;

    // --- what the unit received ---
    Phase phase() const;
    int requestCount() const;
    QByteArray requestDigest() const;   // the 32 characters of the last request
    QByteArray received() const;        // the image as assembled from the packets
    int packetCount() const;            // data packets and the last packet
    bool lastPacketSeen() const;
    int lastPacketCount() const;        // the count c of the last packet
    bool digestMatched() const;
    // Packets out of order (number not the next expected one).
    int orderErrors() const;
    // When each packet arrived (the end of its write).
    std::vector<std::chrono::steady_clock::time_point> packetTimes() const;

    bool onWrite(EmulatedUnit &unit, const Report &report) override;
    std::optional<Report> onIdleRead(EmulatedUnit &unit) override;

private:
    void takeRequest(const Report &report);
    void takePacket(const Report &report, bool last);
    std::optional<Report> answerLocked();

    const int h;
    const int d;

    mutable std::mutex mutex_;
    Fault fault_ = Fault::None;
    std::deque<Report> beforeReady_;
    std::deque<Report> pendingBeforeReady_;
    int installReads_ = 3;
    int installReadsLeft_ = 0;
    std::uint8_t finishedStatus_ = 0xF0;
    std::optional<std::uint8_t> repeatedStatus_;

    Phase phase_ = Phase::Idle;
    int requests_ = 0;
    QByteArray digest_;
    QByteArray received_;
    int packets_ = 0;
    int expectedNumber_ = 1;
    int orderErrors_ = 0;
    bool lastSeen_ = false;
    int lastCount_ = -1;
    bool digestMatched_ = false;
    std::vector<std::chrono::steady_clock::time_point> times_;
};

#endif // UNITTRANSFERSIDE_H
