#pragma once

#include "icio.h"

#include <vector>

// Joins the coinciding seam vertices of bones merged into one geometry: a
// weld map from each position to the one it becomes, then the corners moved
// onto it, the normals of both sides averaged where each had one normal.
class CioSeamWeld {
public:
    // positionCount: the merged geometry's; tolerance: per axis, compared strictly.
    CioSeamWeld(int positionCount, float tolerance);

    // Each vertex of the partner, in order, takes the first vertex of the
    // bone lying within the tolerance on every axis; a later match wins.
    void AddPair(ICioBoneAccumulator* bone, ICioBoneAccumulator* partner);
    // Moves the corners to their welded positions; nothing when nothing was welded.
    void Apply(ICioGeometryAccumulator* geometry) const;

private:
    std::vector<int> findFirstMatches(const float* bonePositions, int boneCount, const float* partnerPositions,
                                      int partnerCount) const;
    bool isPosition(int position) const { return position >= 0 && position < int(m_map.size()); }

    std::vector<int> m_map;
    float m_tolerance;
    bool m_welded = false;
};
