#pragma once

#include <cstddef>
#include <vector>

#include "fcdgeometryinstance.h"
#include "fcollada_export.h"
#include "futrackedptr.h"
#include "fuuri.h"

class FCDSceneNode;

// An instance of a controller: its material bindings, the skeleton roots
// by URI and the scene nodes bound as the skin's joints.
class FCOLLADA_EXPORT FCDControllerInstance : public FCDGeometryInstance {
    FU_DECLARE_OBJECT_TYPE(FCDControllerInstance)
public:
    FCDControllerInstance(FCDocument* document, FCDSceneNode* parent);

    const std::vector<FUUri>& GetSkeletonRoots() const { return m_skeletonRoots; }
    void SetSkeletonRoots(const std::vector<FUUri>& roots) { SetField(m_skeletonRoots, roots); }

    // The joint nodes that still exist, in order.
    std::vector<FCDSceneNode*> GetJoints() const { return FULiveObjects(m_joints); }
    // Binds the node as the next joint and marks it as a joint.
    void AddJoint(FCDSceneNode* node);
    void ResetJoints();
    // Recomputes the skeleton roots from the joints: "#id" of each joint with
    // no joint above it, in joint order.
    void CalculateRootIds();

private:
    std::vector<FUUri> m_skeletonRoots;
    std::vector<FUTrackedPtr<FCDSceneNode>> m_joints;
};
