/*
 * Holds constant shader values and folds arithmetic on them. An empty optional means the
 * conversion or operation has no constant result here, so callers must test it before use.
 */
#include "slvalue.h"

#include "shaderparameter.h"

#include <cmath>

SlValue SlValue::scalar(float value)
{
    SlValue v;
    v.floats = {value};
    return v;
}

SlValue SlValue::string(const std::string& text)
{
    SlValue v;
    v.type = SLO_TYPE_STRING;
    v.text = text;
    return v;
}

std::optional<SlValue> SlValue::convertedTo(SLO_TYPE target) const
{
    if (target == SLO_TYPE_STRING || type == SLO_TYPE_STRING) {
        if (target == type)
            return *this;
        return std::nullopt;
    }
    size_t count = size_t(ShaderParameter::componentCount(target));
    if (count == 0)
        return std::nullopt;
    SlValue v = *this;
    v.type = target;
    // Equal component counts only change the type; the numbers stay as they are.
    if (floats.size() == count)
        return v;
    if (floats.size() != 1)
        return std::nullopt;
    float f = floats[0];
    v.floats.assign(count, count == 16 ? 0.0f : f);
    // A number becomes a matrix with that number on the diagonal, at indices 0, 5, 10 and 15, and
    // zeros elsewhere.
    if (count == 16)
        for (size_t i = 0; i < 4; ++i)
            v.floats[i * 5] = f;
    return v;
}

std::optional<SlValue> SlValue::arithmetic(char op, const SlValue& a, const SlValue& b)
{
    if (a.isString() || b.isString() || a.floats.empty() || b.floats.empty())
        return std::nullopt;
    if (a.floats.size() != b.floats.size() && a.floats.size() != 1 && b.floats.size() != 1)
        return std::nullopt;
    if (a.floats.size() == 16 || b.floats.size() == 16)
        return std::nullopt; // matrix algebra is not folded
    // The longer operand gives the result its size and type, and a single number is applied to
    // each component: 2 * (1, 2, 3) gives (2, 4, 6). With equal sizes a wins, unless its type is
    // unknown.
    const SlValue& shape = a.floats.size() >= b.floats.size() ? a : b;
    SlValue result = shape;
    if (a.floats.size() == b.floats.size() && a.type == SLO_TYPE_UNKNOWN) {
        result.type = b.type;
        result.space = b.space;
    }
    for (size_t i = 0; i < result.floats.size(); ++i) {
        float x = a.floats[a.floats.size() == 1 ? 0 : i];
        float y = b.floats[b.floats.size() == 1 ? 0 : i];
        switch (op) {
        case '+':
            result.floats[i] = x + y;
            break;
        case '-':
            result.floats[i] = x - y;
            break;
        case '*':
            result.floats[i] = x * y;
            break;
        // Any operator other than +, - and * is treated as division.
        default:
            if (y == 0)
                return std::nullopt;
            result.floats[i] = x / y;
        }
        // Overflow to infinity or a NaN in one component drops the whole result.
        if (!std::isfinite(result.floats[i]))
            return std::nullopt;
    }
    return result;
}
