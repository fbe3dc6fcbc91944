/*
 * Sends param children to the geometry instance's effect parameter list and the common technique
 * to FASBindMaterialCommon, which shares the same instance. Other elements get no reader and no
 * message.
 */
#include "fasbindmaterial.h"

#include <cstring>

#include "fasbindmaterialcommon.h"
#include "faseffectparameter.h"
#include "fcdgeometryinstance.h"

FASBindMaterial::FASBindMaterial(FASImportDocument& importDocument, FCDGeometryInstance* instance)
    : FASDocObject(importDocument), m_instance(instance)
{
}

bool FASBindMaterial::ChildElement(const char* name, const char**)
{
    if (std::strcmp(name, "param") == 0)
        PushChild(new FASEffectParameter(GetImportDocument(), &m_instance->GetEffectParameters()));
    else if (std::strcmp(name, "technique_common") == 0)
        PushChild(new FASBindMaterialCommon(GetImportDocument(), m_instance));
    return true;
}
