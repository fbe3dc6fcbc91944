/*
 * Sets up a float property on top of the double storage of OxNumericProperty.
 */
#include "oxfloatproperty.h"

OxFloatProperty::OxFloatProperty(const QString& name, bool canAnimate, bool isUserProperty, float value)
    : OxNumericProperty(name, canAnimate, isUserProperty)
{
    // Called in a constructor, this runs the inherited version even when an OxNumericNodeProperty
    // is being built, whose override wants two parts.
    setUndoState(QVariantList{double(value)});
    setDefaultDoubleValue(value);
}

QString OxFloatProperty::getWidgetClass() const
{
    return QStringLiteral("OxFloatPropertyWgt");
}

bool OxFloatProperty::getMinMax(float& min, float& max) const
{
    min = getMin();
    max = getMax();
    return isClamped();
}
