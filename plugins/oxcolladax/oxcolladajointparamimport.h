#pragma once

#include "icio.h"
#include "oxcolladapart.h"

class OxPoserJoint;
class OxPoserJointParam;
struct OxColladaImportData;

// A bone's Poser joint parameters from its rig: one parameter of the
// joint's kind (0 twist, 1 bend, 2 smooth scale) per document joint, with
// lengths in the document's unit scaled to centimetres and angles kept. Each
// parameter is registered under its document joint, so that the link pass
// binds its driving bone.
class OxColladaJointParamImport : public OxColladaPart<OxColladaImportData> {
public:
    enum JointKind { Twist = 0, Bend = 1, SmoothScale = 2 };

    using OxColladaPart::OxColladaPart;

    // Every joint of `rig`, in index order; kinds without a parameter class
    // (curves among them: the core keeps no curve in a joint) add nothing.
    void importJointParams(ICioPoserRig* rig, OxPoserJoint* target);
    // The parameter made for `joint`, or null for another kind.
    OxPoserJointParam* importJointParam(ICioPoserJoint* joint, OxPoserJoint* target);

private:
    OxPoserJointParam* importBendParam(ICioPoserJoint* joint);
    OxPoserJointParam* importTwistParam(ICioPoserJoint* joint);
    OxPoserJointParam* importSmoothScaleParam(ICioPoserJoint* joint);
    // What every kind shares: axis, name, flip, and the falloff matrices in centimetres.
    void importJointParamCommon(ICioPoserJoint* joint, OxPoserJointParam* param);
    float length(float documentLength) const;
};
