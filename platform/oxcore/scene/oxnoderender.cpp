// The renderer calls of OxNode: its deformed geometry, one attribute block per material.
#include "oxnode.h"

#include "oxbakersettings.h"
#include "oxgeomevaluator.h"
#include "oxmap.h"
#include "oxmaterial.h"
#include "oxobject.h"
#include "oxrenderer.h"
#include "oxrenderoptions.h"
#include "oxrendersettings.h"
#include "oxscene.h"
#include "oxshadingnormals.h"
#include "oxshape.h"
#include "oxsubdmesh.h"
#include "oxtextureconvertorsettings.h"
#include "oxtokenbuffer.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace OxNodeRender {

// Where the emitted points lie: the mesh's world-space vertices, or the
// texture plane, each corner at (u, v, 0).
enum class Space { World, Texture };

// The facets of one material in RenderMan's arrays. Points are renumbered to
// the ones the facets use; normals (the shading normals the viewport draws
// with too) and texture coordinates go per corner.
struct FacetArrays {
    // Corner count of each facet. `vertices` runs through the corners of all facets in turn, so
    // its length is the sum of these counts; a triangle and a quad give {3, 4} and seven entries.
    std::vector<int> nVertices;
    std::vector<int> vertices;
    std::vector<float> P;
    std::vector<float> N;
    std::vector<float> st;
    bool hasNormals = true;
    // One corner without a valid UV clears this for the whole material; `st` is then too short to
    // match the corners and is not emitted.
    bool hasUVs = true;
};

// Serves one mesh, material after material: the UV map and the shading normals are set up once,
// while the output and the point numbering start afresh in each collect(). It keeps a reference,
// so the mesh must outlive it.
class FacetCollector {
public:
    FacetCollector(const OxPolyMesh& mesh, Space space) : m_mesh(mesh), m_space(space), m_uvs(mesh.getUVs()), m_normals(mesh) {}

    FacetArrays collect(int material)
    {
        m_out = FacetArrays();
        // The flat texture plane takes no normals; addFacet() and emitFacets() both go by this
        // flag.
        m_out.hasNormals = m_space == Space::World;
        m_points.clear();
        // Numbers the facets across triangles, quads and polygons, and advances past those of
        // other materials too, because the shading normals are looked up by it. With 2 triangles
        // and 3 quads, the first polygon is facet 5.
        int facet = 0;
        for (int i = 0; i < m_mesh.getNumTris(); ++i, ++facet) {
            const OxTriangle& f = m_mesh.getTrisPtr()[i];
            if (f.material == material)
                addFacet(facet, 3, f.vertex, f.uv);
        }
        for (int i = 0; i < m_mesh.getNumQuads(); ++i, ++facet) {
            const OxQuad& f = m_mesh.getQuadsPtr()[i];
            if (f.material == material)
                addFacet(facet, 4, f.vertex, f.uv);
        }
        for (int i = 0; i < m_mesh.getNumPolys(); ++i, ++facet) {
            const OxPolygon& f = m_mesh.getPolysPtr()[i];
            if (f.material == material)
                addFacet(facet, f.count, m_mesh.getPolyVerticesPtr() + f.first, m_mesh.getPolyUVsPtr() + f.first);
        }
        // A member is not moved from implicitly, so without the move the arrays would be copied.
        // The reset at the top makes the emptied member usable for the next material.
        return std::move(m_out);
    }

private:
    void addFacet(int facet, int count, const int* vertex, const int* uv)
    {
        // Texture space needs a UV at every corner; facets without are left out.
        if (m_space == Space::Texture)
            for (int c = 0; c < count; ++c)
                if (!validUV(uv[c]))
                    return;
        m_out.nVertices.push_back(count);
        for (int c = 0; c < count; ++c) {
            // In texture space the UV index identifies the point, so a vertex with two UVs on a
            // seam becomes two points there but stays one in world space.
            m_out.vertices.push_back(point(m_space == Space::World ? vertex[c] : uv[c]));
            if (m_out.hasNormals) {
                const OxVec3& n = m_normals.getFacetCorners(facet)[c];
                m_out.N.insert(m_out.N.end(), {n.x, n.y, n.z});
            }
            addUV(uv[c]);
        }
    }

