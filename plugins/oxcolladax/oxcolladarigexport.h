#pragma once

#include "icio.h"
#include "oxcolladapart.h"
#include "oxoxacolladaexporter.h"

class OxNode;
class OxObject;
class OxPoserJoint;
class OxWarpen;

// The rig record every document node carries in the "OXA" extras (centre
// and end points, orientation, flags, active shape, label) and a bone's
// Poser joint parameters, so that an import rebuilds the node exactly.
class OxColladaRigExport : public OxColladaPart<OxOXACOLLADAExporter::Private> {
public:
    using OxColladaPart::OxColladaPart;

    // False when the rig cannot be obtained.
    bool exportPoserRig(OxNode* node, ICioNode* documentNode);
    // One document joint per parameter name (a repeated name is skipped),
    // each entered in the element table.
    bool exportPoserJoint(OxPoserJoint* joint, ICioPoserRig* rig);
    // Ties the deformer's document node to the nodes of its base and zone;
    // false when the deformer is null or either node was not exported.
    bool linkWarpenBaseAndZone(OxWarpen* deformer, ICioNode* documentNode);

private:
    // The object's shapes other than the current one, as alternates of the rig.
    bool exportAltShapes(OxObject* object, ICioPoserRig* rig, OxNode* node);
};
