#ifndef UPDATEPROTOCOL_H
#define UPDATEPROTOCOL_H

#include <QtGlobal>

// What the updater and the update server agree on: the index path, the one
// request header, the size limits, the watchdog and the file names beside
// the application. Every part of the update client takes its constants from
// here.
namespace UpdateProtocol {

constexpr const char *indexPath = "/wp-content/uploads/versions.txt";
// The index's file name, which its signature's trusted comment must name as
// "file:versions.txt"; the signature is fetched beside the index, under the
// index's address + signatureSuffix.
constexpr const char *indexFileName = "versions.txt";
constexpr const char *signatureSuffix = ".minisig";
constexpr const char *userAgentHeader = "User-Agent";
constexpr const char *userAgent = "MyOwnBrowser 1.0";

// A larger index is reported as a problem (and parsed all the same).
constexpr int maxIndexSize = 10245;
// No reply of the server may be larger: the largest firmware image.
constexpr long long maxDownloadSize = 15000000;
// A request that makes no progress for this long is given up.
constexpr int watchdogIntervalMs = 30000;
// A request must also bring at least this many bytes in every watchdog
// period (or finish): a server that sends a byte now and then is as stalled
// as a silent one. 1 KiB per 30 s is about 34 bytes/s, far below any real
// connection and far above a drip that keeps a socket alive. The floor
// scales with the period when tests shorten it.
constexpr long long minBytesPerWatchdogPeriod = 1024;

constexpr const char *firmwareFileName = "updater.sb";
constexpr const char *temporarySuffix = ".upd";
constexpr const char *backupSuffix = ".bkp";
// The name under which the current image is linked or copied before that
// replaces the backup in one rename.
constexpr const char *temporaryBackupSuffix = ".bkp.new";
constexpr const char *localFirmwareFileName = "SUPER_MEGA_UPDATE.sb";
// Every update sent to a unit, one JSON line per event (HistoryFormat).
constexpr const char *historyFileName = "history.jsonl";
// The newest signing time of an index accepted so far, in decimal unix
// seconds: an index signed earlier is refused.
constexpr const char *indexTimeFileName = "index-time";

// Index keys of the updater itself; a unit's keys are its model key + suffix.
constexpr const char *mainVersionKey = "MainVer";
constexpr const char *mainChangeLogKey = "MainChangeLog";
constexpr const char *mainBinKey = "MacMainBin";
constexpr const char *versionSuffix = "Ver";
constexpr const char *binSuffix = "Bin";
constexpr const char *changeLogSuffix = "ChangeLog";
// Optional: the SHA-256 of the model's image, 64 hexadecimal characters.
constexpr const char *sha256Suffix = "Sha256";
// A version the unit cannot hold (not a whole number from 0 to 255) offers
// nothing; the diagnostic names the key and its value.
constexpr int maxVersion = 255;
constexpr const char *unusableVersionDiagnostic = "Unusable version in the index: %s=%s";

// The texts the user sees for a failed update, in English; the window shows
// them translated, line by line.
constexpr const char *connectionProblem = QT_TRANSLATE_NOOP("MainWindow", "Problem with internet connection");
constexpr const char *savingProblem = QT_TRANSLATE_NOOP("MainWindow", "Error saving firmware to disk.");
constexpr const char *savingAdvice = QT_TRANSLATE_NOOP(
    "MainWindow", "Check the HD, connections between PC and the unit and to try the update again.");
// The further line of the saving problem when the image is not the one the
// index names.
constexpr const char *imageMismatch =
    QT_TRANSLATE_NOOP("MainWindow", "The downloaded image does not match the update server's index.");
// The further lines of the connection problem when the index's signature
// refuses it (only in a build with index keys).
constexpr const char *indexNotSigned =
    QT_TRANSLATE_NOOP("MainWindow", "The update server's index is not signed by the updater's publisher.");
constexpr const char *indexOlder = QT_TRANSLATE_NOOP(
    "MainWindow", "The update server offered an older index than one this updater has already seen.");
constexpr const char *indexExpired = QT_TRANSLATE_NOOP("MainWindow", "The update server's index has expired.");
constexpr const char *indexFuture = QT_TRANSLATE_NOOP(
    "MainWindow", "The update server's index is signed with a time in the future; check this computer's date and time.");
// The further line when the kept index time cannot be read; the file's
// path follows on a line of its own.
constexpr const char *indexTimeDamaged = QT_TRANSLATE_NOOP(
    "MainWindow", "The updater's record of the newest index it accepted is damaged. Removing this file accepts "
                  "the update server's current index:");

} // namespace UpdateProtocol

#endif // UPDATEPROTOCOL_H
