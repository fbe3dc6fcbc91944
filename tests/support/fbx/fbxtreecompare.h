#pragma once

#include <QString>

#include "fbxrecord.h"

// Compares two document trees as the two forms of one file carry them: the
// text form does not keep the file's number types, so numbers are equal
// when their values are (in single precision where either side is a
// float; NaNs equal each other), and raw data equals the string of its Base64 text.
namespace FbxTreeCompare {
// Empty when the trees are equal, else the path of the first difference and what differs.
QString difference(const FbxRecord& a, const FbxRecord& b);
} // namespace FbxTreeCompare
