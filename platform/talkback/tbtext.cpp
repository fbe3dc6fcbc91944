/*
 * Parses text and reads whole files, with no state kept between calls; what readFile gives can go
 * to lines, and each line through trimmed to the number parsers, which accept no blanks around a
 * number.
 */
#include "tbtext.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace talkback {

std::string TbText::trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> TbText::lines(const std::string& text)
{
    std::vector<std::string> result;
    size_t start = 0;
    // The bound includes size(), so a text that ends in LF gives a last empty line: "a\n" gives
    // "a" and "", and an empty text gives one empty line.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        result.push_back(line);
        start = end + 1;
    }
    return result;
}

bool TbText::toDouble(const std::string& text, double& value)
{
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    // Parsing must reach the end of the text: "12x" gives false, though value already holds 12 by
    // then.
    return error == std::errc() && rest == end;
}

bool TbText::toInt(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && rest == end;
}

bool TbText::readFile(const std::string& path, std::string& contents)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    contents = buffer.str();
    return !in.bad();
}

} // namespace talkback
