#ifndef SERVERREPLY_H
#define SERVERREPLY_H

#include <QString>
#include <QtGlobal>

// Whether an answer of the update server counts as delivered. The network
// layer reports no error for a redirect, a "not modified", a partial answer
// or a body cut short by a closed connection; none of those is the file the
// checker asked for. Pure function, no network.
namespace ServerReply {

// Why the answer does not count, or an empty string when it does. Only
// status 200 counts; an announced length (-1: none announced) must match
// the bytes received; an empty body counts only where mayBeEmpty (a change
// log may be empty, a firmware image may not).
QString fault(int httpStatus, qint64 announcedLength, qint64 received, bool mayBeEmpty);

} // namespace ServerReply

#endif // SERVERREPLY_H
