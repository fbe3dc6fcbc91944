/*
 * Maps the shading types to their words and back through a single table.
 */
#include "svmtype.h"

namespace {

// In the order of the SvmType enum, whose values index it.
const char* const kTypeNames[] = {"float", "color", "point", "vector", "normal", "matrix", "string", "void"};

} // namespace

bool svmIsTriple(SvmType type)
{
    return svmWidth(type) == 3;
}

const char* svmTypeName(SvmType type)
{
    return kTypeNames[int(type)];
}

bool svmTypeFromName(const std::string& word, SvmType& type)
{
    for (int i = 0; i <= int(SvmType::Void); ++i)
        if (word == kTypeNames[i]) {
            type = SvmType(i);
            return true;
        }
    return false;
}
