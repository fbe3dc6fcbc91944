// Joint weights of the FBX exporter: the 16-bit weight maps of the core's
// joint parameters, the fakes that fill in missing axes and weight, the
// averaging, balancing and parent fill, and the log of the gathering.
#include "fbxtestfigure.h"
#include "lufiguremesh.h"

#include "oxapp.h"
#include "oxdefaultmaterial.h"
#include "oxmatrix4.h"
#include "oxmeshobject.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxposerbendparam.h"
#include "oxposerjoint.h"
#include "oxshape.h"
#include "oxskeleton.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using FbxTestFigure::addBone;
using FbxTestFigure::gridMesh;

// Spheres about `centre`: full weight within `inner`, none beyond `outer`.
void setSpheres(OxPoserJointParam* param, const OxVec3& centre, float inner, float outer)
{
    // Makes the matrix of a unit sphere scaled to the radius. The centre is set after the scaling,
    // so it is not scaled itself.
    const auto sphere = [&centre](float radius) {
        OxMatrix4 m = OxMatrix4::scaling(OxVec3(radius, radius, radius));
        m.setTrans(centre);
        return m;
    };
    // The outer sphere comes first here, the reverse of this helper's own parameter order.
    param->setMatrices(sphere(outer), sphere(inner));
}

// Builds figures of bones with nine-vertex meshes and real joint parameters. Weights thus come
// from sphere zones and can be worked out by hand from the distance between a vertex and the
// joint.
class FbxJointWeights : public ::testing::Test {
protected:
    OxSkeleton* figure()
    {
        auto* made = new OxSkeleton(QStringLiteral("Fig"));
        nodes.emplace_back(made);
        return made;
    }
    // The mesh is a grid of two by two cells, one unit wide and high, starting at y0. Its vertices
    // are numbered row by row: 4 is the middle, (0.5, y0 + 0.5), and 7 the middle of the top edge,
    // (0.5, y0 + 1). The template parameter lets a test use a subclass of OxBone, which the
    // exporter treats differently from an exact one.
    template <class Bone = OxBone> OxBone* bone(OxNode* parent, const QString& name, float y0)
    {
        auto* made = new Bone(name);
        made->setLabel(name);
        made->setObject(oxtest::makeMeshObject(name, name, gridMesh(0, 1, y0, y0 + 1, 2, 2), {skin}));
        parent->addNodeChild(made);
        nodes.emplace_back(made);
        return made;
    }
    // A bend parameter on `axis` of `bone`'s joint, driven by `driver`'s rotation channel for the axis.
    OxPoserBendParam* bend(OxBone* bone, OxBone* driver, int axis)
    {
        // Reuses the bone's joint if it has one, so several calls for a bone collect their
        // parameters in a single joint.
        OxPoserJoint* joint = OxPoserJoint::findJoint(bone);
        if (!joint) {
            joint = new OxPoserJoint(QStringLiteral("joint"));
            bone->getObject()->addModifier(joint);
        }
        // Indexed by `axis`, which must be 0, 1 or 2 for X, Y or Z.
        OxFloatProperty* channels[] = {driver->getXRotControl(), driver->getYRotControl(), driver->getZRotControl()};
        auto* param = new OxPoserBendParam(channels[axis], axis);
        param->setName(QStringLiteral("bend%1").arg(axis));
        joint->addJointParam(param);
        return param;
    }
    OxDefaultMaterial* skin = new OxDefaultMaterial(QStringLiteral("Skin"));
    // Owns the skeletons and bones; the pointers the helpers return are only borrowed.
    std::vector<std::unique_ptr<OxNode>> nodes;
};

