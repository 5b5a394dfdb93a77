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
class ImageStore : public QObject, public BodySink
{
    Q_OBJECT

public:
    explicit ImageStore(const QString &directory, QObject *parent = nullptr);
    // An image not yet stored is removed; waits for the thread to end.
    ~ImageStore() override;

    bool take(const QByteArray &piece) override;
    bool wantsMore() const override;

    // The body is complete: sync and put in place (the SHA-256, when not
    // empty, must match). Ends with stored().
    void finish(const QByteArray &expectedSha256);

    // The digests of the whole image; set when stored() comes.
    QByteArray md5() const { return md5Digest; }
    QByteArray sha256() const { return sha256Digest; }

signals:
    void drained();
    void stored(FirmwareStore::Result result);

private:
    void onStored(FirmwareStore::Result result, const QByteArray &md5, const QByteArray &sha256);

    QThread thread;
    // Lives on the thread: what is queued to it runs there.
    QObject *context;
    FirmwareStore store; // used on the thread only
    std::atomic<qint64> backlog{0};
    mutable std::atomic<bool> heldBack{false};
    std::atomic<bool> failed{false};
    std::atomic<bool> cancelled{false};
    QByteArray md5Digest;
    QByteArray sha256Digest;
};

Q_DECLARE_METATYPE(FirmwareStore::Result)

#endif // IMAGESTORE_H
