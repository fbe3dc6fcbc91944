#include "fcdskincontroller.h"

#include "fcdentityreference.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDSkinController, FCDObject)

FCDSkinController::FCDSkinController(FCDocument* document, FCDController* parent)
    : FCDObject(document), m_parent(parent), m_target(new FCDEntityReference(document))
{
}

FCDSkinController::~FCDSkinController()
{
    m_target->Release();
}

FCDEntity* FCDSkinController::GetTarget() const
{
    return m_target->GetEntity();
}

void FCDSkinController::SetTarget(FCDEntity* target)
{
    m_target->SetEntity(target);
    SetDirtyFlag();
}

void FCDSkinController::SetTargetUri(const FUUri& uri)
{
    m_target->SetUri(uri);
    SetDirtyFlag();
}

FCDSkinController::Joint& FCDSkinController::AddJoint(const std::string& id, const FMMatrix44& bindPoseInverse)
{
    m_joints.push_back({id, bindPoseInverse});
    SetDirtyFlag();
    return m_joints.back();
}

void FCDSkinController::SetInfluenceCount(size_t count)
{
    m_influences.resize(count);
    SetDirtyFlag();
}

void FCDSkinController::AddInfluence(size_t vertex, int32_t joint, float weight)
{
    if (vertex >= m_influences.size())
        return;
    m_influences[vertex].emplace_back(joint, weight);
    SetDirtyFlag();
}
