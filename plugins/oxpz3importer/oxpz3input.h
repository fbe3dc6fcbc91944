#pragma once

#include "oxtextinputfile.h"

// One input of a Poser read (the file itself or a readScript include) with
// the line count and open-brace depth that messages and block closing use.
struct OxPz3Input {
    OxPz3Input(const QString& path, bool compressed) : file(path, compressed, true) {}

    OxTextInputFile file;
    int lineCount = 0;
    int braceDepth = 0;
};
