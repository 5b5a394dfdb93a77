#ifndef MESSAGEBOXWATCHER_H
#define MESSAGEBOXWATCHER_H

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

// Answers the modal message boxes that the code under test opens: records
// each box's title, icon and texts, then presses a button. Answers are taken
// from a queue; when it is empty the box's OK (or its default) is pressed.
class MessageBoxWatcher : public QObject
{
    Q_OBJECT

public:
    struct Box {
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString text;
        QString informativeText;
        QString detailedText;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        bool hasParent = false;
    };

    // How a box is answered.
    enum class Answer { Ok, Yes, No, Escape, Close };

    explicit MessageBoxWatcher(QObject *parent = nullptr);
    ~MessageBoxWatcher() override;

    void answerNext(Answer answer);

    const QList<Box> &boxes() const { return boxes_; }
    int count() const { return boxes_.size(); }
    const Box &last() const { return boxes_.last(); }
    // The number of boxes open at once at the worst moment.
    int deepestNesting() const { return deepest_; }

    // Waits until count() reaches n or timeoutMs passes; returns count() >= n.
    bool waitForBoxes(int n, int timeoutMs = 5000);

signals:
    void boxAnswered();

private:
    void poll();

    QTimer timer_;
    QList<Answer> answers_;
    QList<Box> boxes_;
    int deepest_ = 0;
};

#endif // MESSAGEBOXWATCHER_H
