#pragma once

#include "dlcompiledshader.h"
#include "dlshader.h"
#include "dlshadinggrid.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

// A surface shader compiled by shaderdl, run by the shading machine.
class DlCompiledSurfaceShader : public DlSurfaceShader, private DlCompiledShader {
public:
    DlCompiledSurfaceShader(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                            std::shared_ptr<const DlShaderContext> context);

    DlVec3 shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const override;
    bool asks(const std::string& function) const override { return m_called.count(function) != 0; }
    bool readsParameterisation() const override { return m_readsParameterisation; }

    // The program in a compiled file; null with the reason ("<path>: ...") in error when the
    // file is unreadable, damaged or written for another code version.
    static std::shared_ptr<const SvmProgram> load(const std::string& path, std::string& error);

private:
    int m_Ci, m_Oi; // registers; -1 where the shader does not name the global
    DlShadingGrid m_grid;
    std::set<std::string> m_called; // library functions the code calls
    bool m_readsParameterisation;   // through derivatives or dPdu and dPdv
};
