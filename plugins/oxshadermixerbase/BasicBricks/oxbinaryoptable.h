#pragma once

#include <array>
#include <string>

// The operations of the "Math 2" brick, indexed by its operation selector.
// Scenes store the index, so rows keep their places ("Gain" stands twice).
namespace OxBinaryOpTable {

// The result's parameter type for each value type (float, color, point,
// vector, normal), and the code for a float, a colour and a triple; in the
// code %1 is the result, %2 and %3 the inputs and %type the inputs' type.
struct Operation {
    const char* name;
    int resultTypes[5];
    std::string floatCode;
    std::string colorCode;
    std::string tripleCode;
};

constexpr int kOperationCount = 16;
constexpr int kValueTypeCount = 5;

const std::array<Operation, kOperationCount>& operations();

// The code template of operation `op` for selector value type `valueType`
// (0 float ... 4 normal); both must be in range.
const char* codeTemplate(int op, int valueType);

} // namespace OxBinaryOpTable
