/*
 * Merges the posed polygon geometry of a figure's bones into one OxPolyShape and hands it to
 * encodeModel(). encode() runs merge(), which collects the bones and calls appendBone() in list
 * order; each call adds vertices, texture coordinates and faces behind those already there.
 * m_offsets runs parallel to m_bones and records where a bone's vertices start, and weldRemap()
 * reads it to point corners at vertices of an earlier bone. The order therefore matters: a weld
 * takes effect only if its target was appended first.
 */
#include "oxskeletonencoder.h"

#include "oxbone.h"
#include "oxmap.h"
#include "oxobject.h"
#include "oxpolyshape.h"
#include "oxskeleton.h"
#include "oxsubdshape.h"
#include "oxu3doutfile.h"
#include "oxu3dweldmap.h"
#include "oxweld.h"

namespace {

// A bone subdivides through an OxSubDShape over its cage, whose facets are
// polygon facets: it is merged as they are.
bool mergesAsPolygons(const OxShape* shape)
{
    return shape && (shape->inherits("OxPolyShape") || shape->inherits("OxSubDShape"));
}

OxPolyMesh* posedPolygons(OxBone* bone)
{
    OxObject* object = bone->getObject();
    if (!object || !mergesAsPolygons(object->getCurrentShape()))
        return nullptr;
    // The cast gives null when the cached geometry is not an OxPolyMesh, and appendBone() then
    // leaves the bone out.
    return qobject_cast<OxPolyMesh*>(object->getCachedGeom(*bone));
}

} // namespace

OxSkeletonEncoder::OxSkeletonEncoder(OxSkeleton* figure) : OxNodeEncoder(figure), m_figure(figure) {}

// Defined here because the header only forward-declares OxPolyShape, whose full type the
// unique_ptr needs for deleting it.
OxSkeletonEncoder::~OxSkeletonEncoder() = default;

unsigned OxSkeletonEncoder::encode(OxU3DOutFile& file)
{
    merge();
    unsigned result = 0;
    // m_merged is still null when no bone gave polygons; nothing is written then and the result
    // stays 0.
    if (m_merged && m_merged->getGeometry())
        result = encodeModel(file, m_merged->getGeometry(), *m_merged, m_figure->getName());
    // Dropped so that a further encode() starts a new merge instead of appending to this one.
    m_merged.reset();
    return result;
}

void OxSkeletonEncoder::merge()
{
    m_bones.clear();
    m_figure->getAllBones(m_bones);
    // -1 marks a bone that has no vertices in the merge: hidden, without polygons or not yet
    // reached.
    m_offsets = QVector<int>(m_bones.size(), -1);
    for (int i = 0; i < m_bones.size(); ++i) {
        OxBone* bone = m_bones.at(i);
        if (m_visibleOnly && !bone->isVisible())
            continue;
        appendBone(i);
    }
}

QVector<int> OxSkeletonEncoder::weldRemap(int index) const
{
    const OxBone* bone = m_bones.at(index);
    const OxVertexMesh* rest = bone->getObject()->getCurrentShape()->getGeometry();
    QVector<int> remap(rest ? rest->getNumVertices() : 0, -1);
    if (!m_weld || !rest)
        return remap;
    for (QListIterator<OxWeld*> welds = m_figure->weldListIterator(); welds.hasNext();) {
        const OxWeld* weld = welds.next();
        if (weld->getWeldBone() != bone)
            continue;
        const int target = m_bones.indexOf(weld->getTargetBone());
        // A target outside the list, later in it or left out has no merged vertices to share, so
        // the bone keeps its own.
        if (target < 0 || target >= index || m_offsets.at(target) < 0)
            break;
        const OxShape* targetShape = m_bones.at(target)->getObject()->getCurrentShape();
        if (!mergesAsPolygons(targetShape) || !targetShape->getGeometry())
            break;
        const QVector<int> pairs = OxU3DWeldMap::generate(*targetShape->getGeometry(), *rest);
        // Pairs are indexed by this bone's vertices: with the target at offset 200, pairs[3] = 5
        // gives remap[3] = 205.
        for (int b = 0; b < pairs.size(); ++b)
            if (pairs.at(b) >= 0)
                remap[b] = m_offsets.at(target) + pairs.at(b);
        break;
    }
    return remap;
}

