#include "dldisplacementshader.h"

#include "dlshaderservices.h"
#include "svmmachine.h"

DlDisplacementShader::DlDisplacementShader(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                                           std::shared_ptr<const DlShaderContext> context)
    : m_program(std::move(program)), m_params(params), m_context(std::move(context)), m_grid(*m_program),
      m_machines(std::make_shared<DlMachinePool>(*m_program))
{
}

void DlDisplacementShader::displace(DlShadingPoint& sp, const DlShadingEnvironment& env, float bound) const
{
    const DlShaderServices services(*m_context, &env);
    const DlMachinePool::Lease lease = m_machines->take(services);
    SvmMachine& machine = *lease;
    machine.begin(m_grid.points(sp), m_grid.width(sp), 1);
    m_context->bind(machine, *m_program, m_params);
    if (!machine.run())
        return;
    if (sp.messages && sp.messages->keepDisplacement)
        sp.messages->displacement = machine.parameters(0);
    if (m_program->find("P", SvmRegister::Global) >= 0) {
        const DlVec3 moved = machine.global("P", 0) - sp.P;
        const float distance = dlLength(moved);
        if (bound >= 0 && distance > bound) {
            m_context->warnOnce("displacement beyond its displacementbound is clamped to the bound");
            sp.P = sp.P + moved * (bound / distance);
        } else {
            sp.P = sp.P + moved;
        }
    }
    const DlVec3 N = machine.global("N", 0);
    // A shader that leaves N alone or zeroes it keeps the normal it was given.
    if (m_program->find("N", SvmRegister::Global) < 0 || dlLength(N) <= 0)
        return;
    sp.N = dlNormalize(N);
    if (dlDot(sp.N, sp.I) > 0)
        sp.N = -sp.N;
}
