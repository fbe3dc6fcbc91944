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
// (joint index, weight) influence pairs. The pairs of all vertices lie in one
// table in vertex order, so that a skin costs a few blocks, not one per vertex.
class FCOLLADA_EXPORT FCDSkinController : public FCDObject {
    FU_DECLARE_OBJECT_TYPE(FCDSkinController)
public:
    struct Joint {
        std::string id;
        FMMatrix44 bindPoseInverse;
    };
    using Influence = std::pair<int32_t, float>;
    // One vertex's influences, a view into the skin's table.
    class VertexInfluences {
    public:
        VertexInfluences(const Influence* first, size_t count) : m_first(first), m_count(count) {}
        const Influence* begin() const { return m_first; }
        const Influence* end() const { return m_first + m_count; }
        size_t size() const { return m_count; }
        bool empty() const { return m_count == 0; }
        const Influence& operator[](size_t index) const { return m_first[index]; }

    private:
        const Influence* m_first;
        size_t m_count;
    };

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

    size_t GetInfluenceCount() const { return m_vertexCount; }
    // One influence list per vertex: grown with empty lists or cut.
    void SetInfluenceCount(size_t count);
    VertexInfluences GetVertexInfluence(size_t vertex) const
    {
        if (vertex >= m_ends.size())
            return {m_influences.data() + m_influences.size(), 0};
        const size_t start = vertex == 0 ? 0 : m_ends[vertex - 1];
        return {m_influences.data() + start, m_ends[vertex] - start};
    }
    // Appends to the vertex's list; cheap when no later vertex has influences
    // yet, i.e. when the vertices are filled in order.
    void AddInfluence(size_t vertex, int32_t joint, float weight)
    {
        if (vertex >= m_vertexCount || vertex + 1 < m_ends.size()) {
            InsertInfluence(vertex, joint, weight);
            return;
        }
        m_ends.resize(vertex + 1, m_influences.size());
        m_influences.emplace_back(joint, weight);
        ++m_ends.back();
        SetDirtyFlag();
    }
    // Room for this many influences of all vertices together.
    void ReserveInfluences(size_t count) { m_influences.reserve(count); }
    // The influences of all vertices together.
    size_t GetInfluenceTotal() const { return m_influences.size(); }

private:
    // Adds to a vertex before the last that has influences, or to none.
    void InsertInfluence(size_t vertex, int32_t joint, float weight);

    FCDController* m_parent;
    FCDEntityReference* m_target;
    FMMatrix44 m_bindShape;
    std::vector<Joint> m_joints;
    size_t m_vertexCount = 0;
    // Where each vertex's influences end in m_influences, for the vertices up
    // to the last that has any; the later vertices have none.
    std::vector<size_t> m_ends;
    std::vector<Influence> m_influences;
};
