#include "dlcompiledsurfaceshader.h"

#include "dlshaderservices.h"
#include "svmmachine.h"

DlCompiledSurfaceShader::DlCompiledSurfaceShader(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                                                 std::shared_ptr<const DlShaderContext> context)
    : m_program(std::move(program)), m_context(std::move(context)), m_bindings(m_context->bindings(*m_program, params)),
      m_Ci(m_program->find("Ci", SvmRegister::Global)), m_Oi(m_program->find("Oi", SvmRegister::Global)), m_grid(*m_program),
      m_machines(std::make_shared<DlMachinePool>(*m_program)), m_called(m_program->calledFunctions()),
      m_readsParameterisation(m_program->usesDerivatives() || m_program->find("dPdu", SvmRegister::Global) >= 0 ||
                              m_program->find("dPdv", SvmRegister::Global) >= 0)
{
}

std::shared_ptr<const SvmProgram> DlCompiledSurfaceShader::load(const std::string& path, std::string& error)
{
    auto program = std::make_shared<SvmProgram>();
    if (!SvmProgram::read(path, *program, error))
        return nullptr;
    return program;
}

DlVec3 DlCompiledSurfaceShader::shade(const DlShadingPoint& sp, const DlShadingEnvironment& env, DlVec3& Oi) const
{
    const DlShaderServices services(*m_context, &env);
    const DlMachinePool::Lease machine = m_machines->take(services);
    m_grid.begin(*machine, sp);
    machine->setParameters(m_bindings);
    const bool finished = machine->run();
    if (finished && sp.messages && sp.messages->keepSurface)
        sp.messages->surface = machine->parameters(0);
    // A shader that never names Oi leaves the surface as opaque as Os says.
    Oi = !finished ? DlVec3() : m_Oi >= 0 ? machine->global(m_Oi, 0) : sp.Os;
    return finished ? machine->global(m_Ci, 0) : DlVec3();
}
