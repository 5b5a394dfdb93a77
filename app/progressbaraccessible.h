#ifndef PROGRESSBARACCESSIBLE_H
#define PROGRESSBARACCESSIBLE_H

#include <QAccessibleWidget>

class QProgressBar;

// The accessible interface of a bar that has a ProgressVoice: Qt's own for
// a progress bar (role, name, states, the value as a number), with the
// voice's text as the value's text.
class ProgressBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ProgressBarAccessible(QProgressBar *bar);

    // Makes Qt give every bar with a voice this interface; once per
    // process, before the first such bar is shown.
    static void install();

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &) override {} // a bar is not set by its user
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    QProgressBar *bar() const;
};

#endif // PROGRESSBARACCESSIBLE_H
