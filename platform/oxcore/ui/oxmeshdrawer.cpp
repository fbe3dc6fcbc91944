/*
 * Flattens a mesh's triangles, quads and polygons into one list of facets over a shared list of
 * corners, once at construction, and draws from those lists. The public draw methods choose the
 * colour or material state and then call drawFacets(), which sends out the geometry. The shaded
 * and material-pick passes go through the facets once per material index, so that GL state changes
 * only between materials. The mesh is held by reference and must outlive the drawer.
 */
#include "oxmeshdrawer.h"

#include "oxdrawstyle.h"
#include "oxmap.h"
#include "oxmaterial.h"
#include "oxpolymesh.h"
#include "oxshape.h"
#include "oxtexture.h"

#include <QGLWidget>

OxMeshDrawer::OxMeshDrawer(const OxPolyMesh& mesh) : m_mesh(mesh), m_normals(mesh)
{
    collectFacets();
}

void OxMeshDrawer::collectFacets()
{
    // Uniform form for the three facet types: a facet stores where its corners start and how many
    // follow. A corner without texture coordinates gets uv -1, which drawFacets() skips.
    auto addFacet = [this](const int* vertices, const int* uvs, int count, int material) {
        m_facets.push_back({int(m_corners.size()), count, material});
        for (int i = 0; i < count; ++i)
            m_corners.push_back({vertices[i], uvs ? uvs[i] : -1});
        // One more than the highest index seen: if 4 is the highest material, this is 5 and the
        // passes run from 0 to 4.
        m_numMaterials = qMax(m_numMaterials, material + 1);
    };
    m_facets.reserve(size_t(m_mesh.getNumFacets()));
    // Triangles, then quads, then polygons: a facet's place in this list is also the index handed
    // to m_normals, so the order must agree with the one used there.
    for (int i = 0; i < m_mesh.getNumTris(); ++i) {
        const OxTriangle& tri = m_mesh.getTrisPtr()[i];
        addFacet(tri.vertex, tri.uv, 3, tri.material);
    }
    for (int i = 0; i < m_mesh.getNumQuads(); ++i) {
        const OxQuad& quad = m_mesh.getQuadsPtr()[i];
        addFacet(quad.vertex, quad.uv, 4, quad.material);
    }
    for (int i = 0; i < m_mesh.getNumPolys(); ++i) {
        const OxPolygon& poly = m_mesh.getPolysPtr()[i];
        const int* uvs = m_mesh.getPolyUVsPtr();
        addFacet(m_mesh.getPolyVerticesPtr() + poly.first, uvs ? uvs + poly.first : nullptr, poly.count, poly.material);
    }
}

// A material below 0 draws the facets of every material; otherwise only those with that index.
// With `flat` each corner gets its facet's normal instead of its own.
void OxMeshDrawer::drawFacets(int material, bool normals, bool uvs, bool flat) const
{
    const int numVertices = m_mesh.getNumVertices();
    const OxVec3* positions = m_mesh.getVerticesPtr();
    const OxMap* uvMap = uvs ? m_mesh.getUVs() : nullptr;
    const int numUVs = uvMap ? uvMap->getNumValues() : 0;
    auto emitCorner = [&](const Corner& corner, const OxVec3& normal) {
        // Normal and texture coordinate come before the vertex, because glVertex takes up the
        // values current at that moment.
        if (normals)
            glNormal3f(normal.x, normal.y, normal.z);
        if (numUVs > 0 && corner.uv >= 0 && corner.uv < numUVs) {
            const OxPnt2 uv = uvMap->getPnt2Value(corner.uv);
            glTexCoord2f(uv.x, uv.y);
        }
        const OxVec3& p = positions[corner.vertex];
        glVertex3f(p.x, p.y, p.z);
    };
    glBegin(GL_TRIANGLES);
    for (size_t f = 0; f < m_facets.size(); ++f) {
        const Facet& facet = m_facets[f];
        if (material >= 0 && facet.material != material)
            continue;
        const Corner* corners = &m_corners[size_t(facet.first)];
        // One corner outside the vertex array drops the whole facet, before any of it is sent, so
        // that no broken triangle is begun.
        bool valid = true;
        for (int i = 0; i < facet.count; ++i)
            valid = valid && corners[i].vertex >= 0 && corners[i].vertex < numVertices;
        if (!valid)
            continue;
        const OxVec3* cornerNormals = m_normals.getFacetCorners(int(f));
        auto normalAt = [&](int i) -> const OxVec3& { return flat ? m_normals.getFacetNormal(int(f)) : cornerNormals[i]; };
        // Fan around corner 0: a quad gives the triangles 0-1-2 and 0-2-3. A facet with fewer than
        // three corners gives none.
        for (int i = 1; i + 1 < facet.count; ++i) {
            emitCorner(corners[0], normalAt(0));
            emitCorner(corners[i], normalAt(i));
            emitCorner(corners[i + 1], normalAt(i + 1));
        }
    }
    glEnd();
}

