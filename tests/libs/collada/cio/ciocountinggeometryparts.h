#pragma once

// The library's own parts maker, installed for the life of the object,
// counting the sources it made.

#include "cioinstalledparts.h"
#include "tgeometryparts.h"
#include "tlibrarygeometryparts.h"

class CioCountingGeometryParts : public CioInstalledParts<TLibraryGeometryParts> {
public:
    ICioFloat3Source* MakeFloat3Source(const char* name, ICioDom* owner, FCDGeometryMesh* mesh, int semantic) override
    {
        ++sourcesMade;
        return TLibraryGeometryParts::MakeFloat3Source(name, owner, mesh, semantic);
    }
    ICioFloat2Source* MakeFloat2Source(const char* name, ICioDom* owner, FCDGeometryMesh* mesh) override
    {
        ++sourcesMade;
        return TLibraryGeometryParts::MakeFloat2Source(name, owner, mesh);
    }

    int sourcesMade = 0;
};
