#pragma once

#include "oxmaterial.h"

class OxAbstractTextureBaker;

namespace oxtest {

// Bakes a ramp over its UVs, through the compiled shader "oxtestbake", into
// the bake file the options give it.
class BakeShaderMaterial : public OxMaterial {
public:
    using OxMaterial::OxMaterial;
    void setBakeShader(const OxBakerSettings& settings) override;
};

// The baker of the staged baker module, made by the manager, or null.
OxAbstractTextureBaker* stagedBaker();
// The staged renderer and `baker` with "oxtestbake" compiled into the
// generated shaders' folder; false with what went wrong in `problem`.
bool prepareStagedBake(OxAbstractTextureBaker*& baker, QString& problem);

} // namespace oxtest