    // Gives each key the next free number at its first use and appends its coordinates at that
    // moment, so point i lies at P[3 * i]. Keys 7, 3, 7 return 0, 1, 0 and leave six floats in
    // `P`.
    int point(int key)
    {
        const auto found = m_points.find(key);
        if (found != m_points.end())
            return found->second;
        const int index = int(m_points.size());
        m_points.emplace(key, index);
        if (m_space == Space::World) {
            const OxVec3 p = m_mesh.getVertex(key);
            m_out.P.insert(m_out.P.end(), {p.x, p.y, p.z});
        } else {
            const OxPnt2 uv = m_uvs->getPnt2Value(key);
            m_out.P.insert(m_out.P.end(), {uv.x, uv.y, 0.0f});
        }
        return index;
    }

    // The renderer's t runs down the image, the mesh's v up.
    void addUV(int index)
    {
        if (!validUV(index)) {
            m_out.hasUVs = false;
            return;
        }
        const OxPnt2 uv = m_uvs->getPnt2Value(index);
        // A v of 0.25 becomes a t of 0.75.
        m_out.st.insert(m_out.st.end(), {uv.x, 1.0f - uv.y});
    }

    // Also covers a mesh without a UV map; a negative index counts as no UV.
    bool validUV(int index) const { return m_uvs && index >= 0 && index < m_uvs->getNumValues(); }

    const OxPolyMesh& m_mesh;
    Space m_space;
    const OxMap* m_uvs;
    OxShadingNormals m_normals;
    FacetArrays m_out;
    std::unordered_map<int, int> m_points;
};

// Normals are held back from a subdivision mesh, whose smooth limit surface supplies its own. It
// is issued with zero tags, hence the null tag arrays.
void emitFacets(OxRenderer* renderer, FacetArrays& facets, bool subdivision)
{
    OxTokenBuffer params;
    params.addFloats("vertex point P", facets.P.data(), int(facets.P.size()));
    if (facets.hasNormals && !subdivision)
        params.addFloats("facevarying normal N", facets.N.data(), int(facets.N.size()));
    if (facets.hasUVs)
        params.addFloats("facevarying float[2] st", facets.st.data(), int(facets.st.size()));
    const int nFaces = int(facets.nVertices.size());
    if (subdivision)
        renderer->DiSubdivisionMeshV(oxDiToken("catmull-clark"), nFaces, facets.nVertices.data(), facets.vertices.data(), 0,
                                     nullptr, nullptr, nullptr, nullptr, params.count(), params.tokens(), params.params());
    else
        renderer->DiPointsPolygonsV(nFaces, facets.nVertices.data(), facets.vertices.data(), params.count(), params.tokens(),
                                    params.params());
}

// With motion blur, the mesh at the end of the node's shutter offset: the
// same facets, moved points. Null without motion blur or when the facets differ.
std::unique_ptr<OxPolyMesh> meshAtShutterClose(const OxNode& node, const OxRenderSettings& settings, const OxPolyMesh& mesh)
{
    const OxRenderOptions* options = settings.getRenderOptions();
    if (!options || !options->getMotionBlur() || !oxScene)
        return nullptr;
    // Rounded to a whole number, so an offset of 0.4 counts as no blur. A negative offset is
    // accepted and samples an earlier time.
    const OxTime offset = qRound(options->getMotionBlurOffset());
    if (offset == 0)
        return nullptr;
    std::unique_ptr<OxVertexMesh> later(OxGeomEvaluator::evaluate(node, oxScene->getTime() + offset));
    auto* polyMesh = qobject_cast<OxPolyMesh*>(later.get());
    // Both samples of a motion block must have the same topology, so a mesh that changes over the
    // shutter is issued unblurred.
    if (!polyMesh || polyMesh->getNumVertices() != mesh.getNumVertices() || !polyMesh->sameFacetsAs(mesh))
        return nullptr;
    // Given up only once all checks have passed; on the earlier returns `later` still deletes the
    // evaluated mesh.
    later.release();
    return std::unique_ptr<OxPolyMesh>(polyMesh);
}

