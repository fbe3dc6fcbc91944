#pragma once

#include "dlmath.h"
#include "dlshader.h"
#include "dlthreadtable.h"
#include "svmprogram.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

class DlBakeFiles;
class DlShadowMap;
class DlParamList;

// What a compiled shader keeps from its declaration to the end of the frame: the named
// spaces, the stopper, the options and attributes in force where it was declared, the
// warnings already shown and the shadow maps already read.
class DlShaderContext {
public:
    // spaces: space-to-camera matrices by name, "shader" included; the clipping planes
    // are distances along the view.
    DlShaderContext(std::map<std::string, DlMatrix> spaces, int (*stopper)(), float nearClip = 0.0f, float farClip = 1.0f,
                    DlShaderValues options = {}, DlShaderValues attributes = {},
                    std::shared_ptr<DlBakeFiles> bakeFiles = nullptr);

    bool spaceToCamera(const std::string& space, DlMatrix& out) const;
    // The parameters of the shader call that the program has, each with its register, for
    // SvmMachine::setParameters at every run; points, vectors and normals in shader space.
    std::vector<SvmBinding> bindings(const SvmProgram& program, const DlParamList& params) const;
    // The option or attribute of that name; null when none was set.
    const DlShaderValue* option(const std::string& name) const { return find(m_options, name); }
    const DlShaderValue* attribute(const std::string& name) const { return find(m_attributes, name); }
    // The files of the render that samples are baked into; null where none are kept.
    DlBakeFiles* bakeFiles() const { return m_bakeFiles.get(); }
    bool cancelled() const { return m_stopper && m_stopper() != 0; }
    // Reports a warning the first time it is given.
    void warnOnce(const std::string& message) const;
    // The fraction of light a shadow map blocks at P (camera space); 0 for a map that
    // cannot be read (reported once) and for "raytrace", which the renderer traces itself.
    // A negative bias stands for Option "shadow" "bias", else the map's default.
    float shadow(const std::string& name, const DlVec3& P, float bias) const;
    // What textureinfo tells about the file at path (see DlTextureFacts), read once.
    std::shared_ptr<const DlShaderValues> textureFacts(const std::string& path) const;
    // P's depth (camera space) from 0 at the near clipping plane to 1 at the far one.
    float depth(const DlVec3& P) const;

private:
    static const DlShaderValue* find(const DlShaderValues& values, const std::string& name);
    // The map of that name, read (or its error reported) on the first lookup of any thread.
    std::shared_ptr<const DlShadowMap> sharedShadowMap(const std::string& name) const;

    std::map<std::string, DlMatrix> m_spaces;
    int (*m_stopper)();
    float m_nearClip;
    float m_farClip;
    DlShaderValues m_options;
    DlShaderValues m_attributes;
    std::shared_ptr<DlBakeFiles> m_bakeFiles;
    mutable std::mutex m_lock;
    mutable std::set<std::string> m_warned;
    mutable std::map<std::string, std::shared_ptr<const DlShadowMap>> m_maps;
    mutable std::map<std::string, std::shared_ptr<const DlShaderValues>> m_textureFacts;
    DlThreadTable m_threadMaps; // in front of m_maps: shadow() runs per shaded point
};
