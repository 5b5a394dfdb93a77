#ifndef URLOPENER_H
#define URLOPENER_H

#include <QUrl>

#include <functional>

// Hands a web address to the desktop's handler for such addresses (the
// browser): the window's part of offering a newer updater build.
class UrlOpener
{
public:
    static bool open(const QUrl &url);

    // Test seam; the product never calls it. An empty handler restores the
    // desktop's.
    using Handler = std::function<bool(const QUrl &)>;
    static void setHandlerForTesting(Handler handler);
};

#endif // URLOPENER_H
