/*
 * Sets up an integer property limited to 0 and 1 and names the widget class that edits it.
 */
#include "oxboolproperty.h"

OxBoolProperty::OxBoolProperty(const QString& name, bool canAnimate, bool isUserProperty, bool value)
    : OxIntProperty(name, canAnimate, isUserProperty, value ? 1 : 0)
{
    setMinMax(0, 1);
    setIsClamped(true);
}

QString OxBoolProperty::getWidgetClass() const
{
    return QStringLiteral("OxBoolPropertyWgt");
}
