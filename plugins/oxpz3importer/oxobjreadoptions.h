#pragma once

#include <QString>

// Which statements an OBJ read takes in, from the import options "IncludeG",
// "IncludeVT", "IncludeUsemtl" and "IncludeMtllib".
struct OxObjReadOptions {
    bool includeGroups = true;
    bool includeUVs = true;
    bool includeSurfaces = true;
    bool includeMaterialLibrary = true;
    // The one group that receives every facet when group lines are not read.
    QString groupName;
};
