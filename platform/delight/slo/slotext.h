#pragma once

#include <string>
#include <vector>

// Text helpers shared by the description file and the shaderinfo report.
class SloText {
public:
    // In double quotes, with '"', '\' and line breaks escaped as in shading-language strings.
    static std::string quoted(const std::string& text);
    // Shortest form up to the given significant digits: 0.5, 1, 1e-06.
    static std::string number(float value, int digits = 6);
    // Splits one line into bare words and quoted strings (escapes undone), replacing
    // `words`; false on an unterminated string.
    static bool splitLine(const std::string& line, std::vector<std::string>& words);
};
