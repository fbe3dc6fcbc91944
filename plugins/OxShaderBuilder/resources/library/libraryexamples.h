#pragma once

#include "librarypreview.h"

#include <QtGlobal>
#include <vector>

class LibraryNetwork;

// One example definition of the built-in library.
struct LibraryExample {
    const char* key;
    // The file's base name, which is the definition's name.
    const char* name;
    qint32 fileVersion;
    qint32 type;
    qint32 lightType;
    void (*build)(LibraryNetwork& network);
    // Null for an example without a preview.
    PreviewShade preview;
};

// The 35 examples in the library's order.
const std::vector<LibraryExample>& libraryExamples();
