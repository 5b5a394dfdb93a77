#ifndef PROGRESSBARSTYLE_H
#define PROGRESSBARSTYLE_H

#include <QColor>
#include <QProxyStyle>

#include <optional>

// The window's bars in the application's style, with a text that reads on
// both sides of the filled edge: most styles draw it in one colour over the
// filled part and in another over the rest, so a text across the edge
// ("0:02") comes out half white, half black. Here it is drawn in the one
// colour that stands out from both the fill and the groove; where no colour
// does (a dark theme's fill may be as dark as its groove), on a plate of
// the groove's colour just behind it.
class ProgressBarStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Over the application's style.
    ProgressBarStyle();

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

    // WCAG's contrast ratio of two colours, from 1 (the same) to 21.
    static double contrast(const QColor &a, const QColor &b);
    // Of the candidates, the one whose lower contrast to fill and to groove
    // is the highest, when that reaches 4.5 (WCAG's level for normal text).
    static std::optional<QColor> labelColour(const QColor &fill, const QColor &groove,
                                             const QList<QColor> &candidates);
};

#endif // PROGRESSBARSTYLE_H
