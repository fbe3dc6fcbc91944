#pragma once

#include "dlcompiledshader.h"
#include "dlshader.h"
#include "dlshadinggrid.h"

#include <memory>

class SvmMachine;

// A displacement shader compiled by shaderdl. Surfaces diced finely enough are moved where
// it puts their points; on others it bumps: its P and N become the point the surface shader shades.
class DlDisplacementShader : private DlCompiledShader {
public:
    DlDisplacementShader(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                         std::shared_ptr<const DlShaderContext> context);

    // Moves sp.P and turns sp.N (unit, still facing the viewer) as the shader says. P moves
    // at most bound (camera space; negative for none), as the surface's bound promises.
    void displace(DlShadingPoint& sp, const DlShadingEnvironment& env, float bound) const;
    // False when the shader never reads or writes P: it can only bend the normal.
    bool mayMovePoints() const { return m_P >= 0; }
    // Where the shader moves sp.P (sp.N the outward normal), at most bound away; sp.P when it moves nothing.
    DlVec3 displacedPoint(const DlShadingPoint& sp, const DlShadingEnvironment& env, float bound) const;

private:
    bool run(SvmMachine& machine, const DlShadingPoint& sp) const;
    DlVec3 movedPoint(const SvmMachine& machine, const DlVec3& P, float bound) const;

    int m_P, m_N; // registers; -1 where the shader does not name the global
    DlShadingGrid m_grid;
};
