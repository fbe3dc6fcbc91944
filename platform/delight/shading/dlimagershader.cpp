#include "dlimagershader.h"

#include "dlshaderservices.h"
#include "svmmachine.h"

DlImagerShader::DlImagerShader(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                               std::shared_ptr<const DlShaderContext> context)
    : m_program(std::move(program)), m_params(params), m_context(std::move(context)),
      m_machines(std::make_shared<DlMachinePool>(*m_program))
{
}

void DlImagerShader::apply(float x, float y, float rgba[4]) const
{
    const DlShaderServices services(*m_context, nullptr);
    const DlMachinePool::Lease lease = m_machines->take(services);
    SvmMachine& machine = *lease;
    DlShadingPoint sp;
    sp.P = DlVec3(x, y, 0);
    machine.begin({sp});
    machine.setGlobal("Ci", 0, DlVec3(rgba[0], rgba[1], rgba[2]));
    machine.setGlobal("Oi", 0, DlVec3(rgba[3], rgba[3], rgba[3]));
    machine.setGlobal("alpha", 0, DlVec3(rgba[3], rgba[3], rgba[3]));
    m_context->bind(machine, *m_program, m_params);
    if (!machine.run())
        return;
    // What the shader never names stays as the picture gave it.
    if (m_program->find("Ci", SvmRegister::Global) >= 0) {
        const DlVec3 Ci = machine.global("Ci", 0);
        rgba[0] = Ci.x;
        rgba[1] = Ci.y;
        rgba[2] = Ci.z;
    }
    if (m_program->find("alpha", SvmRegister::Global) >= 0)
        rgba[3] = machine.global("alpha", 0).x;
}
