#include "windowfocus.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>

WindowFocus::WindowFocus(QWidget *window, QWidget *watched, const QList<QWidget *> &bars)
    : QObject(window)
    , window(window)
    , watched(watched)
    , bars(bars)
{
    watched->installEventFilter(this);
    for (QWidget *bar : bars)
        bar->installEventFilter(this);
    // The boxes are top-level windows of their own: their closing is heard
    // through the application.
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &WindowFocus::onFocusChanged);
}

bool WindowFocus::canHold(const QWidget *widget)
{
    return widget && widget->isEnabled() && widget->isVisible();
}

bool WindowFocus::eventFilter(QObject *object, QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (widget == watched && watched->isEnabled()) {
            // Also while a box is open: the window gives it the focus back
            // when the box closes.
            watched->setFocus(Qt::OtherFocusReason);
        } else if (widget && bars.contains(widget) && widget->isEnabled() && !canHold(window->focusWidget())) {
            // Something is going on and nothing else holds the focus.
            QTimer::singleShot(0, this, &WindowFocus::moveOn);
        }
    } else if (event->type() == QEvent::Hide) {
        auto *box = qobject_cast<QDialog *>(object);
        if (box && box->isWindow() && box != window) {
            // Once the box's own event loop has returned.
            QTimer::singleShot(0, this, [this] {
                if (QApplication::activeModalWidget())
                    return; // the next box is up already
                window->activateWindow();
                moveOn();
            });
        }
    }
    return QObject::eventFilter(object, event);
}

void WindowFocus::onFocusChanged(QWidget *old, QWidget *now)
{
    if (now && now->window() == window)
        last = now;
    // The window's focused control was disabled or hidden and Qt found no
    // other one to take it.
    if (!now && old && old->window() == window && !queued) {
        queued = true;
        QTimer::singleShot(0, this, [this] {
            queued = false;
            if (window->isActiveWindow())
                moveOn();
        });
    }
}

void WindowFocus::moveOn()
{
    if (QApplication::activeModalWidget() || canHold(window->focusWidget()))
        return;
    // The next button that can take the focus by Tab, in the window's chain.
    QWidget *start = last ? last.data() : window;
    for (QWidget *next = start->nextInFocusChain(); next && next != start; next = next->nextInFocusChain()) {
        if (next->window() == window && next != window && canHold(next) && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    if (canHold(start) && start != window && (start->focusPolicy() & Qt::TabFocus)) {
        start->setFocus(Qt::TabFocusReason);
        return;
    }
    for (QWidget *bar : bars) {
        if (canHold(bar)) {
            bar->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
