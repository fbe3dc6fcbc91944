#pragma once

#include "oxgeometry.h"
#include "oxtsharedpointer.h"
#include "oxtsimplearray.h"

#include <QtGlobal>
#include <vector>

// The drawable UV layout of one geometry: a vertex per UV value and a facet
// per triangle, quad or subdivision patch, drawn in OpenGL as line loops.
// Only facets whose material index is shown are drawn.
class OxUVSet {
public:
    // Top bit of a vertex's or facet's flags.
    static constexpr quint32 Selected = 0x80000000u;

    struct Vertex {
        float u = 0.0f;
        float v = 0.0f;
        quint32 flags = 0;
    };
    struct Facet {
        int count = 0;      // 3 or 4
        int material = 0;   // index of the material within its shape
        int vertex[4] = {}; // indices into `vertices`
        quint32 flags = 0;
    };

    // Builds the set with every material index the facets use shown.
    explicit OxUVSet(OxGeometry* geometry);

    // Reads the geometry's UV map and facets again.
    void rebuild();
    // A negative index changes nothing.
    void setMaterialShown(int index, bool shown);
    void hideAllMaterials() { shownMaterials.removeAll(); }
    bool isMaterialShown(int index) const;
    // Draws into the current GL context, in UV space.
    void draw() const;

    OxGeometry* getGeometry() const { return geometry.get(); }
    const std::vector<Vertex>& getVertices() const { return vertices; }
    const std::vector<Facet>& getFacets() const { return facets; }

private:
    // Adds a facet over the given UV indices; facets naming a UV value the map
    // lacks (or none) are left out.
    void addFacet(int count, const int* uvIndices, int material);

    // Held so that the geometry outlives the set even when its owner drops it.
    OxTSharedPointer<OxGeometry> geometry;
    std::vector<Vertex> vertices;
    std::vector<Facet> facets;
    OxTSimpleArray<int> shownMaterials{16};
};
