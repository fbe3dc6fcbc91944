#include "fcdeffectprofilefx.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDEffectProfileFX, FCDEffectProfile)

void FCDEffectProfileFX::SetPlatform(const std::string& platform)
{
    m_platform = platform;
    SetDirtyFlag();
}
