#pragma once

#include "shaderdescription.h"
#include "sltoken.h"

#include <string>
#include <vector>

class SlPreprocessor;

// Turns a shading-language source file into the description of its shader:
// preprocessing, parsing, and the annotations of "#pragma annotation".
class SlCompiler {
public:
    explicit SlCompiler(std::vector<std::string> includeDirs = {});

    // Throws SlError ("file:line: message") at the first fault.
    ShaderDescription compileFile(const std::string& path);
    ShaderDescription compileText(const std::string& text, const std::string& name = "<source>");

    // Warnings of the last compilation, one "file:line: warning: ..." each.
    const std::vector<std::string>& warnings() const { return m_warnings; }

private:
    ShaderDescription finish(std::vector<SlToken> tokens, const SlPreprocessor& preprocessor);

    std::vector<std::string> m_includeDirs;
    std::vector<std::string> m_warnings;
};
