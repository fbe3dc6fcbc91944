/*
 * Reads a geometry instance and, in PostProcess, fills in material bindings from the mesh's
 * polygon groups when the element gave none.
 */
#include "fasgeometryinstance.h"

#include <cstring>

#include "fasbindmaterial.h"
#include "fcdgeometry.h"
#include "fcdgeometryinstance.h"
#include "fcdgeometrymesh.h"
#include "fcdgeometrypolygons.h"
#include "fcdmaterial.h"
#include "fcdocument.h"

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

bool FASGeometryInstance::PostProcess()
{
    // The base step runs first, and its result is returned on every path: finding nothing to bind
    // is no failure.
    const bool result = FASEntityInstance::PostProcess();
    // One explicit binding is enough to turn the fallback off for the whole instance.
    if (m_geometryInstance->GetMaterialInstanceCount() > 0)
        return result;
    FCDEntity* entity = m_geometryInstance->GetEntity();
    // The type test has to come before the cast below, as the entity may be missing or of another
    // kind.
    if (entity == nullptr || entity->GetType() != FCDEntity::GEOMETRY)
        return result;
    FCDGeometryMesh* mesh = static_cast<FCDGeometry*>(entity)->GetMesh();
    if (mesh == nullptr)
        return result;
    for (size_t i = 0; i < mesh->GetPolygonsCount(); ++i) {
        const std::string& symbol = mesh->GetPolygons(i)->GetMaterialSemantic();
        // The cleaned symbol serves only to find the material; the instance is recorded under the
        // symbol as the polygons spell it. Groups whose symbol names no material are skipped.
        if (FCDMaterial* material = GetDocument()->FindMaterial(FCDObjectWithId::CleanId(symbol)))
            m_geometryInstance->AddMaterialInstance(material, symbol);
    }
    return result;
}
