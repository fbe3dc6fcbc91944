/*
 * Differs from a plain OxIntProperty in the widget class it names, the one OxLabelPropertyWgt
 * reports.
 */
#include "oxoutputlabelproperty.h"

#include "oxlabelpropertywgt.h"

OxOutputLabelProperty::OxOutputLabelProperty(const QString& name) : OxIntProperty(name, false, false, 0) {}

OxOutputLabelProperty::~OxOutputLabelProperty() = default;

QString OxOutputLabelProperty::getWidgetClass() const
{
    return OxLabelPropertyWgt::widgetClassName();
}
