#pragma once

#include <string>

// The value types of the shading language as the shading machine stores them.
enum class SvmType { Float, Color, Point, Vector, Normal, Matrix, String, Void };

// Floats per lane of one value: 1, 3 or 16; strings and void take none. Inline: every
// instruction asks it of every operand.
inline int svmWidth(SvmType type)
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
bool svmIsTriple(SvmType type);
// The language's word for the type ("float", "color", ...); "void" for Void.
const char* svmTypeName(SvmType type);
// False for a word that names no type.
bool svmTypeFromName(const std::string& word, SvmType& type);
