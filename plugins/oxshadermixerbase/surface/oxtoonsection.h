#pragma once

class OxInFile;
class OxOutFile;

// The toon bricks keep no members, yet write an empty section of their own
// after the brick's data, and read past whatever such a section holds.
namespace OxToonSection {

constexpr short kId = 48;

// Reads past whatever pointers the section holds.
void read(OxInFile* file);
// Writes the empty section.
void write(OxOutFile* file);

} // namespace OxToonSection