void OxSkeletonEncoder::appendBone(int index)
{
    OxBone* bone = m_bones.at(index);
    const OxTSharedPointer<OxPolyMesh> geometry(posedPolygons(bone));
    if (!geometry)
        return;
    const QVector<int> remap = weldRemap(index);
    if (!m_merged) {
        m_merged = std::make_unique<OxPolyShape>(m_figure->getName());
        m_merged->setPolyMesh(new OxPolyMesh);
    }
    OxPolyMesh* merged = m_merged->getPolyMesh();
    const OxShape* shape = bone->getObject()->getCurrentShape();
    // Welded vertices are copied as well, although no corner of this bone uses its own copy, so
    // that offset + vertex holds for the others.
    const int offset = merged->getNumVertices();
    const OxMap* uvs = geometry->getUVs();
    if (uvs && !merged->getUVs())
        merged->setUVList(new OxMap);
    const int uvOffset = merged->getUVs() ? merged->getUVs()->getNumValues() : 0;

    // Appending keeps what earlier bones gave: the edit does not clear.
    merged->beginEdit(false);
    merged->setVertexArray(offset + geometry->getNumVertices());
    std::copy(geometry->getVerticesPtr(), geometry->getVerticesPtr() + geometry->getNumVertices(),
              merged->getVerticesPtr() + offset);
    if (uvs) {
        merged->getUVs()->setNumValues(uvOffset + uvs->getNumValues());
        std::copy(uvs->getPnt2ArrayPtr(), uvs->getPnt2ArrayPtr() + uvs->getNumValues(),
                  merged->getUVs()->getPnt2ArrayPtr() + uvOffset);
    }
    // No quint8 equals -1, so the first face activates its material whatever its number.
    int previousMaterial = -1;
    auto addFace = [&](quint8 material, const int* vertices, const int* uvIndices, int corners) {
        if (material != previousMaterial) {
            // Inserting a material the shape has gives its index.
            merged->activateMaterial(m_merged->insertMaterial(shape->getMaterial(material), -1));
            previousMaterial = material;
        }
        merged->startFace();
        for (int c = 0; c < corners; ++c) {
            const int vertex = vertices[c];
            const int welded = vertex >= 0 && vertex < remap.size() ? remap.at(vertex) : -1;
            // With offset 100 and remap[3] = 42, vertex 3 becomes 42 and vertex 4 becomes 104. A
            // negative texture coordinate index stays -1 and is not shifted.
            merged->addFaceEdge(welded >= 0 ? welded : offset + vertex, uvIndices[c] >= 0 ? uvOffset + uvIndices[c] : -1);
        }
        merged->finishFace();
    };
    for (int t = 0; t < geometry->getNumTris(); ++t) {
        const OxTriangle& tri = geometry->getTrisPtr()[t];
        addFace(tri.material, tri.vertex, tri.uv, 3);
    }
    for (int q = 0; q < geometry->getNumQuads(); ++q) {
        const OxQuad& quad = geometry->getQuadsPtr()[q];
        addFace(quad.material, quad.vertex, quad.uv, 4);
    }
    for (int p = 0; p < geometry->getNumPolys(); ++p) {
        const OxPolygon& polygon = geometry->getPolysPtr()[p];
        addFace(polygon.material, geometry->getPolyVerticesPtr() + polygon.first, geometry->getPolyUVsPtr() + polygon.first,
                polygon.count);
    }
    merged->finishEdit();
    // From here on, later bones can weld to this one.
    m_offsets[index] = offset;
}
