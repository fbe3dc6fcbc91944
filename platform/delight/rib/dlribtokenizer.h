#pragma once

#include <string>

// Splits RIB text into requests, numbers, strings and array brackets;
// '#' starts a comment that runs to the end of the line.
class DlRibTokenizer {
public:
    enum Kind { End, Request, Number, String, ArrayBegin, ArrayEnd, Invalid };
    struct Token {
        Kind kind = End;
        std::string text; // request name, string contents or the bad character
        double number = 0;
        int line = 0;
    };

    explicit DlRibTokenizer(const std::string& text) : m_text(text) {}
    Token next();
    Token peek();

private:
    Token scan();

    const std::string& m_text;
    size_t m_pos = 0;
    int m_line = 1;
    bool m_havePeeked = false;
    Token m_peeked;
};
