/*
 * Reads a source text and its includes into one list of tokens, with directives obeyed and macros
 * replaced. processText() tokenizes a text, hands directives to directive() and sends the other
 * tokens through appendToken() when active() allows; include() calls it again for nested files.
 * They work on shared members, namely the macro tables, the stack of conditionals and m_output, in
 * the order the text is read. finish() closes the list with an End token and only then replaces
 * the function-like macros.
 */
#include "slpreprocessor.h"

#include "slerror.h"
#include "sllexer.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace slpreprocessor {

const int maxIncludeDepth = 32;
const size_t maxMacroNesting = 256;

bool readFile(const std::string& path, std::string& text)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    text = file.readAll().toStdString();
    return true;
}

std::string folderOf(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).path().toStdString();
}

bool isFile(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).isFile();
}

// Tiny evaluator for #if lines: numbers, macro names, defined, !, &&, || and parentheses.
class ConditionEvaluator {
public:
    ConditionEvaluator(const std::vector<SlToken>& tokens, const std::map<std::string, std::vector<SlToken>>& macros,
                       const std::set<std::string>& functionMacros, const SlToken& at)
        : m_tokens(tokens), m_macros(macros), m_functionMacros(functionMacros), m_at(at)
    {
    }

    bool run()
    {
        double value = orExpression();
        if (m_pos != m_tokens.size())
            throw SlError(m_at, "unexpected " + m_tokens[m_pos].describe() + " in #if");
        return value != 0;
    }

private:
    const SlToken* peek() const { return m_pos < m_tokens.size() ? &m_tokens[m_pos] : nullptr; }
    bool accept(const char* punct)
    {
        if (peek() && peek()->is(punct)) {
            ++m_pos;
            return true;
        }
        return false;
    }
    double orExpression()
    {
        double value = andExpression();
        // The next operand stands on the left of the C++ operator, so it is read even if value is
        // already 1; otherwise its tokens would remain and run() would fail. andExpression() does
        // the same.
        while (accept("||"))
            value = (andExpression() != 0 || value != 0) ? 1 : 0;
        return value;
    }
    double andExpression()
    {
        double value = unary();
        while (accept("&&"))
            value = (unary() != 0 && value != 0) ? 1 : 0;
        return value;
    }
    double unary()
    {
        // '!' and '(' recurse; a hostile line must not use up the stack.
        struct Nesting {
            int& depth;
            explicit Nesting(int& d, const SlToken& at) : depth(d)
            {
                // Checked before counting, because the destructor of an object whose constructor
                // throws does not run. The depth is given back when unary() returns, so a long
                // chain without nesting does not add up.
                if (depth >= int(maxMacroNesting))
                    throw SlError(at, "expression nested too deeply in #if");
                ++depth;
            }
            ~Nesting() { --depth; }
        } nesting(m_depth, m_at);
        if (accept("!"))
            return unary() == 0 ? 1 : 0;
        if (accept("(")) {
            double value = orExpression();
            if (!accept(")"))
                throw SlError(m_at, "expected ')' in #if");
            return value;
        }
        const SlToken* t = peek();
        if (!t)
            throw SlError(m_at, "incomplete #if expression");
        ++m_pos;
        if (t->kind == SlToken::Number)
            return t->number;
        if (t->isWord("defined")) {
            bool parenthesised = accept("(");
            const SlToken* name = peek();
            if (!name || name->kind != SlToken::Identifier)
                throw SlError(m_at, "expected a macro name after 'defined'");
            ++m_pos;
            if (parenthesised && !accept(")"))
                throw SlError(m_at, "expected ')' in #if");
            return (m_macros.count(name->text) || m_functionMacros.count(name->text)) ? 1 : 0;
        }
        if (t->kind == SlToken::Identifier) {
            auto macro = m_macros.find(t->text);
            // A macro has a value only if its body is a single number: after #define N 4, N is 4;
            // after #define DEBUG, DEBUG is 0 although defined DEBUG is 1. Unknown names are 0
            // too.
            if (macro != m_macros.end() && macro->second.size() == 1 && macro->second[0].kind == SlToken::Number)
                return macro->second[0].number;
            return 0;
        }
        throw SlError(m_at, "unexpected " + t->describe() + " in #if");
    }

