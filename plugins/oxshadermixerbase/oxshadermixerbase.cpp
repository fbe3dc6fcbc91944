#include "oxshadermixerbase.h"

OxShaderMixerBase::OxShaderMixerBase() : OxPlugin(QStringLiteral("ShaderMixer Base"), QString(), QString(), 0) {}

int OxShaderMixerBase::buildDefaultMaterial(OxBrickMaterial*, OxDefaultMaterial*)
{
    return 0;
}
