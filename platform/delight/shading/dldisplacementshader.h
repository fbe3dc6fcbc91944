#pragma once

#include "dlmachinepool.h"
#include "dlparamlist.h"
#include "dlshader.h"
#include "dlshadercontext.h"
#include "dlshadinggrid.h"
#include "svmprogram.h"

#include <memory>

// A displacement shader compiled by shaderdl. The surface is ray traced where it lies, so
// the shader bumps: its P and N become the point the surface shader shades.
class DlDisplacementShader {
public:
    DlDisplacementShader(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                         std::shared_ptr<const DlShaderContext> context);

    // Moves sp.P and turns sp.N (unit, still facing the viewer) as the shader says. P moves
    // at most bound (camera space; negative for none), as the surface's bound promises.
    void displace(DlShadingPoint& sp, const DlShadingEnvironment& env, float bound) const;

private:
    std::shared_ptr<const SvmProgram> m_program;
    DlParamList m_params;
    std::shared_ptr<const DlShaderContext> m_context;
    DlShadingGrid m_grid;
    std::shared_ptr<DlMachinePool> m_machines;
};
