/*
 * Keeps scene nodes in a graph linked both ways: a parent lists its child and the child lists that
 * parent, and methods that change one list change the other. The links must stay free of loops,
 * because the ancestor test and the world transform recurse up through the parents. A node's own
 * matrix comes from its transforms, its world matrix from that and the first parent's.
 */
#include "fcdscenenode.h"

#include <algorithm>
#include <set>

#include "fcdentityinstance.h"
#include "fcdscenenodelod.h"
#include "fcdtransform.h"

FU_IMPLEMENT_OBJECT_TYPE(FCDSceneNode, FCDEntity)

FCDSceneNode::FCDSceneNode(FCDocument* document) : FCDEntity(document), m_visibility(this, 1.0f) {}

FCDSceneNode::~FCDSceneNode()
{
    m_instances.clear();
    m_transforms.clear();
    for (FCDSceneNode* parent : m_parents) {
        auto& siblings = parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    m_parents.clear();
    // Taken, not copied: the list is cleared all the same.
    std::vector<FCDSceneNode*> children;
    children.swap(m_children);
    for (FCDSceneNode* child : children) {
        // This node is struck from the child first, so a child released here no longer finds it
        // among its parents.
        auto& parents = child->m_parents;
        parents.erase(std::remove(parents.begin(), parents.end(), this), parents.end());
        if (parents.empty() && child->m_ownedByParents)
            child->Release();
    }
}

FCDSceneNode* FCDSceneNode::AddChildNode()
{
    auto* node = new FCDSceneNode(GetDocument());
    AdoptChild(node);
    return node;
}

FCDSceneNodeLOD* FCDSceneNode::AddChildNodeLOD()
{
    auto* node = new FCDSceneNodeLOD(GetDocument());
    AdoptChild(node);
    return node;
}

void FCDSceneNode::AdoptChild(FCDSceneNode* node)
{
    node->m_ownedByParents = true;
    AddChildNode(node);
}

bool FCDSceneNode::AddChildNode(FCDSceneNode* node)
{
    // An ancestor as child would close a loop, and the upward recursions would never end. The node
    // itself needs its own test, as IsAncestorOf gives false for it.
    if (node == nullptr || node == this || node->IsAncestorOf(this) ||
        std::find(m_children.begin(), m_children.end(), node) != m_children.end())
        return false;
    m_children.push_back(node);
    node->m_parents.push_back(this);
    SetDirtyFlag();
    return true;
}

bool FCDSceneNode::RemoveChildNode(FCDSceneNode* node)
{
    // Null never gets into the list, so it ends here as not found.
    auto it = std::find(m_children.begin(), m_children.end(), node);
    if (it == m_children.end())
        return false;
    m_children.erase(it);
    auto& parents = node->m_parents;
    parents.erase(std::remove(parents.begin(), parents.end(), this), parents.end());
    SetDirtyFlag();
    // Done last, because the node may be gone afterwards; callers must not use the pointer again.
    if (parents.empty() && node->m_ownedByParents)
        node->Release();
    return true;
}

bool FCDSceneNode::IsAncestorOf(const FCDSceneNode* node) const
{
    if (node == nullptr)
        return false;
    // Follows every parent, not just the first, so a loop through a second parent is found too.
    for (const FCDSceneNode* parent : node->m_parents)
        if (parent == this || IsAncestorOf(parent))
            return true;
    return false;
}

void FCDSceneNode::SetSubId(const std::string& subId)
{
    m_subId = FCDObjectWithId::CleanSubId(subId);
    SetDirtyFlag();
}

FCDTransform* FCDSceneNode::AddTransform(int type, int index)
{
    FCDTransform* transform = FCDTransform::Create(GetDocument(), this, type);
    // An unknown type leaves the list and the dirty flag as they were.
    if (transform == nullptr)
        return nullptr;
    SetDirtyFlag();
    return m_transforms.add(transform, index < 0 ? size_t(-1) : size_t(index));
}

FCDEntityInstance* FCDSceneNode::AddInstance(FCDEntity::Type entityType)
{
    SetDirtyFlag();
    return m_instances.add(FCDEntityInstance::Create(GetDocument(), this, entityType));
}

FCDEntityInstance* FCDSceneNode::AddInstance(FCDEntity* entity)
{
    if (entity == nullptr)
        return nullptr;
    FCDEntityInstance* instance = AddInstance(entity->GetType());
    instance->SetEntity(entity);
    return instance;
}

FMMatrix44 FCDSceneNode::ToMatrix() const
{
    FMMatrix44 matrix;
    // Multiplied on the right: T followed by R gives T * R, so a point is rotated first and then
    // moved.
    for (FCDTransform* transform : m_transforms)
        matrix = matrix * transform->ToMatrix();
    return matrix;
}

FMMatrix44 FCDSceneNode::CalculateWorldTransform() const
{
    const FCDSceneNode* parent = GetParent();
    return parent != nullptr ? parent->CalculateWorldTransform() * ToMatrix() : ToMatrix();
}

void FCDSceneNode::CleanSubIds()
{
    std::set<std::string> nodeSids;
    std::vector<FCDSceneNode*> pending = {this};
    std::set<FCDSceneNode*> visited;
    while (!pending.empty()) {
        FCDSceneNode* node = pending.back();
        pending.pop_back();
        // A node with two parents can be pushed twice; a second pass would find its own sid taken
        // and rename it.
        if (!visited.insert(node).second)
            continue;
        if (!node->m_subId.empty())
            node->m_subId = FCDObjectWithId::UniqueSubId(node->m_subId, nodeSids);
        // New for each node, so transforms of different nodes may share a sid.
        std::set<std::string> transformSids;
        for (FCDTransform* transform : node->m_transforms)
            if (!transform->GetSubId().empty())
                transform->SetSubId(FCDObjectWithId::UniqueSubId(transform->GetSubId(), transformSids));
        // Pushed backwards so that the stack yields the first child first: of two siblings with
        // sid "a", the first keeps it and the second becomes "a_1".
        for (auto it = node->m_children.rbegin(); it != node->m_children.rend(); ++it)
            pending.push_back(*it);
    }
}
