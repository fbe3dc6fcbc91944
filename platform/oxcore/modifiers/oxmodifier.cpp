#include "oxmodifier.h"

#include "oxobject.h"
#include "oxproperty.h"

OxModifier::OxModifier(const QString& name) : OxElement(name)
{
    connect(this, &OxElement::propertyAdded, this, [this](OxProperty* property) {
        connect(property, &OxProperty::currentValueChanged, this, &OxModifier::modifierChanged);
    });
}

OxObject* OxModifier::getObject() const
{
    return qobject_cast<OxObject*>(parent());
}
