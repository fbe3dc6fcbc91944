#include "fcdeffectparametersampler.h"

#include "fcdeffectparametersurface.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEffectParameterSampler, FCDEffectParameter)

void FCDEffectParameterSampler::SetSamplerType(SamplerType type)
{
    m_samplerType = type;
    SetDirtyFlag();
}

void FCDEffectParameterSampler::SetSurface(FCDEffectParameterSurface* surface)
{
    m_surface = surface;
    SetDirtyFlag();
}

void FCDEffectParameterSampler::SetWraps(Wrap s, Wrap t, Wrap p)
{
    m_wrap[0] = s;
    m_wrap[1] = t;
    m_wrap[2] = p;
    SetDirtyFlag();
}

void FCDEffectParameterSampler::SetFilters(Filter min, Filter mag, Filter mip)
{
    m_minFilter = min;
    m_magFilter = mag;
    m_mipFilter = mip;
    SetDirtyFlag();
}

void FCDEffectParameterSampler::SetBorderColor(const FMVector4& color)
{
    m_borderColor = color;
    SetDirtyFlag();
}
