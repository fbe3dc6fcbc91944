/*
 * Turns RIB text into tokens one at a time, with one token of lookahead. scan() does the reading
 * and moves the position and line count; peek() keeps its result so that the following next()
 * hands out the same token instead of scanning again. The text is held by reference, so it must
 * outlive the tokenizer. Bad input comes back as an Invalid token.
 */
#include "dlribtokenizer.h"

#include <cctype>
#include <cstdlib>

DlRibTokenizer::Token DlRibTokenizer::peek()
{
    if (!m_havePeeked) {
        m_peeked = scan();
        m_havePeeked = true;
    }
    return m_peeked;
}

DlRibTokenizer::Token DlRibTokenizer::next()
{
    if (m_havePeeked) {
        m_havePeeked = false;
        return m_peeked;
    }
    return scan();
}

DlRibTokenizer::Token DlRibTokenizer::scan()
{
    Token t;
    while (m_pos < m_text.size()) {
        const char c = m_text[m_pos];
        if (c == '\n') {
            ++m_line;
            ++m_pos;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++m_pos;
        } else if (c == '#') {
            while (m_pos < m_text.size() && m_text[m_pos] != '\n')
                ++m_pos;
        } else {
            break;
        }
    }
    // Taken after blanks and comments but before the token itself, so a string that spans lines
    // carries the line it opens on.
    t.line = m_line;
    if (m_pos >= m_text.size())
        return t;
    const char c = m_text[m_pos];
    if (c == '[' || c == ']') {
        t.kind = c == '[' ? ArrayBegin : ArrayEnd;
        ++m_pos;
        return t;
    }
    if (c == '"') {
        t.kind = String;
        ++m_pos;
        while (m_pos < m_text.size() && m_text[m_pos] != '"') {
            char ch = m_text[m_pos++];
            if (ch == '\n')
                ++m_line;
            // The character after a backslash is taken whatever it is, so \" does not close the
            // string; apart from n and t it stands for itself.
            if (ch == '\\' && m_pos < m_text.size()) {
                ch = m_text[m_pos++];
                if (ch == 'n')
                    ch = '\n';
                else if (ch == 't')
                    ch = '\t';
            }
            t.text += ch;
        }
        if (m_pos >= m_text.size()) {
            t.kind = Invalid;
            t.text = "unterminated string";
            return t;
        }
        ++m_pos;
        return t;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.') {
        const char* begin = m_text.c_str() + m_pos;
        char* end = nullptr;
        // strtod() stops at the first character that cannot belong to the number: from "1.5]" it
        // takes three and leaves the bracket for the next scan.
        t.number = std::strtod(begin, &end);
        // A sign or dot with no digits is no number; stepping over it keeps the next scan from
        // meeting it again.
        if (end == begin) {
            t.kind = Invalid;
            t.text = std::string(1, c);
            ++m_pos;
            return t;
        }
        t.kind = Number;
        m_pos += size_t(end - begin);
        return t;
    }
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
        t.kind = Request;
        while (m_pos < m_text.size() && (std::isalnum(static_cast<unsigned char>(m_text[m_pos])) || m_text[m_pos] == '_'))
            t.text += m_text[m_pos++];
        return t;
    }
    t.kind = Invalid;
    t.text = std::string(1, c);
    ++m_pos;
    return t;
}
