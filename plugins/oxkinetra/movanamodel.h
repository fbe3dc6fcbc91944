#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "epbodydata.h"
#include "oxskeleton.h"

class OxNode;

// The rigid-body model of the physics posing tool: one body per bone of a
// figure in the library's world, joined to its parent's body by a ball joint
// with an angular motor or by a hinge, with limits from the bones' rotation
// channels; the rule that decides which bodies take part in a drag, and the
// pins that hold bones. Bodies are identified by their index in the list,
// where a parent always comes before its children.
class MovanaModel {
public:
    // Where a pinned bone is held.
    enum PinPosition { PinAtOrigin = 0, PinAtEnd = 1, PinAtBoth = 2 };
    // Parts releaseBodyParts destroys; each implies the ones below it.
    enum ReleaseFlag { ReleaseBodies = 1, ReleaseJoints = 2, ReleasePins = 4, ReleaseRecords = 16, ReleaseAll = 255 };

    MovanaModel();
    ~MovanaModel();
    MovanaModel(const MovanaModel&) = delete;
    MovanaModel& operator=(const MovanaModel&) = delete;

    // Building: the whole list for the figure of `node` (a skeleton or a bone).
    void rebuildBodies(OxNode* node);
    // Appends the bones below `node`; `parentIndex` is `node`'s record, -1 for the skeleton.
    void collectBones(OxNode* node, int parentIndex);
    void buildBoneBody(int index);
    void createJoint(int index);
    void releaseBodyParts(int flags);

    // Drag set-up: the participation rule, every body back on its bone, the
    // pins of the previous drag destroyed, and every joint attached anew.
    void prepareDrag(OxNode* draggedBone);
    void configureParticipation(OxNode* draggedBone, int depthLimit);
    void resetBodyPose(int index);
    // The body's position (also its rest position) and rotation from its bone.
    void placeBodyOnBone(int index);
    void attachJoint(int index);

    // Joints.
    void updateJointParams(int index, bool atStart);
    void updateJointAngles(int index, bool atStart);

    void refreshPinnedFlags();
    // -1 for a node without a record and for null.
    int bodyIndexOf(const OxNode* node) const;

    int bodyCount() const { return int(m_bodies.size()); }
    EpBodyData* body(int index) const { return m_bodies.at(size_t(index)).get(); }
    OxSkeleton* skeleton() const { return m_skeleton; }
    int draggedBody() const { return m_draggedBody; }
    bool anchorPresent() const { return m_anchorPresent; }
    int pinRoot() const { return m_pinRoot; }
    int rootChild() const { return m_rootChild; }

    // Settings of the tool and its options pane.
    float springiness() const { return m_springiness; }
    void setSpringiness(float value) { m_springiness = value; }
    float sponginess() const { return m_sponginess; }
    void setSponginess(float value) { m_sponginess = value; }
    int pinPosition() const { return m_pinPosition; }
    void setPinPosition(int position) { m_pinPosition = position; }
    bool holdDrag() const { return m_holdDrag; }
    void setHoldDrag(bool hold) { m_holdDrag = hold; }
    OxNode* lastPickedBone() const { return m_lastPickedBone; }
    void setLastPickedBone(OxNode* bone) { m_lastPickedBone = bone; }

    // The rotation a body stands for: the bone's orientation, then its world rotation.
    static OxQuat boneBodyRotation(const OxNode* bone);
    // World points of a bone's pose: the centre of its box (its origin when
    // it has no geometry) and its end, the mean of its children's origins
    // (the box centre when it has none).
    static OxVec3 boxCenterOf(const OxNode* bone);
    static OxVec3 endPointOf(const OxNode* bone);

private:
    void computeLimits(EpBodyData& record) const;
    void computeLocalPoints(EpBodyData& record) const;
    void applyMass(EpBodyData& record) const;
    void markPinnedChain(int index);
    void walkDragChain();
    void decideActive(int index, int depthLimit);
    void pinToWorld(EpBodyData& record, dBodyID fixedBody) const;
    void setBallParams(EpBodyData& record, const OxVec3 axes[3], float stiffness) const;
    void setHingeParams(EpBodyData& record, const OxVec3 axes[3], float stiffness) const;

    std::vector<std::unique_ptr<EpBodyData>> m_bodies;
    QPointer<OxSkeleton> m_skeleton;
    QPointer<OxNode> m_lastPickedBone;
    int m_draggedBody = -1;
    bool m_anchorPresent = false;
    int m_pinRoot = -1;
    int m_rootChild = -1;
    float m_springiness = 0.5f;
    float m_sponginess = 0.0001f;
    int m_pinPosition = PinAtOrigin;
    bool m_holdDrag = true;
};
