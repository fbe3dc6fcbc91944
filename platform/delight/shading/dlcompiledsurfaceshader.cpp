/*
 * Runs a compiled surface program for one shading point per call. shade() leases a machine from
 * the pool, has the grid set up the point, binds the instance's parameters, runs the code and
 * reads Ci and Oi back from their registers. The registers and the facts about the program are
 * looked up once, at construction.
 */
#include "dlcompiledsurfaceshader.h"

#include "dlshaderservices.h"
#include "svmmachine.h"

DlCompiledSurfaceShader::DlCompiledSurfaceShader(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                                                 std::shared_ptr<const DlShaderContext> context)
    : DlCompiledShader(std::move(program), params, std::move(context)), m_Ci(global("Ci")), m_Oi(global("Oi")),
      m_grid(*m_program), m_called(m_program->calledFunctions()),
      m_readsParameterisation(m_program->usesDerivatives() || global("dPdu") >= 0 || global("dPdv") >= 0)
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
    // The parameter values are copied out only when the caller asked for them, and never from a
    // run that stopped early.
    if (finished && sp.messages && sp.messages->keepSurface)
        sp.messages->surface = machine->parameters(0);
    // A shader that never names Oi leaves the surface as opaque as Os says.
    Oi = !finished ? DlVec3() : m_Oi >= 0 ? machine->global(m_Oi, 0) : sp.Os;
    // An unfinished run gives a default DlVec3 for both Ci and Oi, so no half-computed value is
    // returned.
    return finished ? machine->global(m_Ci, 0) : DlVec3();
}
