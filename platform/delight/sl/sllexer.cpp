/*
 * Turns source text into tokens with file and line in one forward pass. Scanner::run() looks at
 * the current character and hands over to a helper, which moves m_pos past what it read and
 * appends at most one token; m_line follows the newlines so that tokens and errors carry their
 * line. Directives are kept as raw text, which the preprocessor tokenizes again. No End token is
 * added here.
 */
#include "sllexer.h"

#include "slerror.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace sllexer {

const char* const twoCharPuncts[] = {"==", "!=", "<=", ">=", "&&", "||", "+=", "-=", "*=", "/=", "++", "--"};
const char singleCharPuncts[] = "{}()[];,=+-*/<>!?:.^&|";

bool isIdentifierStart(char c)
{
    // The ctype functions need an unsigned char value; a negative char from non-ASCII text would
    // be undefined behaviour.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool isIdentifierChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
bool isDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c));
}

// Good for one run() only, as that moves the tokens out. It keeps a reference to the text, which
// must outlive it.
class Scanner {
public:
    Scanner(const std::string& text, std::shared_ptr<const std::string> file, int line)
        : m_text(text), m_file(std::move(file)), m_line(line)
    {
    }

    std::vector<SlToken> run()
    {
        bool lineStart = true;
        while (m_pos < m_text.size()) {
            char c = m_text[m_pos];
            if (c == '\n') {
                ++m_line;
                ++m_pos;
                lineStart = true;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++m_pos;
            } else if (c == '/' && peek(1) == '/') {
                skipLineComment();
            } else if (c == '/' && peek(1) == '*') {
                skipBlockComment();
            } else if (c == '#' && lineStart) {
                // Blanks and comments leave lineStart set, so an indented '#' still opens a
                // directive; after a token on the same line it is a stray character.
                directive();
            } else {
                lineStart = false;
                token();
            }
        }
        return std::move(m_tokens);
    }

private:
    // Gives '\0' past the end, so lookahead needs no bounds check.
    char peek(size_t ahead) const { return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : '\0'; }

    SlToken make(SlToken::Kind kind, std::string text, int line) const
    {
        SlToken t;
        t.kind = kind;
        t.text = std::move(text);
        t.file = m_file;
        t.line = line;
        return t;
    }

    void skipLineComment()
    {
        while (m_pos < m_text.size() && m_text[m_pos] != '\n')
            ++m_pos;
    }

    void skipBlockComment()
    {
        int startLine = m_line;
        m_pos += 2;
        while (m_pos < m_text.size() && !(m_text[m_pos] == '*' && peek(1) == '/')) {
            if (m_text[m_pos] == '\n')
                ++m_line;
            ++m_pos;
        }
        if (m_pos >= m_text.size())
            throw SlError(*m_file, startLine, "unterminated comment");
        m_pos += 2;
    }

    void directive()
    {
        int startLine = m_line;
        std::string text;
        ++m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != '\n') {
            // A backslash-newline becomes a blank, yet m_line still advances: later tokens get
            // their true lines while the directive keeps its first.
            if (m_text[m_pos] == '\\' && peek(1) == '\n') {
                ++m_line;
                m_pos += 2;
                text += ' ';
                continue;
            }
            text += m_text[m_pos++];
        }
        m_tokens.push_back(make(SlToken::Directive, text, startLine));
    }

    void token()
    {
        char c = m_text[m_pos];
        if (c == '"')
            return string();
        if (isDigit(c) || (c == '.' && isDigit(peek(1))))
            return number();
        if (isIdentifierStart(c)) {
            size_t start = m_pos;
            while (m_pos < m_text.size() && isIdentifierChar(m_text[m_pos]))
                ++m_pos;
            m_tokens.push_back(make(SlToken::Identifier, m_text.substr(start, m_pos - start), m_line));
            return;
        }
        // Pairs are tried before single characters, or "+=" would split into '+' and '='.
        for (const char* two : twoCharPuncts) {
            if (c == two[0] && peek(1) == two[1]) {
                m_tokens.push_back(make(SlToken::Punct, two, m_line));
                m_pos += 2;
                return;
            }
        }
        if (std::strchr(singleCharPuncts, c)) {
            m_tokens.push_back(make(SlToken::Punct, std::string(1, c), m_line));
            ++m_pos;
            return;
        }
        throw SlError(*m_file, m_line, std::string("unexpected character '") + c + "'");
    }

    void string()
    {
        int startLine = m_line;
        std::string text;
        ++m_pos;
        for (;;) {
            if (m_pos >= m_text.size() || m_text[m_pos] == '\n')
                throw SlError(*m_file, startLine, "unterminated string");
            char c = m_text[m_pos++];
            if (c == '"')
                break;
            // A backslash before a newline is not an escape: it is stored, and the next pass
            // reports the unterminated string.
            if (c == '\\' && m_pos < m_text.size() && m_text[m_pos] != '\n') {
                char e = m_text[m_pos++];
                // Other escaped characters stand for themselves, so \" adds a quote without ending
                // the string.
                text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
            } else {
                text += c;
            }
        }
        m_tokens.push_back(make(SlToken::String, text, startLine));
    }

    void number()
    {
        const char* begin = m_text.c_str() + m_pos;
        char* end = nullptr;
        double value = std::strtod(begin, &end);
        size_t length = size_t(end - begin);
        SlToken t = make(SlToken::Number, m_text.substr(m_pos, length), m_line);
        t.number = value;
        m_pos += length;
        // strtod() stops at the first character it cannot use: for 2x it reads 2, and the x left
        // behind makes the number malformed.
        if (m_pos < m_text.size() && isIdentifierChar(m_text[m_pos]))
            throw SlError(*m_file, m_line, "malformed number '" + t.text + m_text[m_pos] + "'");
        m_tokens.push_back(t);
    }

    const std::string& m_text;
    std::shared_ptr<const std::string> m_file;
    int m_line;
    size_t m_pos = 0;
    std::vector<SlToken> m_tokens;
};

} // namespace sllexer

std::vector<SlToken> SlLexer::tokenize(const std::string& text, std::shared_ptr<const std::string> file, int firstLine)
{
    return sllexer::Scanner(text, std::move(file), firstLine).run();
}
