#pragma once

#include <QString>

class TShaderBlock;

// The user blocks of the built-in library: six functions and the skin macro.

// Writes the seven block files into `folder`, each named after its resource
// key with ".oxb"; false at the first that cannot be written.
bool writeLibraryBlocks(const QString& folder);

// A copy of the skin macro's block, as an example places it on its canvas.
TShaderBlock* newSkinMacroBlock();
