/*
 * Turns a mesh's UV map into vertex and facet arrays and draws them as outlines. The constructor
 * and rebuild fill the arrays; addFacet checks each facet and shows the material of those it
 * keeps, and draw skips facets whose material is hidden. Vertices must be loaded before facets,
 * because addFacet checks indices against their count.
 */
#include "oxuvset.h"

#include "oxmap.h"
#include "oxpolymesh.h"
#include "oxsubdmesh.h"

#include <qopengl.h>

OxUVSet::OxUVSet(OxGeometry* geometry) : geometry(geometry)
{
    rebuild();
}

void OxUVSet::rebuild()
{
    // Clearing comes before the checks, so a null geometry, one that is not a polygon mesh, or one
    // without a filled 2D UV map leaves both arrays empty.
    vertices.clear();
    facets.clear();
    const OxMap* uvs = geometry ? geometry->getUVs() : nullptr;
    const auto* mesh = qobject_cast<const OxPolyMesh*>(geometry.get());
    if (!mesh || !uvs || uvs->getType() != OxMap::Pnt2Map || uvs->getNumValues() <= 0)
        return;

    const OxPnt2* points = uvs->getPnt2ArrayPtr();
    vertices.resize(size_t(uvs->getNumValues()));
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].u = points[i].x;
        vertices[i].v = points[i].y;
    }

    // A subdivision mesh also passes the polygon mesh cast, so it is handled first and returns
    // before the triangle and quad arrays are read.
    if (const auto* subd = qobject_cast<const OxSubDMesh*>(mesh)) {
        for (const OxSubDPatch& patch : subd->getPatches())
            addFacet(4, patch.uv, patch.material);
        return;
    }
    // General polygons (more than four sides) are not drawn.
    const OxTriangle* tris = mesh->getTrisPtr();
    for (int i = 0; i < mesh->getNumTris(); ++i)
        addFacet(3, tris[i].uv, tris[i].material);
    const OxQuad* quads = mesh->getQuadsPtr();
    for (int i = 0; i < mesh->getNumQuads(); ++i)
        addFacet(4, quads[i].uv, quads[i].material);
}

void OxUVSet::addFacet(int count, const int* uvIndices, int material)
{
    Facet facet;
    facet.count = count;
    facet.material = material;
    for (int corner = 0; corner < count; ++corner) {
        // With 10 UV values the valid indices are 0 to 9; a corner of -1 or 10 drops the whole
        // facet before it is stored or its material shown.
        if (uvIndices[corner] < 0 || size_t(uvIndices[corner]) >= vertices.size())
            return;
        facet.vertex[corner] = uvIndices[corner];
    }
    facets.push_back(facet);
    setMaterialShown(material, true);
}

void OxUVSet::setMaterialShown(int index, bool shown)
{
    if (index < 0)
        return;
    // The search result is negative for an absent index, so adding only then keeps each index in
    // the list once, and one removal hides it.
    const int at = shownMaterials.find(index);
    if (shown && at < 0)
        shownMaterials.add(index);
    else if (!shown && at >= 0)
        shownMaterials.remove(at);
}

bool OxUVSet::isMaterialShown(int index) const
{
    return shownMaterials.find(index) >= 0;
}

void OxUVSet::draw() const
{
    glColor3f(0.0f, 0.0f, 0.0f);
    float z = 0.0f;
    bool selected = false;
    for (const Facet& facet : facets) {
        if (!isMaterialShown(facet.material))
            continue;
        const bool facetSelected = (facet.flags & Selected) != 0;
        // Colour and depth change only where the selection state flips between drawn facets. For
        // unselected, selected, selected, the colour is set once inside the loop.
        if (facetSelected != selected) {
            selected = facetSelected;
            z = selected ? 0.25f : 0.0f;
            if (selected)
                glColor3f(1.0f, 0.0f, 0.0f);
            else
                glColor3f(0.0f, 0.0f, 0.0f);
        }
        glBegin(GL_LINE_LOOP);
        for (int corner = 0; corner < facet.count; ++corner) {
            const Vertex& vertex = vertices[size_t(facet.vertex[corner])];
            glVertex3f(vertex.u, vertex.v, z);
        }
        glEnd();
    }

    glColor3f(1.0f, 0.0f, 0.0f);
    // The point size must be set before glBegin; OpenGL rejects the call between glBegin and
    // glEnd.
    glPointSize(3.0f);
    glBegin(GL_POINTS);
    // Selected vertices are drawn even when the materials of their facets are hidden.
    for (const Vertex& vertex : vertices)
        if (vertex.flags & Selected)
            glVertex3f(vertex.u, vertex.v, 0.5f);
    glEnd();
}
