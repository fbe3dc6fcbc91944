#pragma once

#include "slo.h"

#include <optional>
#include <string>
#include <vector>

// The value of a constant expression: a float, a string, a triple, or a matrix.
// An untyped tuple such as (1, 2, 3) has type SLO_TYPE_UNKNOWN.
struct SlValue {
    SLO_TYPE type = SLO_TYPE_SCALAR;
    std::vector<float> floats;
    std::string text;  // for strings
    std::string space; // as written in a constructor: color "hsv" (...)

    static SlValue scalar(float value);
    static SlValue string(const std::string& text);

    bool isScalar() const { return type == SLO_TYPE_SCALAR; }
    bool isString() const { return type == SLO_TYPE_STRING; }
    bool isTriple() const { return type != SLO_TYPE_STRING && floats.size() == 3; }

    // The value as a type, or nothing when it cannot be converted (a float fills all
    // components, a matrix from a float is that multiple of the identity).
    std::optional<SlValue> convertedTo(SLO_TYPE target) const;
    // Component-wise + - * / with floats broadcast; nothing for other operands or a zero divisor.
    static std::optional<SlValue> arithmetic(char op, const SlValue& a, const SlValue& b);
};

using SlConstant = std::optional<SlValue>;
