#pragma once

#include "slfunctionmacros.h"
#include "sltoken.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Resolves #include, #define/#undef of constants, #if/#ifdef/#ifndef/#elif/#else/#endif
// and collects "#pragma annotation "key" "text"" lines. Function-like macros are
// expanded once the whole file is read.
class SlPreprocessor {
public:
    explicit SlPreprocessor(std::vector<std::string> includeDirs = {});

    // The tokens of the file and its includes, ending with an End token; throws SlError.
    std::vector<SlToken> run(const std::string& path);
    // Same for source text in memory; includes resolve against includeDirs only.
    std::vector<SlToken> runText(const std::string& text, const std::string& name);

    const std::vector<std::pair<std::string, std::string>>& annotations() const { return m_annotations; }

private:
    struct Conditional {
        bool parentActive;
        bool active;
        bool taken;
        bool seenElse;
        SlToken where;
    };

    void processText(const std::string& text, const std::string& path, int depth);
    void directive(const SlToken& token, const std::string& path, int depth);
    void conditional(const std::string& name, const std::vector<SlToken>& args, const SlToken& token);
    void include(const std::vector<SlToken>& args, const SlToken& token, const std::string& path, int depth);
    void define(const std::string& raw, const std::vector<SlToken>& args, const SlToken& token);
    bool evaluate(const std::vector<SlToken>& args, const SlToken& token) const;
    bool active() const;
    void appendToken(const SlToken& token, const SlToken& at, std::set<std::string>& expanding, std::vector<SlToken>& out) const;
    std::vector<SlToken> withConstantsExpanded(const std::vector<SlToken>& args) const;
    std::vector<SlToken> finish();

    std::vector<std::string> m_includeDirs;
    std::map<std::string, std::vector<SlToken>> m_macros;
    std::set<std::string> m_functionMacros;
    SlFunctionMacros m_functionBodies;
    std::vector<Conditional> m_conditionals;
    std::vector<std::pair<std::string, std::string>> m_annotations;
    std::vector<SlToken> m_output;
};
