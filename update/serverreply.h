#ifndef SERVERREPLY_H
#define SERVERREPLY_H

#include <QString>
#include <QtGlobal>

// Whether an answer of the update server counts as delivered. The network
// layer reports no error for a redirect, a "not modified", a partial answer
// or a body that ends with its connection; none of those is known to be the
// file the checker asked for. Pure function, no network.
namespace ServerReply {

struct Received {
    int httpStatus = 0;
    qint64 announcedLength = -1; // the Content-Length; -1 when none was sent
    bool chunked = false;        // "Transfer-Encoding: chunked": its end is marked
    qint64 bytes = 0;            // body bytes as they came from the server
    // The answer is the rest of an image asked for by a range, its
    // Content-Range checked: a 206 counts in place of the 200.
    bool continuation = false;
};

// A text (the index, a change log) may be empty and may end with the
// connection. An image may not: a body that simply stops with its
// connection cannot be told from one cut short, and a cut image would go to
// the unit with the MD5 of the bytes that came. So an image must come with a
// Content-Length. Chunked encoding frames it only where the index names the
// image's SHA-256 (DigestedImage), which the stored image is then checked
// against: Qt 5 may finish a chunked body that was cut mid-way without an
// error, so its end alone vouches for nothing.
enum class Body { Text, Image, DigestedImage };

// Why the answer does not count, or an empty string when it does. Only
// status 200 counts (206 for a continuation), and an announced length must match the bytes received.
QString fault(const Received &answer, Body body);

} // namespace ServerReply

#endif // SERVERREPLY_H
