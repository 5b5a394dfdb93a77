#ifndef FIRMWARESTORE_H
#define FIRMWARESTORE_H

#include "imagehasher.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Puts a downloaded firmware image in place beside the application, piece by
// piece as it arrives: written to "updater.sb.upd" and digested as it comes;
// then, once the image is synced, the current "updater.sb" is linked (or
// copied) to a temporary backup name, synced, and renamed over the backup
// "updater.sb.bkp", and the new image is renamed over "updater.sb"; the
// folder is synced so that the renames hold. Each rename replaces in one
// step, so a kill at any instant leaves a whole "updater.sb" (the old image
// or the new one) and a whole backup where there was one. A failure at any
// step leaves the current image and its backup as they were, except that a
// failure of the very last rename has already made the backup the current
// image's copy.
//
// Plain file calls, no event loop: used from whichever thread stores.
class FirmwareStore
{
public:
    enum class Result {
        Stored,
        NotWritten,  // the temporary file could not be created, or fell short
        NotMoved,    // a link, copy or rename failed; the current image stayed
        NotMatching, // the image is not the one the index names; nothing moved
    };

    explicit FirmwareStore(const QString &directory);
    // An image begun and not committed is removed.
    ~FirmwareStore();
    FirmwareStore(const FirmwareStore &) = delete;
    FirmwareStore &operator=(const FirmwareStore &) = delete;

    // Creates (or truncates) the temporary file. False when it cannot.
    bool begin();
    // Writes the next piece and adds it to the digests. False once any
    // write has fallen short.
    bool append(const QByteArray &piece);
    // Syncs the image and puts it in place. An expected SHA-256 that is not
    // empty must match, or nothing moves.
    Result commit(const QByteArray &expectedSha256 = QByteArray());
    // Closes and removes the temporary file.
    void discard();

    QByteArray md5() const { return md5Digest; }
    QByteArray sha256() const { return sha256Digest; }

    // Begin, one piece, commit.
    static Result store(const QString &directory, const QByteArray &image);

    // What an earlier run left when it was killed while storing: the
    // temporary image and the temporary backup name. Called where the
    // application folder is first used.
    static void removeLeftovers(const QString &directory);

    // Test seam; the product never calls it: runs just before the image is
    // synced (to make a disk slow). An empty function removes it.
    static void setSyncHookForTesting(std::function<void()> hook);

private:
    QString folder;
    QString current;
    QString temporary;
    QString backup;
    QString temporaryBackup;
    int fd = -1;
    bool writeFailed = false;
    ImageHasher hasher;
    QByteArray md5Digest;
    QByteArray sha256Digest;
};

#endif // FIRMWARESTORE_H
