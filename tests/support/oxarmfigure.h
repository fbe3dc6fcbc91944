#pragma once

#include <QList>
#include <QString>

class OxBone;
class OxFloatProperty;
class OxMorph;
class OxNode;
class OxPoserBendParam;
class OxPoserJoint;
class OxPoserTwistParam;
class OxProperty;
class OxSkeleton;
class OxVertexMesh;
class OxWarpen;

namespace oxtest {

// A generated arm in the application's scene: a skeleton named `name` with
// an upper bone (a cylinder along Y from 0 to 10) and a forearm, its child,
// from 10 to 20, which turns at its origin (the elbow, 10 up by default)
// through a joint with a bend about Z (driven by its Z rotation, blend
// angles 135, 45, 45, 135) and a twist along Y (driven by its Y rotation,
// from 10 to 20). The parts below add what a figure of a mix carries; arms
// of equal parts have equal bone lists and vertex counts.
struct ArmFigure {
    struct Parts {
        // The cylinders' radius: arms of other radii differ in shape only.
        float radius = 2.0f;
        // A hand bone under the forearm, a cylinder from 20 to 24.
        bool hand = false;
        // A morph "Smile" before the forearm's joint (channel 0 to 1), which
        // lifts the forearm's top ring by `smile`; 0 makes it without deltas.
        bool smileMorph = false;
        float smile = 1.0f;
        // Two weight maps on the bend (map 0 a ramp up the forearm, map 1 its
        // top half at 0.5; strengths 1 and 0.8), their values' files
        // "runtime/maps/<name>/bend0.wmv" and ".../bend1.wmv".
        bool weightMaps = false;
        // A deformer under the forearm: base "<prefix>Base" with the deformer
        // "<prefix>Pull" under it, zone "<prefix>Zone", the deformer applied to
        // the forearm.
        bool warpen = false;
        QString warpenPrefix = QStringLiteral("W");
    };

    explicit ArmFigure(const QString& name);
    ArmFigure(const QString& name, const Parts& parts);
    // Looks the parts up again in the scene, as after a load.
    static ArmFigure find(const QString& name);

    OxSkeleton* skeleton = nullptr;
    OxBone* upper = nullptr;
    OxBone* forearm = nullptr;
    OxBone* hand = nullptr;
    OxPoserJoint* elbow = nullptr;
    OxPoserBendParam* bend = nullptr;
    OxPoserTwistParam* twist = nullptr;
    OxMorph* smile = nullptr;
    OxWarpen* warpen = nullptr;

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
