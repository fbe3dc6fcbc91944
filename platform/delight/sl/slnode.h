#pragma once

#include "sltoken.h"

#include <memory>
#include <string>
#include <vector>

// A node of the syntax tree of a shading-language file.
struct SlNode {
    enum Kind {
        Number,
        String,
        Name,
        Call,        // text: function; kids: arguments
        Unary,       // text: "-" or "!"
        Binary,      // text: operator
        Assign,      // text: "=", "+=", ...; kids: target, value
        Conditional, // kids: condition, then, else
        Index,       // kids: array, index
        Cast,        // typeName, text: space (may be empty); kids: value
        Tuple,       // kids: components
        Block,
        Sequence, // declarations of one statement: no new scope
        Declare,  // text: name, typeName, arraySize; kids: initial value (optional)
        If,       // kids: condition, then, else (optional)
        Loop,     // kids: init, condition, step, body (for and while)
        Break,    // number: levels
        Continue,
        Return, // kids: value (optional)
        Expression,
        LightLoop, // text: illuminance, illuminate, solar or gather; kids: arguments..., body last (gather: then
                   // the statement for misses)
        Function,  // text: name, typeName: return type; kids: formals (Declare)..., body last
        Shader,    // text: name, typeName: kind; kids: formals..., body last
        Empty
    };

    Kind kind = Empty;
    SlToken at;
    std::string text;
    double number = 0;
    std::string typeName;
    int arraySize = -1; // -1 not an array, 0 open
    bool output = false;
    bool isExtern = false; // a declaration naming a variable of an enclosing scope or a global
    std::vector<std::shared_ptr<SlNode>> kids;

    SlNode(Kind k, const SlToken& token) : kind(k), at(token) {}
};

using SlNodePtr = std::shared_ptr<SlNode>;
