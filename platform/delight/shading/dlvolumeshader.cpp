/*
 * Runs a compiled volume shader to alter a surface's colour and opacity. The constructor runs the
 * parameter defaults once and keeps the outcome; attenuate() leases a machine for each call, sets
 * globals and parameters, runs it and reads lane 0.
 */
#include "dlvolumeshader.h"

#include "dlshaderservices.h"
#include "svmmachine.h"

// program is moved into the base first, so the members after it read m_program instead.
DlVolumeShader::DlVolumeShader(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                               std::shared_ptr<const DlShaderContext> context)
    : DlCompiledShader(std::move(program), params, std::move(context)), m_I(global("I")), m_Ci(global("Ci")), m_Oi(global("Oi")),
      m_grid(*m_program), m_called(m_program->calledFunctions())
{
    const DlShaderServices services(*m_context, nullptr);
    const DlMachinePool::Lease lease = m_machines->take(services);
    const DlShadingPoint origin;
    lease->begin(&origin, 1);
    lease->setParameters(m_bindings);
    lease->runParameterDefaults();
    m_parameters = lease->parameters(0);
}

void DlVolumeShader::attenuate(const DlShadingPoint& sp, const DlVec3& I, const DlShadingEnvironment& env, DlVec3& Ci,
                               DlVec3& Oi) const
{
    const DlShaderServices services(*m_context, &env);
    // Declared after services, so the lease ends before the services it was taken with are
    // destroyed.
    const DlMachinePool::Lease lease = m_machines->take(services);
    SvmMachine& machine = *lease;
    m_grid.begin(machine, sp);
    for (int lane = 0; lane < machine.lanes(); ++lane) {
        machine.setGlobal(m_I, lane, I);
        machine.setGlobal(m_Ci, lane, Ci);
        machine.setGlobal(m_Oi, lane, Oi);
    }
    machine.setParameters(m_bindings);
    // When the run fails, Ci and Oi stay as the caller passed them.
    if (!machine.run())
        return;
    // A shader that never names Ci or Oi leaves it as the surface gave it.
    if (m_Ci >= 0)
        Ci = machine.global(m_Ci, 0);
    if (m_Oi >= 0)
        Oi = machine.global(m_Oi, 0);
}
