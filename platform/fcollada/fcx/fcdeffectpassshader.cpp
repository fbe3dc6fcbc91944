#include "fcdeffectpassshader.h"

#include "fcdeffectcode.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEffectPassShader, FCDObject)

void FCDEffectPassShader::SetName(const std::string& name)
{
    m_name = name;
    SetDirtyFlag();
}

void FCDEffectPassShader::SetCompilerTarget(const std::string& target)
{
    m_compilerTarget = target;
    SetDirtyFlag();
}

void FCDEffectPassShader::SetCompilerOptions(const std::string& options)
{
    m_compilerOptions = options;
    SetDirtyFlag();
}

void FCDEffectPassShader::SetFragmentShader(bool fragment)
{
    m_fragment = fragment;
    SetDirtyFlag();
}

void FCDEffectPassShader::SetCode(FCDEffectCode* code)
{
    m_code = code;
    SetDirtyFlag();
}

FCDEffectPassBind* FCDEffectPassShader::AddBinding()
{
    SetDirtyFlag();
    m_bindings.emplace_back();
    return &m_bindings.back();
}
