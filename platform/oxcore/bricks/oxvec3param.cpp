/*
 * Looks up a component as the inherited parameter property for that axis; another property class
 * casts to null.
 */
#include "oxvec3param.h"

#include "oxfloatproperty.h"

OxVec3Param::OxVec3Param(int type, const QString& argName, const QString& label) : OxPropertyParam(type, argName, label) {}

OxFloatProperty* OxVec3Param::getComponentProperty(int axis) const
{
    return qobject_cast<OxFloatProperty*>(getParamProperty(axis));
}
