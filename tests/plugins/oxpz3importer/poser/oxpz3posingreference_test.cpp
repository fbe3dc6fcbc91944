// The sample figure posed in many joints at once, against the posed meshes
// and falloff matrices recorded in data/sample-posed.txt: changes to how
// joints hold their values must not move a vertex. Set
// NUVORA_WRITE_POSING_REFERENCE to a file name to record the reference anew.

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxobject.h"
#include "oxposerjoint.h"
#include "oxposerjointparam.h"
#include "oxpz3testfiles.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxvertexmesh.h"

#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>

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
QStringList posedFigureNumbers(OxSkeleton* figure)
{
    for (const Turn& turn : kPose) {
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

TEST(OxPz3PosingReference, PosedSampleFigureAndItsFalloffMatricesMatchTheRecording)
{
    ASSERT_EQ(oxpz3test::importSampleFigure(), 0u);
    ASSERT_NE(oxScene->getSkeleton(0), nullptr);
    const QStringList numbers = posedFigureNumbers(oxScene->getSkeleton(0));
    const QString recordTo = qEnvironmentVariable("NUVORA_WRITE_POSING_REFERENCE");
    if (!recordTo.isEmpty()) {
        QFile out(recordTo);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream(&out) << numbers.join(QLatin1Char('\n')) << '\n';
        return;
    }
    QFile in(QStringLiteral(OX_READER_TEST_DATA "/sample-posed.txt"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList recorded = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(recorded.size(), numbers.size());
    for (int i = 0; i < numbers.size(); ++i) {
        const QStringList expected = recorded.at(i).split(QLatin1Char(' '));
        const QStringList actual = numbers.at(i).split(QLatin1Char(' '));
        ASSERT_EQ(expected.mid(0, 2), actual.mid(0, 2));
        // Vertices within 1e-5 of the figure's size, matrices within 1e-4.
        const bool vertex = actual.at(1).startsWith(QLatin1Char('v'));
        EXPECT_NEAR(actual.at(2).toDouble(), expected.at(2).toDouble(), vertex ? 1e-5 * 243.84 : 1e-4)
            << recorded.at(i).toStdString();
    }
}

} // namespace
