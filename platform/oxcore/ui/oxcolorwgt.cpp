/*
 * Shows a colour as the button's own background and lets a click replace it through a modal
 * chooser. Clicks and direct calls both end in setValue, which keeps the stored colour and the
 * painted one the same.
 */
#include "oxcolorwgt.h"

#include "oxquestions.h"

#include <QColorDialog>

OxColorWgt::OxColorWgt(const QColor& color, QWidget* parent, const QString& name) : QToolButton(parent)
{
    setObjectName(name);
    setAutoFillBackground(true);
    setMinimumWidth(60);
    setValue(color);
    connect(this, &QToolButton::clicked, this, &OxColorWgt::chooseColor);
}

void OxColorWgt::setValue(const QColor& color)
{
    m_color = color;
    QPalette swatch = palette();
    swatch.setColor(QPalette::Button, color);
    setPalette(swatch);
}

bool OxColorWgt::chooseColor()
{
    QColorDialog chooser(m_color, this);
    // Keeps this a Qt-drawn dialog instead of the platform's own.
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    if (OxQuestions::execDialog(&chooser) != QDialog::Accepted)
        return false;
    setValue(chooser.currentColor());
    return true;
}
