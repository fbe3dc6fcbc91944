#pragma once

#include <cstdint>
#include <string>

#include "fcdobject.h"
#include "fcollada_export.h"
#include "fuobjectcontainer.h"

class FCDEffectPassShader;
class FCDEffectPassState;
class FCDEffectTechnique;

// One pass of a technique: its render states, in order, and its shaders.
class FCOLLADA_EXPORT FCDEffectPass : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDEffectPass)
public:
    FCDEffectPass(FCDocument* document, FCDEffectTechnique* parent);
    ~FCDEffectPass() override;

    FCDEffectTechnique* GetParent() const { return m_parent; }
    const std::string& GetPassName() const { return m_name; }
    void SetPassName(const std::string& name) { SetField(m_name, name); }

    size_t GetRenderStateCount() const { return m_states.size(); }
    FCDEffectPassState* GetRenderState(size_t index) const { return m_states.at(index); }
    // A new state of the type (0 to 107) after the others; null for another type.
    FCDEffectPassState* AddRenderState(uint32_t type);

    size_t GetShaderCount() const { return m_shaders.size(); }
    FCDEffectPassShader* GetShader(size_t index) const { return m_shaders.at(index); }
    FCDEffectPassShader* AddShader();

private:
    FCDEffectTechnique* m_parent;
    std::string m_name;
    FUObjectContainer<FCDEffectPassState> m_states;
    FUObjectContainer<FCDEffectPassShader> m_shaders;
};
