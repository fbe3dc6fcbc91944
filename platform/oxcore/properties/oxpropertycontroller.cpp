/*
 * Finds the controlled property through the QObject parent, which OxProperty sets when taking
 * ownership.
 */
#include "oxpropertycontroller.h"

#include "oxproperty.h"

OxPropertyController::OxPropertyController(const QString& name) : OxBase(nullptr, name) {}

OxProperty* OxPropertyController::getControlledProperty() const
{
    return qobject_cast<OxProperty*>(parent());
}
