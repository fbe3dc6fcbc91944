/*
 * Sets up an integer property over double storage and converts stored values back to int.
 */
#include "oxintproperty.h"

#include <algorithm>
#include <limits>

OxIntProperty::OxIntProperty(const QString& name, bool canAnimate, bool isUserProperty, int value)
    : OxNumericProperty(name, canAnimate, isUserProperty)
{
    setUndoState(QVariantList{double(value)});
    setDefaultDoubleValue(value);
}

QString OxIntProperty::getWidgetClass() const
{
    return QStringLiteral("OxIntPropertyWgt");
}

bool OxIntProperty::getMinMax(int& min, int& max) const
{
    min = getMin();
    max = getMax();
    return isClamped();
}

int OxIntProperty::toInt(double value)
{
    // NaN would pass through std::clamp unchanged, and converting it to int is undefined. A stored
    // 3e9 reads as 2147483647.
    if (std::isnan(value))
        return 0;
    return int(std::clamp(value, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}
