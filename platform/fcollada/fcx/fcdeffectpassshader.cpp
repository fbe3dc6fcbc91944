#include "fcdeffectpassshader.h"

#include "fcdeffectcode.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEffectPassShader, FCDObject)

FCDEffectPassBind* FCDEffectPassShader::AddBinding()
{
    SetDirtyFlag();
    m_bindings.emplace_back();
    return &m_bindings.back();
}

// The tracked pointer takes the object as a trackable one: its class is whole only here.
void FCDEffectPassShader::SetCode(FCDEffectCode* code)
{
    SetField(m_code, code);
}
