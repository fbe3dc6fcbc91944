/*
 * Merges the geometry of many nodes into one polygon shape. Each node's current shape is sorted by
 * type into polygon mesh, cloth or subdivision cage, and its vertices, UV values and faces are
 * appended behind those already gathered. The shape is created on the first append, and that
 * append fixes which kind of mesh is accepted from then on. Materials are merged too, so faces
 * refer to the gathered shape's own material indices.
 */
#include "oxmeshgatherer.h"

#include "oxmap.h"
#include "oxmrmmesh.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolyfaces.h"
#include "oxpolyshape.h"
#include "oxsubdmesh.h"
#include "oxsubdpatch.h"

OxMeshGatherer::OxMeshGatherer() = default;

OxMeshGatherer::~OxMeshGatherer() = default;

OxVertexMesh* OxMeshGatherer::getGeometry() const
{
    return shape ? shape->getGeometry() : nullptr;
}

bool OxMeshGatherer::gatherNode(OxNode* node)
{
    OxObject* object = node ? node->getObject() : nullptr;
    OxShape* current = object ? object->getCurrentShape() : nullptr;
    // A node without geometry is not a failure: each path returns true, whether or not anything
    // was appended.
    if (!current)
        return true;
    if (node->inherits(QStringLiteral("OCO"))) {
        if (current->inherits(QStringLiteral("OxPolyShape")))
            appendClothMesh(current, node);
        return true;
    }
    gatherShape(current, node);
    return true;
}

void OxMeshGatherer::gatherShape(OxShape* source, OxNode* node)
{
    if (!node->getObject() || !source || !source->getGeometry())
        return;
    OxMRMMesh* levels = nullptr;
    int shownLevel = -1;
    if (level >= 0 && source->inherits(QStringLiteral("OxMRMShape"))) {
        OxPolyMesh* mesh = static_cast<OxPolyShape*>(source)->getPolyMesh();
        if (mesh && mesh->inherits(QStringLiteral("OxMRMMesh"))) {
            levels = static_cast<OxMRMMesh*>(mesh);
            // The level switch changes the scene's own mesh, so the active level is remembered
            // here and put back at the end, after the faces have been copied.
            shownLevel = levels->getActiveFacetSetId();
            levels->setActiveFacetSet(level);
            node->getObject()->getCachedGeom(*node);
        }
    }
    OxVertexMesh* geometry = source->getGeometry();
    // Owns the temporary mesh with the other UV set until the function returns. That is long
    // enough, since appending copies vertices, UVs and faces.
    std::unique_ptr<OxPolyMesh> otherUVs;
    if (uvSet >= 0 && geometry->getUVSet(uvSet) && geometry->inherits(QStringLiteral("OxPolyMesh")))
        otherUVs.reset(static_cast<OxPolyMesh*>(geometry)->createAlternateUVMesh(geometry->getUVSet(uvSet)));
    if (otherUVs)
        geometry = otherUVs.get();
    if (source->inherits(QStringLiteral("OxPolyShape")) && geometry->inherits(QStringLiteral("OxPolyMesh")))
        appendPolyMesh(source, static_cast<OxPolyMesh*>(geometry), node);
    else if (source->inherits(QStringLiteral("OxSubDShape")) && geometry->inherits(QStringLiteral("OxSubDMesh")))
        appendSubdivisionCage(source, static_cast<OxSubDMesh*>(geometry), node);
    if (levels)
        levels->setActiveFacetSet(shownLevel);
}

