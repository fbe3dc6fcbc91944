/*
 * Holds what one geometry instance says about a material: a symbol and three independent lists of
 * bindings. The lists can be read freely but grow only through the Add methods, which also set the
 * dirty flag. The material itself is the entity kept by the base class, so binding it goes through
 * the base.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fcdentityinstance.h"
#include "fcollada_export.h"
#include "fudaegeometryinput.h"

class FCDGeometryInstance;

// Binds a material (the instance's entity, COLLADA's "target") to the
// polygon groups of a geometry instance that carry its symbol, with the
// parameter, vertex-input and texture-surface bindings of bind_material.
class FCOLLADA_EXPORT FCDMaterialInstance : public FCDEntityInstance {
    FU_DECLARE_OBJECT_TYPE(FCDMaterialInstance)
public:
    struct Binding {
        std::string semantic;
        std::string target;
    };
    struct VertexInputBinding {
        std::string semantic;
        FUDaeGeometryInput::Semantic inputSemantic = FUDaeGeometryInput::UNKNOWN;
        int32_t inputSet = 0;
    };
    struct TextureSurfaceBinding {
        std::string semantic;
        int32_t surface = 0;
        int32_t texture = 0;
    };

    FCDMaterialInstance(FCDocument* document, FCDGeometryInstance* parent);

    FCDGeometryInstance* GetGeometryInstance() const { return m_geometryInstance; }
    const std::string& GetSemantic() const { return m_semantic; }
    void SetSemantic(const std::string& symbol) { SetField(m_semantic, symbol); }

    // A reference to the live list: a later AddBinding may move the elements, so pointers to
    // single bindings do not outlast it.
    const std::vector<Binding>& GetBindings() const { return m_bindings; }
    void AddBinding(const std::string& semantic, const std::string& target);
    const std::vector<VertexInputBinding>& GetVertexInputBindings() const { return m_vertexInputBindings; }
    void AddVertexInputBinding(const std::string& semantic, FUDaeGeometryInput::Semantic inputSemantic, int32_t inputSet);
    const std::vector<TextureSurfaceBinding>& GetTextureSurfaceBindings() const { return m_textureSurfaceBindings; }
    void AddTextureSurfaceBinding(const std::string& semantic, int32_t surface, int32_t texture);

private:
    // A plain pointer set by the constructor; with no setter, the instance stays with the parent
    // it was made for.
    FCDGeometryInstance* m_geometryInstance;
    std::string m_semantic;
    std::vector<Binding> m_bindings;
    std::vector<VertexInputBinding> m_vertexInputBindings;
    std::vector<TextureSurfaceBinding> m_textureSurfaceBindings;
};
