/*
 * Builds poly shapes from document geometry and puts them into nodes. createPolyShape fills
 * vertices and UVs first, then reserves room for the faces and adds them list by list through
 * importPolygons and addFace, which refer to those vertices and UVs by index. The node makers and
 * createAltShape all go through it, after gathering the instance's material bindings by symbol.
 * Counts of refused faces and of features that are not carried over go into the shared import
 * state.
 */
#include "oxcolladageometryimport.h"

#include "oxcolladaclassattributereader.h"
#include "oxcolladaimportdata.h"
#include "oxcolladamorphimport.h"
#include "oxcolladanodeimport.h"
#include "oxcolladatext.h"
#include "oxmap.h"
#include "oxmaterial.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxsubdshape.h"

#include <vector>

namespace {

// A template, because the geometry, morph and skin instances offer the same binding calls. Entries
// with an empty symbol or without a material are skipped, since faces find their material by
// symbol.
template <class Instance> void collectBindings(Instance* instance, OxColladaMaterialBindings& bindings)
{
    if (!instance)
        return;
    const int count = instance->GetMaterialBindingCount();
    for (int i = 0; i < count; ++i) {
        const QString symbol = OxColladaText::fromName(instance->GetMaterialSymbol(i));
        ICioMaterial* material = instance->GetMaterial(i);
        if (!symbol.isEmpty() && material)
            bindings.insert(symbol, material);
    }
}

// The cast is unchecked, so the name must be that of the type given as Part. A null entry gives
// null.
template <class Part> Part* queryPart(ICioUnknown* entry, const char* name)
{
    void* part = nullptr;
    return entry ? static_cast<Part*>(entry->QueryInterface(name, &part)) : nullptr;
}

bool isSubdivided(ICioPoserRig* rig)
{
    return rig && rig->IsSubdivided();
}

} // namespace

void OxColladaGeometryImport::collectMaterialBindings(ICioGeometryInstance* instance, OxColladaMaterialBindings& bindings)
{
    collectBindings(instance, bindings);
}

void OxColladaGeometryImport::collectMaterialBindings(ICioMorphInstance* instance, OxColladaMaterialBindings& bindings)
{
    collectBindings(instance, bindings);
}

void OxColladaGeometryImport::collectMaterialBindings(ICioSkinInstance* instance, OxColladaMaterialBindings& bindings)
{
    collectBindings(instance, bindings);
}

// The mesh stays in editing from beginEdit to finishEdit, and only then is it handed to the shape.
// A geometry without positions is turned away before anything is allocated.
OxPolyShape* OxColladaGeometryImport::createPolyShape(ICioGeometry* geometry, const OxColladaMaterialBindings& bindings)
{
    ICioFloat3Source* positions = geometry ? geometry->GetPositions() : nullptr;
    if (!positions)
        return nullptr;
    // The core's meshes keep no vertex colours.
    if (geometry->HasVertexColors())
        ++d.vertexColourMeshes;
    auto* shape = new OxPolyShape;
    auto* mesh = new OxPolyMesh;
    mesh->beginEdit(true);
    const int vertexCount = qMax(0, positions->GetCount());
    mesh->setVertexArray(vertexCount);
    OxVec3* vertices = mesh->getVerticesPtr();
    // Only positions are scaled: with a unit scale of 100 an x of 0.25 becomes 25, while UVs are
    // taken as they are.
    const float unit = float(d.unitScale);
    for (int i = 0; i < vertexCount; ++i) {
        float x = 0, y = 0, z = 0;
        positions->GetValue(i, &x, &y, &z);
        vertices[i] = OxVec3(x * unit, y * unit, z * unit);
    }
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    if (ICioFloat2Source* source = geometry->GetUVs()) {
        const int count = source->GetCount();
        for (int i = 0; i < count; ++i) {
            float u = 0, v = 0;
            source->GetValue(i, &u, &v);
            uvs->appendPnt2Value(OxPnt2(u, v));
        }
    }
    // The map needs at least one value, because addFace turns a missing UV index into 0 and the
    // mesh refuses corners beyond its UVs. Without this entry a geometry with no UVs would lose
    // its faces.
    if (uvs->getNumValues() < 1)
        uvs->appendPnt2Value(OxPnt2(0, 0));
    mesh->setUVList(uvs);
    preSizeFacets(geometry, mesh);
    const int lists = geometry->GetPolygonsCount();
    for (int k = 0; k < lists; ++k) {
        ICioPolygons* list = geometry->GetPolygons(k);
        if (!list)
            continue;
        // The list is released only after its faces were added; preSizeFacets has gone through the
        // same lists before and left them unreleased for this pass.
        importPolygons(list, shape, mesh, bindings);
        list->ReleasePolygons();
    }
    mesh->finishEdit();
    shape->setPolyMesh(mesh);
    return shape;
}

