/*
 * Gives Qt an accessible interface for progress bars that carry a ProgressVoice. After install(),
 * Qt asks the factory about an object, and the interface it creates reads the numbers live from
 * the bar and the value's text from the voice.
 */
#include "progressbaraccessible.h"

#include "progressvoice.h"

#include <QProgressBar>

namespace {
QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // A null return leaves the object to the factories installed earlier. The name test also makes
    // the cast below valid.
    if (className != QLatin1String("QProgressBar") || !ProgressVoice::of(object))
        return nullptr;
    return new ProgressBarAccessible(static_cast<QProgressBar *>(object));
}
} // namespace

ProgressBarAccessible::ProgressBarAccessible(QProgressBar *bar)
    : QAccessibleWidget(bar, QAccessible::ProgressBar)
{
}

void ProgressBarAccessible::install()
{
    // The initialiser of a static runs once, so repeated calls do not add the factory again.
    static const bool installed = [] {
        // Factories installed later are asked first: this one before Qt's.
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

QProgressBar *ProgressBarAccessible::bar() const
{
    return static_cast<QProgressBar *>(object());
}

void *ProgressBarAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast moves the pointer to the second base; a plain this would give the caller the wrong
    // address.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ProgressBarAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value) {
        if (const ProgressVoice *voice = ProgressVoice::of(bar()))
            return voice->valueText();
    }
    return QAccessibleWidget::text(type);
}

QVariant ProgressBarAccessible::currentValue() const
{
    return bar()->value();
}

QVariant ProgressBarAccessible::maximumValue() const
{
    return bar()->maximum();
}

QVariant ProgressBarAccessible::minimumValue() const
{
    return bar()->minimum();
}

QVariant ProgressBarAccessible::minimumStepSize() const
{
    return 1;
}