void OxMeshDrawer::drawPlain() const
{
    drawFacets(-1, false, false, false);
}

void OxMeshDrawer::drawShaded(const OxShape* shape, QGLWidget* widget, const OxDrawStyle& style, bool flat) const
{
    for (int material = 0; material < m_numMaterials; ++material) {
        const OxMaterial* surface = shape ? shape->getMaterial(material) : nullptr;
        // The highlighted material gets a plain colour, so lighting and texturing are switched off
        // for it. The attributes pushed here cover those switches and the current colour, and the
        // pop below restores them for the next material.
        if (surface && surface == style.getHighlightMaterial()) {
            glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
            glDisable(GL_LIGHTING);
            glDisable(GL_TEXTURE_2D);
            const QColor colour = style.getHighlightColor();
            glColor4ub(GLubyte(colour.red()), GLubyte(colour.green()), GLubyte(colour.blue()), GLubyte(colour.alpha()));
            drawFacets(material, false, false, flat);
            glPopAttrib();
            continue;
        }
        if (!surface) {
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
            drawFacets(material, true, false, flat);
            continue;
        }
        // In the shaded styles the maps' images become textures of the
        // widget's context, which the material binds in its GL state.
        const bool shaded =
            style.shadeStyle() == OxDrawStyle::SmoothShadedStyle || style.shadeStyle() == OxDrawStyle::TextureShadedStyle;
        // The single | is deliberate in effect: both maps must be bound, and || would leave out
        // the opacity map once the colour map had succeeded. One bound map is enough to send
        // texture coordinates.
        const bool mapped = shaded && (bindMap(surface->getColorMap(), widget) | bindMap(surface->getOpacityMap(), widget));
        // Comes after bindMap(), which has stored the texture ids in the maps. The matching unset
        // follows the drawing, before the next material sets its own state.
        surface->setGLMat(style);
        drawFacets(material, true, mapped, flat);
        surface->unsetGLMat(style);
    }
}

void OxMeshDrawer::drawMaterialPick(const OxShape* shape) const
{
    for (int material = 0; material < m_numMaterials; ++material) {
        const OxMaterial* surface = shape ? shape->getMaterial(material) : nullptr;
        int index = -1;
        // The pick colour encodes the material's place in the global material list, not its index
        // on this shape, so the place is looked up by pointer. Without a match the index stays -1
        // and the facets are drawn black.
        for (int i = 0; surface && i < OxMaterial::getNumMaterials(); ++i)
            if (OxMaterial::getMaterial(i) == surface)
                index = i;
        const QColor colour = index >= 0 ? OxDrawStyle::materialPickColor(index) : QColor(0, 0, 0);
        glColor3ub(GLubyte(colour.red()), GLubyte(colour.green()), GLubyte(colour.blue()));
        drawFacets(material, false, false, false);
    }
}

bool OxMeshDrawer::bindMap(OxTexture* map, QGLWidget* widget)
{
    if (!map || !widget || map->getImage().isNull())
        return false;
    // QGLWidget caches the textures it makes, so binding the same image again returns the existing
    // id.
    map->setGLTexture(widget->bindTexture(map->getImage()));
    return true;
}
