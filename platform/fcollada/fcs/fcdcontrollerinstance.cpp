/*
 * Binds scene nodes as a skin's joints and derives the skeleton roots from them. The roots do not
 * follow joint changes by themselves: CalculateRootIds must run after the joints are set.
 */
#include "fcdcontrollerinstance.h"

#include "fcdscenenode.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDControllerInstance, FCDGeometryInstance)

FCDControllerInstance::FCDControllerInstance(FCDocument* document, FCDSceneNode* parent)
    : FCDGeometryInstance(document, parent, FCDEntity::CONTROLLER)
{
}

void FCDControllerInstance::AddJoint(FCDSceneNode* node)
{
    if (node == nullptr)
        return;
    node->SetJointFlag(true);
    m_joints.emplace_back(node);
    SetDirtyFlag();
}

void FCDControllerInstance::ResetJoints()
{
    // The nodes keep their joint flag, and the skeleton roots stay as they were.
    m_joints.clear();
    SetDirtyFlag();
}

void FCDControllerInstance::CalculateRootIds()
{
    const std::vector<FCDSceneNode*> joints = GetJoints();
    m_skeletonRoots.clear();
    for (FCDSceneNode* joint : joints) {
        bool underAnother = false;
        // With joints hip, knee below hip, and a separate tail, only "#hip" and "#tail" become
        // roots.
        for (FCDSceneNode* other : joints)
            underAnother = underAnother || (other != joint && other->IsAncestorOf(joint));
        if (!underAnother) {
            FUUri root;
            root.SetFragment(joint->GetDaeId());
            m_skeletonRoots.push_back(root);
        }
    }
    SetDirtyFlag();
}
