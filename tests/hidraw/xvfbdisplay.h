#ifndef XVFBDISPLAY_H
#define XVFBDISPLAY_H

#include "childprocess.h"

#include <QString>

// An X display of a test's own: Xvfb picks a free display number and tells
// it (-displayfd), so tests running side by side never share a screen.
class XvfbDisplay
{
public:
    XvfbDisplay() = default;
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay &) = delete;
    XvfbDisplay &operator=(const XvfbDisplay &) = delete;

    bool start(int timeoutMs = 10000);
    QString name() const { return name_; } // ":N"

private:
    bool startOnce(int timeoutMs);

    ChildProcess server_;
    QString name_;
};

#endif // XVFBDISPLAY_H
