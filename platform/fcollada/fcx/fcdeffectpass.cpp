/*
 * Creates and owns the render states and shaders of a pass, marking the pass changed for each
 * addition.
 */
#include "fcdeffectpass.h"

#include "fcdeffectpassshader.h"
#include "fcdeffectpassstate.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEffectPass, FCDObject)

FCDEffectPass::FCDEffectPass(FCDocument* document, FCDEffectTechnique* parent) : FCDObject(document), m_parent(parent) {}

FCDEffectPass::~FCDEffectPass()
{
    // Both containers are emptied here, where the included headers make the shader and state
    // classes complete.
    m_shaders.clear();
    m_states.clear();
}

FCDEffectPassState* FCDEffectPass::AddRenderState(uint32_t type)
{
    // The type is unsigned, so one comparison covers the range; a refused type leaves the pass
    // unmarked.
    if (type >= FCDEffectPassState::TYPE_COUNT)
        return nullptr;
    SetDirtyFlag();
    return m_states.add(new FCDEffectPassState(GetDocument(), type));
}

FCDEffectPassShader* FCDEffectPass::AddShader()
{
    SetDirtyFlag();
    return m_shaders.add(new FCDEffectPassShader(GetDocument()));
}
