#pragma once

#include "icio.h"
#include "oxcolladamaterialimport.h"
#include "oxcolladapart.h"

class OxNode;
class OxPolyMesh;
class OxPolyShape;
class OxShape;
struct OxColladaImportData;

// The geometry of imported nodes: each instanced COLLADA geometry becomes a
// poly shape with positions, one UV set, polygon faces, material groups and
// face groups; geometry and morph instances become nodes holding such a
// shape, and a rig's alternate geometries become further shapes of a node.
class OxColladaGeometryImport : public OxColladaPart<OxColladaImportData> {
public:
    using OxColladaPart::OxColladaPart;

    // A new shape (the caller owns it); null for a null geometry or one without positions.
    OxPolyShape* createPolyShape(ICioGeometry* geometry, const OxColladaMaterialBindings& bindings);
    // Adds the list's faces to `mesh` (being edited) under the list's material:
    // each face group's faces under that group, then the ungrouped faces.
    void importPolygons(ICioPolygons* list, OxPolyShape* shape, OxPolyMesh* mesh, const OxColladaMaterialBindings& bindings);
    static void collectMaterialBindings(ICioGeometryInstance* instance, OxColladaMaterialBindings& bindings);
    static void collectMaterialBindings(ICioMorphInstance* instance, OxColladaMaterialBindings& bindings);
    static void collectMaterialBindings(ICioSkinInstance* instance, OxColladaMaterialBindings& bindings);
    // A new node with an object holding the instanced geometry; null without one.
    OxNode* createGeometryNode(ICioGeometryInstance* instance, ICioNode* node);
    // A new node over the morph's base geometry (or an empty shape when only
    // the rig's alternates give it shapes), already set up; null otherwise.
    OxNode* createMorphNode(ICioMorphInstance* instance, ICioNode* node);
    // Adds the rig's alternate shapes to the node's object: those listed
    // before the active index at their own index, the others appended.
    void importAltShapes(ICioPoserRig* rig, OxNode* node, int activeIndex);
    // Gives `added` the materials of `current` that share their names; its
    // own copies are kept until the read ends.
    void shareMaterials(OxShape* current, OxShape* added);

private:
    void preSizeFacets(ICioGeometry* geometry, OxPolyMesh* mesh);
    void addFace(ICioPolygons* list, int face, OxPolyMesh* mesh);
    // A node of the class the node's extras name, else a plain node, holding `shape`.
    static OxNode* createShapeNode(ICioNode* node, OxShape* shape);
    OxShape* createAltShape(ICioUnknown* entry, bool subdivided, ICioMorph*& morph);
};
