#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

class OxInFile;

// The sections of a scene-file record that each hold one string.
namespace OxStringSections {

// Reads section `id` into the string it is paired with; false when `id` is
// none of `sections`.
bool read(OxInFile* file, short id, std::initializer_list<std::pair<short, QString*>> sections);

} // namespace OxStringSections
