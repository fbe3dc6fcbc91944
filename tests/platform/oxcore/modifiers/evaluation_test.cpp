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
#include "oxscene.h"
#include "oxskeleton.h"

#include "oxtestvec3.h"
#include "twobonefiguretest.h"

#include <gtest/gtest.h>

namespace {

OxObject* objectWith(const QVector<OxVec3>& vertices)
{
    auto* mesh = new OxPolyMesh;
    for (const OxVec3& v : vertices)
        mesh->addVertex(v);
    auto* shape = new OxPolyShape;
    shape->setPolyMesh(mesh);
    auto* object = new OxObject;
    object->addShape(shape);
    return object;
}

// A figure whose lower bone bends about Z at (0, 2, 0): vertices beyond the
// joint follow the bone, those behind it the parent, those beside it take
// half the turn.
class FigureEvaluation : public TwoBoneFigureTest {
protected:
    void SetUp() override
    {
        buildFigure(2);
        m_lower->setObject(objectWith({OxVec3(0, 4, 0), OxVec3(0, 1, 0), OxVec3(1, 2, 0)}));
        auto* deltas = new OxMorphDeltas(QStringLiteral("Long"), 3);
        deltas->addDelta(0, OxVec3(1, 0, 0));
        m_morph = new OxMorph(deltas);
        auto* joint = new OxPoserJoint(QStringLiteral("joint"));
        auto* bend = new OxPoserBendParam(m_lower->getZRotControl(), OxPoserJointParam::ZAxis);
        bend->setAngles(120.0f, 60.0f, 60.0f, 120.0f);
        joint->addJointParam(bend);
        // The joint comes first in the stack: morphs still act before it.
        m_lower->getObject()->addModifier(joint);
        m_lower->getObject()->addModifier(m_morph);
        m_scene.addNode(m_figure);
    }

    OxMorph* m_morph = nullptr;
};

} // namespace

TEST_F(FigureEvaluation, restPoseGivesTheRestMesh)
{
    const OxVertexMesh* mesh = m_lower->getDeformedGeometry();
    ASSERT_NE(mesh, nullptr);
    oxtest::expectNear(mesh->getVertex(0), OxVec3(0, 4, 0), 1e-4f);
    oxtest::expectNear(mesh->getVertex(2), OxVec3(1, 2, 0), 1e-4f);
}

TEST_F(FigureEvaluation, morphsApplyBeforeTheJointBends)
{
    m_morph->getValueChannel()->setValue(1.0f);
    m_lower->getZRotControl()->setValue(90.0f);
    const OxVertexMesh* mesh = m_lower->getDeformedGeometry();
    ASSERT_NE(mesh, nullptr);
    // (1, 4, 0) after the morph, turned a quarter about (0, 2, 0).
    oxtest::expectNear(mesh->getVertex(0), OxVec3(-2, 3, 0), 1e-4f);
    // Behind the joint: stays with the parent.
    oxtest::expectNear(mesh->getVertex(1), OxVec3(0, 1, 0), 1e-4f);
    // Beside the joint, 90 degrees on the negative side: half the turn, at
    // its distance from the joint.
    oxtest::expectNear(mesh->getVertex(2), OxVec3(std::sqrt(0.5f), 2.0f + std::sqrt(0.5f), 0), 1e-4f);
    // The base mesh is untouched.
    oxtest::expectNear(m_lower->getObject()->getGeometry()->getVertex(0), OxVec3(0, 4, 0), 1e-4f);
}

TEST_F(FigureEvaluation, parentMotionCarriesTheWholeMesh)
{
    m_figure->getXPosControl()->setValue(10.0f);
    const OxVertexMesh* mesh = m_lower->getDeformedGeometry();
    ASSERT_NE(mesh, nullptr);
    oxtest::expectNear(mesh->getVertex(1), OxVec3(10, 1, 0), 1e-4f);
    oxtest::expectNear(m_lower->getWSBoundingBox().getMin(), OxVec3(10, 1, 0), 1e-4f);
}

TEST(PropEvaluation, aPropWithoutJointMovesRigidly)
{
    OxScene scene;
    auto* prop = new OxNode(QStringLiteral("prop"));
    prop->setObject(objectWith({OxVec3(1, 0, 0)}));
    prop->getZRotControl()->setValue(0, 0.0f);
    prop->getZRotControl()->setValue(4800, 90.0f);
    prop->getYPosControl()->setValue(5.0f);
    scene.addNode(prop);
    const OxVertexMesh* rest = prop->getDeformedGeometry();
    oxtest::expectNear(rest->getVertex(0), OxVec3(1, 5, 0), 1e-4f);
    std::unique_ptr<OxVertexMesh> turned(OxGeomEvaluator::evaluate(*prop, 4800));
    oxtest::expectNear(turned->getVertex(0), OxVec3(0, 6, 0), 1e-4f);
}
