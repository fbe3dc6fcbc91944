/*
 * Reads a material binding on top of the general entity instance reader. The attributes are
 * rewritten so that the base finds the material under the name it expects, and the symbol is kept
 * as the instance's semantic. Child elements add bindings of effect semantics to scene targets,
 * vertex inputs or texture surfaces.
 */
#include "fasmaterialinstance.h"

#include <cstring>
#include <string>
#include <vector>

#include "fasattributes.h"
#include "fcdmaterialinstance.h"
#include "fudaegeometryinput.h"
#include "fustringconversion.h"

namespace {

int32_t AttributeInt(const char** attributes, const char* name)
{
    // A missing attribute counts as 0, so a "bind_vertex_input" without "input_set" binds set 0.
    const char* value = FindAttribute(attributes, name);
    return value != nullptr ? FUStringConversion::ToInt32(std::string(value)) : 0;
}

} // namespace

FASMaterialInstance::FASMaterialInstance(FASImportDocument& importDocument, FCDMaterialInstance* instance)
    : FASEntityInstance(importDocument, instance), m_materialInstance(instance)
{
}

bool FASMaterialInstance::BeginElement(const char* name, const char** attributes)
{
    // The target is the material instance's entity url.
    std::vector<const char*> renamed;
    // A null array is accepted and leads to an empty list for the base, not to null.
    for (const char** attribute = attributes; attribute != nullptr && attribute[0] != nullptr; attribute += 2) {
        if (std::strcmp(attribute[0], "symbol") == 0)
            m_materialInstance->SetSemantic(attribute[1]);
        // Only the name changes: target="#steel" reaches the base as url="#steel". The other
        // pairs, "symbol" included, pass through in their order.
        renamed.push_back(std::strcmp(attribute[0], "target") == 0 ? "url" : attribute[0]);
        renamed.push_back(attribute[1]);
    }
    // The base walks the pairs up to a null name, so the copy needs its own terminator. The array
    // lives only for this call, while the strings still belong to the caller.
    renamed.push_back(nullptr);
    return FASEntityInstance::BeginElement(name, renamed.data());
}

bool FASMaterialInstance::ChildElement(const char* name, const char** attributes)
{
    // Bindings are complete in their attributes, so they are added at once and no child handler is
    // pushed for them here.
    if (std::strcmp(name, "bind") == 0) {
        m_materialInstance->AddBinding(FindAttributeText(attributes, "semantic"), FindAttributeText(attributes, "target"));
    } else if (std::strcmp(name, "bind_vertex_input") == 0) {
        m_materialInstance->AddVertexInputBinding(FindAttributeText(attributes, "semantic"),
                                                  FUDaeGeometryInput::FromString(FindAttributeText(attributes, "input_semantic")),
                                                  AttributeInt(attributes, "input_set"));
    } else if (std::strcmp(name, "bind_texture_surface") == 0) {
        m_materialInstance->AddTextureSurfaceBinding(FindAttributeText(attributes, "semantic"),
                                                     AttributeInt(attributes, "surface"), AttributeInt(attributes, "texture"));
    }
    return FASEntityInstance::ChildElement(name, attributes);
}
