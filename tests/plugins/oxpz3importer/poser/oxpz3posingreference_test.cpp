// The sample figure posed in many joints at once, and a generated figure of
// every kind of joint parameter with turned joint frames, against the posed
// meshes and falloff matrices recorded in data/sample-posed.txt and
// data/generated-posed.txt: changes to how joints hold their values must not
// move a vertex. Set NUVORA_WRITE_POSING_REFERENCE to a folder to record the
// references there anew.

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxmatrix4.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"
#include "oxposerjointparam.h"
#include "oxposersmoothscale.h"
#include "oxposertwistparam.h"
#include "oxpz3testfiles.h"
#include "oxquat.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxvertexmesh.h"

#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

#include <QtMath>
#include <cmath>
#include <memory>

namespace {

struct Turn {
    const char* bone;
    int axis;
    float degrees;
};

const Turn kPose[] = {{"lForeArm", 2, -80.0f}, {"rArm", 2, -30.0f},   {"rForeArm", 2, 80.0f}, {"lThigh", 0, -35.0f},
                      {"lShin", 0, 60.0f},     {"rThigh", 0, -35.0f}, {"rShin", 0, 60.0f},    {"chest", 1, 25.0f},
                      {"abdomen", 0, 15.0f},   {"head", 2, 20.0f},    {"neck", 1, -30.0f},    {"lArm", 1, 40.0f}};

// One line per number: the posed vertices of every bone, then the sixteen
// values of each joint parameter's static and dynamic matrix.
template <size_t N> QStringList posedFigureNumbers(OxSkeleton* figure, const Turn (&pose)[N])
{
    for (const Turn& turn : pose) {
        OxBone* bone = figure->findBone(QLatin1String(turn.bone));
        if (!bone)
            continue;
        OxFloatProperty* channels[3] = {bone->getXRotControl(), bone->getYRotControl(), bone->getZRotControl()};
        channels[turn.axis]->setValue(turn.degrees);
    }
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    QStringList numbers;
    for (OxBone* bone : bones) {
        if (!bone->getObject())
            continue;
        std::unique_ptr<OxVertexMesh> posed(OxGeomEvaluator::evaluate(*bone, 0));
        for (int i = 0; posed && i < posed->getNumVertices(); ++i)
            for (int axis = 0; axis < 3; ++axis)
                numbers << QStringLiteral("%1 v%2 %3").arg(bone->getName()).arg(i).arg(posed->getVertex(i)[axis], 0, 'g', 9);
        const OxPoserJoint* joint = OxPoserJoint::findJoint(bone);
        for (int p = 0; joint && p < joint->getNumParams(); ++p) {
            const OxPoserJointParam* param = joint->getParam(p);
            for (const OxMatrix4* matrix : {&param->getStaticMatrix(), &param->getDynamicMatrix()})
                for (int k = 0; k < 16; ++k)
                    numbers << QStringLiteral("%1 m%2 %3").arg(param->getName()).arg(k).arg(matrix->getValue()[k], 0, 'g', 9);
        }
    }
    return numbers;
}

// A cylinder along Y from `bottom`, `length` high: rings of eight vertices.
OxObject* cylinder(float bottom, float length)
{
    auto* mesh = new OxPolyMesh;
    for (int ring = 0; ring <= 10; ++ring)
        for (int s = 0; s < 8; ++s) {
            const float angle = float(s) * float(M_PI) / 4.0f;
            mesh->addVertex(OxVec3(2.0f * std::cos(angle), bottom + length * float(ring) / 10.0f, 2.0f * std::sin(angle)));
        }
    auto* shape = new OxPolyShape;
    shape->setPolyMesh(mesh);
    auto* object = new OxObject;
    object->addShape(shape);
    return object;
}

OxMatrix4 sphere(const OxVec3& centre, const OxVec3& radii, const OxQuat& turn)
{
    return OxMatrix4::scaling(radii) * OxMatrix4::rotation(turn) * OxMatrix4::translation(centre);
}

// Three bones of ten up Y, the middle one in a turned joint frame: a bend
// with ellipsoid falloff spheres and bulges, a twist and a bend of the parent
// driven by the child on every joint, a smooth scale on the last.
OxSkeleton* generatedFigure()
{
    auto* figure = new OxSkeleton(QStringLiteral("generated"));
    OxNode* parent = figure;
    OxQuat frame;
    frame.setValue(OxRotationOrder(OxRotationOrder::XYZ), OxVec3(0.35f, -0.6f, 0.9f));
    OxPoserJoint* parentJoint = nullptr;
    for (int b = 0; b < 3; ++b) {
        auto* bone = new OxBone(QStringLiteral("bone%1").arg(b));
        parent->addNodeChild(bone);
        const OxVec3 origin(0, 10.0f * float(b), 0);
        bone->setOrigin(origin);
        bone->setEndPoint(origin + OxVec3(0.5f, 10.0f, 0));
        if (b == 1)
            bone->setOrientation(frame);
        bone->setObject(cylinder(origin.y, 10.0f));
        auto* joint = new OxPoserJoint(QStringLiteral("joint%1").arg(b));
        joint->setBending(true);
        auto* bend = new OxPoserBendParam(bone->getZRotControl(), OxPoserJointParam::ZAxis);
        bend->setAngles(140.0f, 35.0f, 25.0f, 160.0f);
        bend->setApplyBulges(true);
        bend->setPosLeftBulge(0.7f * OxPoserBendParam::kBulgeUnit);
        bend->setNegRightBulge(-0.4f * OxPoserBendParam::kBulgeUnit);
        bend->setMatrices(sphere(origin, OxVec3(11, 9, 12), frame), sphere(origin + OxVec3(0.5f, 0, 0), OxVec3(4, 5, 3), frame),
                          true);
        joint->addJointParam(bend);
        auto* twist = new OxPoserTwistParam(bone->getYRotControl(), OxPoserJointParam::YAxis);
        twist->setStart(1.0f);
        twist->setEnd(8.0f);
        twist->setApplyBlend(true);
        joint->addJointParam(twist);
        if (b == 2) {
            auto* smooth = new OxPoserSmoothScale(nullptr, OxPoserJointParam::YAxis);
            smooth->setSmoothZones(1.0f, 4.0f, 6.0f, 9.0f);
            joint->addJointParam(smooth);
            bone->getYScaleControl()->setValue(1.6f);
        }
        if (parentJoint) {
            auto* driven = new OxPoserBendParam(bone->getXRotControl(), OxPoserJointParam::XAxis);
            driven->setAngles(120.0f, 40.0f, 40.0f, 120.0f);
            driven->setMatrices(sphere(origin, OxVec3(8, 8, 8), OxQuat()), sphere(origin, OxVec3(3, 3, 3), OxQuat()), true);
            parentJoint->addJointParam(driven);
        }
        bone->getObject()->addModifier(joint);
        parentJoint = joint;
        parent = bone;
    }
    return figure;
}

const Turn kGeneratedPose[] = {{"bone0", 2, 30.0f}, {"bone0", 1, -20.0f}, {"bone1", 2, -50.0f}, {"bone1", 0, 25.0f},
                               {"bone1", 1, 40.0f}, {"bone2", 2, 70.0f},  {"bone2", 0, -35.0f}};

// Compares with the recording `name` in the importer's test data, or records
// it: vertices within `vertexTolerance`, matrices within 1e-4.
void expectRecorded(const QStringList& numbers, const QString& name, double vertexTolerance)
{
    const QString recordTo = qEnvironmentVariable("NUVORA_WRITE_POSING_REFERENCE");
    if (!recordTo.isEmpty()) {
        QFile out(recordTo + QLatin1Char('/') + name);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream(&out) << numbers.join(QLatin1Char('\n')) << '\n';
        return;
    }
    QFile in(QStringLiteral(OX_READER_TEST_DATA "/") + name);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList recorded = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(recorded.size(), numbers.size());
    for (int i = 0; i < numbers.size(); ++i) {
        const QStringList expected = recorded.at(i).split(QLatin1Char(' '));
        const QStringList actual = numbers.at(i).split(QLatin1Char(' '));
        ASSERT_EQ(expected.mid(0, 2), actual.mid(0, 2));
        const bool vertex = actual.at(1).startsWith(QLatin1Char('v'));
        EXPECT_NEAR(actual.at(2).toDouble(), expected.at(2).toDouble(), vertex ? vertexTolerance : 1e-4)
            << recorded.at(i).toStdString();
    }
}

TEST(OxPz3PosingReference, PosedSampleFigureAndItsFalloffMatricesMatchTheRecording)
{
    ASSERT_EQ(oxpz3test::importSampleFigure(), 0u);
    ASSERT_NE(oxScene->getSkeleton(0), nullptr);
    // 1e-5 of a figure unit (243.84 of the scene's).
    expectRecorded(posedFigureNumbers(oxScene->getSkeleton(0), kPose), QStringLiteral("sample-posed.txt"), 1e-5 * 243.84);
}

TEST(OxPz3PosingReference, PosedGeneratedFigureMatchesTheRecording)
{
    oxScene->clear();
    OxSkeleton* figure = generatedFigure();
    oxScene->addNode(figure);
    expectRecorded(posedFigureNumbers(figure, kGeneratedPose), QStringLiteral("generated-posed.txt"), 1e-4);
    oxScene->clear();
}

} // namespace
