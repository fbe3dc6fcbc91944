#pragma once

#include <cstddef>
#include <vector>

#include "oxobjgeometry.h"

// The face groups of an OBJ read as runs of facets: from a run's first facets
// on, every facet belongs to the groups active then, until the next run
// starts. Groups change rarely, so a read keeps a few runs where a list per
// group would take an entry for every facet; each group's lists are made
// once, at the end.
class OxObjGroupRuns {
public:
    // Where a run starts in the triangle, quad and polygon lists, or how long they are.
    struct Facets {
        size_t triangles = 0;
        size_t quads = 0;
        size_t polygons = 0;
    };

    // From the facets at `start` on, the facets belong to `groups` (indices
    // into the read's groups, each once).
    void start(const std::vector<int>& groups, const Facets& start);
    // Appends the runs of a part of the file read on its own: its group `g`
    // stands for the groups `groupMap[g]`, and its facets start at `offset`.
    void append(const OxObjGroupRuns& part, const std::vector<std::vector<int>>& groupMap, const Facets& offset);
    // Fills the facet lists of `groups` from the runs, in facet order, for a
    // read of `total` facets.
    void fill(std::vector<OxObjFaceGroup>& groups, const Facets& total) const;
    void clear();

private:
    struct Run {
        std::vector<int> groups;
        Facets start;
    };
    std::vector<Run> m_runs;
};