    const std::vector<SlToken>& m_tokens;
    const std::map<std::string, std::vector<SlToken>>& m_macros;
    const std::set<std::string>& m_functionMacros;
    const SlToken& m_at;
    size_t m_pos = 0;
    int m_depth = 0;
};

} // namespace slpreprocessor

SlPreprocessor::SlPreprocessor(std::vector<std::string> includeDirs) : m_includeDirs(std::move(includeDirs)) {}

// Clears no state first: macros, annotations and output stay in the object, so one object serves
// one source.
std::vector<SlToken> SlPreprocessor::run(const std::string& path)
{
    std::string text;
    if (!slpreprocessor::readFile(path, text))
        throw SlError(path, 0, "cannot open source file");
    processText(text, path, 0);
    return finish();
}

std::vector<SlToken> SlPreprocessor::runText(const std::string& text, const std::string& name)
{
    processText(text, name, 0);
    return finish();
}

std::vector<SlToken> SlPreprocessor::finish()
{
    SlToken end;
    end.kind = SlToken::End;
    // The End token takes the last token's position, so a fault at the end of the input still has
    // a file and line.
    if (!m_output.empty()) {
        end.file = m_output.back().file;
        end.line = m_output.back().line;
    }
    m_output.push_back(end);
    // Expanding the whole list at once lets a call spread over several lines or come out of an
    // object-like macro. The End token stops the search for a missing ')'.
    return m_functionBodies.expand(m_output);
}

bool SlPreprocessor::active() const
{
    // The innermost entry is enough, because its flag already includes the enclosing ones.
    return m_conditionals.empty() || m_conditionals.back().active;
}

void SlPreprocessor::processText(const std::string& text, const std::string& path, int depth)
{
    auto file = std::make_shared<const std::string>(path);
    // An included file starts with its includer's conditionals open, so only those beyond this
    // count are its own to close.
    size_t openConditionals = m_conditionals.size();
    for (const SlToken& token : SlLexer::tokenize(text, file)) {
        if (token.kind == SlToken::Directive) {
            directive(token, path, depth);
        } else if (active()) {
            std::set<std::string> expanding;
            appendToken(token, token, expanding, m_output);
        }
    }
    if (m_conditionals.size() > openConditionals)
        throw SlError(m_conditionals.back().where, "#if without #endif");
}

void SlPreprocessor::appendToken(const SlToken& token, const SlToken& at, std::set<std::string>& expanding,
                                 std::vector<SlToken>& out) const
{
    auto macro = token.kind == SlToken::Identifier ? m_macros.find(token.text) : m_macros.end();
    // A name already being replaced is copied as it stands: with #define a a + 1, a becomes a + 1
    // and stops there.
    if (macro == m_macros.end() || expanding.count(token.text)) {
        SlToken placed = token;
        placed.file = at.file;
        placed.line = at.line;
        out.push_back(placed);
        return;
    }
    if (expanding.size() >= slpreprocessor::maxMacroNesting)
        throw SlError(at, "macro expansion nested too deeply");
    expanding.insert(token.text);
    for (const SlToken& replacement : macro->second)
        appendToken(replacement, at, expanding, out);
    // Taken out again so that the same macro can be replaced once more later in the same body, as
    // w in w * w.
    expanding.erase(token.text);
}

