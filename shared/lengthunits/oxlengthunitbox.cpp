#include "oxlengthunitbox.h"

#include "oxlengthunits.h"

OxLengthUnitBox::OxLengthUnitBox(QWidget* parent) : QComboBox(parent)
{
    addItems(OxLengthUnits::names());
}

float OxLengthUnitBox::toCentimetres(float value) const
{
    return OxLengthUnits::toCentimetres(currentIndex(), value);
}
