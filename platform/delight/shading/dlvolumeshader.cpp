#include "dlvolumeshader.h"

#include "dlshaderservices.h"
#include "svmmachine.h"

DlVolumeShader::DlVolumeShader(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                               std::shared_ptr<const DlShaderContext> context)
    : m_program(std::move(program)), m_params(params), m_context(std::move(context)), m_grid(*m_program),
      m_machines(std::make_shared<DlMachinePool>(*m_program)), m_called(m_program->calledFunctions())
{
    const DlShaderServices services(*m_context, nullptr);
    const DlMachinePool::Lease lease = m_machines->take(services);
    lease->begin({DlShadingPoint()});
    m_context->bind(*lease, *m_program, m_params);
    lease->runParameterDefaults();
    m_parameters = lease->parameters(0);
}

void DlVolumeShader::attenuate(const DlShadingPoint& sp, const DlVec3& I, const DlShadingEnvironment& env, DlVec3& Ci,
                               DlVec3& Oi) const
{
    const DlShaderServices services(*m_context, &env);
    const DlMachinePool::Lease lease = m_machines->take(services);
    SvmMachine& machine = *lease;
    machine.begin(m_grid.points(sp), m_grid.width(sp), 1);
    for (int lane = 0; lane < machine.lanes(); ++lane) {
        machine.setGlobal("I", lane, I);
        machine.setGlobal("Ci", lane, Ci);
        machine.setGlobal("Oi", lane, Oi);
    }
    m_context->bind(machine, *m_program, m_params);
    if (!machine.run())
        return;
    // A shader that never names Ci or Oi leaves it as the surface gave it.
    if (m_program->find("Ci", SvmRegister::Global) >= 0)
        Ci = machine.global("Ci", 0);
    if (m_program->find("Oi", SvmRegister::Global) >= 0)
        Oi = machine.global("Oi", 0);
}
