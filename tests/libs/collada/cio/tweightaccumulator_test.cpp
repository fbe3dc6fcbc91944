// Skin weights of a figure: the bone step with its bend joints, the angle and
// ellipsoid weights, normalisation, appending and writing into a skin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ciobendweight.h"
#include "ciotestfigure.h"
#include "ciotestscenedocument.h"
#include "ciotestskin.h"
#include "fmmatrix44.h"
#include "icio.h"
#include "tweightaccumulator.h"

namespace {

constexpr int kWeightTestBend = 1;

// A scene with the figure node "hip" (a joint) and its child "thigh", a
// merged geometry of n positions on the unit circle around the Z axis, a
// figure over hip and one bone over thigh holding every vertex.
struct WeightTestFigure : CioTestSceneDocument {
    // The checks are EXPECT because ASSERT returns from the enclosing function with a value, which
    // a constructor does not allow. After a failure the body therefore runs on.
    explicit WeightTestFigure(const std::vector<float>& angles)
    {
        EXPECT_EQ(scene->CreateNode("hip", hip.Slot()), CIO_OK);
        EXPECT_EQ(hip->CreateChild("thigh", thigh.Slot()), CIO_OK);
        hip->SetJoint(1);
        thigh->SetJoint(1);
        EXPECT_EQ(thigh->GetOrCreatePoserRig(rig.Slot()), CIO_OK);
        rig->SetApplyBend(true);
        *geometry.Slot() = CioCreateGeometryAccumulator();
        // Writing through Slot stores the bare pointer without counting it, so the reference that
        // the smart pointer gives back at the end is taken by hand.
        geometry->AddRef();
        std::vector<int> vertices;
        for (float angle : angles) {
            // AddPosition returns the index of the new position, so the bone's vertex i lies at
            // angles[i].
            vertices.push_back(geometry->AddPosition(std::cos(angle), std::sin(angle), 0));
        }
        bone->SetNode(thigh);
        bone->SetVertexIndices(int(vertices.size()), vertices.data());
        figure->SetNode(hip);
        figure->AddBone(bone);
    }

    // A bend joint about Z with the four angles (radians), driven by the node.
    ICioPoserJoint* addBend(ICioNode* driver, float a, float b, float c, float d)
    {
        // The joint is made in thigh's rig whichever node drives it. The returned pointer is not
        // counted: it relies on the rig keeping the joint once this local reference is gone.
        CioSmartPtr<ICioPoserJoint> joint;
        // The joint count in the name keeps several bends of one rig apart.
        EXPECT_EQ(rig->CreateJoint(("bend" + std::to_string(rig->GetJointCount())).c_str(), joint.Slot()), CIO_OK);
        joint->SetType(kWeightTestBend);
        joint->SetAxis(2);
        joint->SetDriver(driver);
        joint->SetApplyAngles(true);
        joint->SetAngles(a, b, c, d);
        return joint.Get();
    }

    // Per vertex the (joint, weight) pairs.
    std::vector<std::vector<std::pair<int, float>>> influences()
    {
        std::vector<std::vector<std::pair<int, float>>> result;
        const int* pairs = weights->GetPairs();
        // Runs on across the vertices, because the pairs of all vertices lie in one flat list and
        // only the influence counts tell where a vertex ends. With counts {2, 1}, vertex 0 takes
        // pairs 0 and 1 and vertex 1 takes pair 2. The second number of a pair is an index into
        // the weights, not a weight; a count of 0 leaves an empty list.
        int next = 0;
        for (int v = 0; v < weights->GetVertexCount(); ++v) {
            result.emplace_back();
            for (int k = 0; k < weights->GetInfluenceCounts()[v]; ++k, ++next)
                result.back().emplace_back(pairs[2 * next], weights->GetWeights()[pairs[2 * next + 1]]);
        }
        return result;
    }