TEST_F(FbxJointWeights, weightMapsFollowTheParameterAndItsChanges)
{
    OxSkeleton* fig = figure();
    OxBone* hip = bone(fig, QStringLiteral("hip"), 0);
    hip->setOrigin(OxVec3(0.5f, 0, 0));
    OxPoserBendParam* param = bend(hip, hip, 0);
    const OxVertexMesh* mesh = hip->getObject()->getCurrentShape()->getGeometry();
    // The second pass moves only the outer sphere. A map kept from the first pass would fail the
    // comparison, so this shows that a changed parameter gives new weights.
    for (float outer : {0.75f, 1.5f}) {
        SCOPED_TRACE(outer);
        setSpheres(param, hip->getOrigin(), 0.25f, outer);
        const QVector<qint16>& weights = param->getWeights(hip);
        ASSERT_EQ(weights.size(), mesh->getNumVertices());
        const OxPoserJointParam::ZoneFrame frame = param->zoneFrame(*hip);
        // Repeats the conversion on a freshly computed weight. The cast drops the fraction instead
        // of rounding, so the values have to match exactly.
        for (int i = 0; i < weights.size(); ++i)
            EXPECT_EQ(weights[i], qint16(param->weight(frame, mesh->getVertex(i)) * 32767.0f)) << i;
    }
    // (0.5, 0.5) lies halfway between spheres of 0.25 and 0.75.
    setSpheres(param, hip->getOrigin(), 0.25f, 0.75f);
    // The vertex lies 0.5 from the joint, which gives the weight 0.5; 0.5 x 32767 = 16383.5 is cut
    // to 16383.
    EXPECT_EQ(param->getWeights(hip)[4], 16383);
    EXPECT_TRUE(param->getWeights(nullptr).isEmpty());
}

