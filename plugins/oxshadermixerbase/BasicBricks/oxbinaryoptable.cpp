/*
 * Builds the fixed table of two-input shader operations and looks up code templates in it. Two
 * helpers write most rows: one repeats a single text for all value types, the other spells a
 * function out per component. The rows are built on the first call of operations() and shared from
 * then on, and codeTemplate() picks one of a row's three texts.
 */
#include "oxbinaryoptable.h"

namespace OxBinaryOpTable {

namespace {
constexpr int F = 1, C = 2, P = 3, V = 4, N = 5;

// An operation that applies the function `function` to the inputs' components
// one by one, with `between` between its two arguments; `spaced` puts a
// space inside the parentheses of the component calls and of the result.
Operation componentwise(const char* name, const std::string& function, const std::string& between, bool spaced = false)
{
    const std::string open = spaced ? "( " : "(", close = spaced ? " )" : ")";
    const auto call = [&](const std::string& a, const std::string& b) { return function + open + a + between + b + close; };
    // Componentwise "Pow", which is spaced, gives "%1 = color( pow( comp(%2,0),comp(%3,0) ),..."
    // for a colour, while its float code stays "%1 = pow(%2,%3);".
    const auto joined = [&](const std::string& type, const char* const a[3], const char* const b[3]) {
        return "%1 = " + type + open + call(a[0], b[0]) + "," + call(a[1], b[1]) + "," + call(a[2], b[2]) + close + ";";
    };
    const char* const colorA[3] = {"comp(%2,0)", "comp(%2,1)", "comp(%2,2)"};
    const char* const colorB[3] = {"comp(%3,0)", "comp(%3,1)", "comp(%3,2)"};
    const char* const tripleA[3] = {"xcomp(%2)", "ycomp(%2)", "zcomp(%2)"};
    const char* const tripleB[3] = {"xcomp(%3)", "ycomp(%3)", "zcomp(%3)"};
    return {name,
            {F, C, P, V, N},
            "%1 = " + function + "(%2" + between + "%3);",
            joined("color", colorA, colorB),
            joined("%type", tripleA, tripleB)};
}

// An operation whose code is the same for every value type.
Operation uniform(const char* name, const char* code)
{
    return {name, {F, C, P, V, N}, code, code, code};
}

} // namespace

const std::array<Operation, kOperationCount>& operations()
{
    // A function-local static: the pointers codeTemplate() returns point into these strings and
    // stay valid until the program ends. With fewer rows than kOperationCount the tail would be
    // filled with null names. "Smooth Step" passes 1 as the middle argument, giving
    // smoothstep(%2,1,%3).
    static const std::array<Operation, kOperationCount> table = {
        uniform("Add", "%1= %2 + %3;"),
        uniform("Subtract", "%1= %2 - %3;"),
        uniform("Multiply", "%1= %2 * %3;"),
        uniform("Divide", "%1= %2 / ((%3 == 0)? 0.0001 : %3);"),
        uniform("Min", "%1 = min(%2,%3);"),
        uniform("Max", "%1 = max(%2,%3);"),
        Operation{"Dot Product", {F, F, F, F, F}, "%1= point(%2) . point(%3);", "%1= point(%2) . point(%3);", "%1= %2 . %3;"},
        Operation{"Cross Product",
                  {V, C, P, V, N},
                  "%1= vector(%2) ^ vector(%3);",
                  "%1= color (vector(%2) ^ vector(%3));",
                  "%1= %2 ^ %3;"},
        componentwise("Mod", "mod", ","),
        componentwise("Gain", "oxBinaryOpGain", ","),
        componentwise("Step", "step", ","),
        componentwise("Smooth Step", "smoothstep", ",1,"),
        componentwise("Filter Step", "filterstep", ","),
        componentwise("Pow", "pow", ",", true),
        componentwise("Gain", "oxBinaryOpGain", ","),
        componentwise("Bias", "oxBinaryOpBias", ","),
    };
    return table;
}

const char* codeTemplate(int op, int valueType)
{
    // The index is not checked, so a value outside 0 to 15 reads past the table.
    const Operation& operation = operations()[op];
    switch (valueType) {
    case 0:
        return operation.floatCode.c_str();
    case 1:
        return operation.colorCode.c_str();
    // Point, vector and normal (2, 3 and 4) share the triple code, where %type tells them apart.
    default:
        return operation.tripleCode.c_str();
    }
}

} // namespace OxBinaryOpTable
