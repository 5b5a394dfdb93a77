/*
 * Turns a resume note into text and back, keeps that text in a file and picks the validator it
 * carries. writeNote stores what format gives and readNote hands the file to parse, so both must
 * keep to one form. A missing, symbolically linked or malformed note reads as no note.
 */
#include "partialimage.h"

#include "updateprotocol.h"

#include "imagehasher.h"
#include "regularfile.h"

#include <QFile>
#include <QSaveFile>

namespace PartialImage {

namespace {
// The longest text parse takes is 7 + 64 + 1 + 10 + 256 + 1 = 339 bytes, so a longer file cut at
// this size is still refused.
constexpr int maxNoteSize = 1024;

bool printable(const QByteArray &value)
{
    if (value.isEmpty() || value.size() > 256)
        return false;
    for (const char c : value) {
        if (c < 0x20 || c > 0x7e)
            return false;
    }
    return true;
}
} // namespace

QByteArray format(const Note &note)
{
    return "sha256=" + note.sha256.toHex() + "\nvalidator=" + note.validator + "\n";
}

std::optional<Note> parse(const QByteArray &text)
{
    const QList<QByteArray> lines = text.split('\n');
    // The final line feed leaves an empty third piece; a note cut short before it has at most two
    // pieces and is refused.
    if (lines.size() != 3 || !lines.at(2).isEmpty())
        return std::nullopt;
    const QByteArray digestKey = "sha256=";
    const QByteArray validatorKey = "validator=";
    if (!lines.at(0).startsWith(digestKey) || !lines.at(1).startsWith(validatorKey))
        return std::nullopt;
    const QByteArray hex = lines.at(0).mid(digestKey.size());
    if (hex.size() != 64)
        return std::nullopt;
    // fromHex skips characters that are not hex digits, so they must be refused before it runs.
    for (const char c : hex) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return std::nullopt;
    }
    Note note;
    note.sha256 = QByteArray::fromHex(hex);
    note.validator = lines.at(1).mid(validatorKey.size());
    if (!printable(note.validator))
        return std::nullopt;
    return note;
}

QByteArray validator(const QByteArray &etag, const QByteArray &lastModified)
{
    const QByteArray strong = etag.trimmed();
    // W/"abc" does not start with a quote and falls through to the date; the size test refuses a
    // lone quote, which both starts and ends the value.
    if (printable(strong) && strong.startsWith('"') && strong.endsWith('"') && strong.size() >= 2)
        return strong;
    const QByteArray date = lastModified.trimmed();
    return printable(date) ? date : QByteArray();
}

QString notePath(const QString &directory)
{
    return directory + QLatin1Char('/') + QLatin1String(UpdateProtocol::firmwareFileName)
           + QLatin1String(UpdateProtocol::temporarySuffix) + QLatin1String(UpdateProtocol::resumeNoteSuffix);
}

std::optional<Note> readNote(const QString &directory)
{
    QFile file;
    if (!RegularFile::open(file, notePath(directory), RegularFile::Access::Read, RegularFile::Links::Refuse).ok())
        return std::nullopt;
    return parse(file.read(maxNoteSize));
}

bool writeNote(const QString &directory, const Note &note)
{
    QSaveFile file(notePath(directory));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(format(note));
    // commit fails when an earlier write did, so the result of write needs no check of its own.
    return file.commit();
}

void removeNote(const QString &directory)
{
    QFile::remove(notePath(directory));
}

bool currentImageMatches(const QString &directory, const QByteArray &sha256)
{
    QFile file;
    const QString path = directory + QLatin1Char('/') + QLatin1String(UpdateProtocol::firmwareFileName);
    if (sha256.isEmpty()
        || !RegularFile::open(file, path, RegularFile::Access::Read, RegularFile::Links::Refuse).ok()
        || file.size() > UpdateProtocol::maxDownloadSize)
        return false;
    ImageHasher hasher;
    while (!file.atEnd()) {
        const QByteArray piece = file.read(64 * 1024);
        // Nothing read before the end means a failed read; going on could loop without end.
        if (piece.isEmpty())
            return false;
        hasher.add(piece);
    }
    return hasher.sha256() == sha256;
}

} // namespace PartialImage
