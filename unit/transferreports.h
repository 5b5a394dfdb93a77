#ifndef TRANSFERREPORTS_H
#define TRANSFERREPORTS_H

#include <QByteArray>

class QIODevice;

// The reports of the firmware transfer, as pure functions over byte buffers.
// h is the unit's headerOffset, d its dataOffset (hidreport.h): an output
// report is 65 bytes with its 4-byte header at h+1..h+4 and its 60 data bytes
// at d..d+59; an input report is 64 bytes with the status byte at h.
namespace TransferReports {

// Command bytes, written to byte h+1 of an output report.
constexpr unsigned char requestCommand = 0x80;
constexpr unsigned char lastPacketCommand = 0xD0;

// Status nibbles: the high four bits of an input report's status byte.
constexpr int statusReady = 0x9;
constexpr int statusTimeout = 0xA;
constexpr int statusPacketsSkipped = 0xB;
constexpr int statusWrongMd5 = 0xC;
constexpr int statusApplying = 0xE;
constexpr int statusFinished = 0xF;
constexpr int statusUpdateFailed = 0x7;

// The digest sits at bytes 2..33 whatever the layout.
constexpr int digestOffset = 2;
constexpr int digestLength = 32;

// The packet number travels as 28 bits; the last packet keeps only 16.
constexpr unsigned int packetNumberMask = 0x0FFFFFFF;

// The MD5 digest of the image as 32 lowercase hexadecimal characters.
QByteArray imageDigest(const QByteArray &image);
// The same of what image holds from its position to its end, read in
// pieces; empty when the device cannot be read.
QByteArray imageDigest(QIODevice *image);

// Fills report (65 bytes) with the transfer request for the image.
void fillTransferRequest(unsigned char *report, const QByteArray &image, int headerOffset);
// The same with the image's digest (imageDigest) already at hand.
void fillTransferRequestWithDigest(unsigned char *report, const QByteArray &digest, int headerOffset);

// Writes packet number n to the header bytes h+1..h+4 of report, big-endian;
// only bits 0..27 travel.
void writePacketNumber(unsigned char *report, int n, int headerOffset);

// What fillPacket put into the report. Read as a truth value, only a data
// packet is false: a caller that asks "was that the last one?" stops sending
// on a refused number as it does after the last packet.
enum PacketKind { DataPacket = 0, LastPacket = 1, NoPacket = 2 };

// Fills report (65 bytes) with packet number n (counted from 1) of the image:
// a data packet while more than 59 image bytes remain from (n-1)*60 on,
// otherwise the last packet with the count of the remaining bytes. An image
// whose size is a multiple of 60 thus ends with a last packet of count 0.
// A number below 1 names no image bytes: the report is left all zero and
// NoPacket returned, for nothing of it is to be sent.
PacketKind fillPacket(unsigned char *report, const QByteArray &image, int n, int headerOffset, int dataOffset);

// The image bytes packet number n carries: from (n-1)*60 on, at most 60, none
// past the end of an image of imageSize bytes.
qint64 packetBytes(int n, qint64 imageSize);

// fillPacket for an image read piece by piece: bytes holds the
// packetBytes(n, imageSize) bytes of packet n.
PacketKind fillPacketFrom(unsigned char *report, const char *bytes, qint64 imageSize, int n, int headerOffset,
                          int dataOffset);

// The high nibble of the status byte of a 64-byte input report.
int statusNibble(const unsigned char *input, int headerOffset);

// The sending progress in percent before packet packetCounter+1: the share of
// the image already sent, within 0..100. An image size of 0 or less counts as
// nothing sent.
int transferProgress(int packetCounter, int imageSize);

} // namespace TransferReports

#endif // TRANSFERREPORTS_H
