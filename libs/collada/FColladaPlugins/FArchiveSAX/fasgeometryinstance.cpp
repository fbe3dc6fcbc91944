#include "fasgeometryinstance.h"

#include <cstring>

#include "fasbindmaterial.h"
#include "fcdgeometryinstance.h"

FASGeometryInstance::FASGeometryInstance(FASImportDocument& importDocument, FCDGeometryInstance* instance)
    : FASEntityInstance(importDocument, instance), m_geometryInstance(instance)
{
}

bool FASGeometryInstance::ChildElement(const char* name, const char** attributes)
{
    if (std::strcmp(name, "bind_material") == 0)
        PushChild(new FASBindMaterial(GetImportDocument(), m_geometryInstance));
    return FASEntityInstance::ChildElement(name, attributes);
}
