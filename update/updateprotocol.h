#ifndef UPDATEPROTOCOL_H
#define UPDATEPROTOCOL_H

#include <QtGlobal>

// What the updater and the update server agree on: the index path, the one
// request header, the size limits, the watchdog and the file names beside
// the application. Every part of the update client takes its constants from
// here.
namespace UpdateProtocol {

constexpr const char *indexPath = "/wp-content/uploads/versions.txt";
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
constexpr const char *localFirmwareFileName = "SUPER_MEGA_UPDATE.sb";

// Index keys of the updater itself; a unit's keys are its model key + suffix.
constexpr const char *mainVersionKey = "MainVer";
constexpr const char *mainChangeLogKey = "MainChangeLog";
constexpr const char *mainBinKey = "MacMainBin";
constexpr const char *versionSuffix = "Ver";
constexpr const char *binSuffix = "Bin";
constexpr const char *changeLogSuffix = "ChangeLog";
// Optional: the SHA-256 of the model's image, 64 hexadecimal characters.
constexpr const char *sha256Suffix = "Sha256";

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

} // namespace UpdateProtocol

#endif // UPDATEPROTOCOL_H
