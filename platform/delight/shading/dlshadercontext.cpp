/*
 * Answers what a running compiled shader asks about its surroundings: named spaces, depth,
 * options, shadows and texture facts. Spaces, options and attributes are set at construction and
 * read without locking. The warnings shown, shadow maps and texture facts grow during the render,
 * so m_lock guards them across threads.
 */
#include "dlshadercontext.h"

#include "dlcontext.h"
#include "dlparamlist.h"
#include "dlshadowmap.h"
#include "dltexturefacts.h"
#include "ri.h"

DlShaderContext::DlShaderContext(std::map<std::string, DlMatrix> spaces, int (*stopper)(), float nearClip, float farClip,
                                 DlShaderValues options, DlShaderValues attributes, std::shared_ptr<DlBakeFiles> bakeFiles)
    : m_spaces(std::move(spaces)), m_stopper(stopper), m_nearClip(nearClip), m_farClip(farClip), m_options(std::move(options)),
      m_attributes(std::move(attributes)), m_bakeFiles(std::move(bakeFiles))
{
}

// The result points into the map itself, so it lasts no longer than the context.
const DlShaderValue* DlShaderContext::find(const DlShaderValues& values, const std::string& name)
{
    const auto it = values.find(name);
    return it == values.end() ? nullptr : &it->second;
}

float DlShaderContext::depth(const DlVec3& P) const
{
    // Not clamped: with planes at 1 and 101, a z of 26 gives 0.25 and a z of 201 gives 2. An empty
    // or reversed range gives 0 instead of a division by zero.
    const float range = m_farClip - m_nearClip;
    return range > 0.0f ? (P.z - m_nearClip) / range : 0.0f;
}

bool DlShaderContext::spaceToCamera(const std::string& space, DlMatrix& out) const
{
    if (space == "current" || space == "camera") {
        out = DlMatrix();
        return true;
    }
    // "object" shares the matrix of "shader". An unknown name leaves out untouched.
    const auto it = m_spaces.find(space == "object" ? "shader" : space);
    if (it == m_spaces.end())
        return false;
    out = it->second;
    return true;
}

std::vector<SvmBinding> DlShaderContext::bindings(const SvmProgram& program, const DlParamList& params) const
{
    DlMatrix shader;
    spaceToCamera("shader", shader);
    std::vector<SvmBinding> out;
    for (const DlParam& p : params.params) {
        const int reg = program.find(p.name, SvmRegister::Parameter);
        if (reg < 0)
            continue;
        // The type the program declares decides the conversion, so colours and plain floats pass
        // through unchanged.
        const SvmType type = program.registers[size_t(reg)].type;
        SvmBinding binding{reg, p.floats, p.strings};
        std::vector<float>& values = binding.floats;
        if (type == SvmType::Point || type == SvmType::Vector || type == SvmType::Normal)
            for (size_t i = 0; i + 2 < values.size(); i += 3) {
                const DlVec3 v(values[i], values[i + 1], values[i + 2]);
                // Points take the translation too, vectors do not. Normals go through the inverse
                // so that they stay perpendicular to their surface under uneven scaling.
                const DlVec3 c = type == SvmType::Point    ? shader.point(v)
                                 : type == SvmType::Vector ? shader.vector(v)
                                                           : shader.inverse().normalByInverse(v);
                values[i] = c.x;
                values[i + 1] = c.y;
                values[i + 2] = c.z;
            }
        out.push_back(std::move(binding));
    }
    return out;
}

void DlShaderContext::warnOnce(const std::string& message) const
{
    // The lock is held while reporting and is not recursive, so the report must not call back into
    // this context on the same thread.
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_warned.insert(message).second)
        DlContext::report(RIE_MATH, RIE_WARNING, message);
}

std::shared_ptr<const DlShaderValues> DlShaderContext::textureFacts(const std::string& path) const
{
    // Held during the read, so that threads asking for the same path at once read the file a
    // single time.
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_textureFacts.find(path);
    if (it == m_textureFacts.end())
        it = m_textureFacts.emplace(path, std::make_shared<const DlShaderValues>(DlTextureFacts::read(path))).first;
    return it->second;
}

float DlShaderContext::shadow(const std::string& name, const DlVec3& P, float bias) const
{
    if (name.empty() || name == "raytrace")
        return 0;
    const DlShadowMap* map = m_threadMaps.get<DlShadowMap>(name, [&] { return sharedShadowMap(name); });
    DlMatrix world;
    if (!map || !spaceToCamera("world", world))
        return 0;
    // A bias still negative after this goes to the map as it is.
    if (bias < 0)
        if (const DlShaderValue* given = option("shadow:bias"); given && !given->floats.empty())
            bias = given->floats[0];
    // The map is asked in world space, hence the inverse of world-to-camera. A visibility of 0.25
    // becomes a shadow of 0.75.
    return 1 - map->visibility(world.inverse().point(P), bias);
}

std::shared_ptr<const DlShadowMap> DlShaderContext::sharedShadowMap(const std::string& name) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    auto it = m_maps.find(name);
    if (it == m_maps.end()) {
        std::string error;
        // A failed read is stored as null as well, so the file is not tried again.
        it = m_maps.emplace(name, DlShadowMap::read(name, &error)).first;
        // Adds to m_warned directly, because warnOnce would lock m_lock a second time and hang.
        if (!it->second && m_warned.insert("shadow map " + error).second)
            DlContext::report(RIE_NOFILE, RIE_WARNING, "shadow map " + error);
    }
    return it->second;
}
