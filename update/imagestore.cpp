#include "imagestore.h"

namespace {
// Bytes handed over and not yet written beyond which the download waits.
// What the download holds while the disk is behind grows with it (a limit
// of 2 MiB with pieces of 256 KiB cost two thirds of a 15,000,000-byte
// image at its peak); a quarter of a MiB keeps the pace of the download.
constexpr qint64 backlogLimit = 256 * 1024;
} // namespace

ImageStore::ImageStore(const QString &directory, QObject *parent)
    : QObject(parent)
    , context(new QObject)
    , store(directory)
{
    qRegisterMetaType<FirmwareStore::Result>();
    thread.setObjectName(QStringLiteral("image store"));
    context->moveToThread(&thread);
    thread.start();
    QMetaObject::invokeMethod(context, [this] {
        if (!store.begin())
            failed = true;
    });
}

ImageStore::~ImageStore()
{
    // Pieces still queued are skipped; the temporary file goes.
    cancelled = true;
    QMetaObject::invokeMethod(context, [this] { store.discard(); }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    delete context;
}

bool ImageStore::take(const QByteArray &piece)
{
    if (failed)
        return false;
    backlog += piece.size();
    QMetaObject::invokeMethod(context, [this, piece] {
        if (!cancelled && !store.append(piece))
            failed = true;
        const qint64 left = backlog -= piece.size();
        if (left < backlogLimit / 2 && heldBack.exchange(false))
            emit drained(); // queued to the GUI thread's receivers
    });
    return true;
}

bool ImageStore::wantsMore() const
{
    if (backlog < backlogLimit)
        return true;
    heldBack = true;
    // The thread may have caught up in between: ask again rather than wait
    // for a drained() that would not come.
    if (backlog < backlogLimit / 2) {
        heldBack = false;
        return true;
    }
    return false;
}

void ImageStore::finish(const QByteArray &expectedSha256)
{
    QMetaObject::invokeMethod(context, [this, expectedSha256] {
        const FirmwareStore::Result result = store.commit(expectedSha256);
        const QByteArray md5 = store.md5();
        const QByteArray sha256 = store.sha256();
        QMetaObject::invokeMethod(this, [this, result, md5, sha256] { onStored(result, md5, sha256); },
                                  Qt::QueuedConnection);
    });
}

void ImageStore::onStored(FirmwareStore::Result result, const QByteArray &md5, const QByteArray &sha256)
{
    md5Digest = md5;
    sha256Digest = sha256;
    emit stored(result);
}
