#pragma once

#include "sltoken.h"

#include <memory>
#include <string>
#include <vector>

// Splits shading-language text into tokens. A line starting with '#' becomes one
// Directive token (continuation lines joined); comments are dropped.
class SlLexer {
public:
    // Throws SlError on an unterminated string or comment or a stray character.
    static std::vector<SlToken> tokenize(const std::string& text, std::shared_ptr<const std::string> file, int firstLine = 1);
};
