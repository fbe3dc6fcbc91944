/*
 * Passes a running shader's questions on to whoever can answer them. Lights, rays and textures go
 * to the scene environment, which may be null; spaces, shadows, options, warnings and baking go to
 * the shader's context. Without an environment each scene question gets a neutral answer, so a
 * shader can run with no scene at hand.
 */
#include "dlshaderservices.h"

#include "dlbakefiles.h"
#include "dlcontext.h"
#include "dlshadercontext.h"
#include "ri.h"

void DlShaderServices::lights(const DlShadingPoint& sp, std::vector<DlLightSample>& out) const
{
    // Without an environment, out keeps whatever the caller had in it.
    if (m_env)
        m_env->illuminance(sp, out);
}

bool DlShaderServices::lightsAsk(const DlShadingPoint& sp, const std::string& function) const
{
    return m_env && m_env->lightsAsk(sp, function);
}

DlVec3 DlShaderServices::trace(const DlShadingPoint& sp, const DlVec3& direction) const
{
    // No scene means black, so that adding the reflection changes nothing.
    return m_env ? m_env->trace(sp, direction) : DlVec3();
}

bool DlShaderServices::traceHit(const DlShadingPoint& sp, const DlVec3& direction, DlRayHit& hit) const
{
    return m_env && m_env->traceHit(sp, direction, hit);
}

DlVec3 DlShaderServices::texture(const std::string& name, float s, float t) const
{
    // White leaves a colour multiplied by the texture as it was.
    return m_env ? m_env->texture(name, s, t) : DlVec3(1, 1, 1);
}

DlVec3 DlShaderServices::filteredTexture(const std::string& name, float s, float t, float swidth, float twidth) const
{
    return m_env ? m_env->filteredTexture(name, s, t, swidth, twidth) : DlVec3(1, 1, 1);
}

bool DlShaderServices::visible(const DlVec3& from, const DlVec3& to) const
{
    // With no scene there is nothing to block the view, so the answer is true.
    return !m_env || m_env->visible(from, to);
}

float DlShaderServices::shadow(const std::string& name, const DlVec3& P, float bias) const
{
    return m_context.shadow(name, P, bias);
}

float DlShaderServices::depth(const DlVec3& P) const
{
    return m_context.depth(P);
}

bool DlShaderServices::spaceToCamera(const std::string& space, DlMatrix& out) const
{
    return m_context.spaceToCamera(space, out);
}

bool DlShaderServices::cancelled() const
{
    return m_context.cancelled();
}

void DlShaderServices::warn(const std::string& message) const
{
    // A shader may raise the same warning at every shaded point, so repeats are dropped by the
    // context.
    m_context.warnOnce(message);
}

void DlShaderServices::print(const std::string& text) const
{
    // Unlike warn, this reports each call, repeated text included.
    DlContext::report(RIE_NOERROR, RIE_INFO, text);
}

namespace {

bool copyFound(const DlShaderValue* value, DlShaderValue& out)
{
    // When nothing is found, out keeps its old value and the result tells the caller so.
    if (value)
        out = *value;
    return value != nullptr;
}

} // namespace

bool DlShaderServices::option(const std::string& name, DlShaderValue& out) const
{
    return copyFound(m_context.option(name), out);
}

bool DlShaderServices::attribute(const std::string& name, DlShaderValue& out) const
{
    return copyFound(m_context.attribute(name), out);
}

void DlShaderServices::bake(const std::string& file, const BakeSample& sample) const
{
    // Samples are dropped when the render keeps no bake files.
    if (DlBakeFiles* files = m_context.bakeFiles())
        files->add(file, sample);
}

bool DlShaderServices::textureInfo(const std::string& file, const std::string& name, DlShaderValue& out) const
{
    // The name is resolved first, so facts are stored under the path found. Holding the shared
    // pointer keeps them alive until the value is copied.
    const auto facts = m_context.textureFacts(m_env ? m_env->resolveTexture(file) : file);
    const auto it = facts->find(name);
    return copyFound(it != facts->end() ? &it->second : nullptr, out);
}
