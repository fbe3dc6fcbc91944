/*
 * Maintains a skin's target reference, joints and the shared influence table, in which m_ends
 * marks where each vertex's run stops.
 */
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
    // The returned reference lasts until the next AddJoint, which may reallocate the vector.
    m_joints.push_back({id, bindPoseInverse});
    SetDirtyFlag();
    return m_joints.back();
}

void FCDSkinController::SetInfluenceCount(size_t count)
{
    m_vertexCount = count;
    m_ends.reserve(count);
    // Growing leaves m_ends short, which reads as empty lists. Cutting ends {2, 3, 5} to two
    // vertices leaves {2, 3} and three influences.
    if (count < m_ends.size()) {
        m_ends.resize(count);
        m_influences.resize(m_ends.empty() ? 0 : m_ends.back());
    }
    SetDirtyFlag();
}

void FCDSkinController::InsertInfluence(size_t vertex, int32_t joint, float weight)
{
    if (vertex >= m_vertexCount)
        return;
    // Inserting at the vertex's end keeps its order. With ends {2, 3}, adding to vertex 0 inserts
    // at 2 and gives {3, 4}.
    m_influences.insert(m_influences.begin() + long(m_ends[vertex]), Influence(joint, weight));
    for (size_t later = vertex; later < m_ends.size(); ++later)
        ++m_ends[later];
    SetDirtyFlag();
}
