/*
 * Gives a running shader its way to the scene. The object owns nothing: it borrows a context and,
 * where there is one, an environment, so making one for each run costs two pointers.
 * DlVolumeShader makes it on the stack, leases a machine with it and drops both when the call
 * returns.
 */
#pragma once

#include "svmservices.h"

class DlShaderContext;

// The renderer's services for one run of a compiled shader: lights, rays and textures
// from the shading environment (none for light shaders), the rest from the shader's context.
class DlShaderServices : public SvmServices {
public:
    // Binds both by address without copying; env may be null, as when DlVolumeShader works out its
    // parameter defaults.
    DlShaderServices(const DlShaderContext& context, const DlShadingEnvironment* env) : m_context(context), m_env(env) {}

    void lights(const DlShadingPoint& sp, std::vector<DlLightSample>& out) const override;
    bool lightsAsk(const DlShadingPoint& sp, const std::string& function) const override;
    DlVec3 trace(const DlShadingPoint& sp, const DlVec3& direction) const override;
    bool traceHit(const DlShadingPoint& sp, const DlVec3& direction, DlRayHit& hit) const override;
    DlVec3 texture(const std::string& name, float s, float t) const override;
    DlVec3 filteredTexture(const std::string& name, float s, float t, float swidth, float twidth) const override;
    bool visible(const DlVec3& from, const DlVec3& to) const override;
    float shadow(const std::string& name, const DlVec3& P, float bias) const override;
    float depth(const DlVec3& P) const override;
    bool spaceToCamera(const std::string& space, DlMatrix& out) const override;
    bool cancelled() const override;
    void warn(const std::string& message) const override;
    void print(const std::string& text) const override;
    bool option(const std::string& name, DlShaderValue& out) const override;
    bool attribute(const std::string& name, DlShaderValue& out) const override;
    void bake(const std::string& file, const BakeSample& sample) const override;
    bool textureInfo(const std::string& file, const std::string& name, DlShaderValue& out) const override;

private:
    const DlShaderContext& m_context;
    // Null in runs without an environment; like the context, it has to outlive this object.
    const DlShadingEnvironment* m_env;
};
