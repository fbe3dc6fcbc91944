#pragma once

#include "oxmatrix3.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QVector>
#include <optional>

class OxBone;
class OxNode;
class OxSkeleton;

namespace oxtest {

// One vertex's bindings as a scene file stores them: (bone index, weight).
using StoredBindings = QMap<int, QVector<QPair<int, double>>>;

// What a rig's scene file holds, as a binding tool writes it.
struct RigRecord {
    QList<OxBone*> bones;
    QVector<OxMatrix3> bindMatrices;
    OxMatrix3 baseMatrix;
    OxSkeleton* skeleton = nullptr;
    OxNode* target = nullptr;
    QString shapeName;
    StoredBindings bindings;
    // Counts written in place of the true ones, for damaged files.
    std::optional<int> claimedVertexCount;
    std::optional<int> claimedBoneCount;
};

// A three-bone chain "Figure" standing on the Y axis (bone i from y = i to
// i + 1) and a cylinder item "Cloth" beside it, its rings bound to the two
// nearest bones.
struct Rig {
    OxSkeleton* figure = nullptr;
    QList<OxBone*> bones;
    OxNode* item = nullptr;
    RigRecord record;
};

// The rig in the open scene, its record taken from the rest pose.
void buildRig(Rig& rig);
// The rig of that shape found in the open scene (after loading it), its
// record taken from the current transforms; false when a node is missing.
bool findRig(Rig& rig);
// Poses the figure: bends, twists and lifts its bones.
void poseRig(const Rig& rig);
// The item's world-space vertices as the core evaluates them now.
QVector<OxVec3> evaluatedVertices(const OxNode& item);
// The world positions that the plain-Python reference computes for the rig as
// posed now; runs it with its input in `folder`. Fatal failures end the
// helper: call it inside ASSERT_NO_FATAL_FAILURE.
void referenceVertices(const Rig& rig, const QString& folder, QVector<OxVec3>& positions);

} // namespace oxtest
