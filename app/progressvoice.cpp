/*
 * Keeps the spoken text of a bar in step with the bar. Value changes, enabled changes, a new time
 * left and a new idle description all lead to update(), which works out the text afresh. It stores
 * the result for valueText() and sends accessibility events only where something differs.
 */
#include "progressvoice.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QProgressBar>

ProgressVoice::ProgressVoice(QProgressBar *bar)
    : QObject(bar)
    , bar(bar)
{
    connect(bar, &QProgressBar::valueChanged, this, &ProgressVoice::update);
    // QWidget has no signal for being enabled or disabled, so the change is caught as an event.
    bar->installEventFilter(this);
    update();
}

ProgressVoice *ProgressVoice::of(const QObject *bar)
{
    // Only direct children count, which is where the constructor puts the voice.
    return bar ? bar->findChild<ProgressVoice *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void ProgressVoice::setName(const QString &name)
{
    if (bar->accessibleName() == name)
        return;
    bar->setAccessibleName(name);
    QAccessibleEvent event(bar, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void ProgressVoice::setIdleDescription(const QString &text)
{
    idleDescription = text;
    update();
}

void ProgressVoice::setTimeLeft(const QString &clock)
{
    if (clock == timeLeft)
        return;
    timeLeft = clock;
    update();
}

bool ProgressVoice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == bar && event->type() == QEvent::EnabledChange)
        update();
    return QObject::eventFilter(watched, event);
}

void ProgressVoice::update()
{
    // The percent as the bar reckons it (a bar that was reset shows none).
    QString said;
    // Widened to 64 bits before subtracting, as a range across most of int would overflow.
    const qint64 steps = qint64(bar->maximum()) - bar->minimum();
    // An empty range would divide by zero below, and a reset bar has a value under its minimum;
    // both leave the text empty.
    if (steps > 0 && bar->value() >= bar->minimum()) {
        // Rounds down: value 79 in a range of 0 to 200 gives 7900 / 200 = 39.
        const qint64 percent = (qint64(bar->value()) - bar->minimum()) * 100 / steps;
        said = timeLeft.isEmpty() ? QCoreApplication::translate("MainWindow", "%1 %").arg(percent)
                                  : QCoreApplication::translate("MainWindow", "%1 %, %2 left").arg(percent).arg(timeLeft);
    }
    // Compared before the stored text is replaced, since the announcement at the end depends on
    // it.
    const bool changed = said != valueText_;
    valueText_ = said;
    const QString description = bar->isEnabled() && !said.isEmpty() ? said : idleDescription;
    if (bar->accessibleDescription() != description) {
        bar->setAccessibleDescription(description);
        QAccessibleEvent event(bar, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
    // A new value is announced by the bar; a new text beside the same value
    // (the time left) here.
    if (changed && bar->isVisible() && sender() != bar) {
        QAccessibleValueChangeEvent event(bar, bar->value());
        QAccessible::updateAccessibility(&event);
    }
}
