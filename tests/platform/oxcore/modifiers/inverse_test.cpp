// Undoing deformations: every modifier's applyInverse gives back what its
// apply was given, and OxGeomEvaluator::toRest undoes evaluate.
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxmorph.h"
#include "oxmorphdeltas.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"

#include "oxtestvec3.h"
#include "twobonefiguretest.h"

#include <cmath>
#include <memory>

namespace {

// A rest-space deformer without an inverse of its own: turns each vertex
// about Y by an angle that grows with its height.
class TwistDeformer : public OxModifier {
public:
    // The angle depends on the height, which the turn leaves unchanged, so each vertex can be
    // traced back to one starting point. At a height of 20 the angle is 1 radian. Node and time
    // play no part, and 0 reports success.
    unsigned int apply(OxVertexMesh& mesh, const OxNode&, OxTime) const override
    {
        for (int i = 0; i < mesh.getNumVertices(); ++i) {
            const OxVec3 p = mesh.getVertex(i);
            const float angle = 0.05f * p.y;
            mesh.setVertex(
                i, OxVec3(p.x * std::cos(angle) - p.z * std::sin(angle), p.y, p.x * std::sin(angle) + p.z * std::cos(angle)));
        }
        return 0;
    }
};

// A column of points from 10 to 20 up Y, off the axis, for the lower bone.
OxObject* column()
{
    // Eleven vertices, where vertex i rests at height 10 + i and Z cycles through 0, 0.5 and 1.
    // Vertex 4, for example, is (1.5, 14, 0.5).
    auto* mesh = new OxPolyMesh;
    for (int y = 0; y <= 10; ++y)
        mesh->addVertex(OxVec3(1.5f, 10.0f + float(y), 0.5f * float(y % 3)));
    auto* shape = new OxPolyShape;
    shape->setPolyMesh(mesh);
    auto* object = new OxObject;
    object->addShape(shape);
    return object;
}

// Made for the 11 vertices of column(). The even ones get a delta whose Y part grows with the
// index, such as (0.3, 0.4, -0.2) for vertex 4; the odd ones get none, so both kinds are covered.
OxMorph* liftingMorph(float value)
{
    auto* deltas = new OxMorphDeltas(QString(), 11);
    for (int i = 0; i < 11; i += 2)
        deltas->addDelta(i, OxVec3(0.3f, 0.1f * float(i), -0.2f));
    auto* morph = new OxMorph(deltas);
    morph->setName(QStringLiteral("lift"));
    morph->getValueChannel()->setValue(value);
    return morph;
}

// Sets up a figure whose lower bone carries the column and a joint at height 10. Every test starts
// with that bone already bent by 30 degrees, and m_joint as the sole modifier on its object.
class InverseTest : public TwoBoneFigureTest {
protected:
    void SetUp() override
    {
        buildFigure(10);
        m_lower->setObject(column());
        m_joint = new OxPoserJoint(QStringLiteral("lowerJoint"));
        m_joint->setBending(true);
        auto* bend = new OxPoserBendParam(m_lower->getZRotControl(), OxPoserJointParam::ZAxis);
        bend->setAngles(135.0f, 45.0f, 45.0f, 135.0f);
        m_joint->addJointParam(bend);
        m_lower->getObject()->addModifier(m_joint);
        m_scene.addNode(m_figure);
        m_lower->getZRotControl()->setValue(30.0f);
    }

    // The undeformed mesh that results are measured against. Tests deform a clone, since apply
    // works in place.
    OxVertexMesh* base() const { return m_lower->getObject()->getGeometry(); }

    OxPoserJoint* m_joint = nullptr;
};

TEST_F(InverseTest, applyInverseAfterApplyGivesEachVertexBack)
{
    // This morph is not added to the bone's object; the test calls its apply and applyInverse
    // directly.
    const std::unique_ptr<OxMorph> morph(liftingMorph(0.7f));
    const TwistDeformer twist;
    const struct {
        const char* what;
        const OxModifier* modifier;
    } cases[] = {{"a morph at 0.7", morph.get()}, {"the joint bent 30 degrees", m_joint}, {"a deformer", &twist}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<OxVertexMesh> mesh(base()->clone());
        ASSERT_EQ(c.modifier->apply(*mesh, *m_lower, 0), 0u);
        // Without this check a modifier that does nothing would pass. Vertex 10 suits all three
        // cases: it has a morph delta, and as the highest vertex it is far from the joint and
        // twisted the most.
        EXPECT_GT((mesh->getVertex(10) - base()->getVertex(10)).length(), 0.1f) << "the case deforms";
        ASSERT_EQ(c.modifier->applyInverse(*mesh, *m_lower, 0), 0u);
        for (int i = 0; i < base()->getNumVertices(); ++i)
            oxtest::expectNear(mesh->getVertex(i), base()->getVertex(i), 1e-5f);
    }
}

TEST_F(InverseTest, aMeshThatDoesNotFitIsLeftAsItIs)
{
    const std::unique_ptr<OxMorph> morph(liftingMorph(1.0f));
    // One vertex against deltas made for eleven: the call must return non-zero and leave the
    // vertex exactly in place.
    OxPolyMesh small;
    small.addVertex(OxVec3(1, 2, 3));
    EXPECT_NE(morph->applyInverse(small, *m_lower, 0), 0u);
    oxtest::expectNear(small.getVertex(0), OxVec3(1, 2, 3), 0.0f);
}

// A morph after the joint works in the posed frame: its deltas turned by the
// bone's local rotation move the posed mesh; toRest undoes the whole stack.
TEST_F(InverseTest, aMorphAfterTheJointMovesThePosedMeshByItsTurnedDeltas)
{
    OxMorph* before = liftingMorph(0.5f);
    OxMorph* after = liftingMorph(1.0f);
    // Index 0 puts this morph ahead of the joint and -1 puts the other one behind it, so the stack
    // runs before, joint, after.
    m_lower->getObject()->addModifier(before, 0);
    m_lower->getObject()->addModifier(after, -1);
    const std::unique_ptr<OxVertexMesh> withBefore(base()->clone());
    before->apply(*withBefore, *m_lower, 0);
    // Poses the mesh without the deltas of the later morph; the loop below adds them by hand to
    // get the expected positions.
    OxGeomEvaluator::toWorld(*withBefore, *m_lower, 0);
    const std::unique_ptr<OxVertexMesh> evaluated(OxGeomEvaluator::evaluate(*m_lower, 0));
    const OxQuat turn = m_lower->getLocalRotation(0);
    const OxMorphDeltas* deltas = after->getDeltas();
    for (int i = 0; i < base()->getNumVertices(); ++i) {
        // Odd vertices have no delta, which a negative index shows, and must not move. The morph
        // stands at 1, so the deltas count in full; they are directions and so are turned but not
        // translated.
        const int index = deltas->getVertexDeltaIndex(i);
        const OxVec3 moved = index < 0 ? OxVec3() : turn.multVec(deltas->getDeltaVec(index));
        oxtest::expectNear(evaluated->getVertex(i), withBefore->getVertex(i) + moved, 1e-4f);
    }
    // Works in place on the evaluated mesh and has to undo the later morph, the joint and the
    // earlier morph, in that order, to reach the rest positions.
    OxGeomEvaluator::toRest(*evaluated, *m_lower, 0);
    for (int i = 0; i < base()->getNumVertices(); ++i)
        oxtest::expectNear(evaluated->getVertex(i), base()->getVertex(i), 1e-4f);
}

} // namespace
