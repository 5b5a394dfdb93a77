#include "messageboxwatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>

MessageBoxWatcher::MessageBoxWatcher(QObject *parent)
    : QObject(parent)
{
    // The window under test is often not shown, so a box can be the last
    // window; closing it must not post a quit into the next test.
    QApplication::setQuitOnLastWindowClosed(false);
    // Polling from a timer keeps working inside the box's nested event loop.
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &MessageBoxWatcher::poll);
    timer_.start();
}

MessageBoxWatcher::~MessageBoxWatcher() = default;

void MessageBoxWatcher::answerNext(Answer answer)
{
    answers_.append(answer);
}

bool MessageBoxWatcher::waitForBoxes(int n, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (boxes_.size() < n && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return boxes_.size() >= n;
}

void MessageBoxWatcher::poll()
{
    QList<QMessageBox *> open;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
            open.append(box);
    }
    deepest_ = qMax(deepest_, open.size());

    // Answer the innermost box only: the outer ones are blocked under it.
    QMessageBox *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box->property("messageBoxWatcherSeen").toBool())
        return;
    box->setProperty("messageBoxWatcherSeen", true);

    Box record;
    record.title = box->windowTitle();
    record.icon = box->icon();
    record.text = box->text();
    record.informativeText = box->informativeText();
    record.detailedText = box->detailedText();
    record.buttons = box->standardButtons();
    if (box->defaultButton())
        record.defaultButton = box->standardButton(box->defaultButton());
    record.hasParent = box->parentWidget() != nullptr;
    boxes_.append(record);

    const Answer answer = answers_.isEmpty() ? Answer::Ok : answers_.takeFirst();
    QPointer<QMessageBox> guard(box);
    // Answer from the event loop, not from inside this poll.
    QTimer::singleShot(0, box, [this, guard, answer]() {
        if (!guard)
            return;
        switch (answer) {
        case Answer::Ok:
            if (QAbstractButton *ok = guard->button(QMessageBox::Ok))
                ok->click();
            else if (guard->defaultButton())
                guard->defaultButton()->click();
            else
                guard->close();
            break;
        case Answer::Yes:
            guard->button(QMessageBox::Yes)->click();
            break;
        case Answer::No:
            guard->button(QMessageBox::No)->click();
            break;
        case Answer::Escape:
            QTest::keyClick(guard.data(), Qt::Key_Escape);
            break;
        case Answer::Close:
            guard->close();
            break;
        }
        emit boxAnswered();
    });
}
