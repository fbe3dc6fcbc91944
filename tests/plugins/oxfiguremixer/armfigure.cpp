/*
 * Builds a two-bone arm with round measurements, so that a test can work out by hand what a bend
 * or a twist should do to it. The constructor adds a new arm to the application's scene, and
 * find() fills the same fields by looking up an arm that is already there. The two depend on each
 * other's names: a bone or joint parameter renamed in one must be renamed in the other. The fields
 * are plain pointers, so a copy of the struct refers to the same arm.
 */
#include "armfigure.h"

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"
#include "oxposertwistparam.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QtMath>

namespace oxtest {

namespace {

constexpr int kSegments = 8;
constexpr float kRadius = 2.0f;

// A cylinder along Y from `bottom` to `top`: a ring of vertices at every
// unit of height.
OxObject* cylinder(int bottom, int top)
{
    auto* mesh = new OxPolyMesh;
    // Both ends are included: 0 to 10 gives 11 rings of 8 vertices, 88 in all. The mesh gets
    // vertices only, no faces.
    for (int y = bottom; y <= top; ++y)
        for (int s = 0; s < kSegments; ++s) {
            // The ring starts on the X axis and turns towards Z: s = 2 is a quarter turn, which
            // gives (0, y, 2) up to rounding.
            const float angle = float(s) * 2.0f * float(M_PI) / kSegments;
            mesh->addVertex(OxVec3(kRadius * std::cos(angle), float(y), kRadius * std::sin(angle)));
        }
    auto* shape = new OxPolyShape;
    shape->setPolyMesh(mesh);
    auto* object = new OxObject;
    object->addShape(shape);
    return object;
}

} // namespace

ArmFigure::ArmFigure(const QString& name)
    : skeleton(new OxSkeleton(name)), upper(new OxBone(QStringLiteral("upperArm"))),
      forearm(new OxBone(QStringLiteral("forearm"))), elbow(new OxPoserJoint(QStringLiteral("elbow")))
{
    skeleton->addNodeChild(upper);
    upper->addNodeChild(forearm);
    upper->setEndPoint(OxVec3(0, 10, 0));
    // The same point as the upper arm's end, and both cylinders have a ring at this height, so the
    // forearm turns where the two meet.
    forearm->setOrigin(OxVec3(0, 10, 0));
    forearm->setEndPoint(OxVec3(0, 20, 0));
    upper->setObject(cylinder(0, 10));
    forearm->setObject(cylinder(10, 20));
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
    // The joint is a modifier of the forearm's object, so the object must be set before this line.
    // find() gets back to the joint through the forearm.
    forearm->getObject()->addModifier(elbow);
    oxScene->addNode(skeleton);
}

ArmFigure ArmFigure::find(const QString& name)
{
    // Starts with every field null. A part that is not found leaves the parts reached through it
    // null too: without a forearm there is no elbow, bend or twist.
    ArmFigure arm;
    arm.skeleton = qobject_cast<OxSkeleton*>(oxScene->findNode(name));
    if (!arm.skeleton)
        return arm;
    arm.upper = qobject_cast<OxBone*>(arm.skeleton->findNodeChild(QStringLiteral("upperArm"), true));
    arm.forearm = qobject_cast<OxBone*>(arm.skeleton->findNodeChild(QStringLiteral("forearm"), true));
    arm.elbow = arm.forearm ? OxPoserJoint::findJoint(arm.forearm) : nullptr;
    arm.bend = arm.elbow ? qobject_cast<OxPoserBendParam*>(arm.elbow->findJointParam(QStringLiteral("bend"))) : nullptr;
    arm.twist = arm.elbow ? qobject_cast<OxPoserTwistParam*>(arm.elbow->findJointParam(QStringLiteral("twist"))) : nullptr;
    return arm;
}

QList<OxNode*> ArmFigure::nodes() const
{
    return {skeleton, upper, forearm};
}

QList<OxFloatProperty*> ArmFigure::rigProperties() const
{
    // Needs a complete arm, as the nodes and both parameters are dereferenced. The calls gather
    // properties of every type; the loop below keeps the float ones marked as rig properties, in
    // the order gathered.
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

OxFloatProperty* ArmFigure::addControl(const QString& controlName, float value) const
{
    auto* control = new OxFloatProperty(controlName, false, true, value);
    control->setPath(QStringLiteral("/Figure Mix"));
    skeleton->addProperty(control);
    return control;
}

OxVertexMesh* ArmFigure::posedForearm() const
{
    return OxGeomEvaluator::evaluate(*forearm, 0);
}

} // namespace oxtest
