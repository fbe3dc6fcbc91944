/*
 * Adds a material instance to the geometry instance for each instance_material and lets a child
 * reader fill it; other elements are passed over without a message.
 */
#include "fasbindmaterialcommon.h"

#include <cstring>

#include "fasmaterialinstance.h"
#include "fcdgeometryinstance.h"

FASBindMaterialCommon::FASBindMaterialCommon(FASImportDocument& importDocument, FCDGeometryInstance* instance)
    : FASDocObject(importDocument), m_instance(instance)
{
}

bool FASBindMaterialCommon::ChildElement(const char* name, const char**)
{
    if (std::strcmp(name, "instance_material") == 0)
        PushChild(new FASMaterialInstance(GetImportDocument(), m_instance->AddMaterialInstance()));
    return true;
}
