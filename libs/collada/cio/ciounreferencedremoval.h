#pragma once

#include "icio.h"

// Drops the positions, normals and UVs of a merged geometry that no polygon
// corner uses, and the morph deltas of the positions dropped.
class CioUnreferencedRemoval {
public:
    // Renumbers the corners and compacts the arrays that lost entries;
    // positionMap receives each old position's new index, -1 when dropped.
    static void Apply(ICioGeometryAccumulator* geometry, TArray<int>& positionMap);
    // Keeps, in order, the deltas of kept positions under their new indices;
    // a target none of whose deltas is kept is left without deltas.
    static void RemapDeltas(ICioMorphAccumulator* morphs, const TArray<int>& positionMap);
};
