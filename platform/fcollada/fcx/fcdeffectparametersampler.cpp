#include "fcdeffectparametersampler.h"

#include "fcdeffectparametersurface.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEffectParameterSampler, FCDEffectParameter)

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

// The tracked pointer takes the object as a trackable one: its class is whole only here.
void FCDEffectParameterSampler::SetSurface(FCDEffectParameterSurface* surface)
{
    SetField(m_surface, surface);
}
