#include "fcdeffectparametersampler.h"

#include <tuple>

#include "fcdeffectparametersurface.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEffectParameterSampler, FCDEffectParameter)

void FCDEffectParameterSampler::SetWraps(Wrap s, Wrap t, Wrap p)
{
    SetFields(std::tie(m_wrap[0], m_wrap[1], m_wrap[2]), s, t, p);
}

void FCDEffectParameterSampler::SetFilters(Filter min, Filter mag, Filter mip)
{
    SetFields(std::tie(m_minFilter, m_magFilter, m_mipFilter), min, mag, mip);
}

// The tracked pointer takes the object as a trackable one: its class is whole only here.
void FCDEffectParameterSampler::SetSurface(FCDEffectParameterSurface* surface)
{
    SetField(m_surface, surface);
}
