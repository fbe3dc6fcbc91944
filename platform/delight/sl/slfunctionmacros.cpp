/*
 * Stores function-like macros by name and rewrites a token list by replacing their calls. define()
 * splits a directive's tokens into parameter names and body; expand() substitutes the arguments of
 * a call into the body and scans the result again, so calls inside arguments or bodies are
 * replaced too. Definitions must be in place before expand() runs.
 */
#include "slfunctionmacros.h"

#include "slerror.h"

namespace {

// Ends macros that call themselves, directly or in a ring; calls nested in arguments use up levels
// as well.
const int kMaxExpansionDepth = 32;

} // namespace

void SlFunctionMacros::define(const std::vector<SlToken>& args, const SlToken& at)
{
    Macro macro;
    size_t i = 2; // past name and '('
    // For SQ(x) x*x the tokens are SQ ( x ) x * x: the scan stops at index 3 and the body starts
    // at 4.
    for (; i < args.size() && !args[i].is(")"); ++i) {
        if (args[i].kind == SlToken::Identifier)
            macro.params.push_back(args[i].text);
        else if (!args[i].is(","))
            throw SlError(at, "bad parameter list of macro '" + args[0].text + "'");
    }
    if (i >= args.size())
        throw SlError(at, "missing ')' in the parameters of macro '" + args[0].text + "'");
    macro.body.assign(args.begin() + long(i) + 1, args.end());
    m_macros[args[0].text] = std::move(macro);
}

std::vector<SlToken> SlFunctionMacros::expand(const std::vector<SlToken>& tokens) const
{
    if (m_macros.empty())
        return tokens;
    std::vector<SlToken> out;
    expandInto(tokens, out, 0);
    return out;
}

void SlFunctionMacros::expandInto(const std::vector<SlToken>& tokens, std::vector<SlToken>& out, int depth) const
{
    for (size_t i = 0; i < tokens.size(); ++i) {
        const SlToken& t = tokens[i];
        const auto macro = t.kind == SlToken::Identifier ? m_macros.find(t.text) : m_macros.end();
        // A macro name without a '(' after it is an ordinary token and passes through.
        if (macro == m_macros.end() || i + 1 >= tokens.size() || !tokens[i + 1].is("(")) {
            out.push_back(t);
            continue;
        }
        if (depth >= kMaxExpansionDepth)
            throw SlError(t, "macro expansion nested too deeply");
        // Collect the arguments, split at top-level commas.
        std::vector<std::vector<SlToken>> arguments(1);
        int parens = 0;
        size_t j = i + 2;
        for (; j < tokens.size(); ++j) {
            const SlToken& a = tokens[j];
            if (a.kind == SlToken::End)
                break;
            // Commas and ')' inside nested brackets belong to the argument: m(f(a, b), c) gives
            // two arguments, not three.
            if (a.is(")") && parens == 0)
                break;
            if (a.is("(") || a.is("["))
                ++parens;
            else if (a.is(")") || a.is("]"))
                --parens;
            if (a.is(",") && parens == 0)
                arguments.emplace_back();
            else
                arguments.back().push_back(a);
        }
        if (j >= tokens.size() || !tokens[j].is(")"))
            throw SlError(t, "missing ')' in the use of macro '" + t.text + "'");
        // m() collects one empty argument; dropping it lets a macro without parameters match its
        // count of 0.
        if (arguments.size() == 1 && arguments[0].empty())
            arguments.clear();
        if (arguments.size() != macro->second.params.size())
            throw SlError(t, "macro '" + t.text + "' takes " + std::to_string(macro->second.params.size()) + " arguments");
        std::vector<SlToken> replaced;
        for (const SlToken& b : macro->second.body) {
            size_t p = 0;
            while (p < macro->second.params.size() && !(b.kind == SlToken::Identifier && b.text == macro->second.params[p]))
                ++p;
            const std::vector<SlToken> single = {b};
            for (SlToken r : p < arguments.size() ? arguments[p] : single) {
                // Tokens take the position of the call, so a later fault names the line of use,
                // not of the #define.
                r.file = t.file;
                r.line = t.line;
                replaced.push_back(r);
            }
        }
        expandInto(replaced, out, depth + 1);
        // j is at the closing ')'; the loop's ++i steps past it.
        i = j;
    }
}