void SlPreprocessor::directive(const SlToken& token, const std::string& path, int depth)
{
    // The lexer kept only the raw text; tokenizing it now drops comments, and joined lines all
    // carry the line of the '#'.
    std::vector<SlToken> words = SlLexer::tokenize(token.text, token.file, token.line);
    if (words.empty())
        return; // a lone '#' is allowed
    if (words[0].kind != SlToken::Identifier)
        throw SlError(token, "malformed preprocessor directive");
    const std::string name = words[0].text;
    std::vector<SlToken> args(words.begin() + 1, words.end());
    // Conditionals are handled even in skipped regions, otherwise a nested #endif would close the
    // wrong #if. Other directives wait for active(), so unknown ones in a skipped region are
    // ignored.
    if (name == "if" || name == "ifdef" || name == "ifndef" || name == "elif" || name == "else" || name == "endif") {
        conditional(name, args, token);
        return;
    }
    if (!active())
        return;
    if (name == "include") {
        include(args, token, path, depth);
    } else if (name == "define") {
        define(token.text, args, token);
    } else if (name == "undef") {
        if (args.empty() || args[0].kind != SlToken::Identifier)
            throw SlError(token, "expected a macro name after #undef");
        m_macros.erase(args[0].text);
        m_functionMacros.erase(args[0].text);
    } else if (name == "pragma") {
        if (!args.empty() && args[0].isWord("annotation")) {
            if (args.size() != 3 || args[1].kind != SlToken::String || args[2].kind != SlToken::String)
                throw SlError(token, "expected #pragma annotation \"key\" \"text\"");
            auto existing =
                std::find_if(m_annotations.begin(), m_annotations.end(), [&](const auto& a) { return a.first == args[1].text; });
            // A repeated key keeps its place and takes the new text.
            if (existing != m_annotations.end())
                existing->second = args[2].text;
            else
                m_annotations.emplace_back(args[1].text, args[2].text);
        }
    } else if (name == "error") {
        throw SlError(token, "#error" + token.text.substr(token.text.find("error") + 5));
    } else if (name != "line" && name != "warning") {
        throw SlError(token, "unknown preprocessor directive #" + name);
    }
}

void SlPreprocessor::conditional(const std::string& name, const std::vector<SlToken>& args, const SlToken& token)
{
    auto macroName = [&]() -> const std::string& {
        if (args.empty() || args[0].kind != SlToken::Identifier)
            throw SlError(token, "expected a macro name after #" + name);
        return args[0].text;
    };
    if (name == "if" || name == "ifdef" || name == "ifndef") {
        bool parentActive = active();
        bool value = false;
        // In a skipped region the condition is not evaluated, so it may be malformed. Otherwise
        // one comparison covers both name tests: for #ifndef X with X undefined, false == false
        // gives true.
        if (parentActive) {
            if (name == "if")
                value = evaluate(args, token);
            else
                value = (m_macros.count(macroName()) || m_functionMacros.count(macroName())) == (name == "ifdef");
        }
        m_conditionals.push_back({parentActive, parentActive && value, value, false, token});
        return;
    }
    if (m_conditionals.empty())
        throw SlError(token, "#" + name + " without #if");
    // taken records whether a branch has been used: #if 0 leaves it false, #elif 1 becomes active
    // and sets it, and the #else after it stays inactive.
    Conditional& c = m_conditionals.back();
    if (name == "endif") {
        m_conditionals.pop_back();
    } else if (c.seenElse) {
        throw SlError(token, "#" + name + " after #else");
    } else if (name == "else") {
        c.seenElse = true;
        c.active = c.parentActive && !c.taken;
        c.taken = true;
    } else { // elif
        bool value = c.parentActive && !c.taken && evaluate(args, token);
        c.active = value;
        c.taken = c.taken || value;
    }
}

bool SlPreprocessor::evaluate(const std::vector<SlToken>& args, const SlToken& token) const
{
    if (args.empty())
        throw SlError(token, "#if without a condition");
    return slpreprocessor::ConditionEvaluator(args, m_macros, m_functionMacros, token).run();
}

