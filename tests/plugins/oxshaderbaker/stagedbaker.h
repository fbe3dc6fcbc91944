#pragma once

#include "oxmaterial.h"

class OxAbstractTextureBaker;
class OxRenderer;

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
// Compiles "oxtestbake" into the generated shaders' folder; false with the compiler's `messages`.
bool compileBakeShader(OxRenderer* renderer, QString& messages);

} // namespace oxtest
