// The sample figure of the examples, read as a user reads it: its elbows and
// knees bend through the joint parameters of its files and stay closed.

#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxgeomevaluator.h"
#include "oxobject.h"
#include "oxpz3testfiles.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxvertexmesh.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Limb {
    const char* upper;
    const char* lower;
    int axis; // 0 X, 2 Z
    float degrees;
};

// The pose of examples/render-figure.kya.
const Limb kLimbs[] = {
    {"lArm", "lForeArm", 2, -80.0f},
    {"rArm", "rForeArm", 2, 80.0f},
    {"lThigh", "lShin", 0, 60.0f},
    {"rThigh", "rShin", 0, 60.0f},
};

OxFloatProperty* rotation(OxNode* bone, int axis)
{
    return axis == 0 ? bone->getXRotControl() : bone->getZRotControl();
}

// The largest distance between the posed positions of the vertices of
// `lower` and `upper` that rest in one place; `shared` receives their number.
float seamGap(const OxBone* upper, const OxBone* lower, int& shared)
{
    const OxVertexMesh* upperRest = upper->getObject()->getGeometry();
    const OxVertexMesh* lowerRest = lower->getObject()->getGeometry();
    std::unique_ptr<OxVertexMesh> upperPosed(OxGeomEvaluator::evaluate(*upper, 0));
    std::unique_ptr<OxVertexMesh> lowerPosed(OxGeomEvaluator::evaluate(*lower, 0));
    float gap = 0.0f;
    shared = 0;
    for (int i = 0; i < lowerRest->getNumVertices(); ++i) {
        for (int j = 0; j < upperRest->getNumVertices(); ++j) {
            if ((lowerRest->getVertex(i) - upperRest->getVertex(j)).length() > 1e-4f)
                continue;
            ++shared;
            gap = std::max(gap, (lowerPosed->getVertex(i) - upperPosed->getVertex(j)).length());
        }
    }
    return gap;
}

TEST(OxPz3SampleFigure, ElbowsAndKneesBendWithoutOpening)
{
    ASSERT_EQ(oxpz3test::importSampleFigure(), 0u);
    OxSkeleton* figure = oxScene->getSkeleton(0);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getNumWelds(), 4);
    for (const Limb& limb : kLimbs) {
        SCOPED_TRACE(limb.lower);
        OxBone* upper = figure->findBone(QLatin1String(limb.upper));
        OxBone* lower = figure->findBone(QLatin1String(limb.lower));
        ASSERT_TRUE(upper && lower);
        std::unique_ptr<OxVertexMesh> straight(OxGeomEvaluator::evaluate(*lower, 0));
        rotation(lower, limb.axis)->setValue(limb.degrees);
        std::unique_ptr<OxVertexMesh> bent(OxGeomEvaluator::evaluate(*lower, 0));

        int shared = 0;
        EXPECT_LT(seamGap(upper, lower, shared), 1e-3f);
        EXPECT_EQ(shared, 16) << "one ring of the round limb";
        // The far end swung by the bend: a chord of the lower part's length
        // (0.12 or 0.18 units of 243.84 cm) at 80 or 60 degrees.
        const OxVertexMesh* rest = lower->getObject()->getGeometry();
        int far = 0;
        for (int i = 0; i < rest->getNumVertices(); ++i)
            if ((rest->getVertex(i) - lower->getOrigin()).length() > (rest->getVertex(far) - lower->getOrigin()).length())
                far = i;
        EXPECT_GT((bent->getVertex(far) - straight->getVertex(far)).length(), 25.0f);
    }
}

} // namespace
