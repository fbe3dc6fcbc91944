#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "fcdentity.h"
#include "fcdparameteranimatablet.h"
#include "fcollada_export.h"
#include "fmmatrix44.h"
#include "fuobjectcontainer.h"

class FCDEntityInstance;
class FCDSceneNodeLOD;
class FCDTransform;

// A node of a visual scene (a library entry is a scene root). A node may
// have several parents; the first one counts for its world position. Nodes
// made by AddChildNode() belong to their parents and are released with the
// last of them; a node linked with AddChildNode(node) keeps its owner.
// Releasing a node unlinks it from its parents and children.
class FCOLLADA_EXPORT FCDSceneNode : public FCDEntity {
    FU_DECLARE_OBJECT_TYPE(FCDSceneNode)
public:
    explicit FCDSceneNode(FCDocument* document);
    ~FCDSceneNode() override;

    Type GetType() const override { return SCENE_NODE; }

    size_t GetParentCount() const { return m_parents.size(); }
    FCDSceneNode* GetParent(size_t index = 0) const { return index < m_parents.size() ? m_parents[index] : nullptr; }
    size_t GetChildrenCount() const { return m_children.size(); }
    FCDSceneNode* GetChild(size_t index) const { return index < m_children.size() ? m_children[index] : nullptr; }
    FCDSceneNode* AddChildNode();
    // A new level-of-detail child.
    FCDSceneNodeLOD* AddChildNodeLOD();
    // Links an existing node; refused (false) for the node itself, a node
    // already linked here and an ancestor of this node.
    bool AddChildNode(FCDSceneNode* node);
    // Unlinks the child; a child made by AddChildNode() and left without
    // parents is released.
    bool RemoveChildNode(FCDSceneNode* node);
    bool IsAncestorOf(const FCDSceneNode* node) const;

    const std::string& GetSubId() const { return m_subId; }
    // Sets the cleaned sid (FCDObjectWithId::CleanSubId).
    void SetSubId(const std::string& subId);
    bool GetJointFlag() const { return m_joint; }
    void SetJointFlag(bool joint) { SetField(m_joint, joint); }

    size_t GetTransformCount() const { return m_transforms.size(); }
    FCDTransform* GetTransform(size_t index) const { return m_transforms.at(index); }
    // A new transform of the type (FCDTransform::Type) at the index, or
    // appended for -1 or an index past the end; null for an unknown type.
    FCDTransform* AddTransform(int type, int index = -1);

    size_t GetInstanceCount() const { return m_instances.size(); }
    FCDEntityInstance* GetInstance(size_t index) const { return m_instances.at(index); }
    // A new instance of an entity of the kind (FCDEntityInstance::Create).
    FCDEntityInstance* AddInstance(FCDEntity::Type entityType);
    // A new instance of the entity, of its kind.
    FCDEntityInstance* AddInstance(FCDEntity* entity);

    // 1 visible, 0 hidden; animatable.
    FCDParameterAnimatableFloat& GetVisibility() { return m_visibility; }

    // The product of the node's transforms in order.
    FMMatrix44 ToMatrix() const;
    // The first parent's world matrix times ToMatrix.
    FMMatrix44 CalculateWorldTransform() const;

    // Makes the sids of this node's tree unique: a node sid met before in the
    // tree, or a transform sid met before in its node, gets "_<n>" with the
    // smallest free n from 1.
    void CleanSubIds();

private:
    // Links a node made for this parent, owned by its parents.
    void AdoptChild(FCDSceneNode* node);

    std::vector<FCDSceneNode*> m_parents;
    std::vector<FCDSceneNode*> m_children;
    bool m_ownedByParents = false;
    std::string m_subId;
    bool m_joint = false;
    FUObjectContainer<FCDTransform> m_transforms;
    FUObjectContainer<FCDEntityInstance> m_instances;
    FCDParameterAnimatableFloat m_visibility;
};
