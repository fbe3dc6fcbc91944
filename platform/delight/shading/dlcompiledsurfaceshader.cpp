#include "dlcompiledsurfaceshader.h"

#include "dlshaderservices.h"
#include "svmmachine.h"

DlCompiledSurfaceShader::DlCompiledSurfaceShader(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                                                 std::shared_ptr<const DlShaderContext> context)
    : m_program(std::move(program)), m_params(params), m_context(std::move(context)), m_grid(*m_program),
      m_machines(std::make_shared<DlMachinePool>(*m_program)), m_called(m_program->calledFunctions())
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
    machine->begin(m_grid.points(sp), m_grid.width(sp), 1);
    m_context->bind(*machine, *m_program, m_params);
    const bool finished = machine->run();
    if (finished && sp.messages && sp.messages->keepSurface)
        sp.messages->surface = machine->parameters(0);
    // A shader that never names Oi leaves the surface as opaque as Os says.
    Oi = !finished ? DlVec3() : m_program->find("Oi", SvmRegister::Global) >= 0 ? machine->global("Oi", 0) : sp.Os;
    return finished ? machine->global("Ci", 0) : DlVec3();
}
