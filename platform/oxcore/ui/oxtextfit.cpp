/*
 * Cuts a text to the pixels available and keeps the widget's tool tip in step, with a dynamic
 * property recording whether the tip was set here.
 */
#include "oxtextfit.h"

#include <QFontMetrics>
#include <QVariant>
#include <QWidget>

namespace {
// Marks a tool tip as set here, so that a tool tip of the widget's own stays.
const char kFitToolTipProperty[] = "oxTextFitToolTip";
} // namespace

QString OxTextFit::fit(QWidget* widget, const QString& text, int width)
{
    const QString shown = widget->fontMetrics().elidedText(text, Qt::ElideRight, qMax(0, width));
    const bool ownTip = widget->property(kFitToolTipProperty).toBool();
    if (shown != text && (ownTip || widget->toolTip().isEmpty())) {
        widget->setToolTip(text);
        widget->setProperty(kFitToolTipProperty, true);
    } else if (shown == text && ownTip) {
        widget->setToolTip(QString());
        widget->setProperty(kFitToolTipProperty, false);
    }
    return shown;
}

QString OxTextFit::fitInWidget(QWidget* widget, const QString& text)
{
    // A hint of 120 pixels for an 80 pixel text means 40 beside it, so a widget 100 wide has 60
    // for the text.
    const int besideText = widget->sizeHint().width() - widget->fontMetrics().horizontalAdvance(text);
    return fit(widget, text, widget->width() - besideText);
}
