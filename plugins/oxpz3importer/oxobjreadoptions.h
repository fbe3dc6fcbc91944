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
    // A plain file of at least two chunks of this many bytes is read by up to
    // `threads` threads (0: one per hardware thread), with the same result;
    // each thread reads its part of the file through a small buffer.
    int threads = 0;
    qint64 minChunkBytes = 1 << 20;
};
