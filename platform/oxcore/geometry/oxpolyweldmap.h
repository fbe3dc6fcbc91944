#pragma once

#include "oxcore_export.h"

#include <vector>

class OxVertexMesh;

// The vertices of a mesh that lie where vertices of a target mesh lie: the
// seam where a bone's geometry meets its weld target's.
class OXCORE_EXPORT OxPolyWeldMap {
public:
    // Within this distance on every axis two rest positions are one.
    static constexpr float kTolerance = 1e-5f;

    struct Pair {
        int target;
        int vertex;
    };

    // Pairs each vertex b of `mesh` with the first vertex t of `target`, in
    // index order, whose position is within kTolerance of b's on every axis;
    // in ascending order of b. Vertices off all targets are not listed.
    static OxPolyWeldMap generateWeldMap(const OxVertexMesh& target, const OxVertexMesh& mesh);

    int getNumPairs() const { return int(m_pairs.size()); }
    const std::vector<Pair>& getPairs() const { return m_pairs; }

private:
    std::vector<Pair> m_pairs;
};
