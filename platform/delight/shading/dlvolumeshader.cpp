#include "dlvolumeshader.h"

#include "dlshaderservices.h"
#include "svmmachine.h"

DlVolumeShader::DlVolumeShader(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                               std::shared_ptr<const DlShaderContext> context)
    : m_program(std::move(program)), m_params(params), m_context(std::move(context))
{
}

void DlVolumeShader::attenuate(const DlShadingPoint& sp, const DlVec3& I, const DlShadingEnvironment& env, DlVec3& Ci,
                               DlVec3& Oi) const
{
    const DlShaderServices services(*m_context, &env);
    SvmMachine machine(*m_program, services);
    machine.begin({sp});
    machine.setGlobal("I", 0, I);
    machine.setGlobal("Ci", 0, Ci);
    machine.setGlobal("Oi", 0, Oi);
    m_context->bind(machine, *m_program, m_params);
    if (!machine.run())
        return;
    // A shader that never names Ci or Oi leaves it as the surface gave it.
    if (m_program->find("Ci", SvmRegister::Global) >= 0)
        Ci = machine.global("Ci", 0);
    if (m_program->find("Oi", SvmRegister::Global) >= 0)
        Oi = machine.global("Oi", 0);
}
