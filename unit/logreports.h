#ifndef LOGREPORTS_H
#define LOGREPORTS_H

#include "unittype.h"

#include <QByteArray>
#include <QtGlobal>

// The log protocol's reports, as pure functions over report buffers.
//
// Host to unit (65 bytes, report ID 0 in byte 0, every other byte 0 unless
// named): the log request puts 0x10 and a number at the unit's header (bytes
// 1 and 2 for unit types 0..10, 61 and 62 for 11..16); the acknowledgement
// and the resend request carry their command at byte 1 for every unit type.
//
// Unit to host (64 bytes): the kind is byte 0 for every unit type.
namespace LogReports {

constexpr unsigned char requestCommand = 0x10;
constexpr unsigned char acknowledgeCommand = 0x30;
constexpr unsigned char resendCommand = 0x70;

constexpr unsigned char announcementKind = 0x20; // MD5 at 1..32, part count at 33..36
constexpr unsigned char partKind = 0x40;         // 63 log bytes at 1..63
constexpr unsigned char lastPartKind = 0x50;     // length at 1, log bytes from 2 on
constexpr unsigned char endKind = 0x60;          // the unit has no log

constexpr int md5Size = 32;
constexpr int partCountIndex = 33;
constexpr int partSize = 63;
// A 64-byte report holds no more than this after the last part's length byte.
constexpr int lastPartCapacity = 62;

// Where the log request starts: the unit's header position in the body.
int requestHeaderOffset(UnitType type);

// Fill a 65-byte output report.
void encodeRequest(unsigned char *report, UnitType type, int number);
void encodeAcknowledgement(unsigned char *report);
void encodeResendRequest(unsigned char *report);

// Read a 64-byte input report.
unsigned char kind(const unsigned char *report);
QByteArray announcedMd5(const unsigned char *report);
qint32 announcedPartCount(const unsigned char *report);
QByteArray partData(const unsigned char *report);
// The last part's log bytes: the announced length, but never past the report.
QByteArray lastPartData(const unsigned char *report);

// Percent of the announced parts received so far, within 0..100 whatever
// the counts; 0 while the unit has announced no parts (or a count that reads
// as negative), since there is nothing to measure against.
int progress(qint32 partsReceived, qint32 totalParts);

} // namespace LogReports

#endif // LOGREPORTS_H
