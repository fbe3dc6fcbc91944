#pragma once

#include "sltoken.h"

#include <map>
#include <string>
#include <vector>

// The function-like macros of a shading-language file (#define name(a, b) body): their
// uses are replaced with the body, arguments substituted, after preprocessing.
class SlFunctionMacros {
public:
    // args: the directive's tokens after "define": name ( params ) body. Throws SlError.
    void define(const std::vector<SlToken>& args, const SlToken& at);
    void undefine(const std::string& name) { m_macros.erase(name); }
    // Expands every use in tokens; throws SlError on a call without its ')' or with the
    // wrong number of arguments.
    std::vector<SlToken> expand(const std::vector<SlToken>& tokens) const;

private:
    struct Macro {
        std::vector<std::string> params;
        std::vector<SlToken> body;
    };

    void expandInto(const std::vector<SlToken>& tokens, std::vector<SlToken>& out, int depth) const;

    std::map<std::string, Macro> m_macros;
};
