/*
 * Tests what a pose captures from a figure, how it puts those values back, and how its dot picture
 * is found and drawn. Capture and apply rest on a node list in a fixed order, bones first and the
 * figure last; a pose's node data and the layer's varying flags use the same indices. Most pose
 * checks are rows of one table, each run on a newly set up fixture, because they alter the figure
 * or add bones. The picture tests need no figure and work on poses that belong to no layer.
 */
#include "oxapp.h"
#include "oxbone.h"
#include "oxfloatproperty.h"
#include "oxskeleton.h"
#include "oxstrinderlayer.h"
#include "oxstrindernodedata.h"
#include "oxstrindernodes.h"
#include "oxstrinderpose.h"
#include "strinderlayertest.h"

#include <QDir>
#include <QImage>
#include <functional>

namespace {

// The helpers are public because the table's functions reach them through a StrinderPose reference
// from inside a class derived from it, where protected access would be refused.
class StrinderPose : public oxtest::StrinderLayerTest {
public:
    // A small pose change: chest bent, hip moved, figure scaled, smiling and bulging.
    void changePose() { setPose(30.0f, -12.0f, 4.0f, 1.5f, 0.8f, 0.9f, 0.75f, 0.3f); }
    // Returns to neutral values, which means 1 for the two scales and 0 for the rest. None of them
    // equals its counterpart in changePose, so a value that apply leaves out is noticed.
    void resetPose() { setPose(0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f); }
    // Spreads eight values over three nodes: rotation and a morph on the chest, height on the hip,
    // scale and two morphs on the figure. A capture that misses one node or one kind of channel
    // therefore shows up.
    void setPose(float bend, float twist, float lift, float widen, float scale, float smile, float bulge, float breathe)
    {
        fig.chest->getXRotControl()->setValue(bend);
        fig.chest->getZRotControl()->setValue(twist);
        fig.hip->getYPosControl()->setValue(lift);
        fig.figure->getXScaleControl()->setValue(widen);
        fig.figure->getScaleControl()->setValue(scale);
        fig.smile->setValue(smile);
        fig.bulge->setValue(bulge);
        fig.chestMorph->setValue(breathe);
    }
};

// One row of the table below: a name for failure messages and a check that receives the running
// fixture.
struct PoseCase {
    const char* name;
    std::function<void(StrinderPose&)> check;
};

TEST_F(StrinderPose, nodeListIsTheBonesWithoutFollowersThenTheFigure)
{
    // This order gives the indices used throughout the file: 0 for the hip, 1 for the chest and 2
    // for the figure. A follower contributes no nodes, either within the figure's list or when
    // asked directly.
    const QList<OxNode*> nodes = OxStrinderNodes::gatherNodes(fig.figure);
    EXPECT_EQ(nodes, (QList<OxNode*>{fig.hip, fig.chest, fig.figure}));
    EXPECT_TRUE(OxStrinderNodes::gatherNodes(fig.follower).isEmpty());
    EXPECT_EQ(OxStrinderNodes::gatherProperties(fig.figure), (QList<OxFloatProperty*>{fig.bulge, fig.smile}));
}

TEST_F(StrinderPose, captureAndApplyOnAGeneratedFigure)
{
    const PoseCase cases[] = {
        {"captured values come back after the pose changed",
         [](StrinderPose& t) {
             // The figure is reset between capture and apply; without that step the old values
             // would still be in place and the checks would pass even if apply did nothing.
             t.changePose();
             OxStrinderPose* pose = t.layer->addPose(10, 20);
             t.resetPose();
             pose->apply();
             EXPECT_NEAR(t.fig.chest->getXRotControl()->getRawValue(), 30.0, 1e-3);
             EXPECT_NEAR(t.fig.chest->getZRotControl()->getRawValue(), -12.0, 1e-3);
             EXPECT_FLOAT_EQ(float(t.fig.hip->getYPosControl()->getRawValue()), 4.0f);
             EXPECT_FLOAT_EQ(float(t.fig.figure->getXScaleControl()->getRawValue()), 1.5f);
             EXPECT_FLOAT_EQ(float(t.fig.figure->getScaleControl()->getRawValue()), 0.8f);
             EXPECT_FLOAT_EQ(float(t.fig.smile->getRawValue()), 0.9f);
             EXPECT_FLOAT_EQ(float(t.fig.bulge->getRawValue()), 0.75f);
             EXPECT_FLOAT_EQ(float(t.fig.chestMorph->getRawValue()), 0.3f);
         }},
        {"a property labelled scale and a hidden one are never captured",
         [](StrinderPose& t) {
             OxStrinderPose* pose = t.layer->addPose(0, 0);
             // Index 2 is the figure's own entry, where its morphs and the two excluded properties
             // would be stored.
             const auto& values = pose->getNodeData(2)->getPropertyValues();
             EXPECT_FALSE(values.contains(t.fig.noseScale));
             EXPECT_FALSE(values.contains(t.fig.hidden));
             EXPECT_TRUE(values.contains(t.fig.smile));
             // Applying never touches it either.
             t.fig.noseScale->setValue(3.0f);
             pose->apply();
             EXPECT_FLOAT_EQ(float(t.fig.noseScale->getRawValue()), 3.0f);
         }},
        {"a property with one value in every pose is dropped",
         [](StrinderPose& t) {
             t.layer->addPose(0, 0);
             t.fig.bulge->setValue(0.9f);
             t.layer->addPose(50, 0);
             // Both poses hold the same smile while bulge was changed between them, so the list is
             // narrowed in place from two properties to bulge alone. The last argument is the node
             // index, 2 for the figure.
             QList<OxFloatProperty*> properties = OxStrinderNodes::gatherProperties(t.fig.figure);
             OxStrinderNodes::keepVaryingProperties(properties, t.layer->getPoses(), 2);
             EXPECT_EQ(properties, QList<OxFloatProperty*>{t.fig.bulge});
         }},
        {"a rotation change sets only its bone's flag",
         [](StrinderPose& t) {
             t.layer->addPose(0, 0);
             // The two poses differ in the chest's rotation alone, so flag 1 must be set while 0
             // and 2 stay clear. The property flags are separate and must not react.
             t.fig.chest->getYRotControl()->setValue(20.0f);
             t.layer->addPose(50, 0);
             EXPECT_FALSE(t.layer->transformVaries(0));
             EXPECT_TRUE(t.layer->transformVaries(1));
             EXPECT_FALSE(t.layer->transformVaries(2));
             for (int i = 0; i < 3; ++i)
                 EXPECT_FALSE(t.layer->propertiesVary(i)) << i;
         }},
        {"a morph change sets only its node's property flag",
         [](StrinderPose& t) {
             t.layer->addPose(0, 0);
             // The reverse of the case above: a morph on the chest sets the property flag at index
             // 1 and leaves that bone's transform flag clear.
             t.fig.chestMorph->setValue(0.6f);
             t.layer->addPose(50, 0);
             EXPECT_TRUE(t.layer->propertiesVary(1));
             EXPECT_FALSE(t.layer->propertiesVary(2));
             EXPECT_FALSE(t.layer->transformVaries(1));
         }},
        {"node data is found by name, or as the top level",
         [](StrinderPose& t) {
             OxStrinderPose* pose = t.layer->addPose(0, 0);
             EXPECT_EQ(pose->findNodeData(QStringLiteral("chest")), pose->getNodeData(1));
             EXPECT_EQ(pose->findNodeData(QStringLiteral("nobody")), nullptr);
             // With the second argument true, a name that is not found falls back to the figure's
             // entry, here index 2. Without it the result is null, which callers have to check.
             EXPECT_EQ(pose->findNodeData(QStringLiteral("nobody"), true), pose->getNodeData(2));
             EXPECT_EQ(pose->findNodeData(QStringLiteral("follower")), nullptr);
         }},
        {"a figure that gained a bone after capture applies without a crash",
         [](StrinderPose& t) {
             t.changePose();
             OxStrinderPose* pose = t.layer->addPose(0, 0);
             // The pose already stored three entries, at indices 0 to 2. The new bone lengthens
             // the node list to four, with the figure at index 3, for which this pose has no
             // entry. The next pose does have four, so the layer then holds poses of different
             // lengths.
             t.fig.hip->addNodeChild(new OxBone(QStringLiteral("tail")));
             t.resetPose();
             t.layer->addPose(30, 30);
             pose->apply();
             pose->convertLegacyPose();
             t.layer->updateVaryingFlags(nullptr);
             // The bones before the new one come back; the figure's entry
             // now lies past the stored node data and is left alone.
             EXPECT_NEAR(t.fig.chest->getXRotControl()->getRawValue(), 30.0, 1e-3);
             EXPECT_FLOAT_EQ(float(t.fig.smile->getRawValue()), 0.0f);
             EXPECT_EQ(pose->findNodeData(QStringLiteral("Figure")), nullptr);
         }},
        {"node data made by script slots is applied",
         [](StrinderPose& t) {
             OxStrinderPose* pose = t.layer->newPose(5, 5);
             // newPose prepares a pose for the figure without putting it in the layer, so it can
             // be filled first. It counts among the layer's poses once addPose receives it.
             EXPECT_EQ(t.layer->getNumPoses(), 0);
             pose->setNodeData(QStringLiteral("hip"), OxVec3(1, 2, 3), OxVec3(1, 1, 1), 1.0, OxQuat());
             pose->findNodeData(QStringLiteral("Figure"))->addPropVal(t.fig.figure, QStringLiteral("Bulge"), 0.6);
             pose->findNodeData(QStringLiteral("Figure"))->addPropVal(t.fig.figure, QStringLiteral("smile"), 0.1);
             t.layer->addPose(pose, false);
             pose->apply();
             EXPECT_FLOAT_EQ(float(t.fig.hip->getZPosControl()->getRawValue()), 3.0f);
             EXPECT_FLOAT_EQ(float(t.fig.bulge->getRawValue()), 0.6f);
             EXPECT_FLOAT_EQ(float(t.fig.smile->getRawValue()), 0.1f);
         }},
        {"two nodes of one name get node data of their own",
         [](StrinderPose& t) {
             // Now two bones are called chest, and setNodeData looks up by name. Each must still
             // get an entry of its own, or the two bones would share one set of values.
             t.fig.hip->addNodeChild(new OxBone(QStringLiteral("chest")));
             OxStrinderPose* pose = t.layer->newPose(0, 0);
             pose->setNodeData(QStringLiteral("chest"), OxVec3(1, 1, 1), OxVec3(1, 1, 1), 1.0, OxQuat());
             const QList<OxNode*> nodes = OxStrinderNodes::gatherNodes(t.fig.figure);
             QList<OxStrinderNodeData*> chests;
             for (int i = 0; i < nodes.size(); ++i)
                 if (nodes.at(i)->getName() == QLatin1String("chest"))
                     chests << pose->getNodeData(i);
             ASSERT_EQ(chests.size(), 2);
             EXPECT_NE(chests.at(0), chests.at(1));
             // This pose was not added to the layer, so the test has to delete it.
             delete pose;
         }},
        {"removing a pose deletes it and recomputes the flags",
         [](StrinderPose& t) {
             t.layer->addPose(0, 0);
             t.fig.hip->getXPosControl()->setValue(1.0f);
             // The guarded pointer becomes null when the pose is destroyed, which tells deletion
             // apart from mere removal from the list.
             QPointer<OxStrinderPose> moved = t.layer->addPose(9, 9);
             EXPECT_TRUE(t.layer->transformVaries(0));
             t.layer->removePose(moved);
             EXPECT_TRUE(moved.isNull());
             EXPECT_EQ(t.layer->getCurrentPose(), nullptr);
             // One pose is left, and a single pose has nothing to differ from, so the flag set by
             // the hip's move must be cleared again.
             EXPECT_FALSE(t.layer->transformVaries(0));
         }},
    };
    for (const PoseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp once and will call TearDown at the end, so this
        // order keeps the calls paired while giving each row a new figure and layer.
        TearDown();
        SetUp();
        c.check(*this);
    }
}

// A pixmap keeps semi-transparent colours premultiplied: allow one step.
void expectPixel(const QPixmap& pixmap, int x, QRgb expected)
{
    // Converting to plain ARGB undoes the premultiplying, with a rounding loss: red 200 at alpha
    // 128 is stored as about 100 and comes back as about 199. Alpha itself is stored unchanged and
    // is compared exactly.
    const QRgb pixel = pixmap.toImage().convertToFormat(QImage::Format_ARGB32).pixel(x, 0);
    EXPECT_EQ(qAlpha(pixel), qAlpha(expected)) << x;
    EXPECT_NEAR(qRed(pixel), qRed(expected), 1) << x;
    EXPECT_NEAR(qGreen(pixel), qGreen(expected), 1) << x;
    EXPECT_NEAR(qBlue(pixel), qBlue(expected), 1) << x;
}

TEST_F(StrinderPose, disabledPoseImageIsGreyWithAlphaKept)
{
    QImage source(2, 1, QImage::Format_ARGB32);
    source.setPixel(0, 0, qRgba(200, 40, 20, 128));
    source.setPixel(1, 0, qRgba(0, 255, 255, 255));
    const QString path = QDir(folder.path()).filePath(QStringLiteral("dot.png"));
    ASSERT_TRUE(source.save(path));
    OxStrinderPose pose;
    pose.setImagePath(path);
    expectPixel(pose.getImage(), 1, qRgba(0, 255, 255, 255));
    pose.setDisabled(true);
    // Grey is the plain average of the three channels, cut to a whole number: (200 + 40 + 20) / 3
    // is 86.67 and gives 86, while (0 + 255 + 255) / 3 gives 170.
    const int g0 = int((200 / 255.0f + 40 / 255.0f + 20 / 255.0f) / 3.0f * 255.0f);
    const int g1 = int((0 / 255.0f + 1.0f + 1.0f) / 3.0f * 255.0f);
    expectPixel(pose.getImage(), 0, qRgba(g0, g0, g0, 128));
    expectPixel(pose.getImage(), 1, qRgba(g1, g1, g1, 255));
    // Enabling the pose must bring the colours back, so the grey version may not replace the
    // picture it was made from.
    pose.setDisabled(false);
    expectPixel(pose.getImage(), 0, qRgba(200, 40, 20, 128));
    expectPixel(pose.getImage(), 1, qRgba(0, 255, 255, 255));
}

TEST_F(StrinderPose, imageBelowTheResourcesFolderWinsOverTheLiteralPath)
{
    // The same bare name is written to two places, blue in the resources folder and red in the
    // current folder, so the colour tells which file was loaded.
    const QString name = QStringLiteral("strinder-test-dot.png");
    QImage literal(1, 1, QImage::Format_ARGB32);
    literal.fill(qRgba(255, 0, 0, 255));
    // The copy shares its pixels until fill is called on it, which detaches it; the red image
    // stays red.
    QImage resource = literal;
    resource.fill(qRgba(0, 0, 255, 255));
    QDir().mkpath(oxApp->getResourcesPath());
    const QString resourcePath = oxApp->getResourcesPath() + QLatin1Char('/') + name;
    ASSERT_TRUE(resource.save(resourcePath));
    ASSERT_TRUE(literal.save(QDir::current().filePath(name)));
    OxStrinderPose pose;
    pose.setImagePath(name);
    EXPECT_EQ(pose.getImage().toImage().convertToFormat(QImage::Format_ARGB32).pixel(0, 0), qRgba(0, 0, 255, 255));
    // Both files lie outside the fixture's temporary folder and would stay behind, so they are
    // removed by hand.
    QFile::remove(resourcePath);
    QFile::remove(QDir::current().filePath(name));
    pose.setImagePath(QString());
    EXPECT_TRUE(pose.getImage().isNull());
}

} // namespace
