/*
 * Puts the bone wrapper on top of the node wrapper, adding questions about mesh, materials, joint
 * and IK.
 */
#pragma once

#include "oxzrnode.h"
#include "oxzrshapegeometry.h"

class OxBone;

// A bone of a figure with the geometry of its current shape.
class OxZRBone : public OxZRNode, public virtual IOxZRBone {
public:
    OxZRBone(OxBone* bone, IOxZRNode* parent);

    bool isSameBone(IOxZRBone* other) override;
    OxZRText getLabel() override;
    const char* getName() override;
    IOxZRPolyMesh* getPolyMesh() override;
    int getNumMaterials() override;
    IOxZRMaterial* getMaterial(int index) override;
    IOxZRPoserJoint* getPoserJoint() override;
    bool isDriverOf(IOxZRPoserJointParam* param) override;
    bool drivesParentJointParam(IOxZRPoserJointParam* param) override;
    bool isIKTarget() override;
    void queryInterface(const char* name, void** out) override;

private:
    OxBone* m_bone;
    QString m_label;
    // getName answers a bare char pointer, which needs storage that outlives the call.
    QByteArray m_name;
    // Held by value, so its header must be included, while OxBone needs only a forward
    // declaration.
    OxZRShapeGeometry m_geometry;
};
