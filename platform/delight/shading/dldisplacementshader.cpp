/*
 * Runs a displacement program at a point and takes a moved position and a new normal from it.
 * displace() rewrites the shading point in place, while displacedPoint() only returns the
 * position; both go through run() and movedPoint(), so the bound applies alike. When a run does
 * not finish, the position and normal stay as they were.
 */
#include "dldisplacementshader.h"

#include "dlshaderservices.h"
#include "svmmachine.h"

DlDisplacementShader::DlDisplacementShader(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                                           std::shared_ptr<const DlShaderContext> context)
    : DlCompiledShader(std::move(program), params, std::move(context)), m_P(global("P")), m_N(global("N")), m_grid(*m_program)
{
}

bool DlDisplacementShader::run(SvmMachine& machine, const DlShadingPoint& sp) const
{
    m_grid.begin(machine, sp);
    machine.setParameters(m_bindings);
    return machine.run();
}

DlVec3 DlDisplacementShader::movedPoint(const SvmMachine& machine, const DlVec3& P, float bound) const
{
    if (m_P < 0)
        return P;
    const DlVec3 moved = machine.global(m_P, 0) - P;
    const float distance = dlLength(moved);
    // Clamping keeps the direction and cuts the length: a move of 4 under a bound of 1 is scaled
    // by 1/4. A bound of 0 pins the point, a negative one skips the test.
    if (bound >= 0 && distance > bound) {
        m_context->warnOnce("displacement beyond its displacementbound is clamped to the bound");
        return P + moved * (bound / distance);
    }
    return P + moved;
}

void DlDisplacementShader::displace(DlShadingPoint& sp, const DlShadingEnvironment& env, float bound) const
{
    const DlShaderServices services(*m_context, &env);
    // Held in a named variable because the results are read from the leased machine after the run.
    const DlMachinePool::Lease lease = m_machines->take(services);
    SvmMachine& machine = *lease;
    if (!run(machine, sp))
        return;
    if (sp.messages && sp.messages->keepDisplacement)
        sp.messages->displacement = machine.parameters(0);
    sp.P = movedPoint(machine, sp.P, bound);
    const DlVec3 N = machine.global(m_N, 0);
    // A shader that leaves N alone or zeroes it keeps the normal it was given.
    if (m_N < 0 || dlLength(N) <= 0)
        return;
    sp.N = dlNormalize(N);
    if (dlDot(sp.N, sp.I) > 0)
        sp.N = -sp.N;
}

DlVec3 DlDisplacementShader::displacedPoint(const DlShadingPoint& sp, const DlShadingEnvironment& env, float bound) const
{
    const DlShaderServices services(*m_context, &env);
    const DlMachinePool::Lease lease = m_machines->take(services);
    SvmMachine& machine = *lease;
    return run(machine, sp) ? movedPoint(machine, sp.P, bound) : sp.P;
}
