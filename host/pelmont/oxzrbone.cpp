#include "oxzrbone.h"

#include "oxbone.h"
#include "oxposeriktargetflag.h"
#include "oxzrinterfacename.h"
#include "oxzrtext.h"

OxZRBone::OxZRBone(OxBone* bone, IOxZRNode* parent)
    : OxZRNode(bone, parent), m_bone(bone), m_label(oxZRLabelOrName(bone->getLabel(), bone->getName())),
      m_name(bone->getName().toUtf8()), m_geometry(*bone, true)
{
}

bool OxZRBone::isSameBone(IOxZRBone* other)
{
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
    return nullptr;
}

int OxZRBone::getNumMaterials()
{
    return m_geometry.numMaterials();
}

IOxZRMaterial* OxZRBone::getMaterial(int index)
{
    return nullptr;
}

IOxZRPoserJoint* OxZRBone::getPoserJoint()
{
    return nullptr;
}

bool OxZRBone::isDriverOf(IOxZRPoserJointParam* param)
{
    return false;
}

bool OxZRBone::drivesParentJointParam(IOxZRPoserJointParam* param)
{
    return false;
}

bool OxZRBone::isIKTarget()
{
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
