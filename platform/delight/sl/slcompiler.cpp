#include "slcompiler.h"

#include "slparser.h"
#include "slpreprocessor.h"

SlCompiler::SlCompiler(std::vector<std::string> includeDirs) : m_includeDirs(std::move(includeDirs)) {}

ShaderDescription SlCompiler::compileFile(const std::string& path)
{
    SlPreprocessor preprocessor(m_includeDirs);
    std::vector<SlToken> tokens = preprocessor.run(path);
    return finish(std::move(tokens), preprocessor);
}

ShaderDescription SlCompiler::compileText(const std::string& text, const std::string& name)
{
    SlPreprocessor preprocessor(m_includeDirs);
    std::vector<SlToken> tokens = preprocessor.runText(text, name);
    return finish(std::move(tokens), preprocessor);
}

ShaderDescription SlCompiler::finish(std::vector<SlToken> tokens, const SlPreprocessor& preprocessor)
{
    m_warnings.clear();
    SlParser parser(std::move(tokens));
    ShaderDescription description = parser.parse();
    m_warnings = parser.warnings();
    description.annotations = preprocessor.annotations();
    return description;
}
