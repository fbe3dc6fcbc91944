/*
 * Presents a skeleton as a node with bones, welds and a follow target. Bones and welds are listed
 * once, at construction, with each weld kept as two positions in the bone list, while the follow
 * target is read at each call. Bone and target wrappers are made anew per request and without a
 * parent.
 */
#include "oxzrskeleton.h"

#include "oxbone.h"
#include "oxskeleton.h"
#include "oxweld.h"
#include "oxzrbone.h"
#include "oxzrcreate.h"
#include "oxzrinterfacename.h"
#include "oxzrtext.h"

OxZRSkeleton::OxZRSkeleton(OxSkeleton* skeleton, IOxZRNode* parent)
    : OxZRNode(skeleton, parent), m_skeleton(skeleton), m_label(oxZRLabelOrName(skeleton->getLabel(), skeleton->getName()))
{
    // The bones must be listed first, because the weld loop looks up positions in this list.
    skeleton->getAllBones(m_bones);
    QListIterator<OxWeld*> welds = skeleton->weldListIterator();
    while (welds.hasNext()) {
        const OxWeld* weld = welds.next();
        // With bones A, B and C, a weld of C to B stores 2 here and 1 below; a bone not in the
        // list stores -1. Both lists grow together, so one index serves both.
        m_weldBoneIndex.append(m_bones.indexOf(weld->getWeldBone()));
        m_weldTargetIndex.append(m_bones.indexOf(weld->getTargetBone()));
    }
}

bool OxZRSkeleton::isSameSkeleton(IOxZRSkeleton* other)
{
    // Two wrappers can stand for one skeleton, so the core pointers are compared; null never
    // matches.
    auto* wrapper = dynamic_cast<OxZRSkeleton*>(other);
    return wrapper && wrapper->m_skeleton == m_skeleton;
}

OxZRText OxZRSkeleton::getLabel()
{
    return oxZRText(m_label);
}

bool OxZRSkeleton::hasFollowTarget()
{
    return m_skeleton->getFollowTarget() != nullptr;
}

IOxZRSkeleton* OxZRSkeleton::getFollowTarget()
{
    OxSkeleton* target = m_skeleton->getFollowTarget();
    return target ? oxZRCreate<OxZRSkeleton>(target, nullptr) : nullptr;
}

int OxZRSkeleton::getNumBones()
{
    return m_bones.size();
}

IOxZRBone* OxZRSkeleton::getBone(int index)
{
    if (index < 0 || index >= m_bones.size())
        return nullptr;
    return oxZRCreate<OxZRBone>(m_bones.at(index), nullptr);
}

int OxZRSkeleton::getNumWelds()
{
    return m_weldBoneIndex.size();
}

int OxZRSkeleton::getWeldBoneIndex(int index)
{
    // -1 means either an index out of range or a weld bone missing from the bone list.
    return m_weldBoneIndex.value(index, -1);
}

int OxZRSkeleton::getWeldTargetBoneIndex(int index)
{
    return m_weldTargetIndex.value(index, -1);
}

void OxZRSkeleton::queryInterface(const char* name, void** out)
{
    if (oxZRAsksFor(name, "IOxZRSkeleton"))
        *out = static_cast<IOxZRSkeleton*>(this);
    else
        OxZRNode::queryInterface(name, out);
}