// The triangles and quads of every list counted first, so that the mesh
// grows once.
void OxColladaGeometryImport::preSizeFacets(ICioGeometry* geometry, OxPolyMesh* mesh)
{
    int triangles = 0, quads = 0;
    const int lists = geometry->GetPolygonsCount();
    for (int k = 0; k < lists; ++k) {
        ICioPolygons* list = geometry->GetPolygons(k);
        const int faces = list ? list->GetPolygonCount() : 0;
        for (int face = 0; face < faces; ++face) {
            const int* corners = nullptr;
            const int count = list->GetPolygonCorners(face, &corners);
            // Each comparison adds 1 or 0: faces of 3, 4, 4 and 5 corners count as one triangle
            // and two quads. Faces of other sizes get no room reserved. The counts are taken
            // before the mesh can refuse a face, so they may exceed what is added.
            triangles += count == 3;
            quads += count == 4;
        }
    }
    mesh->preSizeTris(mesh->getNumTris() + triangles);
    mesh->preSizeQuads(mesh->getNumQuads() + quads);
}

// Grouped faces are added first, so the mesh's face order can differ from the document's: of five
// faces with 1 and 3 in a group, the order becomes 1, 3, 0, 2, 4.
void OxColladaGeometryImport::importPolygons(ICioPolygons* list, OxPolyShape* shape, OxPolyMesh* mesh,
                                             const OxColladaMaterialBindings& bindings)
{
    const QString symbol = OxColladaText::fromName(list->GetMaterial());
    mesh->activateMaterial(OxColladaMaterialImport(d).chooseMaterial(symbol, bindings, shape));
    const int faces = qMax(0, list->GetPolygonCount());
    std::vector<bool> added(size_t(faces), false);
    if (ICioFacetGroupList* groups = list->GetFacetGroupList()) {
        const int groupCount = groups->GetCount();
        for (int g = 0; g < groupCount; ++g) {
            ICioFacetGroup* group = groups->GetFacetGroup(g);
            if (!group)
                continue;
            const QString name = OxColladaText::fromName(group->GetName());
            mesh->activateFaceGroup(name);
            const int members = group->GetPolygonCount();
            for (int j = 0; j < members; ++j) {
                const int face = group->GetPolygon(j);
                // A group may name faces the list does not have; such an index would also reach
                // outside the added flags.
                if (face < 0 || face >= faces)
                    continue;
                addFace(list, face, mesh);
                // The flag is set even when the mesh refused the face, so the pass below neither
                // tries it again nor counts it twice.
                added[size_t(face)] = true;
            }
            // The group is closed before the next one opens, so that later faces, the ungrouped
            // ones included, do not fall into it.
            mesh->deactivateFaceGroup(name);
        }
    }
    for (int face = 0; face < faces; ++face) {
        if (!added[size_t(face)])
            addFace(list, face, mesh);
    }
}

// Each corner takes three integers, of which the first is used as the vertex index and the third
// as the UV index: corner 2 reads entries 6 and 8. Negative indices become 0.
void OxColladaGeometryImport::addFace(ICioPolygons* list, int face, OxPolyMesh* mesh)
{
    const int* triples = nullptr;
    const int corners = list->GetPolygonCorners(face, &triples);
    if (corners < 0)
        return;
    mesh->startFace();
    for (int c = 0; c < corners; ++c)
        mesh->addFaceEdge(qMax(0, triples[3 * c]), qMax(0, triples[3 * c + 2]));
    // The mesh refuses corners beyond its vertices or UVs, and faces of too few or too many corners.
    if (!mesh->finishFace())
        ++d.refusedFaces;
}

// An element made from the extras that is not a node is deleted and a plain node used instead. The
// shape passes to the node's new object, so callers must not delete it afterwards.
OxNode* OxColladaGeometryImport::createShapeNode(ICioNode* node, OxShape* shape)
{
    OxElement* element = OxColladaClassAttributeReader::createClassFromExtras(node->GetCustomSettings(), "OxNode");
    auto* made = qobject_cast<OxNode*>(element);
    if (!made) {
        delete element;
        made = new OxNode;
    }
    auto* object = new OxObject;
    object->addShape(shape, -1);
    made->setObject(object);
    return made;
}

// Both arguments must be non-null. Unlike the node from createMorphNode, this one is returned
// without setupNode having been called on it.
OxNode* OxColladaGeometryImport::createGeometryNode(ICioGeometryInstance* instance, ICioNode* node)
{
    OxColladaMaterialBindings bindings;
    collectMaterialBindings(instance, bindings);
    OxPolyShape* shape = createPolyShape(instance->GetGeometry(), bindings);
    if (!shape)
        return nullptr;
    OxNode* made = createShapeNode(node, shape);
    const QString name = OxColladaText::fromName(instance->GetName());
    shape->setName(name.isEmpty() ? QStringLiteral("geom") : name);
    if (isSubdivided(node->GetPoserRig()))
        OxSubDShape::convertToSubD(made, 1);
    return made;
}

