/*
 * Appends bind_material entries to three separate lists and marks the instance dirty after each
 * one. A new instance has no material yet (null entity), but its kind is already fixed as
 * MATERIAL.
 */
#include "fcdmaterialinstance.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDMaterialInstance, FCDEntityInstance)

FCDMaterialInstance::FCDMaterialInstance(FCDocument* document, FCDGeometryInstance* parent)
    : FCDEntityInstance(document, nullptr, FCDEntity::MATERIAL), m_geometryInstance(parent)
{
}

void FCDMaterialInstance::AddBinding(const std::string& semantic, const std::string& target)
{
    // There is no search for an earlier entry: a semantic added twice gives two entries, in call
    // order.
    m_bindings.push_back({semantic, target});
    SetDirtyFlag();
}

void FCDMaterialInstance::AddVertexInputBinding(const std::string& semantic, FUDaeGeometryInput::Semantic inputSemantic,
                                                int32_t inputSet)
{
    m_vertexInputBindings.push_back({semantic, inputSemantic, inputSet});
    SetDirtyFlag();
}

void FCDMaterialInstance::AddTextureSurfaceBinding(const std::string& semantic, int32_t surface, int32_t texture)
{
    m_textureSurfaceBindings.push_back({semantic, surface, texture});
    SetDirtyFlag();
}
