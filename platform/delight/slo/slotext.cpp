/*
 * Quotes text, formats floats and splits lines into words. Splitting undoes the escapes that
 * quoting adds, so quoted text comes back unchanged.
 */
#include "slotext.h"

#include <cstdio>

// A line break must be escaped because the description file is read line by line; a raw one would
// cut the string in two.
std::string SloText::quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string SloText::number(float value, int digits)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, double(value));
    return buffer;
}

// An empty quoted string still counts as a word, so "" for a missing space keeps later words in
// position.
bool SloText::splitLine(const std::string& line, std::vector<std::string>& words)
{
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
        } else if (line[i] == '"') {
            std::string word;
            ++i;
            for (;; ++i) {
                if (i >= line.size())
                    return false;
                if (line[i] == '"')
                    break;
                // A backslash that ends the line is kept as text, and the string then fails as
                // unterminated.
                if (line[i] == '\\' && i + 1 < line.size()) {
                    ++i;
                    word += line[i] == 'n' ? '\n' : line[i];
                } else {
                    word += line[i];
                }
            }
            ++i;
            words.push_back(word);
        } else {
            size_t end = line.find_first_of(" \t\r", i);
            if (end == std::string::npos)
                end = line.size();
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return true;
}
