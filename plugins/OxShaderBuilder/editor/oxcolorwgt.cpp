#include "oxcolorwgt.h"

#include "oxquestions.h"

#include <QColorDialog>

OxColorWgt::OxColorWgt(const QColor& color, QWidget* parent) : QToolButton(parent)
{
    setAutoFillBackground(true);
    setMinimumWidth(60);
    setColor(color);
    connect(this, &QToolButton::clicked, this, &OxColorWgt::chooseColor);
}

void OxColorWgt::setColor(const QColor& color)
{
    m_color = color;
    QPalette swatch = palette();
    swatch.setColor(QPalette::Button, color);
    setPalette(swatch);
}

bool OxColorWgt::chooseColor()
{
    QColorDialog chooser(m_color, this);
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    if (OxQuestions::execDialog(&chooser) != QDialog::Accepted)
        return false;
    setColor(chooser.currentColor());
    return true;
}
