/*
 * Owns the material instances of a geometry and finds them by symbol. Every new one passes through
 * the plain AddMaterialInstance, which marks the geometry instance dirty and takes ownership.
 */
#include "fcdgeometryinstance.h"

#include "fcdmaterial.h"
#include "fcdmaterialinstance.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDGeometryInstance, FCDEntityInstance)

FCDGeometryInstance::FCDGeometryInstance(FCDocument* document, FCDSceneNode* parent, FCDEntity::Type entityType)
    : FCDEntityInstance(document, parent, entityType), m_effectParameters(document)
{
}

FCDMaterialInstance* FCDGeometryInstance::AddMaterialInstance()
{
    SetDirtyFlag();
    return m_materials.add(new FCDMaterialInstance(GetDocument(), this));
}

FCDMaterialInstance* FCDGeometryInstance::AddMaterialInstance(FCDMaterial* material, const std::string& symbol)
{
    // No search for the symbol is made: adding "skin" twice leaves two instances, and
    // FindMaterialInstance returns the earlier.
    FCDMaterialInstance* instance = AddMaterialInstance();
    instance->SetEntity(material);
    instance->SetSemantic(symbol);
    return instance;
}

FCDMaterialInstance* FCDGeometryInstance::FindMaterialInstance(const std::string& symbol) const
{
    for (FCDMaterialInstance* instance : m_materials)
        if (instance->GetSemantic() == symbol)
            return instance;
    return nullptr;
}

FCDMaterialInstance* FCDGeometryInstance::FindOrAddMaterialInstance(const std::string& symbol)
{
    if (FCDMaterialInstance* existing = FindMaterialInstance(symbol))
        return existing;
    // Only the symbol is set; the caller still has to give the new instance its material.
    FCDMaterialInstance* instance = AddMaterialInstance();
    instance->SetSemantic(symbol);
    return instance;
}

// Defined here because the header only forward-declares FCDMaterialInstance, and destroying the
// container needs the full class.
FCDGeometryInstance::~FCDGeometryInstance() = default;
