/*
 * Builds a plain prop from one garment and records the garment's drape on it as morphs.
 * createProp() comes first: it makes the node, copies materials and undeformed mesh, and looks up
 * the figure whose space the morph offsets are measured in. createMorph() then compares the
 * garment's cached geometry with its undeformed vertices, and may be called once per frame. The
 * item owns the prop until release() is called.
 */
#include "optclothfreezeitem.h"

#include "optclothmesh.h"
#include "oxfloatproperty.h"
#include "oxmap.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxnode.h"
#include "oxnodeproperty.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <algorithm>

OptClothFreezeItem::OptClothFreezeItem(OxNode* clothNode) : m_clothNode(clothNode) {}

OptClothFreezeItem::~OptClothFreezeItem()
{
    // Null after release(), so a prop the scene has taken is left alone.
    delete m_propNode;
}

void OptClothFreezeItem::release()
{
    m_clothNode = nullptr;
    m_propNode = nullptr;
    m_fitTarget = nullptr;
}

bool OptClothFreezeItem::createProp()
{
    if (!m_clothNode)
        return false;
    auto* shape = new OxPolyShape;
    shape->setGeometry(new OxPolyMesh);
    auto* object = new OxObject;
    object->addShape(shape, -1);
    // A repeated call drops the prop of the one before.
    delete m_propNode;
    m_propNode = new OxNode;
    m_propNode->setObject(object);
    m_propNode->setName(m_clothNode->getName());
    m_propNode->setLabel(m_clothNode->getLabel());
    const OxObject* garment = m_clothNode->getObject();
    const auto* garmentShape = garment ? qobject_cast<const OxPolyShape*>(garment->getCurrentShape()) : nullptr;
    // A garment without a polygon shape still succeeds, with an empty prop mesh and no look-up of
    // a fit target.
    if (!garmentShape)
        return true;
    if (const auto* mesh = qobject_cast<const OxPolyMesh*>(garmentShape->getGeometry())) {
        copyMaterials(shape, garmentShape);
        copyMesh(static_cast<OxPolyMesh*>(shape->getGeometry()), mesh);
        findFitTarget();
    }
    return true;
}

void OptClothFreezeItem::copyMaterials(OxShape* to, const OxShape* from)
{
    // Added in index order, because copyMesh() passes the garment's polygon material indices on
    // unchanged.
    for (int i = 0; i < from->getNumMaterials(); ++i)
        to->addMaterial(from->getMaterial(i));
}

void OptClothFreezeItem::copyMesh(OxPolyMesh* to, const OxPolyMesh* from)
{
    const auto* cloth = qobject_cast<const OptClothMesh*>(from);
    // A negative count means none was recorded and yields the mesh's own; a count above the mesh's
    // own is held to it. With 620 vertices, 500 gives 500, -1 gives 620 and 700 gives 620.
    const auto base = [](int count, int own) { return count >= 0 ? std::min(count, own) : own; };
    const int vertices = cloth ? base(cloth->getBaseVertexCount(), from->getNumVertices()) : from->getNumVertices();
    const int tris = cloth ? base(cloth->getBaseTriCount(), from->getNumTris()) : from->getNumTris();
    const int quads = cloth ? base(cloth->getBaseQuadCount(), from->getNumQuads()) : from->getNumQuads();
    const int polys = cloth ? base(cloth->getBasePolyCount(), from->getNumPolys()) : from->getNumPolys();
    if (vertices < 1)
        return;
    to->beginEdit(true);
    to->setVertexArray(vertices);
    std::copy_n(from->getVerticesPtr(), vertices, to->getVerticesPtr());
    // The prop has no normals of its own: facets keep vertices and UVs.
    const auto withoutNormals = [](auto facet) {
        std::fill(std::begin(facet.normal), std::end(facet.normal), -1);
        return facet;
    };
    to->setNumTris(tris);
    std::transform(from->getTrisPtr(), from->getTrisPtr() + tris, to->getTrisPtr(), withoutNormals);
    to->setNumQuads(quads);
    std::transform(from->getQuadsPtr(), from->getQuadsPtr() + quads, to->getQuadsPtr(), withoutNormals);
    // Polygons vary in corner count, so they are rebuilt corner by corner; `first` is where a
    // polygon's run starts in the vertex and UV index arrays.
    for (int p = 0; p < polys; ++p) {
        const OxPolygon& polygon = from->getPolysPtr()[p];
        to->activateMaterial(polygon.material);
        to->startFace();
        for (int k = 0; k < polygon.count; ++k)
            to->addFaceEdge(from->getPolyVerticesPtr()[polygon.first + k], from->getPolyUVsPtr()[polygon.first + k]);
        to->finishFace();
    }
    to->finishEdit();
    // The garment keeps its own map: the prop gets a copy.
    if (const OxMap* uvs = from->getUVs())
        to->setUVList(uvs->clone());
}

void OptClothFreezeItem::findFitTarget()
{
    auto* fitTo = m_clothNode ? qobject_cast<OxNodeProperty*>(m_clothNode->findProperty(QStringLiteral("Fit to"))) : nullptr;
    // Null as well when the property holds something other than a skeleton.
    m_fitTarget = fitTo ? qobject_cast<OxSkeleton*>(fitTo->getValue()) : nullptr;
}

bool OptClothFreezeItem::createMorph(const QString& name, bool singleFrame)
{
    if (!m_clothNode || !m_propNode || !m_propNode->getObject())
        return false;
    OxObject* garment = m_clothNode->getObject();
    const OxShape* shape = garment ? garment->getCurrentShape() : nullptr;
    const OxVertexMesh* base = shape ? shape->getGeometry() : nullptr;
    const OxVertexMesh* cached = base ? garment->getCachedGeom(*m_clothNode) : nullptr;
    if (!cached)
        return false;
    OxMatrix3 toTarget;
    // Takes the figure's placement out of the drape, since the prop ends up as that figure's child
    // in the scene.
    if (m_fitTarget)
        toTarget = m_fitTarget->getWSTransform().inverse() * OxMatrix3::translation(m_fitTarget->getOrigin());
    auto* morph = new OxMorph;
    morph->setName(name);
    morph->setLabel(name);
    OxMorphDeltas* deltas = morph->getDeltas();
    deltas->setVertCount(base->getNumVertices());
    OxFloatProperty* value = morph->getValueChannel();
    if (singleFrame) {
        value->setDoubleValue(1.0);
    } else {
        const OxTime t = oxScene->getTime();
        const int s = oxScene->getTimeStep();
        const OxTimeRange range = oxScene->getPlayRange();
        // With a step of 160 and a range of 0 to 4800, the morph made at 1600 gets 1 at 1600 and 0
        // at 0, 1440 and 1760. At the range start no earlier keys are set, and at its end no later
        // one.
        value->setDoubleValue(t, 1.0);
        if (t > range.start) {
            value->setDoubleValue(range.start, 0.0);
            value->setDoubleValue(t - s, 0.0);
        }
        if (t < range.end)
            value->setDoubleValue(t + s, 0.0);
    }
    // The two meshes may differ in size; vertices beyond the shorter one get no offset.
    const int count = std::min(base->getNumVertices(), cached->getNumVertices());
    for (int i = 0; i < count; ++i) {
        const OxVec3 delta = toTarget * cached->getVerticesPtr()[i] - base->getVerticesPtr()[i];
        // Vertices that did not move are left out, which keeps the deltas sparse.
        if (delta.x != 0.0f || delta.y != 0.0f || delta.z != 0.0f)
            deltas->addDelta(i, delta, false);
    }
    m_propNode->getObject()->addModifier(morph, 0);
    return true;
}
