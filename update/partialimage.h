#ifndef PARTIALIMAGE_H
#define PARTIALIMAGE_H

#include <QByteArray>
#include <QString>

#include <optional>

// What lets an image download cut short go on later, in this run or the
// next: the image file being written ("updater.sb.upd") stays, and beside it
// a note ("updater.sb.upd.resume") says which image it is the start of (the
// SHA-256 the index names) and how the server told that image apart (its
// ETag, or else its Last-Modified), for the "If-Range" of the request for
// the rest. Only an image the index names by its digest is resumed, so
// whatever the rest turns out to be, the whole is checked before it is used.
//
// Plain file calls, no event loop: used on the image store's thread.
namespace PartialImage {

struct Note {
    QByteArray sha256;    // the 32 digest bytes
    QByteArray validator; // an ETag as sent (quotes and all) or an HTTP date
};

// The note's text: "sha256=HEX\nvalidator=VALUE\n". Parsing takes only a
// text of that form with a 64-digit digest and a validator of printable
// ASCII (no line break can ride into a request header).
QByteArray format(const Note &note);
std::optional<Note> parse(const QByteArray &text);

// The validator an answer's head offers: a strong ETag first (a weak one,
// "W/...", may not be used with If-Range), else the Last-Modified date.
// Empty when it offers neither.
QByteArray validator(const QByteArray &etag, const QByteArray &lastModified);

QString notePath(const QString &directory);
std::optional<Note> readNote(const QString &directory);
// Written beside and renamed over the old note, so it is whole or absent.
bool writeNote(const QString &directory, const Note &note);
void removeNote(const QString &directory);

// True when "updater.sb" in directory is there and has the SHA-256 given.
bool currentImageMatches(const QString &directory, const QByteArray &sha256);

} // namespace PartialImage

#endif // PARTIALIMAGE_H
