/*
 * Reads one token list with two parsers, one yielding the shader's description, the other the
 * syntax tree for code generation. Files and in-memory text differ only in the preprocessing call.
 */
#include "slcompiler.h"

#include "slcodegenerator.h"
#include "slparser.h"
#include "slpreprocessor.h"
#include "slsyntaxparser.h"

SlCompiler::SlCompiler(std::vector<std::string> includeDirs) : m_includeDirs(std::move(includeDirs)) {}

ShaderDescription SlCompiler::compileFile(const std::string& path)
{
    SlPreprocessor preprocessor(m_includeDirs);
    std::vector<SlToken> tokens = preprocessor.run(path);
    return finish(std::move(tokens), preprocessor, path);
}

ShaderDescription SlCompiler::compileText(const std::string& text, const std::string& name)
{
    SlPreprocessor preprocessor(m_includeDirs);
    std::vector<SlToken> tokens = preprocessor.runText(text, name);
    return finish(std::move(tokens), preprocessor, name);
}

ShaderDescription SlCompiler::finish(std::vector<SlToken> tokens, const SlPreprocessor& preprocessor, const std::string& source)
{
    // Cleared first, so a throw while parsing leaves no warnings from the previous compilation.
    m_warnings.clear();
    SlParser parser(tokens);
    ShaderDescription description = parser.parse();
    m_warnings = parser.warnings();
    description.annotations = preprocessor.annotations();
    // Assigned only once generation returns, so a throw here keeps the previous program.
    m_program = SlCodeGenerator().generate(SlSyntaxParser(tokens).parse(), source);
    return description;
}
