#include "oxlabelproperty.h"

#include "oxlabelpropertywgt.h"

OxLabelProperty::OxLabelProperty(const QString& name) : OxIntProperty(name, false, false, 0) {}

OxLabelProperty::~OxLabelProperty() = default;

QString OxLabelProperty::getWidgetClass() const
{
    return OxLabelPropertyWgt::widgetClassName();
}
