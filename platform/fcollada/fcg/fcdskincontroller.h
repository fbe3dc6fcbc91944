#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fcdobject.h"
#include "fcollada_export.h"
#include "fmmatrix44.h"
#include "fuuri.h"

class FCDController;
class FCDEntity;
class FCDEntityReference;

// A skin: the geometry or controller it deforms, the bind-shape matrix, the
// joints (by id or sid, each with its inverse bind matrix) and, per vertex,
// (joint index, weight) influence pairs.
class FCOLLADA_EXPORT FCDSkinController : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDSkinController)
public:
    struct Joint {
        std::string id;
        FMMatrix44 bindPoseInverse;
    };
    using Influence = std::pair<int32_t, float>;

    FCDSkinController(FCDocument* document, FCDController* parent);
    ~FCDSkinController() override;

    FCDController* GetParent() const { return m_parent; }
    FCDEntityReference* GetTargetReference() const { return m_target; }
    FCDEntity* GetTarget() const;
    void SetTarget(FCDEntity* target);
    void SetTargetUri(const FUUri& uri);

    const FMMatrix44& GetBindShapeTransform() const { return m_bindShape; }
    // Sets the matrix and marks the skin changed.
    void SetBindShapeTransform(const FMMatrix44& matrix) { SetField(m_bindShape, matrix); }

    size_t GetJointCount() const { return m_joints.size(); }
    const Joint& GetJoint(size_t index) const { return m_joints[index]; }
    Joint& GetJoint(size_t index) { return m_joints[index]; }
    Joint& AddJoint(const std::string& id, const FMMatrix44& bindPoseInverse);

    size_t GetInfluenceCount() const { return m_influences.size(); }
    // One influence list per vertex: grown with empty lists or cut.
    void SetInfluenceCount(size_t count);
    const std::vector<Influence>& GetVertexInfluence(size_t vertex) const { return m_influences[vertex]; }
    void AddInfluence(size_t vertex, int32_t joint, float weight);

private:
    FCDController* m_parent;
    FCDEntityReference* m_target;
    FMMatrix44 m_bindShape;
    std::vector<Joint> m_joints;
    std::vector<std::vector<Influence>> m_influences;
};
