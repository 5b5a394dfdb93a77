#ifndef REQUESTSLOT_H
#define REQUESTSLOT_H

#include "serverreply.h"

#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QObject;
class ServerRequest;

// The one request of an owner that asks for one file after another (the
// index, its signature, then each file it names), over a network manager of
// its own made at the first request. A new request aborts the one before,
// which its parent deletes later: the owner may be inside that request's
// signal. Lives on the thread of its owner.
class RequestSlot
{
public:
    RequestSlot();
    // Deletes the current request, then the manager.
    ~RequestSlot();
    RequestSlot(const RequestSlot &) = delete;
    RequestSlot &operator=(const RequestSlot &) = delete;

    // A new request of url, a child of parent, not yet started; it is the
    // current one from now on.
    ServerRequest *replace(const QUrl &url, ServerReply::Body body, QObject *parent);
    // The last request made; null before the first.
    ServerRequest *current() const { return request; }

private:
    std::unique_ptr<QNetworkAccessManager> manager;
    ServerRequest *request = nullptr;
};

#endif // REQUESTSLOT_H
