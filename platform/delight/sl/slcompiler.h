#pragma once

#include "shaderdescription.h"
#include "sltoken.h"
#include "svmprogram.h"

#include <string>
#include <vector>

class SlPreprocessor;

// Turns a shading-language source file into the description of its shader:
// preprocessing, parsing, the annotations of "#pragma annotation", and the code the
// shading machine runs.
class SlCompiler {
public:
    explicit SlCompiler(std::vector<std::string> includeDirs = {});

    // Throws SlError ("file:line: message") at the first fault.
    ShaderDescription compileFile(const std::string& path);
    ShaderDescription compileText(const std::string& text, const std::string& name = "<source>");

    // Warnings of the last compilation, one "file:line: warning: ..." each.
    const std::vector<std::string>& warnings() const { return m_warnings; }
    // The shader code of the last compilation.
    const SvmProgram& program() const { return m_program; }

private:
    ShaderDescription finish(std::vector<SlToken> tokens, const SlPreprocessor& preprocessor, const std::string& source);

    std::vector<std::string> m_includeDirs;
    std::vector<std::string> m_warnings;
    SvmProgram m_program;
};
