#pragma once

#include "oxpz3binmorphfile.h"
#include "oxtsharedpointer.h"

#include <QString>

// A binary morph file a Poser read names, by resolved path; its reader is
// made when the first morph is loaded from it.
struct OxPz3BinMorph {
    QString path;
    OxTSharedPointer<OxPz3BinMorphFile> file;
};
