#pragma once

#include "dlcompiledshader.h"
#include "dlshader.h"
#include "dlshadinggrid.h"

#include <memory>
#include <set>
#include <string>

// A volume shader compiled by shaderdl, run as the atmosphere: it changes the colour and
// opacity a surface sends along the ray that saw it.
class DlVolumeShader : private DlCompiledShader {
public:
    DlVolumeShader(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                   std::shared_ptr<const DlShaderContext> context);

    // I runs from the ray's origin to sp.P, its length the distance travelled.
    void attenuate(const DlShadingPoint& sp, const DlVec3& I, const DlShadingEnvironment& env, DlVec3& Ci, DlVec3& Oi) const;
    // Whether the shader calls the message-passing function of that name ("surface").
    bool asks(const std::string& function) const { return m_called.count(function) != 0; }
    // The parameters as the instance binds them, defaults filled in, for the surface's
    // atmosphere(), incident() and opposite().
    const DlShaderValues& parameters() const { return m_parameters; }

private:
    int m_I, m_Ci, m_Oi; // registers; -1 where the shader does not name the global
    DlShadingGrid m_grid;
    std::set<std::string> m_called; // library functions the code calls
    DlShaderValues m_parameters;
};
