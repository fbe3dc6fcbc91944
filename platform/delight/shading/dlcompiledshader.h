#pragma once

#include "dlmachinepool.h"
#include "dlparamlist.h"
#include "dlshadercontext.h"
#include "svmprogram.h"

#include <memory>
#include <vector>

// What the shaders shaderdl compiles share: the program, bound to one
// instance's parameters, and the machines that run it.
class DlCompiledShader {
protected:
    DlCompiledShader(std::shared_ptr<const SvmProgram> program, const DlParamList& params,
                     std::shared_ptr<const DlShaderContext> context);

    // The register of a global variable; -1 where the shader does not name it.
    int global(const char* name) const;

    std::shared_ptr<const SvmProgram> m_program;
    std::shared_ptr<const DlShaderContext> m_context;
    std::vector<SvmBinding> m_bindings;
    std::shared_ptr<DlMachinePool> m_machines;
};
