/*
 * Matches three child names to setters of the material and lets one shared handler type read the
 * float for the setter found.
 */
#include "fasphysicsmaterialcommon.h"

#include <cstring>

#include "fasprimitivemutator.h"
#include "fcdphysicsmaterial.h"

bool FASPhysicsMaterialCommon::ChildElement(const char* name, const char**)
{
    using FloatSetter = FASPrimitiveMutator<FCDPhysicsMaterial, float, float>;
    // Stays null for another name, and then no handler is pushed.
    FloatSetter::Setter setter = nullptr;
    if (std::strcmp(name, "static_friction") == 0)
        setter = &FCDPhysicsMaterial::SetStaticFriction;
    else if (std::strcmp(name, "dynamic_friction") == 0)
        setter = &FCDPhysicsMaterial::SetDynamicFriction;
    else if (std::strcmp(name, "restitution") == 0)
        setter = &FCDPhysicsMaterial::SetRestitution;
    if (setter != nullptr)
        PushChild(new FloatSetter(GetImportDocument(), m_material, setter));
    return true;
}
