/*
 * Builds a small rigged arm from generated cylinders in the scene, or finds such an arm there
 * again by name. The constructor creates bones, joint parameters and optional parts, and hands the
 * skeleton to oxScene as its last step. find() fills the same pointers by looking up the names the
 * constructor gave, so a name changed in one has to change in the other. The remaining methods
 * work through these pointers; rigProperties() and posedForearm() use them without a check, so
 * they need an arm that was built or fully found.
 */
#include "oxarmfigure.h"

#include "oxbone.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxmeshobject.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"
#include "oxposertwistparam.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxwarpen.h"
#include "oxwarpenbase.h"
#include "oxwarpenmodifier.h"
#include "oxwarpenzone.h"
#include "oxweightmap.h"
#include "oxweightmapvalues.h"

#include <QColor>
#include <QFileInfo>
#include <QVector>
#include <QtMath>
#include <functional>

namespace oxtest {

namespace {

// Vertices per ring. The mesh, the morph and the weight maps all number a vertex as ring *
// kSegments + s, so the forearm's 11 rings have the indices 0 to 87.
constexpr int kSegments = 8;

// A cylinder along Y from `bottom` to `top`: a ring of vertices at every
// unit of height, quads between the rings, in a skin material.
OxObject* cylinder(int bottom, int top, float radius)
{
    auto* mesh = new OxPolyMesh;
    mesh->beginEdit(true);
    for (int y = bottom; y <= top; ++y)
        for (int s = 0; s < kSegments; ++s) {
            const float angle = float(s) * 2.0f * float(M_PI) / kSegments;
            mesh->addVertex(OxVec3(radius * std::cos(angle), float(y), radius * std::sin(angle)));
        }
    mesh->activateMaterial(0);
    // Rings count from 0 here whatever `bottom` is, and there is one band of quads fewer than
    // there are rings: 10 to 20 gives 11 rings, 10 bands and 80 faces.
    for (int ring = 0; ring < top - bottom; ++ring)
        for (int s = 0; s < kSegments; ++s) {
            // Wraps the last segment round to the first, which closes the tube: in ring 0, segment
            // 7 gets the corners 7, 0, 8 and 15.
            const int next = (s + 1) % kSegments;
            mesh->startFace();
            for (const int corner :
                 {ring * kSegments + s, ring * kSegments + next, (ring + 1) * kSegments + next, (ring + 1) * kSegments + s})
                mesh->addFaceEdge(corner);
            mesh->finishFace();
        }
    mesh->finishEdit();
    auto* skin = new OxDefaultMaterial(QStringLiteral("Skin"));
    skin->setDiffuseColor(QColor(220, 170, 140));
    return makeMeshObject(QStringLiteral("arm"), QStringLiteral("arm"), mesh, {skin});
}

// The forearm's morph "Smile": its top ring lifted by `lift`.
OxMorph* smileMorph(float lift)
{
    // The size is the forearm's vertex count, 11 rings of 8, and has to follow if the height of
    // its cylinder changes.
    auto* morph = new OxMorph(new OxMorphDeltas(QStringLiteral("Smile"), kSegments * 11));
    morph->setName(QStringLiteral("Smile"));
    morph->setLabel(QStringLiteral("Smile"));
    morph->getValueChannel()->setMinMax(0.0f, 1.0f);
    // The test of `lift` sits in the loop condition, so a lift of 0 adds no delta at all.
    // Otherwise ring 10, vertices 80 to 87, moves up.
    for (int s = 0; lift != 0.0f && s < kSegments; ++s)
        morph->getDeltas()->addDelta(10 * kSegments + s, OxVec3(0, lift, 0), false);
    return morph;
}

// Asks `value` once per vertex, ring by ring from 0 to 10, so the vertices of a ring share one
// weight and the 88 values lie in the order of the forearm's vertices.
OxWeightMap* weightMap(const QString& file, float strength, const std::function<float(int ring)>& value)
{
    QVector<float> values;
    for (int ring = 0; ring <= 10; ++ring)
        for (int s = 0; s < kSegments; ++s)
            values << value(ring);
    // Only the path's text is used, so the file need not exist: "runtime/maps/a/bend0.wmv" names
    // the values and the map "bend0".
    auto* mapValues = new OxWeightMapValues(QFileInfo(file).baseName(), values);
    mapValues->setFilename(file);
    auto* map = new OxWeightMap(QFileInfo(file).baseName(), mapValues);
    map->getStrengthController()->setValue(strength);
    return map;
}

} // namespace

ArmFigure::ArmFigure(const QString& name) : ArmFigure(name, Parts()) {}

// The pointers of parts that are not asked for stay null, as their member initialisers leave them.
ArmFigure::ArmFigure(const QString& name, const Parts& parts)
    : skeleton(new OxSkeleton(name)), upper(new OxBone(QStringLiteral("upperArm"))),
      forearm(new OxBone(QStringLiteral("forearm"))), elbow(new OxPoserJoint(QStringLiteral("elbow")))
{
    skeleton->addNodeChild(upper);
    upper->addNodeChild(forearm);
    upper->setEndPoint(OxVec3(0, 10, 0));
    // The origin is the upper bone's end point, in the same coordinates as the cylinders. Both
    // meshes therefore have a ring of their own at height 10.
    forearm->setOrigin(OxVec3(0, 10, 0));
    forearm->setEndPoint(OxVec3(0, 20, 0));
    upper->setObject(cylinder(0, 10, parts.radius));
    forearm->setObject(cylinder(10, 20, parts.radius));
    elbow->setBending(true);
    bend = new OxPoserBendParam(forearm->getZRotControl(), OxPoserJointParam::ZAxis);
    bend->setName(QStringLiteral("bend"));
    bend->setAngles(135.0f, 45.0f, 45.0f, 135.0f);
    twist = new OxPoserTwistParam(forearm->getYRotControl(), OxPoserJointParam::YAxis);
    twist->setName(QStringLiteral("twist"));
    twist->setStart(10.0f);
    twist->setEnd(20.0f);
    elbow->addJointParam(bend);
    elbow->addJointParam(twist);
    forearm->getObject()->addModifier(elbow);
    if (parts.hand) {
        hand = new OxBone(QStringLiteral("hand"));
        forearm->addNodeChild(hand);
        hand->setOrigin(OxVec3(0, 20, 0));
        hand->setEndPoint(OxVec3(0, 24, 0));
        hand->setObject(cylinder(20, 24, parts.radius));
    }
    if (parts.smileMorph) {
        smile = smileMorph(parts.smile);
        // The elbow joint is already in the list, so index 0 is what brings the morph in front of
        // it; appended, it would come after the bend.
        forearm->getObject()->addModifier(smile, 0);
    }
    if (parts.weightMaps) {
        // The figure's name is part of the path, which keeps the map files of differently named
        // arms apart.
        const QString folder = QStringLiteral("runtime/maps/%1/").arg(name);
        // The weight grows from 0 at the elbow through 0.5 at ring 5 to 1 at the top.
        bend->addWeightMap(weightMap(folder + QStringLiteral("bend0.wmv"), 1.0f, [](int ring) { return ring / 10.0f; }));
        // Rings 6 to 10 weigh 0.5; ring 5, the middle, still weighs 0.
        bend->addWeightMap(
            weightMap(folder + QStringLiteral("bend1.wmv"), 0.8f, [](int ring) { return ring > 5 ? 0.5f : 0.0f; }));
    }
    if (parts.warpen) {
        auto* base = new OxWarpenBase(parts.warpenPrefix + QStringLiteral("Base"));
        auto* zone = new OxWarpenZone(parts.warpenPrefix + QStringLiteral("Zone"));
        warpen = new OxWarpen(parts.warpenPrefix + QStringLiteral("Pull"));
        warpen->setBase(base);
        warpen->setZone(zone);
        forearm->addNodeChild(base);
        forearm->addNodeChild(zone);
        base->addNodeChild(warpen);
        warpen->getXPosControl()->setValue(1.0f);
        auto* pull = new OxWarpenModifier(warpen);
        pull->setName(warpen->getName());
        // With the morph present, index 1 lies between "Smile" and the elbow joint; without it,
        // the joint holds index 0 and the deformer follows it.
        forearm->getObject()->addModifier(pull, 1);
    }
    oxScene->addNode(skeleton);
}

// A name that is missing, or belongs to a node that is no skeleton, gives an arm with every
// pointer null, so callers test `skeleton` first. A part that is not found leaves its own pointer
// null, and a missing forearm also leaves those that are reached through it.
ArmFigure ArmFigure::find(const QString& name)
{
    ArmFigure arm;
    arm.skeleton = qobject_cast<OxSkeleton*>(oxScene->findNode(name));
    if (!arm.skeleton)
        return arm;
    arm.upper = qobject_cast<OxBone*>(arm.skeleton->findNodeChild(QStringLiteral("upperArm"), true));
    arm.forearm = qobject_cast<OxBone*>(arm.skeleton->findNodeChild(QStringLiteral("forearm"), true));
    arm.elbow = arm.forearm ? OxPoserJoint::findJoint(arm.forearm) : nullptr;
    arm.bend = arm.elbow ? qobject_cast<OxPoserBendParam*>(arm.elbow->findJointParam(QStringLiteral("bend"))) : nullptr;
    arm.twist = arm.elbow ? qobject_cast<OxPoserTwistParam*>(arm.elbow->findJointParam(QStringLiteral("twist"))) : nullptr;
    arm.hand = qobject_cast<OxBone*>(arm.skeleton->findNodeChild(QStringLiteral("hand"), true));
    // The deformer is searched by the modifier's type, not its name, because the prefix given at
    // construction is not known here. The first one in the list wins.
    for (int i = 0; arm.forearm && i < arm.forearm->getObject()->getNumModifiers(); ++i)
        if (auto* modifier = qobject_cast<OxWarpenModifier*>(arm.forearm->getObject()->getModifier(i)); modifier && !arm.warpen)
            arm.warpen = modifier->getWarpen();
    arm.smile = arm.forearm ? qobject_cast<OxMorph*>(arm.forearm->getObject()->findModifier(QStringLiteral("Smile"))) : nullptr;
    return arm;
}

// Parents come before their children, with the hand last if there is one. The deformer's base and
// zone are not included.
QList<OxNode*> ArmFigure::nodes() const
{
    QList<OxNode*> all{skeleton, upper, forearm};
    if (hand)
        all << hand;
    return all;
}

// Gathers properties of all types first, then keeps the float ones marked as rigging. Since the
// order is fixed, the lists of two arms with equal parts can be compared entry by entry.
QList<OxFloatProperty*> ArmFigure::rigProperties() const
{
    QList<OxProperty*> all;
    for (const OxNode* node : nodes())
        all += node->privatePropertyList();
    bend->getRiggingProperties(all, true);
    twist->getRiggingProperties(all, true);
    QList<OxFloatProperty*> rig;
    for (OxProperty* property : qAsConst(all))
        if (auto* value = qobject_cast<OxFloatProperty*>(property); value && value->isRigProperty())
            rig << value;
    return rig;
}

// Can be const because it changes the skeleton behind the pointer, not the arm's own members.
OxFloatProperty* ArmFigure::addControl(const QString& controlName, float value) const
{
    auto* control = new OxFloatProperty(controlName, false, true, value);
    control->setPath(QStringLiteral("/Figure Mix"));
    skeleton->addProperty(control);
    return control;
}

// Goes through the evaluator because the forearm's own polygon mesh holds the straight cylinder
// that the constructor built.
OxVertexMesh* ArmFigure::posedForearm() const
{
    return OxGeomEvaluator::evaluate(*forearm, 0);
}

} // namespace oxtest