OxNode* OxColladaGeometryImport::createMorphNode(ICioMorphInstance* instance, ICioNode* node)
{
    ICioMorph* morph = instance->GetMorph();
    if (!morph)
        return nullptr;
    ICioPoserRig* rig = node->GetPoserRig();
    OxColladaMaterialBindings bindings;
    collectMaterialBindings(instance, bindings);
    OxPolyShape* shape = nullptr;
    if (ICioGeometry* base = morph->GetBase())
        shape = createPolyShape(base, bindings);
    else if (rig && rig->GetAltGeometryCount() > 0)
        shape = new OxPolyShape;
    if (!shape)
        return nullptr;
    // The mesh under a morph of a skin comes in morphed but not skinned.
    if (morph->IsOverSkin())
        ++d.foreignSkins;
    OxNode* made = createShapeNode(node, shape);
    // The node already has its object and shape at this point, and importMorphs then adds to that
    // same object.
    OxColladaNodeImport(d).setupNode(made, node, false);
    OxColladaMorphImport(d).importMorphs(made->getObject(), morph, OxColladaMorphImport::MorphNode);
    if (isSubdivided(rig))
        OxSubDShape::convertToSubD(made, 1);
    return made;
}

// A morph instance is tried first and a geometry instance second; an entry that is neither gives
// null. The morph argument is written only for a morph instance, so the caller must set it to null
// beforehand.
OxShape* OxColladaGeometryImport::createAltShape(ICioUnknown* entry, bool subdivided, ICioMorph*& morph)
{
    auto* morphInstance = queryPart<ICioMorphInstance>(entry, "ICioMorphInstance");
    auto* geometryInstance = morphInstance ? nullptr : queryPart<ICioGeometryInstance>(entry, "ICioGeometryInstance");
    if (!morphInstance && !geometryInstance)
        return nullptr;
    OxColladaMaterialBindings bindings;
    ICioGeometry* geometry = nullptr;
    QString name;
    if (morphInstance) {
        morph = morphInstance->GetMorph();
        geometry = morph ? morph->GetBase() : nullptr;
        collectMaterialBindings(morphInstance, bindings);
        name = OxColladaText::fromName(morphInstance->GetName());
        if (name.isEmpty())
            name = QStringLiteral("morph");
    } else {
        geometry = geometryInstance->GetGeometry();
        collectMaterialBindings(geometryInstance, bindings);
        name = OxColladaText::fromName(geometryInstance->GetName());
        if (name.isEmpty())
            name = QStringLiteral("shape");
    }
    // An entry without usable geometry still yields an empty shape, so that the alternate keeps
    // its place among the node's shapes.
    OxPolyShape* poly = createPolyShape(geometry, bindings);
    if (!poly)
        poly = new OxPolyShape;
    OxShape* shape = poly;
    if (subdivided) {
        // The subdivision shape is built from the poly shape, which is then deleted; an empty one
        // stands in when the conversion gives nothing.
        OxSubDShape* subd = OxSubDShape::fromPolyShape(*poly, 1);
        delete poly;
        shape = subd ? subd : new OxSubDShape;
    }
    shape->setName(name);
    return shape;
}

// The shape the node already has ends up at the active index. With an active index of 2 and
// alternates A0 to A3 beside a shape B, the order becomes A0, A1, B, A2, A3.
void OxColladaGeometryImport::importAltShapes(ICioPoserRig* rig, OxNode* node, int activeIndex)
{
    if (!rig || !node)
        return;
    const int count = rig->GetAltGeometryCount();
    for (int i = 0; i < count; ++i) {
        ICioMorph* morph = nullptr;
        OxShape* shape = createAltShape(rig->GetAltGeometry(i), rig->IsSubdivided(), morph);
        if (!shape)
            continue;
        OxObject* object = node->getObject();
        if (!object) {
            object = new OxObject;
            node->setObject(object);
            object->addShape(shape, -1);
        } else {
            // Sharing comes before adding, while the current shape is certain to be one the object
            // held already.
            shareMaterials(object->getCurrentShape(), shape);
            object->addShape(shape, i < activeIndex ? i : -1);
        }
        OxColladaMorphImport(d).importMorphs(object, morph, OxColladaMorphImport::AlternateShape);
    }
}

// Materials are matched by name alone. One without a namesake in the current shape stays with the
// added shape, and one that is already the same object is skipped, so it is not retired while in
// use.
void OxColladaGeometryImport::shareMaterials(OxShape* current, OxShape* added)
{
    if (!current || !added)
        return;
    for (int i = 0; i < added->getNumMaterials(); ++i) {
        OxMaterial* own = added->getMaterial(i);
        OxMaterial* shared = own ? current->findMaterial(own->getName()) : nullptr;
        if (!shared || shared == own)
            continue;
        // The shape lets go of its own copy; the import state keeps it until the read ends.
        d.retiredMaterials.emplace_back(own);
        added->replaceMaterial(own, shared);
    }
}
