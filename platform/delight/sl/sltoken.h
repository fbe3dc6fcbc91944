#pragma once

#include <memory>
#include <string>

// One token of shading-language source, with the file and line it came from.
struct SlToken {
    enum Kind { Identifier, Number, String, Punct, Directive, End };

    Kind kind = End;
    std::string text; // identifier, punctuation, string contents or directive line without '#'
    double number = 0;
    std::shared_ptr<const std::string> file;
    int line = 0;

    bool is(const char* punct) const { return kind == Punct && text == punct; }
    bool isWord(const char* word) const { return kind == Identifier && text == word; }
    // How the token reads in a message: 'x', "text", or end of file.
    std::string describe() const;
};
