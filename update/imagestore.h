#ifndef IMAGESTORE_H
#define IMAGESTORE_H

#include "firmwarestore.h"
#include "serverrequest.h"

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>

// The sink of the image download: every piece is written to the temporary
// file and digested on a thread of its own, and the sync and the renames
// run there too, so the GUI thread never waits for the disk. At most a few
// pieces wait for that thread: beyond that wantsMore() says no, and
// drained() asks for the rest once it has caught up. Created on the GUI
// thread, which also receives its signals.
//
// An image the index names by its digest is looked for first: the current
// image when it is that one already, else the start of it that a download
// cut short left (PartialImage), which the download then goes on from. Such
// a start outlives the store (and the run) while its note stands.
class ImageStore : public QObject, public BodySink
{
    Q_OBJECT

public:
    // How the image is to be had, as prepare() found it.
    enum class Start {
        AlreadyHere, // "updater.sb" has the digest asked for: nothing to fetch
        Fresh,       // an empty temporary file: the image from its first byte
        Resume,      // the first offset bytes are stored: ask for the rest
    };
    Q_ENUM(Start)

    explicit ImageStore(const QString &directory, QObject *parent = nullptr);
    // An image not yet stored is removed, unless it is a start that can be
    // resumed; waits for the thread to end.
    ~ImageStore() override;

    // Looks at the folder (on the thread) and ends with prepared(). Without
    // a digest the start is always Fresh. Called before the first piece,
    // and again after suspend() for the next try.
    void prepare(const QByteArray &expectedSha256);
    // The answer brings the image from its first byte: the file is emptied.
    // A validator that is not empty (with the digest of prepare()) is noted
    // for a resume; an empty one leaves nothing to resume from.
    void restart(const QByteArray &validator);
    // The download was cut: what was stored stays for the next prepare().
    void suspend();
    // What was stored is not worth going on from: file and note go.
    void forget();

    bool take(const QByteArray &piece) override;
    bool wantsMore() const override;

    // The body is complete: sync and put in place (the SHA-256, when not
    // empty, must match). Ends with stored().
    void finish(const QByteArray &expectedSha256);

    // The digests of the whole image; set when stored() comes.
    QByteArray md5() const { return md5Digest; }
    QByteArray sha256() const { return sha256Digest; }

signals:
    void prepared(ImageStore::Start start, qint64 offset, const QByteArray &validator);
    void drained();
    void stored(FirmwareStore::Result result);

private:
    void onStored(FirmwareStore::Result result, const QByteArray &md5, const QByteArray &sha256);

    const QString folder;
    QThread thread;
    // Lives on the thread: what is queued to it runs there.
    QObject *context;
    FirmwareStore store; // used on the thread only
    // On the thread: the digest asked for, and whether the temporary file
    // is a start that its note lets a later download go on from.
    QByteArray expected;
    bool resumable = false;
    std::atomic<qint64> backlog{0};
    mutable std::atomic<bool> heldBack{false};
    std::atomic<bool> failed{false};
    std::atomic<bool> cancelled{false};
    QByteArray md5Digest;
    QByteArray sha256Digest;
};

Q_DECLARE_METATYPE(FirmwareStore::Result)
Q_DECLARE_METATYPE(ImageStore::Start)

#endif // IMAGESTORE_H
