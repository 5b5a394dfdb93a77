#include "imagestore.h"

#include "partialimage.h"

namespace {
// Bytes handed over and not yet written beyond which the download waits.
// What the download holds while the disk is behind grows with it (a limit
// of 2 MiB with pieces of 256 KiB cost two thirds of a 15,000,000-byte
// image at its peak); a quarter of a MiB keeps the pace of the download.
constexpr qint64 backlogLimit = 256 * 1024;
} // namespace

ImageStore::ImageStore(const QString &directory, QObject *parent)
    : QObject(parent)
    , folder(directory)
    , context(new QObject)
    , store(directory)
{
    qRegisterMetaType<FirmwareStore::Result>();
    qRegisterMetaType<ImageStore::Start>();
    thread.setObjectName(QStringLiteral("image store"));
    context->moveToThread(&thread);
    thread.start();
}

ImageStore::~ImageStore()
{
    // Pieces still queued are skipped; the temporary file goes, unless its
    // note lets a later run go on from it.
    cancelled = true;
    QMetaObject::invokeMethod(
        context,
        [this] {
            if (resumable) {
                store.keep();
                return;
            }
            store.discard();
            PartialImage::removeNote(folder);
        },
        Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    delete context;
}

void ImageStore::prepare(const QByteArray &expectedSha256)
{
    QMetaObject::invokeMethod(context, [this, expectedSha256] {
        expected = expectedSha256;
        failed = false;
        Start start = Start::Fresh;
        qint64 offset = 0;
        QByteArray validator;
        if (!expected.isEmpty() && PartialImage::currentImageMatches(folder, expected)) {
            start = Start::AlreadyHere;
        } else {
            const std::optional<PartialImage::Note> note =
                expected.isEmpty() ? std::nullopt : PartialImage::readNote(folder);
            const qint64 left = store.leftSize();
            if (note && note->sha256 == expected && left > 0 && store.resume(left)) {
                start = Start::Resume;
                offset = left;
                validator = note->validator;
                resumable = true;
            } else {
                PartialImage::removeNote(folder);
                resumable = false;
                if (!store.begin())
                    failed = true;
            }
        }
        QMetaObject::invokeMethod(
            this, [this, start, offset, validator] { emit prepared(start, offset, validator); },
            Qt::QueuedConnection);
    });
}

void ImageStore::restart(const QByteArray &validator)
{
    QMetaObject::invokeMethod(context, [this, validator] {
        if (cancelled)
            return;
        // The note goes first: a file emptied under an old note would be
        // taken up as the start of that answer's image.
        PartialImage::removeNote(folder);
        resumable = false;
        if (!store.restart()) {
            failed = true;
            return;
        }
        if (!expected.isEmpty() && !validator.isEmpty())
            resumable = PartialImage::writeNote(folder, PartialImage::Note{expected, validator});
    });
}

void ImageStore::suspend()
{
    QMetaObject::invokeMethod(context, [this] {
        if (resumable) {
            store.keep();
            return;
        }
        store.discard();
        PartialImage::removeNote(folder);
    });
}

void ImageStore::forget()
{
    QMetaObject::invokeMethod(context, [this] {
        resumable = false;
        PartialImage::removeNote(folder);
        // Opened (made empty) and closed: no start of any image is left.
        store.begin();
        store.discard();
    });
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
        // Whatever the outcome, nothing is left to go on from.
        resumable = false;
        PartialImage::removeNote(folder);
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
