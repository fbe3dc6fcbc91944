#include "oxlabelpropertywgt.h"

OxLabelPropertyWgt::OxLabelPropertyWgt(QWidget* parent, const QString& name) : OxBasicPropertyWgt(parent, name) {}

OxLabelPropertyWgt::~OxLabelPropertyWgt() = default;

bool OxLabelPropertyWgt::hasValueControl() const
{
    return false;
}
