/*
 * Shows a slider's value as text, blank while the slider is indeterminate; a null slider leaves
 * the previous text standing.
 */
#include "optfloatlabel.h"

#include "oxfloatslider.h"

OptFloatLabel::OptFloatLabel(QWidget* parent, const QString& name) : QLabel(parent)
{
    setObjectName(name);
}

void OptFloatLabel::updateFromSlider(OxFloatSlider* slider)
{
    if (!slider)
        return;
    if (slider->isIndeterminate())
        clear();
    else
        setNum(slider->getValue());
}

void OptFloatLabel::setNum(float value)
{
    QLabel::setNum(double(value));
}
