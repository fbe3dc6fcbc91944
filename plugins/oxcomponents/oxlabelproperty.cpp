/*
 * Gives the integer base fixed settings and selects its display through its own widget class.
 */
#include "oxlabelproperty.h"

#include "oxcomponentskeys.h"

OxLabelProperty::OxLabelProperty(const QString& name) : OxIntProperty(name, false, false, 0) {}

OxLabelProperty::~OxLabelProperty() = default;

QString OxLabelProperty::getWidgetClass() const
{
    return OxComponentsKeys::kLabelWidgetClass;
}
