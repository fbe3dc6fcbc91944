#pragma once

#include "icio.h"
#include "oxcolladapart.h"
#include "oxoxacolladaexporter.h"
#include "oxvec3.h"

#include <QString>

class OxMorph;
class OxNode;
class OxObject;
class OxShape;

// The shapes of objects as document geometries: one per mesh (and, outside
// the enhanced profile, per node origin), shown by the node's geometry or
// morph instance, and the object's other shapes as alternates of its rig.
class OxColladaShapeExport : public OxColladaPart<OxOXACOLLADAExporter::Private> {
public:
    using OxColladaPart::OxColladaPart;

    // The document geometry of the shape's mesh for a node at `origin`,
    // made on first use with the id `baseName` + "-geom"; null on failure.
    ICioGeometry* exportGeometry(OxShape* shape, const QString& baseName, const OxVec3& origin);
    // Fills the accumulator from the shape, after baking the chosen
    // modifiers and the scale; `owner` is the document object the symbols
    // are recorded for. Shapes without a mesh write nothing.
    bool accumulateShape(OxShape* shape, OxObject* object, ICioGeometryAccumulator* accumulator, ICioUnknown* owner);
    // The node's current shape as its geometry or morph instance.
    bool exportObjectShape(OxNode* node, ICioNode* documentNode);
    // A further shape of the node's object as an alternate of its rig.
    bool exportAltShape(OxShape* shape, OxObject* object, ICioPoserRig* rig, OxNode* node);
    // The first of the object's morphs whose vertex count fits the
    // geometry (and, when `useMorphSet`, that the user chose); null for none.
    OxMorph* selectMorph(OxObject* object, ICioGeometry* geometry, bool useMorphSet) const;

private:
    // A morph named `name` based on `geometry`, with a target per exported
    // morph of `object` (ids suffixed by `name`), entered in the morph table
    // for `shape`; null when a target cannot be made.
    ICioMorph* createMorph(OxShape* shape, OxObject* object, ICioGeometry* geometry, const QString& name);
    // Names, for the export's warning, the morphs of the node's object that
    // the modifier lists (when they are used) neither export nor bake.
    void noteLeftOutMorphs(OxNode* node, OxObject* object);
};
