#pragma once

#include <cstddef>
#include <string>

#include "fcdeffectparametercontainer.h"
#include "fcdentityinstance.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDMaterial;
class FCDMaterialInstance;

// An instance of a geometry (or, as a base, of a controller) with its
// material bindings.
class FCOLLADA_EXPORT FCDGeometryInstance : public FCDEntityInstance {
    FU_DECLARE_OBJECT_TYPE(FCDGeometryInstance)
public:
    FCDGeometryInstance(FCDocument* document, FCDSceneNode* parent, FCDEntity::Type entityType = FCDEntity::GEOMETRY);
    ~FCDGeometryInstance() override;

    size_t GetMaterialInstanceCount() const { return m_materials.size(); }
    FCDMaterialInstance* GetMaterialInstance(size_t index) const { return m_materials.at(index); }
    FCDMaterialInstance* AddMaterialInstance();
    // A new material instance binding the symbol to the material.
    FCDMaterialInstance* AddMaterialInstance(FCDMaterial* material, const std::string& symbol);
    // The first material instance of the symbol, or null.
    FCDMaterialInstance* FindMaterialInstance(const std::string& symbol) const;
    // The material instance of the symbol, made when missing.
    FCDMaterialInstance* FindOrAddMaterialInstance(const std::string& symbol);

    // The effect parameters bound for this instance (bind_material's params).
    FCDEffectParameterContainer& GetEffectParameters() { return m_effectParameters; }

private:
    FUObjectContainer<FCDMaterialInstance> m_materials;
    FCDEffectParameterContainer m_effectParameters;
};
