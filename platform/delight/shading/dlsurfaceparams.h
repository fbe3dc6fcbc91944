#pragma once

#include "dlparamlist.h"
#include "dlshader.h"

#include <string>

// The parameters of the standard surface shaders, with each model's defaults.
struct DlSurfaceParams {
    float Ka = 1, Kd = 0.5f, Ks = 0.5f, Kr = 0, roughness = 0.1f;
    DlVec3 specularColor{1, 1, 1};
    std::string textureName;

    static DlSurfaceParams from(const DlParamList& params, float kd, float ks);

    // Cs, times the texture at (s, t) when "texturename" is given.
    DlVec3 surfaceColor(const DlShadingPoint& sp, const DlShadingEnvironment& env) const;
    // Kr times the colour seen in the mirror direction.
    DlVec3 reflection(const DlShadingPoint& sp, const DlShadingEnvironment& env) const;
};

// The light a point receives, summed as the standard ambient(), diffuse(N)
// and specular(N, V, roughness) functions do.
struct DlLighting {
    DlVec3 ambient, diffuse, specular;
    static DlLighting gather(const DlShadingPoint& sp, const DlShadingEnvironment& env, float roughness);
};
