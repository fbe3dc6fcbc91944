#pragma once

#include "dlparamlist.h"
#include "dlshader.h"
#include "svmprogram.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

// A surface shader compiled by shaderdl, run by the shading machine.
class DlCompiledSurfaceShader : public DlSurfaceShader {
public:
    // spaces: space-to-camera matrices of the named spaces, "shader" included.
    DlCompiledSurfaceShader(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                            std::map<std::string, DlMatrix> spaces, int (*stopper)());

    DlVec3 shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const override;

    // The program in a compiled file; null with the reason ("<path>: ...") in error when the
    // file is unreadable, damaged or written for another code version.
    static std::shared_ptr<const SvmProgram> load(const std::string& path, std::string& error);

private:
    class Services;

    std::shared_ptr<const SvmProgram> m_program;
    DlParamList m_params;
    std::map<std::string, DlMatrix> m_spaces;
    int (*m_stopper)();
    mutable std::mutex m_warnedLock;
    mutable std::set<std::string> m_warned;
};
