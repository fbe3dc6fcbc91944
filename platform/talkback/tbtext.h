#pragma once

#include <string>
#include <vector>

namespace talkback {

// Small text helpers the engine's line-based files share.
class TbText {
public:
    static std::string trimmed(const std::string& text);
    // Splits into lines at LF, dropping a CR before it.
    static std::vector<std::string> lines(const std::string& text);
    // A whole decimal number, independent of the locale; false when the text is anything else.
    static bool toDouble(const std::string& text, double& value);
    static bool toInt(const std::string& text, int& value);
    // The whole file; false when it cannot be read.
    static bool readFile(const std::string& path, std::string& contents);
};

} // namespace talkback
