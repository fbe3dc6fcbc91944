#pragma once

#include "shaderdescription.h"
#include "sltokencursor.h"
#include "slvalue.h"

#include <string>
#include <vector>

// Reads the preprocessed tokens of a shading-language file: one shader definition and
// any helper functions. Parameter defaults are folded to constants; function bodies are
// only checked for well-formed statements and expressions, never run.
class SlParser : private SlTokenCursor {
public:
    explicit SlParser(std::vector<SlToken> tokens);

    // Kind, name and parameters of the shader; throws SlError at the first fault.
    ShaderDescription parse();
    // "file:line: warning: ..." lines for things accepted with a fallback.
    const std::vector<std::string>& warnings() const { return m_warnings; }

private:
    const SlToken& expect(const char* punct);
    const SlToken& expectIdentifier(const char* what);
    [[noreturn]] void fail(const SlToken& at, const std::string& message) const;
    void warn(const SlToken& at, const std::string& message);
    bool atTypeName(size_t ahead = 0) const;
    bool atDeclaration() const;

    void definition(ShaderDescription& description, bool& haveShader);
    std::vector<ShaderParameter> formals(bool isShader);
    void formalGroup(std::vector<ShaderParameter>& parameters, bool isShader);
    // Returns the name token.
    const SlToken& declarator(ShaderParameter& parameter, bool isShaderParameter);
    int arraySize(const std::string& name, bool required);
    void setDefault(ShaderParameter& parameter, const std::vector<SlConstant>& values, const SlToken& at);

    void block();
    void statement();
    void localDeclaration();
    void callArguments();
    void endStatement();

    SlConstant expression();
    SlConstant conditional();
    SlConstant binary(int level);
    SlConstant unary();
    SlConstant postfix();
    SlConstant primary();
    SlConstant typecast();
    SlConstant call(const SlToken& name);

    // Bounds the recursion of nested statements and expressions so hostile input cannot
    // exhaust the stack.
    class NestingGuard {
    public:
        NestingGuard(SlParser& parser);
        ~NestingGuard() { --m_parser.m_depth; }

    private:
        SlParser& m_parser;
    };

    std::vector<SlToken> m_tokens; // the cursor's, with an End token at the end
    int m_depth = 0;
    std::vector<std::string> m_warnings;
};
