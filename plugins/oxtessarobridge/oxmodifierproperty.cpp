/*
 * Recognises a modifier's property by its owner's type; null gives false.
 */
#include "oxmodifierproperty.h"

#include "oxmodifier.h"
#include "oxproperty.h"

bool isModifierProperty(const OxProperty* property)
{
    return property && qobject_cast<const OxModifier*>(property->getOwner());
}
