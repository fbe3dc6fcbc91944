/*
 * Runs an imager program on a single pixel and writes the result back into the caller's four
 * floats. apply() makes a shading point at the pixel, loads colour and alpha into the globals,
 * runs the code and reads back Ci and alpha.
 */
#include "dlimagershader.h"

#include "dlshaderservices.h"
#include "svmmachine.h"

DlImagerShader::DlImagerShader(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                               std::shared_ptr<const DlShaderContext> context)
    : DlCompiledShader(std::move(program), params, std::move(context)), m_Ci(global("Ci")), m_Oi(global("Oi")),
      m_alpha(global("alpha"))
{
}

void DlImagerShader::apply(float x, float y, float rgba[4]) const
{
    // A pixel is no lit surface point, so the services get no shading environment.
    const DlShaderServices services(*m_context, nullptr);
    const DlMachinePool::Lease lease = m_machines->take(services);
    SvmMachine& machine = *lease;
    DlShadingPoint sp;
    sp.P = DlVec3(x, y, 0);
    machine.begin(&sp, 1);
    machine.setGlobal(m_Ci, 0, DlVec3(rgba[0], rgba[1], rgba[2]));
    // The picture has one alpha, so Oi starts with it in all three channels; what the shader
    // leaves in Oi is not read back.
    machine.setGlobal(m_Oi, 0, DlVec3(rgba[3], rgba[3], rgba[3]));
    machine.setGlobal(m_alpha, 0, DlVec3(rgba[3], rgba[3], rgba[3]));
    machine.setParameters(m_bindings);
    // rgba is written only after this test, so an unfinished run leaves the pixel as it was.
    if (!machine.run())
        return;
    // What the shader never names stays as the picture gave it.
    if (m_Ci >= 0) {
        const DlVec3 Ci = machine.global(m_Ci, 0);
        rgba[0] = Ci.x;
        rgba[1] = Ci.y;
        rgba[2] = Ci.z;
    }
    if (m_alpha >= 0)
        rgba[3] = machine.global(m_alpha, 0).x;
}
