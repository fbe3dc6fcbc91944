/*
 * Starts with the range 0 to 100 and reports user changes, staying silent when nothing changed.
 */
#include "oxintslider.h"

OxIntSlider::OxIntSlider(QWidget* parent, const QString& name) : OxNumberSlider(true, parent, name)
{
    m_range.setMinMax(0, 100);
    m_range.setSensitivity(0.2);
}

void OxIntSlider::userChanged(bool changed)
{
    if (changed)
        emit valueChanged(getValue());
}