OxPolyMesh* OxMeshGatherer::beginAppend(Kind wanted, const OxVertexMesh* mesh, int& vertexBase, int& uvBase)
{
    if (!shape) {
        shape = std::make_unique<OxPolyShape>();
        shape->setPolyMesh(new OxPolyMesh);
        kind = wanted;
    }
    OxPolyMesh* target = shape->getPolyMesh();
    // A null result comes before beginEdit, so callers can return without calling finishEdit.
    if (kind != wanted || !mesh || !target)
        return nullptr;
    target->beginEdit();
    // The old vertex count is the offset for the new faces: with 100 vertices gathered, corner 3
    // of the next mesh becomes vertex 103. UV values get an offset of their own because their
    // count can differ.
    vertexBase = target->getNumVertices();
    target->setVertexArray(vertexBase + mesh->getNumVertices());
    for (int i = 0; i < mesh->getNumVertices(); ++i)
        target->getVerticesPtr()[vertexBase + i] = mesh->getVertex(i);
    uvBase = 0;
    if (const OxMap* uvs = mesh->getUVs()) {
        if (!target->getUVs())
            target->setUVList(new OxMap(OxMap::Pnt2Map, uvs->getLabel()));
        OxMap* gathered = target->getUVs();
        uvBase = gathered->getNumValues();
        for (int i = 0; i < uvs->getNumValues(); ++i)
            gathered->appendPnt2Value(uvs->getPnt2Value(i));
    }
    // Material indices belong to one source shape, so index 0 of the next shape may be another
    // material and has to be looked up again.
    lastMaterial = -1;
    return target;
}

void OxMeshGatherer::activate(OxPolyMesh* target, OxShape* source, int material)
{
    if (material == lastMaterial)
        return;
    lastMaterial = material;
    target->activateMaterial(findOrAddMaterial(source->getMaterial(material)));
}

void OxMeshGatherer::appendPolyMesh(OxShape* source, const OxPolyMesh* mesh, OxNode* node)
{
    int vertexBase = 0, uvBase = 0;
    OxPolyMesh* target = beginAppend(Polygons, mesh, vertexBase, uvBase);
    if (!target)
        return;
    // Only the faces of an invisible node are skipped. Its vertices and UV values are already in,
    // so the numbering does not depend on visibility.
    if (!skipInvisible || node->isVisible())
        forEachPolyFace(*mesh, [&](int material, int count, const int* vertices, const int* uvs) {
            activate(target, source, material);
            target->startFace();
            // A negative UV index means the corner has none and must stay -1; adding the offset
            // would point it at another mesh's value.
            for (int c = 0; c < count; ++c)
                target->addFaceEdge(vertexBase + vertices[c], uvs[c] < 0 ? -1 : uvBase + uvs[c]);
            target->finishFace();
        });
    target->finishEdit();
}

void OxMeshGatherer::appendClothMesh(OxShape* source, OxNode* node)
{
    // Takes the node's cached geometry instead of the shape's own; the shape still supplies the
    // materials.
    OxVertexMesh* draped = node->getObject()->getCachedGeom(*node);
    if (draped && draped->inherits(QStringLiteral("OxPolyMesh")))
        appendPolyMesh(source, static_cast<OxPolyMesh*>(draped), node);
}

void OxMeshGatherer::appendSubdivisionCage(OxShape* source, const OxSubDMesh* mesh, OxNode* node)
{
    int vertexBase = 0, uvBase = 0;
    OxPolyMesh* target = beginAppend(Cage, mesh, vertexBase, uvBase);
    if (!target)
        return;
    if (!skipInvisible || node->isVisible()) {
        for (const OxSubDPatch& patch : mesh->getPatches()) {
            activate(target, source, patch.material);
            target->startFace();
            // A triangle is stored with its last corner repeated: vertices 4, 7, 9, 9 give three
            // corners, and 4, 7, 9, 12 give four.
            const int corners = patch.vertex[3] == patch.vertex[2] ? 3 : 4;
            for (int c = 0; c < corners; ++c)
                target->addFaceEdge(vertexBase + patch.vertex[c], patch.uv[c] < 0 ? -1 : uvBase + patch.uv[c]);
            target->finishFace();
        }
    }
    target->finishEdit();
}

// Sources that share a material also share one entry, so the list does not grow with each node.
int OxMeshGatherer::findOrAddMaterial(OxMaterial* material)
{
    const int found = shape->findMaterialIndex(material);
    return found >= 0 ? found : shape->insertMaterial(material, -1);
}