// Issues the node's mesh: per material with facets, an attribute block with
// the material (through `applyMaterial`) and the facets, moving over the
// shutter when motion blur is on.
void emitMesh(const OxNode& node, const OxRenderSettings& settings, Space space,
              const std::function<void(OxMaterial*)>& applyMaterial)
{
    OxRenderer* renderer = settings.getRenderer();
    const auto* mesh = qobject_cast<const OxPolyMesh*>(node.getDeformedGeometry());
    OxShape* shape = node.getObject() ? node.getObject()->getCurrentShape() : nullptr;
    if (!renderer || !mesh || !shape)
        return;
    const bool subdivision = qobject_cast<const OxSubDMesh*>(mesh) != nullptr;
    FacetCollector collector(*mesh, space);
    // In texture space the points are UVs rather than posed vertices, so no second sample is
    // evaluated.
    const std::unique_ptr<OxPolyMesh> later = space == Space::World ? meshAtShutterClose(node, settings, *mesh) : nullptr;
    const QByteArray name = node.getName().toUtf8();
    // The string attribute is passed as the address of a char pointer, and that pointer leads into
    // `name`, so both must last through the loop.
    const char* nameValue = name.constData();
    const int castsShadow = node.castsShadow() ? 1 : 0;
    for (int material = 0; material < mesh->getNumMaterialGroups(); ++material) {
        FacetArrays facets = collector.collect(material);
        // Skipped before the attribute block opens, so an unused material group leaves nothing in
        // the output.
        if (facets.nVertices.empty())
            continue;
        OxMaterial* surface = shape->getMaterial(material);
        renderer->DiAttributeBegin();
        renderer->DiAttribute(oxDiToken("identifier"), "string name", &nameValue, nullptr);
        renderer->DiAttribute(oxDiToken("visibility"), "integer transmission", &castsShadow, nullptr);
        // Applied inside the block, so that what it sets on the renderer ends with this material's
        // facets. Facets without a material are still issued, just without this call.
        if (surface)
            applyMaterial(surface);
        if (later) {
            // Collected in the same order as the first sample, so that the points of both
            // correspond. The normals are those of the later pose.
            FacetArrays laterFacets = FacetCollector(*later, space).collect(material);
            // Time 0 is the mesh at the current time, 1 the one at the shutter offset; the two
            // emitFacets() calls must follow in that order.
            float times[2] = {0.0f, 1.0f};
            renderer->DiMotionBeginV(2, times);
            emitFacets(renderer, facets, subdivision);
            emitFacets(renderer, laterFacets, subdivision);
            renderer->DiMotionEnd();
        } else {
            emitFacets(renderer, facets, subdivision);
        }
        renderer->DiAttributeEnd();
        // Pairs with `applyMaterial` once the block is closed, and is the same call for render,
        // bake and texture conversion.
        if (surface)
            surface->unsetRender(settings);
    }
}

// A node that casts no shadow is dropped from shadow passes only; elsewhere it is issued with its
// transmission visibility at 0.
bool shouldEmit(const OxNode& node, const OxRenderSettings& settings)
{
    return node.isVisible() && node.isVisibleInRender() && (!settings.isShadowPass() || node.castsShadow());
}

} // namespace OxNodeRender

void OxNode::render(const OxRenderSettings& settings)
{
    if (OxNodeRender::shouldEmit(*this, settings))
        OxNodeRender::emitMesh(*this, settings, OxNodeRender::Space::World,
                               [&settings](OxMaterial* material) { material->setRender(settings); });
}

// Issues the same world-space facets as render(), motion blur included; only the call on the
// material differs.
void OxNode::bake(const OxBakerSettings& settings)
{
    if (OxNodeRender::shouldEmit(*this, settings))
        OxNodeRender::emitMesh(*this, settings, OxNodeRender::Space::World,
                               [&settings](OxMaterial* material) { material->setBake(settings); });
}

// Each UV index becomes a point in the plane z = 0, so facets that share UVs overlap there. The
// lambda may hold `settings` by reference because emitMesh() uses it only before returning.
void OxNode::textureConvert(const OxTextureConvertorSettings& settings)
{
    if (OxNodeRender::shouldEmit(*this, settings))
        OxNodeRender::emitMesh(*this, settings, OxNodeRender::Space::Texture,
                               [&settings](OxMaterial* material) { material->setTextureConvert(settings); });
}
