#include "firmwarestore.h"

#include "updateprotocol.h"

#include <QFile>

#include <cstdio>
#include <unistd.h>

namespace FirmwareStore {

namespace {

// True only when every byte went out, reached the disk and the file closed
// cleanly: a full disk shows as a short write or a failed flush.
bool writeWhole(const QString &path, const QByteArray &data)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    bool written = file.write(data) == data.size() && file.flush();
    written = written && ::fsync(file.handle()) == 0;
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

// A move that replaces what stands under the new name in one step, so that
// the backup is never missing between its removal and its replacement.
bool replace(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

Result store(const QString &directory, const QByteArray &image)
{
    const QString current = directory + QLatin1Char('/') + QLatin1String(UpdateProtocol::firmwareFileName);
    const QString temporary = current + QLatin1String(UpdateProtocol::temporarySuffix);
    const QString backup = current + QLatin1String(UpdateProtocol::backupSuffix);

    if (QFile::exists(temporary))
        QFile::remove(temporary);
    if (!writeWhole(temporary, image)) {
        QFile::remove(temporary);
        return Result::NotWritten;
    }

    // The new image is whole on disk: only now may the backup be replaced.
    const bool hadImage = QFile::exists(current);
    if (hadImage && !replace(current, backup)) {
        QFile::remove(temporary);
        return Result::NotMoved;
    }
    if (!replace(temporary, current)) {
        if (hadImage)
            replace(backup, current);
        QFile::remove(temporary);
        return Result::NotMoved;
    }
    return QFile::exists(current) ? Result::Stored : Result::NotFound;
}

} // namespace FirmwareStore
