#include "svmtype.h"

namespace {

const char* const kTypeNames[] = {"float", "color", "point", "vector", "normal", "matrix", "string", "void"};

} // namespace

int svmWidth(SvmType type)
{
    switch (type) {
    case SvmType::Float:
        return 1;
    case SvmType::Matrix:
        return 16;
    case SvmType::String:
    case SvmType::Void:
        return 0;
    default:
        return 3;
    }
}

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
