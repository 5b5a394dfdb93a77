#ifndef FIRMWARESTORE_H
#define FIRMWARESTORE_H

#include <QByteArray>
#include <QString>

// Puts a downloaded firmware image in place beside the application: written
// whole to "updater.sb.upd" first, and only once it is completely on disk
// does the current "updater.sb" become the backup "updater.sb.bkp" and the
// new image "updater.sb". A failure at any step leaves the current image and
// its backup as they were.
namespace FirmwareStore {

enum class Result {
    Stored,
    NotWritten, // the temporary file could not be created, or fell short
    NotMoved,   // a move failed; the current image is back under its name
    NotFound,   // after the moves no image stands under "updater.sb"
};

Result store(const QString &directory, const QByteArray &image);

} // namespace FirmwareStore

#endif // FIRMWARESTORE_H