TEST_F(FbxJointWeights, rotationFakesFillOnlyTheAxesAnExactBoneLacks)
{
    // The joint bends about X only. An exact bone therefore gets fakes for Y and Z, while a
    // subclass gets all three, X included, although it has a real X parameter.
    const struct {
        const char* name;
        bool subclass;
        int fakes;
    } cases[] = {{"exact bone", false, 2}, {"another class", true, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OxSkeleton* fig = figure();
        OxBone* hip = c.subclass ? bone<FbxTestSubBone>(fig, QStringLiteral("hip"), 0) : bone(fig, QStringLiteral("hip"), 0);
        bend(hip, hip, 0);
        LuFigWeightList list;
        QList<OxBone*> bones{hip};
        list.loadFromJoints(bones);
        EXPECT_EQ(list.addRotationFakes(), c.fakes);
        // Bending is on for this joint, so no further fake may be added for either class.
        EXPECT_EQ(list.addNoBendFakes(), 0);
        const LuFigWeightListItem* item = list.findByNode(hip);
        ASSERT_TRUE(item);
        // One real parameter plus the fakes. The fakes are appended in axis order, so the Z fake
        // is the last in both cases.
        ASSERT_EQ(item->jointItems.size(), 1 + c.fakes);
        EXPECT_EQ(item->jointItems.last().param->objectName(), QStringLiteral("fakeJoint-Rot-Z"));
        EXPECT_EQ(item->jointItems.last().param->drivingNode(), hip);
    }
}

TEST_F(FbxJointWeights, aBoneWithBendingOffGetsANoBendFakeUnlessItsXFakeStandsIn)
{
    // The real parameter sits on Y here, so the exact bone's two fakes are X and Z. Its X fake
    // makes the no-bend fake needless, whereas the subclass gets one in addition to its three
    // rotation fakes.
    const struct {
        const char* name;
        bool subclass;
        int rotationFakes;
        int noBendFakes;
    } cases[] = {{"exact bone", false, 2, 0}, {"another class", true, 3, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OxSkeleton* fig = figure();
        OxBone* hip = c.subclass ? bone<FbxTestSubBone>(fig, QStringLiteral("hip"), 0) : bone(fig, QStringLiteral("hip"), 0);
        bend(hip, hip, 1);
        OxPoserJoint::findJoint(hip)->setBending(false);
        LuFigWeightList list;
        list.loadFromJoints({hip});
        // Loading records the joint's bending switch in the item.
        EXPECT_EQ(list.findByNode(hip)->bending, 0);
        EXPECT_EQ(list.addRotationFakes(), c.rotationFakes);
        EXPECT_EQ(list.addNoBendFakes(), c.noBendFakes);
        if (c.noBendFakes)
            EXPECT_EQ(list.findByNode(hip)->jointItems.last().param->objectName(), QStringLiteral("fakeParentNoBend"));
    }
}

TEST_F(FbxJointWeights, averagingTakesTheMeanOfTheNonZeroComponents)
{
    LuFigWeightListItem item(nullptr);
    // Zeros are left out of the divisor: (0.5 + 0.25) / 2 = 0.375, not a third of the sum. The
    // all-zero case has nothing to divide by and must give 0.
    const struct {
        OxVec3 components;
        float mean;
    } cases[] = {{{0.5f, 0.25f, 0}, 0.375f}, {{0, 0, 0}, 0}, {{1, 1, 1}, 1}, {{0, 0.6f, 0}, 0.6f}};
    for (int i = 0; i < 4; ++i)
        item.store(i, cases[i].components);
    item.average();
    for (int i = 0; i < 4; ++i) {
        // The skin clusters weigh a vertex by the same mean.
        EXPECT_FLOAT_EQ(LuFigWeightListItem::meanOfNonZero(cases[i].components), cases[i].mean) << i;
        EXPECT_FLOAT_EQ(item.vectorAt(i).x, cases[i].mean) << i;
        // After averaging, x holds the mean and the other two components are cleared.
        EXPECT_EQ(item.vectorAt(i).y + item.vectorAt(i).z, 0.0f) << i;
    }
}

TEST_F(FbxJointWeights, theParentFillsWhatAChildLacksAndBalancingCapsTheChild)
{
    OxSkeleton* fig = figure();
    OxBone* hip = bone(fig, QStringLiteral("hip"), 0);
    OxBone* chest = bone(hip, QStringLiteral("chest"), 1);
    FbxTestFigure::placeJoint(hip, OxVec3(0.5f, 0, 0));
    FbxTestFigure::placeJoint(chest, OxVec3(0.5f, 1, 0));
    // The chest's X bend fades out between 0.25 and 0.75 from its joint.
    setSpheres(bend(chest, chest, 0), chest->getOrigin(), 0.25f, 0.75f);
    // The hip's joint carries a parameter of the chest on the hip's own vertices.
    setSpheres(bend(hip, chest, 0), hip->getOrigin(), 0.25f, 0.75f);
    // The steps build on each other: the figure is set, its shape built and the bones converted
    // before the weights are calculated. The weight list is fetched last.
    LuFigureMesh mesh;
    mesh.setFigure(fig);
    mesh.buildShape();
    mesh.convertBones(-1, -1);
    mesh.calculateJointWeights();
    const LuFigWeightList* list = mesh.getWeightList();
    ASSERT_TRUE(list);
    const LuFigWeightListItem* chestWeights = list->findByNode(chest);
    const LuFigWeightListItem* hipWeights = list->findByNode(hip);
    ASSERT_TRUE(chestWeights && hipWeights);
    // Chest vertex 4 (0.5, 1.5): bend 0.5 with the Y and Z fakes' 1 gives (0.5 + 1 + 1) / 3.
    const int middle = 9 + 4;
    // Uses the stored 16-bit value, 16383 / 32767, instead of a plain 0.5. The share comes to
    // about 0.8333, which leaves about 0.1667 to the hip.
    const float chestShare = (float(16383) / 32767.0f + 2.0f) / 3.0f;
    EXPECT_NEAR(chestWeights->vectorAt(middle).x, chestShare, 1e-5);
    // The hip fills the rest: 1 - share, from a "fakeParentAdd-W" of weight 1 - share.
    EXPECT_NEAR(hipWeights->vectorAt(middle).x, 1.0f - chestShare, 1e-4);
    // The fill has to be listed under the hip, with the chest as the joint's node: the parent
    // supplies the weight, but on the child's vertices.
    bool filled = false;
    for (const LuS_JointItem& joint : hipWeights->jointItems)
        filled = filled || (joint.param->objectName() == QStringLiteral("fakeParentAdd-W") && joint.node == chest);
    EXPECT_TRUE(filled);
    // Chest vertex 7 (0.5, 2) lies beyond the outer sphere: the fakes alone, 1; nothing for the hip.
    EXPECT_FLOAT_EQ(chestWeights->vectorAt(9 + 7).x, 1.0f);
    // The bend is 0 at this distance of 1 from the joint, and a zero does not lower the mean: (1 +
    // 1) / 2 = 1, so nothing is left to fill.
    EXPECT_EQ(hipWeights->vectorAt(9 + 7).x, 0.0f);
    // On the hip's vertex 4 the chest's share (its parameter in the hip's joint) is capped by the hip's own.
    const float hipOwn = 1.0f;
    // The chest may take no more than the hip's own weight, and the next check shows that the hip
    // keeps exactly the remainder, so the vertex still sums to 1.
    EXPECT_LE(chestWeights->vectorAt(4).x, hipOwn);
    EXPECT_NEAR(chestWeights->vectorAt(4).x + hipWeights->vectorAt(4).x, hipOwn, 1e-5);
    // Every chest vertex sums to 1 over the bone sums.
    const LuFigBoneListItem* chestItem = mesh.findBone(QStringLiteral("chest"));
    // These sums are indexed from the bone's own first vertex, not over the figure as above.
    for (int j = 0; j < chestItem->vertexCount; ++j)
        EXPECT_NEAR(chestItem->getWeightSums()[j], 1.0f, 1e-4) << j;
}

TEST_F(FbxJointWeights, aFakesStoredShareIsTruncatedTo16Bits)
{
    OxBone* hip = bone(figure(), QStringLiteral("hip"), 0);
    // The third argument is the axis: 0 gives the "Rot-X" in the name.
    LuFakeJointParam fake(hip, hip, 0);
    fake.setAllWeights(0.75f);
    EXPECT_EQ(fake.type(), OxPoserJointParam::BendParam);
    EXPECT_EQ(fake.objectName(), QStringLiteral("fakeJoint-Rot-X"));
    const QVector<qint16>& weights = fake.getWeights(hip);
    // The map is sized by the bone's mesh, which has nine vertices.
    ASSERT_EQ(weights.size(), 9);
    // 0.75 x 32767 = 24575.25 is cut to 24575.
    EXPECT_EQ(weights[0], 24575);
    // The list covers just the first vertex. Vertices beyond its end read as 0 and do not keep the
    // 0.75 set before.
    fake.setWeights({0.5f});
    EXPECT_EQ(fake.getWeights(hip)[0], 16383);
    EXPECT_EQ(fake.getWeights(hip)[1], 0);
}

TEST_F(FbxJointWeights, theLogIsWrittenOnlyIntoItsFolderWithPaddedNames)
{
    OxSkeleton* fig = figure();
    OxBone* hip = bone(fig, QStringLiteral("hip"), 0);
    bend(hip, hip, 0)->setName(QStringLiteral("bend"));
    // This name has 25 characters, more than the 20 to which the log pads: "bend" gets 16 spaces,
    // while this one has to appear in full.
    bend(hip, hip, 1)->setName(QStringLiteral("aVeryLongParameterName25x"));
    const QString path = LuFigWeightList::logPath();
    const QString folder = QFileInfo(path).path();
    // The folder's existence switches the log on, so it must be absent at the start. The check
    // also keeps the removal below from deleting a folder the test did not make.
    ASSERT_FALSE(QDir(folder).exists()) << folder.toStdString();
    LuFigWeightList without;
    without.loadFromJoints({hip});
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(QDir().mkpath(folder));
    LuFigWeightList with;
    with.loadFromJoints({hip});
    QFile log(path);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
    // Removed as soon as the log is read; left in place, it would switch the log on for later runs
    // too.
    QDir(folder).removeRecursively();
    EXPECT_EQ(lines.mid(0, 4), QStringList({QStringLiteral("Nuvora FBX export : Log"), QString(),
                                            QStringLiteral("Bones - Source Joint Param list"), QString()}));
    EXPECT_TRUE(lines.contains(QStringLiteral(" Bone: hip")));
    const QString padded = QStringLiteral("  joint: bend") + QString(16, QLatin1Char(' ')) + QStringLiteral(" driver: hip");
    EXPECT_TRUE(lines.contains(padded));
    const QString whole = QStringLiteral("  joint: aVeryLongParameterName25x driver: hip");
    EXPECT_TRUE(lines.contains(whole));
    // The text ends in a line break, so the last element of the split is empty, and the closing
    // line and the last joint come just before it. value() gives an empty string for an index out
    // of range, so a short log fails the check without a crash.
    EXPECT_EQ(lines.value(lines.size() - 3), whole);
    EXPECT_EQ(lines.value(lines.size() - 2), QStringLiteral("(end of log)"));
    // Writing the log must not change what is gathered.
    EXPECT_EQ(with.findByNode(hip)->jointItems.size(), without.findByNode(hip)->jointItems.size());
}

} // namespace
