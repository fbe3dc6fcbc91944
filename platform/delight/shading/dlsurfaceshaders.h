#pragma once

#include "dlparamlist.h"
#include "dlshader.h"

#include <memory>
#include <string>

// The built-in surface models, with the parameters of the standard shaders.
struct DlSurfaceParams {
    float Ka = 1, Kd = 0.5f, Ks = 0.5f, Kr = 0, roughness = 0.1f;
    DlVec3 specularColor{1, 1, 1};
    std::string textureName;
    static DlSurfaceParams from(const DlParamList& params, float kd, float ks);
};

// Ci = Os * Cs
class DlConstantShader : public DlSurfaceShader {
public:
    DlVec3 shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const override;
};

// The shader of surfaces without one: lit by the eye, Cs * (Ka + Kd * facing ratio).
class DlDefaultSurfaceShader : public DlSurfaceShader {
public:
    DlVec3 shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const override;
};

// Diffuse: Cs * (Ka * ambient + Kd * diffuse)
class DlMatteShader : public DlSurfaceShader {
public:
    explicit DlMatteShader(const DlParamList& params) : m_p(DlSurfaceParams::from(params, 1.0f, 0.0f)) {}
    DlVec3 shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const override;

private:
    DlSurfaceParams m_p;
};

// Matte plus a white highlight, texture-mapped when "texturename" is given
// (the default material's diffuse + specular + texture model).
class DlPlasticShader : public DlSurfaceShader {
public:
    explicit DlPlasticShader(const DlParamList& params) : m_p(DlSurfaceParams::from(params, 0.5f, 0.5f)) {}
    DlVec3 shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const override;

private:
    DlSurfaceParams m_p;
};

// Highlight tinted by the surface colour, with optional traced reflection.
class DlMetalShader : public DlSurfaceShader {
public:
    explicit DlMetalShader(const DlParamList& params) : m_p(DlSurfaceParams::from(params, 0.0f, 1.0f)) {}
    DlVec3 shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const override;

private:
    DlSurfaceParams m_p;
};

// The one name-to-model table. Returns null for an unknown name.
std::shared_ptr<DlSurfaceShader> dlCreateSurfaceShader(const std::string& name, const DlParamList& params);
