/*
 * Binds a compiled program to one instance's parameters and sets up the pool of machines that run
 * it.
 */
#include "dlcompiledshader.h"

#include <utility>

// The bindings and the pool are built from the members, as the arguments are already moved from;
// m_program and m_context must stay declared before them.
DlCompiledShader::DlCompiledShader(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                                   std::shared_ptr<const DlShaderContext> context)
    : m_program(std::move(program)), m_context(std::move(context)), m_bindings(m_context->bindings(*m_program, params)),
      m_machines(std::make_shared<DlMachinePool>(*m_program))
{
}

int DlCompiledShader::global(const char* name) const
{
    return m_program->find(name, SvmRegister::Global);
}
