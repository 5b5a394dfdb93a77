#ifndef WINDOWFOCUS_H
#define WINDOWFOCUS_H

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Keeps the keyboard focus, and with it a screen reader's attention, on
// the window's control that matters now, so that it is never nowhere:
// - the button it watches takes the focus when it becomes enabled (Update
//   Device, once there is an image to send);
// - when the focused control is disabled or hidden (Connect once pressed,
//   Update Device once the transfer starts), and when one of the window's
//   boxes closes, the window is active again with the focus on the next
//   control: the next enabled button after the last one focused, else the
//   first enabled bar of the given ones (what is going on now), else where
//   it was.
class WindowFocus : public QObject
{
    Q_OBJECT

public:
    // window: the main window; watched: the button that takes the focus
    // when enabled; bars: the progress lines, in reading order.
    WindowFocus(QWidget *window, QWidget *watched, const QList<QWidget *> &bars);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The focus on the next control, if the window's own is gone.
    void moveOn();
    void onFocusChanged(QWidget *old, QWidget *now);
    static bool canHold(const QWidget *widget);

    QWidget *const window;
    QWidget *const watched;
    const QList<QWidget *> bars;
    // Where the focus was last inside the window.
    QPointer<QWidget> last;
    bool queued = false;
};

#endif // WINDOWFOCUS_H
