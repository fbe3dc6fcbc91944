#include "dlcompiledsurfaceshader.h"

#include "dlshaderservices.h"
#include "svmmachine.h"

DlCompiledSurfaceShader::DlCompiledSurfaceShader(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                                                 std::shared_ptr<const DlShaderContext> context)
    : m_program(std::move(program)), m_params(params), m_context(std::move(context))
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
    SvmMachine machine(*m_program, services);
    machine.begin({sp});
    m_context->bind(machine, *m_program, m_params);
    if (!machine.run()) {
        Oi = {};
        return {};
    }
    Oi = machine.global("Oi", 0);
    return machine.global("Ci", 0);
}
