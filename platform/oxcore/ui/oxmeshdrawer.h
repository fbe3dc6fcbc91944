#pragma once

#include "oxcore_export.h"
#include "oxshadingnormals.h"

#include <QColor>
#include <vector>

class OxDrawStyle;
class OxPolyMesh;
class OxShape;
class OxTexture;
class QGLWidget;

// Draws a world-space polygon mesh in OpenGL immediate mode, facets fanned
// into triangles and grouped by material, with the shading normals the
// renderer uses too (computed from the posed, morphed facets).
class OXCORE_EXPORT OxMeshDrawer {
public:
    explicit OxMeshDrawer(const OxPolyMesh& mesh);

    // Every facet in the current GL colour, without normals or textures
    // (pick pass, outlines, depth-only passes).
    void drawPlain() const;
    // Every facet in its material's GL state for the style (white without a
    // material; OxMaterial::setGLMat); the materials' colour and opacity
    // maps are made textures of `widget`'s context. `flat` gives one normal
    // per facet.
    // The style's highlighted material is drawn flat in its highlight colour.
    void drawShaded(const OxShape* shape, QGLWidget* widget, const OxDrawStyle& style, bool flat) const;
    // Every facet in the pick colour of its material (colour 0 without one).
    void drawMaterialPick(const OxShape* shape) const;

private:
    struct Corner {
        int vertex;
        int uv;
    };
    struct Facet {
        int first; // index of its first corner in m_corners
        int count;
        int material;
    };
    // Makes the map's image a texture of the widget's context; false without one.
    static bool bindMap(OxTexture* map, QGLWidget* widget);
    void collectFacets();
    void drawFacets(int material, bool normals, bool uvs, bool flat) const;

    const OxPolyMesh& m_mesh;
    std::vector<Corner> m_corners;
    std::vector<Facet> m_facets;
    OxShadingNormals m_normals;
    int m_numMaterials = 0;
};
