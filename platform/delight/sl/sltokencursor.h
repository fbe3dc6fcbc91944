#pragma once

#include "sltoken.h"

#include <cstddef>
#include <string>
#include <vector>

// Where a parser of the shading language stands in its tokens, which end with
// an End token: reading past the end keeps giving that token.
class SlTokenCursor {
protected:
    // The tokens are not copied: they must outlive the cursor.
    explicit SlTokenCursor(const std::vector<SlToken>& tokens) : m_tokens(tokens) {}

    // The token `ahead` tokens past the current one.
    const SlToken& peek(size_t ahead = 0) const;
    // The current token; the cursor moves on to the next one.
    const SlToken& next();
    // Moves past the current token when it is that punctuation.
    bool accept(const char* punct);
    // The token before the current one (the first token at the start).
    const SlToken& previous() const;
    // Whether the word is one of the list's (keywords, operators).
    template <typename List> static bool oneOf(const List& list, const std::string& word)
    {
        for (const char* entry : list)
            if (word == entry)
                return true;
        return false;
    }

private:
    const std::vector<SlToken>& m_tokens;
    size_t m_pos = 0;
};
