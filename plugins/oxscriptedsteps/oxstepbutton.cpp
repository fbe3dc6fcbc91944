/*
 * Builds a left-aligned button that can't be checked and takes its minimum width from a custom
 * pixel metric of the style.
 */
#include "oxstepbutton.h"

#include <QStyle>

OxStepButton::OxStepButton(QWidget* parent, const QString& label) : OxStyledButton(parent, QStringLiteral("btn_") + label)
{
    setText(label);
    setMinimumWidth(style()->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + 11)));
    setCheckable(false);
    setButtonTextFormat(Qt::AlignLeft | Qt::AlignVCenter);
}
