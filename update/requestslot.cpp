/*
 * Hands out requests one at a time, all over one shared network manager.
 */
#include "requestslot.h"

#include "serverrequest.h"

#include <QNetworkAccessManager>

RequestSlot::RequestSlot() = default;

RequestSlot::~RequestSlot()
{
    // Members are destroyed after this body, so the request goes before its manager.
    delete request;
}

ServerRequest *RequestSlot::replace(const QUrl &url, ServerReply::Body body, QObject *parent)
{
    if (request) {
        request->abort();
        request->deleteLater();
    }
    if (!manager)
        manager = std::make_unique<QNetworkAccessManager>();
    request = new ServerRequest(*manager, url, body, parent);
    return request;
}
