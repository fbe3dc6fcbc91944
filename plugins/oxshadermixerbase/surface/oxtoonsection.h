#pragma once

class OxInFile;
class OxOutFile;

// The toon bricks keep no members, yet their files carry an empty section of
// their own, which older and newer files alike hold.
namespace OxToonSection {

constexpr short kId = 48;

// Reads past whatever pointers the section holds.
void read(OxInFile* file);
// Writes the empty section.
void write(OxOutFile* file);

} // namespace OxToonSection
