/*
 * Draws the label of an enabled bar in a single colour and leaves all other drawing to the base
 * style. drawControl() takes fill and groove from the palette and asks labelColour() for a
 * candidate that contrasts with both. If there is none, it paints a plate first; either way the
 * base style then draws the text from a copy of the option with changed text colours.
 */
#include "progressbarstyle.h"

#include <QPainter>
#include <QStyleOptionProgressBar>

#include <cmath>

namespace {
// WCAG 2's relative luminance of an sRGB colour.
double luminance(const QColor &colour)
{
    // Undoes the sRGB curve for a channel between 0 and 1, because the weights below apply to
    // linear light.
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

constexpr double readableContrast = 4.5;
constexpr int platePadding = 3;
} // namespace

ProgressBarStyle::ProgressBarStyle() = default;

double ProgressBarStyle::contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

std::optional<QColor> ProgressBarStyle::labelColour(const QColor &fill, const QColor &groove,
                                                    const QList<QColor> &candidates)
{
    std::optional<QColor> best;
    double bestContrast = 0;
    for (const QColor &candidate : candidates) {
        // The weaker contrast counts: 12 to the fill and 2 to the groove scores 2 and loses to 5
        // and 5. On a tie the earlier candidate stays, so the order of the list matters.
        const double worst = qMin(contrast(candidate, fill), contrast(candidate, groove));
        if (worst > bestContrast) {
            bestContrast = worst;
            best = candidate;
        }
    }
    // An empty list ends here too, with the contrast still 0.
    if (bestContrast < readableContrast)
        return std::nullopt;
    return best;
}

void ProgressBarStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(option);
    // A disabled bar is all of one piece (empty or full): its own colours.
    if (element != CE_ProgressBarLabel || !bar || bar->text.isEmpty() || !(bar->state & State_Enabled)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionProgressBar label(*bar);
    const QPalette &palette = bar->palette;
    const QColor fill = palette.color(QPalette::Highlight);
    const QColor groove = palette.color(QPalette::Base);
    std::optional<QColor> colour = labelColour(
        fill, groove,
        {palette.color(QPalette::Text), palette.color(QPalette::HighlightedText), Qt::black, Qt::white});
    if (!colour) {
        // A plate of the groove's colour behind the text, the text in the
        // colour the theme gives text on it.
        colour = palette.color(QPalette::Text);
        const QRect text = bar->fontMetrics.boundingRect(bar->rect, int(bar->textAlignment) | Qt::AlignVCenter,
                                                         bar->text);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(groove);
        // The padding widens the plate sideways only, and the intersection keeps it inside the
        // bar.
        painter->drawRoundedRect(text.adjusted(-platePadding, 0, platePadding, 0).intersected(bar->rect), 3, 3);
        painter->restore();
    }
    // Styles differ in the role they take the label's colour from, so these three get the same
    // one, in the copy only.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::HighlightedText, QPalette::WindowText})
        label.palette.setColor(palette.currentColorGroup(), role, *colour);
    QProxyStyle::drawControl(element, &label, painter, widget);
}
