#pragma once

#include <QList>
#include <QString>

class OxBone;
class OxFloatProperty;
class OxNode;
class OxPoserBendParam;
class OxPoserJoint;
class OxPoserTwistParam;
class OxProperty;
class OxSkeleton;
class OxVertexMesh;

namespace oxtest {

// A generated arm in the application's scene: a skeleton named `name` with
// an upper bone (a cylinder along Y from 0 to 10) and a forearm, its child,
// from 10 to 20, which turns at its origin (the elbow, 10 up by default)
// through a joint with a bend about Z (driven by its Z rotation, blend
// angles 135, 45, 45, 135) and a twist along Y (driven by its Y rotation,
// from 10 to 20).
struct ArmFigure {
    explicit ArmFigure(const QString& name);
    // Looks the parts up again in the scene, as after a load.
    static ArmFigure find(const QString& name);

    OxSkeleton* skeleton = nullptr;
    OxBone* upper = nullptr;
    OxBone* forearm = nullptr;
    OxPoserJoint* elbow = nullptr;
    OxPoserBendParam* bend = nullptr;
    OxPoserTwistParam* twist = nullptr;

    QList<OxNode*> nodes() const;
    // Every rigging float property of the arm, in a fixed order: the nodes'
    // private properties, then the bend's and the twist's with their spheres.
    QList<OxFloatProperty*> rigProperties() const;
    // A float user property on the skeleton in the "/Figure Mix" group, as
    // the mixer gives figure controls.
    OxFloatProperty* addControl(const QString& controlName, float value) const;
    // The forearm's mesh as posed now.
    OxVertexMesh* posedForearm() const;

private:
    ArmFigure() = default;
};

} // namespace oxtest
