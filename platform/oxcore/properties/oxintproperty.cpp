#include "oxintproperty.h"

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