void SlPreprocessor::include(const std::vector<SlToken>& args, const SlToken& token, const std::string& path, int depth)
{
    std::string name;
    bool quoted = false;
    if (args.size() == 1 && args[0].kind == SlToken::String) {
        name = args[0].text;
        quoted = true;
    } else if (args.size() >= 3 && args.front().is("<") && args.back().is(">")) {
        // The lexer split the name, so <a/b.h> is joined again from a, /, b, . and h; blanks
        // between the parts are lost.
        for (size_t i = 1; i + 1 < args.size(); ++i)
            name += args[i].text;
    }
    if (name.empty())
        throw SlError(token, "expected #include \"file\" or #include <file>");
    // The first file has depth 0, so the deepest include has depth 31. A file that includes itself
    // without a guard ends here.
    if (depth + 1 >= slpreprocessor::maxIncludeDepth)
        throw SlError(token, "includes nested too deeply");
    // Search order matters: a quoted name is looked for beside the including file first and then
    // in the include folders, a bracketed name the other way round; the first readable file wins.
    std::vector<std::string> candidates;
    if (QFileInfo(QString::fromStdString(name)).isAbsolute())
        candidates.push_back(name);
    if (quoted)
        candidates.push_back(slpreprocessor::folderOf(path) + "/" + name);
    for (const std::string& dir : m_includeDirs)
        candidates.push_back(dir + "/" + name);
    if (!quoted)
        candidates.push_back(slpreprocessor::folderOf(path) + "/" + name);
    for (const std::string& candidate : candidates) {
        std::string text;
        if (slpreprocessor::isFile(candidate) && slpreprocessor::readFile(candidate, text)) {
            processText(text, candidate, depth + 1);
            return;
        }
    }
    throw SlError(token, "cannot open include file \"" + name + "\"");
}

// Function-like bodies are expanded after the rest of the text, so the object-like
// macros they use (a constant such as a minimum width) are put in as the body is defined.
std::vector<SlToken> SlPreprocessor::withConstantsExpanded(const std::vector<SlToken>& args) const
{
    const auto close = std::find_if(args.begin(), args.end(), [](const SlToken& t) { return t.is(")"); });
    // Without a ')' the tokens go back unchanged, and SlFunctionMacros::define() reports the
    // fault.
    if (close == args.end())
        return args;
    // Parameter names must survive, or an object-like macro of the same name would replace them
    // before the argument does. The macro's own name, args[0], is in the set as well.
    std::set<std::string> params;
    for (auto t = args.begin(); t != close; ++t)
        if (t->kind == SlToken::Identifier)
            params.insert(t->text);
    std::vector<SlToken> expanded(args.begin(), close + 1);
    for (auto t = close + 1; t != args.end(); ++t) {
        if (params.count(t->text)) {
            expanded.push_back(*t);
            continue;
        }
        // Constants are fixed at this point: redefining one later does not change this body.
        std::set<std::string> expanding;
        appendToken(*t, *t, expanding, expanded);
    }
    return expanded;
}

void SlPreprocessor::define(const std::string& raw, const std::vector<SlToken>& args, const SlToken& token)
{
    if (args.empty() || args[0].kind != SlToken::Identifier)
        throw SlError(token, "expected a macro name after #define");
    const std::string& name = args[0].text;
    // A '(' right after the name (no blank) makes a function-like macro.
    size_t afterName = raw.find(name, raw.find("define") + 6) + name.size();
    // Blanks are lost in tokens, so the raw text decides. In "define SQ(x) x" the name ends before
    // index 9, which is '('; in "define W (2)" index 8 is a blank, so W stands for ( 2 ).
    if (afterName < raw.size() && raw[afterName] == '(') {
        m_functionMacros.insert(name);
        m_functionBodies.define(withConstantsExpanded(args), token);
        // An older object-like macro of this name would be replaced first, in appendToken(), and
        // hide the calls.
        m_macros.erase(name);
        return;
    }
    m_functionMacros.erase(name);
    m_macros[name] = std::vector<SlToken>(args.begin() + 1, args.end());
}