    CioSmartPtr<ICioNode> hip, thigh;
    CioSmartPtr<ICioPoserRig> rig;
    CioSmartPtr<ICioGeometryAccumulator> geometry;
    CioSmartPtr<CioTestBone> bone{new CioTestBone};
    CioSmartPtr<CioTestFigure> figure{new CioTestFigure};
    CioSmartPtr<TWeightAccumulator> weights{new TWeightAccumulator};
};

// Compares in order, so the sequence of the joints matters as well as their weights. The size
// check leaves this function before the loop could index past the shorter list.
void expectWeightTestInfluences(const std::vector<std::pair<int, float>>& actual,
                                const std::vector<std::pair<int, float>>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].first, expected[i].first) << "influence " << i;
        EXPECT_NEAR(actual[i].second, expected[i].second, 1e-5) << "influence " << i;
    }
}

} // namespace

TEST(CioWeightAccumulator, BendFlagOffGivesEveryVertexItsNodeAtWeightIndexZero)
{
    WeightTestFigure fixture({0.0f, 1.0f});
    fixture.rig->SetApplyBend(false);
    // Present only to show that the rig's flag overrules it: with the flag off, the joint must not
    // change any weight.
    fixture.addBend(fixture.thigh, 1, 1, 1, 1);
    ASSERT_TRUE(fixture.weights->Build(fixture.figure, fixture.geometry));
    ASSERT_EQ(fixture.weights->GetJointCount(), 2);
    EXPECT_EQ(fixture.weights->GetJoint(0), fixture.hip.Get());
    EXPECT_EQ(fixture.weights->GetJoint(1), fixture.thigh.Get());
    // Two vertices with one pair each, (joint 1, weight index 0): both point at the same single
    // weight of 1.
    EXPECT_EQ(std::vector<int>(fixture.weights->GetPairs(), fixture.weights->GetPairs() + 4), (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(fixture.weights->GetWeightCount(), 1);
    EXPECT_EQ(fixture.weights->GetWeights()[0], 1.0f);
}

// Angles about Z: [c, b] = [0, 1] weighs 1, [d, c] = [-1, 0] rises from 0.
TEST(CioWeightAccumulator, BendJointsShareTheVertexWithTheParentInListOrder)
{
    // The expected lists hold joint 0 (hip, the parent) before joint 1 (thigh), and an influence
    // of zero is left out: at 0.5 the thigh takes everything and hip does not appear. Two bends on
    // one driver are averaged, (0.2 + 0.6) / 2 = 0.4, and hip gets the remaining 0.6.
    struct Case {
        const char* name;
        std::vector<float> bendsOnThigh; // one vertex angle per bend joint driven by thigh
        std::vector<std::pair<int, float>> expected;
    };
    const std::vector<Case> cases = {
        {"one bend at 0.3", {-0.7f}, {{0, 0.7f}, {1, 0.3f}}},
        {"two bends at 0.2 and 0.6 average", {-0.8f, -0.4f}, {{0, 0.6f}, {1, 0.4f}}},
        {"inside the full range", {0.5f}, {{1, 1.0f}}},
        {"outside every range", {2.5f}, {{0, 1.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each bend joint sees the vertex at its own angle: the joints are turned instead of the vertex.
        WeightTestFigure fixture({0.0f});
        // Subtracting the angle from the limits 1.5, 1, 0, -1 puts the vertex at angle 0 where a
        // vertex at that angle would be. For -0.7 the limits become 2.2, 1.7, 0.7, -0.3, and 0
        // lies 0.3 of the way from -0.3 to 0.7, so the weight is 0.3.
        for (float angle : c.bendsOnThigh)
            fixture.addBend(fixture.thigh, 1.5f - angle, 1 - angle, -angle, -1 - angle);
        ASSERT_TRUE(fixture.weights->Build(fixture.figure, fixture.geometry));
        expectWeightTestInfluences(fixture.influences().at(0), c.expected);
    }
}

TEST(CioWeightAccumulator, BendJointsOfOtherDriversAddTheirDriversAfterTheNode)
{
    WeightTestFigure fixture({0.0f});
    CioSmartPtr<ICioNode> knee;
    ASSERT_EQ(fixture.thigh->CreateChild("knee", knee.Slot()), CIO_OK);
    CioSmartPtr<ICioPoserRig> kneeRig;
    ASSERT_EQ(knee->GetOrCreatePoserRig(kneeRig.Slot()), CIO_OK);
    fixture.addBend(knee, 3, 1.5f, 0.5f, -0.5f); // 0.5 at angle 0
    ASSERT_TRUE(fixture.weights->Build(fixture.figure, fixture.geometry));
    // hip 1 (parent), thigh 1 (no bend of its own), knee 0.5: the excess 1.5 takes hip and half of thigh.
    expectWeightTestInfluences(fixture.influences().at(0), {{1, 0.5f}, {2, 0.5f}});
    // The figure has no bone for knee. Build adds it as a third joint because a bend joint names
    // it as driver, behind hip and thigh, which keep indices 0 and 1.
    EXPECT_EQ(fixture.weights->GetJoint(2), knee.Get());
}

TEST(CioWeightAccumulator, RemovedAndUnknownVerticesGetNoInfluence)
{
    WeightTestFigure fixture({0.0f, 1.0f, 2.0f});
    fixture.rig->SetApplyBend(false);
    // The -1 marks vertex 0 as removed, while 1 and 2 stay where they are.
    fixture.figure->positionMap = {-1, 1, 2};
    fixture.bone->AddVertexIndex(3); // beyond the merged positions
    fixture.bone->AddVertexIndex(-5);
    ASSERT_TRUE(fixture.weights->Build(fixture.figure, fixture.geometry));
    // Vertices without influence still count: vertex 0 keeps its place with a count of 0, and the
    // indices 3 and -5 add no entry.
    ASSERT_EQ(fixture.weights->GetVertexCount(), 3);
    EXPECT_EQ(std::vector<int>(fixture.weights->GetInfluenceCounts(), fixture.weights->GetInfluenceCounts() + 3),
              (std::vector<int>{0, 1, 1}));
}

TEST(CioWeightAccumulator, WeldPositionsStandForTheVerticesAndNeverReadPastEitherList)
{
    // All three merged positions lie at angle 0, where this bend would weigh 1. A result other
    // than thigh alone therefore shows that the merged position was not used.
    WeightTestFigure fixture({0.0f, 0.0f, 0.0f});
    fixture.addBend(fixture.thigh, 3, 1, 0, -1);
    const float weld[] = {std::cos(-0.7f), std::sin(-0.7f), 0}; // one position for three vertices
    fixture.bone->SetVertexPositions(1, weld);
    ASSERT_TRUE(fixture.weights->Build(fixture.figure, fixture.geometry));
    const auto influences = fixture.influences();
    expectWeightTestInfluences(influences.at(0), {{0, 0.7f}, {1, 0.3f}});
    // Vertex 1 has no weld position left. It goes wholly to hip instead of falling back on its
    // merged position, which would have given it to thigh.
    expectWeightTestInfluences(influences.at(1), {{0, 1.0f}});
}

TEST(CioWeightAccumulator, FailsWithoutFigureNodeOrWithANullBone)
{
    WeightTestFigure fixture({0.0f});
    EXPECT_FALSE(fixture.weights->Build(nullptr, fixture.geometry));
    EXPECT_FALSE(fixture.weights->Build(fixture.figure, nullptr));
    CioSmartPtr<CioTestFigure> empty(new CioTestFigure);
    EXPECT_FALSE(fixture.weights->Build(empty, fixture.geometry));
    // The figure still has its valid bone in front; one null entry is enough to fail the whole
    // build.
    fixture.figure->AddBone(nullptr);
    EXPECT_FALSE(fixture.weights->Build(fixture.figure, fixture.geometry));
}

// With limits 2, 1, 0, -1 the weight rises from 0 at -1 to 1 at 0, stays 1 up to 1 and falls to 0
// at 2: -0.25 gives 0.75 and 1.5 gives 0.5. Where two neighbouring limits are equal there is no
// slope to interpolate on, so those cases pin down the value. For the wrap, -3 is the same
// direction as about 3.283, so 3.2 lies between 3 and -3, and so does -3.1, which equals about
// 3.183.
TEST(CioWeightAccumulator, AngleWeightFollowsTheFourAngles)
{
    struct Case {
        double angle, a, b, c, d, expected;
    };
    const Case cases[] = {
        {0.5, 2, 1, 0, -1, 1.0},    // in [c, b]
        {-0.25, 2, 1, 0, -1, 0.75}, // in [d, c]
        {1.5, 2, 1, 0, -1, 0.5},    // in [b, a]
        {2.5, 2, 1, 0, -1, 0.0},    // outside
        {-2.0, 2, 1, 0, 0, 0.0},    // c = d: 0 outside [c, b]
        {2.5, 1, 1, 0, -1, 1.0},    // a = b: 1 outside [d, b]
        {-2.0, 1, 1, 0, -1, 1.0},   //
        {3.0, 2, 1, 1, -1, 1.0},    // b = c
        {3.2, 2, -3, 3, -1, 1.0},   // [3, -3] wraps around pi
        {-3.1, 2, -3, 3, -1, 1.0},  //
        {NAN, 2, 1, 0, -1, 0.0},    // no number: no weight
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CioBendWeight::AngleWeight(c.angle, c.a, c.b, c.c, c.d), c.expected, 1e-9)
            << "angle " << c.angle << " in " << c.a << ", " << c.b << ", " << c.c << ", " << c.d;
}

TEST(CioWeightAccumulator, BendWeightIsOneAllAroundWhenTheMiddleAnglesMeet)
{
    WeightTestFigure fixture({0.0f});
    // The weights are made straight from rig and joint, so no Build is needed here.
    const CioBendWeight meeting(fixture.rig, fixture.addBend(fixture.thigh, 2, 1, 1, -1));
    const CioBendWeight apart(fixture.rig, fixture.addBend(fixture.thigh, 2, 1, 0, -1));
    // Guards against an empty proof: the smallest weight of the second joint must reach 0, which
    // shows that the loop also visits directions outside the limits, where the first joint still
    // has to give 1.
    double least = 1.0;
    for (double angle = 0; angle < 6.28; angle += 0.3) {
        const FMVector3T<double> point(3 * std::cos(angle), 3 * std::sin(angle), 0.5);
        EXPECT_EQ(meeting.Weight(point), 1.0) << angle;
        least = std::min(least, apart.Weight(point));
    }
    EXPECT_EQ(least, 0.0);
}

TEST(CioWeightAccumulator, AppendMapsSharedJointsAndOffsetsWeightIndices)
{
    WeightTestFigure first({0.0f});
    first.addBend(first.thigh, 3, 1, 0, -1);
    // At -0.5 the weight is halfway up from -1 to 0, so hip and thigh get 0.5 each.
    const float weld[] = {std::cos(-0.5f), std::sin(-0.5f), 0};
    first.bone->SetVertexPositions(1, weld);
    ASSERT_TRUE(first.weights->Build(first.figure, first.geometry));
    // One more than the vertex's two influences. Append has to shift the other's weight indices by
    // this count.
    ASSERT_EQ(first.weights->GetWeightCount(), 3);

    CioSmartPtr<TWeightAccumulator> other(new TWeightAccumulator);
    CioSmartPtr<ICioNode> knee;
    ASSERT_EQ(first.thigh->CreateChild("knee", knee.Slot()), CIO_OK);
    // Joints added before Build keep their places, so the other accumulator has knee at 0 and
    // thigh at 1, and Build puts hip behind them at 2. That order differs from the first one's on
    // purpose of the mapping below, where {2, 1, 0} translates knee, thigh and hip.
    other->AddJoint(knee);
    other->AddJoint(first.thigh);
    CioSmartPtr<CioTestFigure> figure(new CioTestFigure);
    figure->SetNode(knee);
    figure->AddBone(first.bone); // thigh's vertex, weighted 0.5 / 0.5 against hip
    // This position lies on the bend axis and has no angle of its own; the weld position carried
    // by the shared bone decides the weights.
    const float single[] = {0, 0, 0};
    CioSmartPtr<ICioGeometryAccumulator> geometry(CioCreateGeometryAccumulator());
    geometry->SetPositions(1, single);
    ASSERT_TRUE(other->Build(figure, geometry));

    // The null call comes after the real one, so the counts checked below also show that a refused
    // Append adds nothing.
    ASSERT_TRUE(first.weights->Append(other));
    EXPECT_FALSE(first.weights->Append(nullptr));
    ASSERT_EQ(first.weights->GetJointCount(), 3); // hip, thigh, knee
    EXPECT_EQ(first.weights->GetJoint(2), knee.Get());
    ASSERT_EQ(first.weights->GetVertexCount(), 2);
    // Fetched after Append so that it covers the appended pairs, which follow those of the first
    // accumulator's only vertex.
    const int* pairs = first.weights->GetPairs();
    // The other's thigh (its joint 1) is this one's joint 1; its weight indices start after this one's 3 weights.
    const int appended = 2 * first.weights->GetInfluenceCounts()[0];
    for (int k = 0; k < other->GetInfluenceCounts()[0]; ++k) {
        EXPECT_EQ(pairs[appended + 2 * k], (std::vector<int>{2, 1, 0})[other->GetPairs()[2 * k]]);
        EXPECT_EQ(pairs[appended + 2 * k + 1], other->GetPairs()[2 * k + 1] + 3);
    }
    EXPECT_EQ(first.weights->GetWeightCount(), 3 + other->GetWeightCount());
}

TEST(CioWeightAccumulator, SkinGetsJointsWithBindTranslationsAndTheWeights)
{
    WeightTestFigure fixture({0.0f, 1.0f});
    fixture.rig->SetApplyBend(false);
    fixture.rig->SetOrigin(0, 2, 0);
    CioSmartPtr<ICioPoserRig> hipRig;
    ASSERT_EQ(fixture.hip->GetOrCreatePoserRig(hipRig.Slot()), CIO_OK);
    hipRig->SetOrigin(0, 5, 1);
    fixture.hip->SetName("Hip");
    fixture.thigh->SetName("Thigh");
    ASSERT_TRUE(fixture.weights->Build(fixture.figure, fixture.geometry));

    // Runs once with hip's rig as root and once without a root. The casts give both entries one
    // type, which the braced list needs to be deduced.
    for (ICioPoserRig* root : {static_cast<ICioPoserRig*>(hipRig.Get()), static_cast<ICioPoserRig*>(nullptr)}) {
        CioTestSkin skin;
        // The skin lives on the stack; this reference keeps its count above zero whatever
        // WriteToSkin takes and gives back.
        skin.AddRef();
        ASSERT_TRUE(fixture.weights->WriteToSkin(&skin, root));
        // Joints go by their nodes' sids, which readers look them up by, not by the names set later.
        ASSERT_EQ(skin.jointNames, (std::vector<std::string>{"hip", "thigh"}));
        // A joint's bind translation is the root's origin less the joint's own. With hip as root,
        // thigh gets y = 5 - 2 = 3 and z = 1 - 0 = 1, and hip itself gets 0; without a root, y is
        // -2 and -5.
        const float rootY = root ? 5.0f : 0.0f, rootZ = root ? 1.0f : 0.0f;
        EXPECT_EQ(skin.jointMatrices[0][13], rootY - 5.0f);
        EXPECT_EQ(skin.jointMatrices[1][13], rootY - 2.0f);
        EXPECT_EQ(skin.jointMatrices[1][14], rootZ);
        EXPECT_EQ(skin.jointMatrices[1][0], 1.0f);
        EXPECT_EQ(skin.influenceCounts, (std::vector<int>{1, 1}));
        EXPECT_EQ(skin.pairs, (std::vector<int>{1, 0, 1, 0}));
        EXPECT_EQ(skin.weights, (std::vector<float>{1.0f}));
    }
    EXPECT_FALSE(fixture.weights->WriteToSkin(nullptr, nullptr));
}

// Bound at the pose, each joint's world matrix times its bind is the root
// centre's translation: a geometry of the posed figure less the root centre
// comes back where it stands.
TEST(CioWeightAccumulator, SkinAtThePoseBindsEachJointWhereItsNodeStands)
{
    WeightTestFigure fixture({0.0f, 1.0f});
    CioSmartPtr<ICioPoserRig> hipRig;
    ASSERT_EQ(fixture.hip->GetOrCreatePoserRig(hipRig.Slot()), CIO_OK);
    hipRig->SetOrigin(0, 5, 1);
    ASSERT_EQ(fixture.hip->AddTranslation(2, 5, 1), CIO_OK);
    ASSERT_EQ(fixture.thigh->AddTranslation(0, -3, 0), CIO_OK);
    ASSERT_EQ(fixture.thigh->AddRotation(0, 0, 30, 0), CIO_OK);
    ASSERT_TRUE(fixture.weights->Build(fixture.figure, fixture.geometry));
    CioTestSkin skin;
    skin.AddRef();
    ASSERT_TRUE(fixture.weights->WriteToSkinAtPose(&skin, hipRig));
    ASSERT_EQ(skin.jointNames, (std::vector<std::string>{"hip", "thigh"}));
    // The same point as the origin of hip's rig set above, which is the root handed to
    // WriteToSkinAtPose.
    const FMMatrix44 rootCentre = FMMatrix44::TranslationMatrix(FMVector3(0, 5, 1));
    for (std::size_t j = 0; j < skin.jointNames.size(); ++j) {
        SCOPED_TRACE(skin.jointNames[j]);
        float world[16];
        ASSERT_EQ((j == 0 ? fixture.hip : fixture.thigh)->GetWorldMatrix(world), CIO_OK);
        // World times bind has to give the root centre, so the bind is the inverse world matrix
        // times that translation. For hip, standing at (2, 5, 1), this is (-2, -5, -1) + (0, 5, 1)
        // = (-2, 0, 0).
        const FMMatrix44 product = FMMatrix44::FromColumnMajor(world) * FMMatrix44::FromColumnMajor(skin.jointMatrices[j].data());
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(product.Values()[i], rootCentre.Values()[i], 1e-5) << i;
    }
    // The thigh's rotation reaches its bind, which the rest binding leaves out.
    EXPECT_GT(std::abs(skin.jointMatrices[1][1]), 0.1f);
}

namespace {

// A bend joint whose matrices scale by `inner` and `outer` on each axis.
struct EllipsoidTestJoint {
    EllipsoidTestJoint(const float inner[3], const float outer[3]) : fixture({0.0f})
    {
        joint = fixture.addBend(fixture.thigh, 0, 0, 0, 0);
        // Turns off the angles that addBend switched on, so that only the two matrices decide the
        // weight.
        joint->SetApplyAngles(false);
        joint->SetApplyMatrix(true);
        const float dynamic[16] = {inner[0], 0, 0, 0, 0, inner[1], 0, 0, 0, 0, inner[2], 0, 0, 0, 0, 1};
        const float fixed[16] = {outer[0], 0, 0, 0, 0, outer[1], 0, 0, 0, 0, outer[2], 0, 0, 0, 0, 1};
        // The inner ellipsoid goes in as the dynamic matrix and the outer one as the static
        // matrix; exchanging them would turn the falloff around.
        joint->SetDynamicMatrix(dynamic);
        joint->SetStaticMatrix(fixed);
    }
    CioBendWeight weight() { return CioBendWeight(fixture.rig, joint); }

    WeightTestFigure fixture;
    // Uncounted; the joint belongs to the rig held by the fixture beside it and is valid as long
    // as that is.
    ICioPoserJoint* joint = nullptr;
};

// Distance from the centre measured in half axes: below 1 is inside the ellipsoid, 1 on its
// surface, above 1 outside. For scale (2, 1, 0.5) the point (1, 0.5, 0) gives sqrt(0.25 + 0.25),
// about 0.71. It divides by each scale, so the flat ellipsoid must not be passed.
double ellipsoidTestRadius(const float scale[3], double x, double y, double z)
{
    return std::sqrt(x * x / (scale[0] * scale[0]) + y * y / (scale[1] * scale[1]) + z * z / (scale[2] * scale[2]));
}

} // namespace

TEST(CioWeightAccumulator, EllipsoidWeightOnAGridIsOneInsideZeroOutsideAndFinite)
{
    const float unit[3] = {1, 1, 1}, twice[3] = {2, 2, 2};
    const float stretched[3] = {2, 1, 0.5f}, stretchedOuter[3] = {4, 2, 1};
    const float flat[3] = {1, 1, 0};
    struct Case {
        const char* name;
        const float* inner;
        const float* outer;
    };
    const Case cases[] = {{"unit", unit, twice}, {"stretched", stretched, stretchedOuter}, {"singular", flat, twice}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EllipsoidTestJoint joint(c.inner, c.outer);
        const CioBendWeight bend = joint.weight();
        // Recognised by the array's address. A scale of 0 leaves the inner matrix without an
        // inverse, and the weight is then expected to be 0 everywhere.
        const bool singular = c.inner == flat;
        for (double x = -5; x <= 5; x += 0.5)
            for (double y = -3; y <= 3; y += 0.5)
                for (double z = -2; z <= 2; z += 0.25) {
                    // Points within 0.001 of a surface get only the range check, because rounding
                    // decides on which side they fall. The singular case is tested first and so
                    // never reaches the radius function.
                    const double w = bend.EllipsoidWeight({x, y, z});
                    ASSERT_TRUE(std::isfinite(w) && w >= 0.0 && w <= 1.0) << x << " " << y << " " << z << ": " << w;
                    if (singular) {
                        ASSERT_EQ(w, 0.0);
                    } else if (ellipsoidTestRadius(c.inner, x, y, z) < 0.999) {
                        ASSERT_EQ(w, 1.0) << x << " " << y << " " << z;
                    } else if (ellipsoidTestRadius(c.outer, x, y, z) > 1.001) {
                        ASSERT_EQ(w, 0.0) << x << " " << y << " " << z;
                    }
                }
        if (singular)
            continue;
        // On the surfaces, in several directions.
        for (double angle = 0; angle < 6.28; angle += 0.4) {
            const double dx = std::cos(angle) * std::cos(angle / 2), dy = std::sin(angle),
                         dz = std::cos(angle) * std::sin(angle / 2);
            EXPECT_NEAR(bend.EllipsoidWeight({dx * c.inner[0], dy * c.inner[1], dz * c.inner[2]}), 1.0, 1e-5) << angle;
            EXPECT_NEAR(bend.EllipsoidWeight({dx * c.outer[0], dy * c.outer[1], dz * c.outer[2]}), 0.0, 1e-5) << angle;
        }
    }
}

TEST(CioWeightAccumulator, EllipsoidWeightMatchesHandComputedPoints)
{
    const float unit[3] = {1, 1, 1}, twice[3] = {2, 2, 2};
    const float stretched[3] = {2, 1, 1}, stretchedOuter[3] = {4, 2, 2};
    EllipsoidTestJoint spheres(unit, twice);
    // Between spheres of radius 1 and 2 the weight is 2 - |p|.
    EXPECT_NEAR(spheres.weight().EllipsoidWeight({1.5, 0, 0}), 0.5, 1e-9);
    EXPECT_NEAR(spheres.weight().EllipsoidWeight({0, 0, -1.25}), 0.75, 1e-9);
    EXPECT_NEAR(spheres.weight().EllipsoidWeight({1.2, 1.2, 0}), 2 - std::sqrt(2.88), 1e-9);
    EllipsoidTestJoint ellipsoids(stretched, stretchedOuter);
    // Along X: inner surface at 2, outer at 4.
    EXPECT_NEAR(ellipsoids.weight().EllipsoidWeight({3, 0, 0}), 0.5, 1e-9);
    // Along Y the surfaces are at 1 and 2, so 1.5 gives (2 - 1.5) / (2 - 1) = 0.5, the same as
    // halfway along X.
    EXPECT_NEAR(ellipsoids.weight().EllipsoidWeight({0, 1.5, 0}), 0.5, 1e-9);
    // With the angle flag off the bend weight is the ellipsoid weight.
    EXPECT_NEAR(ellipsoids.weight().Weight({3, 0, 0}), 0.5, 1e-9);
}
