#pragma once

#include "slnode.h"
#include "sltokencursor.h"

#include <vector>

// Builds the syntax tree of a preprocessed shading-language file: its functions and its
// shader, in source order.
class SlSyntaxParser : private SlTokenCursor {
public:
    explicit SlSyntaxParser(const std::vector<SlToken>& tokens);

    // Throws SlError ("file:line: message") at the first fault.
    std::vector<SlNodePtr> parse();

private:
    const SlToken& expect(const char* punct);
    bool atType(size_t ahead = 0) const;
    bool atDeclaration() const;

    SlNodePtr definition();
    void formals(SlNode& owner);
    SlNodePtr declarators(const SlToken& at, const std::string& type, bool output);
    SlNodePtr block();
    SlNodePtr statement();
    SlNodePtr lightLoop();
    SlNodePtr expression();
    SlNodePtr conditional();
    SlNodePtr binary(size_t level);
    SlNodePtr unary();
    SlNodePtr postfix();
    SlNodePtr primary();
    SlNodePtr callArguments(SlNodePtr call);
    SlNodePtr node(SlNode::Kind kind, const SlToken& at);

    int m_depth = 0;
};
