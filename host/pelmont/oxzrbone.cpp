/*
 * Presents one core bone to the host: its texts, mesh, materials and joint, and its part in
 * driving joint parameters. The wrapper keeps a plain pointer to the bone, so the bone must
 * outlive it.
 */
#include "oxzrbone.h"

#include "oxbone.h"
#include "oxposeriktargetflag.h"
#include "oxposerjoint.h"
#include "oxposerjointparam.h"
#include "oxzrcreate.h"
#include "oxzrinterfacename.h"
#include "oxzrposerjoint.h"
#include "oxzrposerjointparam.h"
#include "oxzrtext.h"

// The name is converted once and kept here, so the pointer from getName lasts as long as the
// wrapper, and a later renaming does not show.
OxZRBone::OxZRBone(OxBone* bone, IOxZRNode* parent)
    : OxZRNode(bone, parent), m_bone(bone), m_label(oxZRLabelOrName(bone->getLabel(), bone->getName())),
      m_name(bone->getName().toUtf8()), m_geometry(*bone, true)
{
}

bool OxZRBone::isSameBone(IOxZRBone* other)
{
    // Null or an object of another class fails the cast and gives false. The core bones are
    // compared, so two wrappers of one bone count as the same.
    auto* wrapper = dynamic_cast<OxZRBone*>(other);
    return wrapper && wrapper->m_bone == m_bone;
}

OxZRText OxZRBone::getLabel()
{
    return oxZRText(m_label);
}

const char* OxZRBone::getName()
{
    return m_name.constData();
}

IOxZRPolyMesh* OxZRBone::getPolyMesh()
{
    return m_geometry.wrapPolyMesh();
}

int OxZRBone::getNumMaterials()
{
    return m_geometry.numMaterials();
}

IOxZRMaterial* OxZRBone::getMaterial(int index)
{
    return m_geometry.wrapMaterial(index);
}

IOxZRPoserJoint* OxZRBone::getPoserJoint()
{
    OxPoserJoint* joint = OxPoserJoint::findJoint(m_bone, nullptr);
    return joint ? oxZRCreate<OxZRPoserJoint>(joint) : nullptr;
}

// The core keeps the driving channel; its owner is the driving bone.
bool OxZRBone::isDriverOf(IOxZRPoserJointParam* param)
{
    const OxPoserJointParam* core = OxZRPoserJointParam::coreParam(param);
    return core && core->drivingNode() == m_bone;
}

// Whether this bone drives the parameter of the same kind and axis in its
// parent bone's joint.
bool OxZRBone::drivesParentJointParam(IOxZRPoserJointParam* param)
{
    const OxPoserJointParam* core = OxZRPoserJointParam::coreParam(param);
    // Null when the parent is not a bone, as for one directly under the figure; the answer is then
    // false.
    const auto* parentBone = qobject_cast<const OxBone*>(m_bone->getNodeParent());
    const OxPoserJoint* joint = parentBone ? OxPoserJoint::findJoint(parentBone, nullptr) : nullptr;
    if (!core || !joint)
        return false;
    for (int i = 0; i < joint->getNumParams(); ++i) {
        const OxPoserJointParam* candidate = joint->getParam(i);
        // Compared by type and axis, not by identity, so the given parameter may come from a
        // different joint.
        if (candidate->type() == core->type() && candidate->getAxis() == core->getAxis() && candidate->drivingNode() == m_bone)
            return true;
    }
    return false;
}

bool OxZRBone::isIKTarget()
{
    // The mark is the presence of a data item of this type; one is enough.
    for (int i = 0; i < m_bone->getNumDataItems(); ++i)
        if (dynamic_cast<const OxPoserIKTargetFlag*>(m_bone->getDataItem(i)))
            return true;
    return false;
}

void OxZRBone::queryInterface(const char* name, void** out)
{
    if (oxZRAsksFor(name, "IOxZRBone"))
        *out = static_cast<IOxZRBone*>(this);
    else
        OxZRNode::queryInterface(name, out);
}
