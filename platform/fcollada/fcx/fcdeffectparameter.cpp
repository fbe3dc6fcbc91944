#include "fcdeffectparameter.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEffectParameter, FCDObject)

void FCDEffectParameter::SetParamType(ParamType type)
{
    m_paramType = type;
    SetDirtyFlag();
}

void FCDEffectParameter::SetReference(const std::string& reference)
{
    m_reference = reference;
    SetDirtyFlag();
}

void FCDEffectParameter::SetSemantic(const std::string& semantic)
{
    m_semantic = semantic;
    SetDirtyFlag();
}

void FCDEffectParameter::AddAnnotation(const FCDEffectParameterAnnotation& annotation)
{
    m_annotations.push_back(annotation);
    SetDirtyFlag();
}

void FCDEffectParameter::SetHalf(bool half)
{
    m_half = half;
    SetDirtyFlag();
}
