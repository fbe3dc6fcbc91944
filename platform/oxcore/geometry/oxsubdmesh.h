#pragma once

#include "oxpolymesh.h"
#include "oxsubdpatch.h"

// The control mesh of a subdivision surface: its facets are the patches, and
// toPolyMesh refines it by Catmull-Clark subdivision.
class OXCORE_EXPORT OxSubDMesh : public OxPolyMesh {
    Q_OBJECT
public:
    OxSubDMesh();

    OxVertexMesh* clone() const override;
    // A control mesh with the vertices, UVs and facets of `mesh`.
    static OxSubDMesh* fromPolyMesh(const OxPolyMesh& mesh);

    Q_INVOKABLE int getSubdivisionLevel() const { return m_level; }
    Q_INVOKABLE void setSubdivisionLevel(int level) { m_level = qBound(0, level, 6); }
    // Triangles and quads as patches; larger polygons are split into a fan of
    // triangles.
    QVector<OxSubDPatch> getPatches() const;
    // The surface refined `levels` times (Catmull-Clark positions with
    // boundary rules, UVs interpolated linearly within each facet); the
    // caller owns the result.
    OxPolyMesh* toPolyMesh(int levels) const;
    OxPolyMesh* toPolyMesh() const { return toPolyMesh(m_level); }

    OX_SAVES_SECTIONS

    enum SubDSection : short { SectionLevel = 340 };

private:
    int m_level = 1;
};
