/*
 * Passes an address to one replaceable handler kept for the whole process, or to the desktop while
 * that is empty.
 */
#include "urlopener.h"

#include <QDesktopServices>

#include <utility>

namespace {
// Returns a reference, so open() sees what setHandlerForTesting() stored.
UrlOpener::Handler &handlerOverride()
{
    static UrlOpener::Handler handler;
    return handler;
}
} // namespace

bool UrlOpener::open(const QUrl &url)
{
    const Handler &handler = handlerOverride();
    return handler ? handler(url) : QDesktopServices::openUrl(url);
}

void UrlOpener::setHandlerForTesting(Handler handler)
{
    handlerOverride() = std::move(handler);
}
