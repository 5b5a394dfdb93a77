#ifndef DOWNLOADRESUME_H
#define DOWNLOADRESUME_H

#include <QByteArray>
#include <QtGlobal>

// What an answer to an image request that asked for the rest of an image
// ("Range: bytes=N-" with "If-Range") means for the bytes already stored.
// Pure functions, no network.
namespace DownloadResume {

// A "Content-Range: bytes FIRST-LAST/TOTAL" header. total is -1 for an
// unknown length ("/*"); valid is false for anything that is not a byte
// range of that form, or whose numbers do not hold together.
struct ContentRange {
    bool valid = false;
    qint64 first = -1;
    qint64 last = -1;
    qint64 total = -1;
};

ContentRange parseContentRange(const QByteArray &value);

enum class Answer {
    Continue,    // a 206 that is exactly the rest asked for
    Restart,     // a 200: the whole image again, from its first byte
    BadRange,    // a 206 that is not the rest asked for, or a 416
    NotAnAnswer, // any other status: judged as any other answer is
};

// askedFrom is the first byte asked for (above 0). A 206 continues only
// when its range starts there, runs to the image's last byte of a known
// total, and an announced length (-1 for none) matches it.
Answer decide(qint64 askedFrom, int httpStatus, const QByteArray &contentRange, qint64 announcedLength);

} // namespace DownloadResume

#endif // DOWNLOADRESUME_H
