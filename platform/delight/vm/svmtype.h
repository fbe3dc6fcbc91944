#pragma once

#include <string>

// The value types of the shading language as the shading machine stores them.
enum class SvmType { Float, Color, Point, Vector, Normal, Matrix, String, Void };

// Floats per lane of one value: 1, 3 or 16; strings and void take none.
int svmWidth(SvmType type);
bool svmIsTriple(SvmType type);
// The language's word for the type ("float", "color", ...); "void" for Void.
const char* svmTypeName(SvmType type);
// False for a word that names no type.
bool svmTypeFromName(const std::string& word, SvmType& type);
