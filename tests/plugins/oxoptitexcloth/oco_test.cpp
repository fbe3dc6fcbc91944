// The garment node: its node data, the auto-rig binding it holds still
// during playback, its style sections, and the wind node's built-in outline.
#include "clothfiles.h"
#include "clothtest.h"
#include "oco.h"
#include "optclothmesh.h"
#include "optclothnodedata.h"
#include "optstylecategory.h"
#include "optwindshape.h"
#include "oxboolproperty.h"
#include "oxmodifier.h"
#include "oxobject.h"
#include "oxoutfile.h"
#include "oxpolyshape.h"
#include "oxscene.h"
#include "oxtestfolder.h"

// Stands for the auto-rigger's binding modifier, found by its name.
class RigStandIn : public OxModifier {
    Q_OBJECT
public:
    // Passes the base the name the binding is looked up by; with another name the garment would
    // not find this modifier.
    RigStandIn() : OxModifier(QStringLiteral("OxAutoRiggerModifier"))
    {
        addProperty(new OxBoolProperty(QStringLiteral("OxAutoRiggerEnabledProperty"), false, false, true));
    }
    unsigned int apply(OxVertexMesh&, const OxNode&, OxTime) const override { return 0; }
    OxBoolProperty* enabled() const
    {
        // The unchecked cast holds because the constructor adds an OxBoolProperty under this very
        // name. The two literals must stay equal.
        return static_cast<OxBoolProperty*>(findProperty(QStringLiteral("OxAutoRiggerEnabledProperty")));
    }
};

namespace {

using GarmentNode = oxtest::ClothTest;

// Covers both ways to the node data: a node without any makes it on the first call and returns the
// same pointer afterwards.
TEST_F(GarmentNode, nodeDataIsFoundOrMadeOnce)
{
    OCO garment;
    OptClothNodeData* data = garment.ensureNodeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(garment.ensureNodeData(), data);
    EXPECT_EQ(OptClothNodeData::find(&garment), data);
    // This node gets its data from outside first, so a second item made by ensureNodeData would
    // show as a different pointer.
    OCO other;
    auto* attached = new OptClothNodeData;
    other.addDataItem(attached);
    EXPECT_EQ(other.ensureNodeData(), attached);
}

// The flag is set against the expected value before each step, so that the value read afterwards
// can only come from the call under test.
TEST_F(GarmentNode, theAutoRigBindingIsCapturedRestoredAndLeftAloneOutsidePlayback)
{
    oxtest::Garment garment = oxtest::makeGarment();
    auto* rig = new RigStandIn;
    garment.node->getObject()->addModifier(rig);
    garment.node->ensureNodeData();
    garment.node->captureAutoRigState();
    rig->enabled()->setBoolValue(false);
    garment.node->updateAutoRigForFrame(3);
    EXPECT_FALSE(rig->enabled()->getBoolValue()) << "not playing: nothing changes";
    // Must be true before playback starts, since this is the value captured. It is set to false
    // right after, so a return to true proves that the captured value was written back.
    rig->enabled()->setBoolValue(true);
    // The node data captures the binding's value when playback starts.
    oxScene->setPlaying(true);
    rig->enabled()->setBoolValue(false);
    garment.node->updateAutoRigForFrame(3);
    EXPECT_TRUE(rig->enabled()->getBoolValue()) << "a frame without cached drape follows the rig";
    // Set to false again, or the true left by the frame update would pass for the restore at the
    // end of playback.
    rig->enabled()->setBoolValue(false);
    oxScene->setPlaying(false);
    EXPECT_TRUE(rig->enabled()->getBoolValue()) << "restored when playback ends";
    // The end of playback has used up the captured value, so a further restore has nothing to
    // write and false stays.
    rig->enabled()->setBoolValue(false);
    garment.node->restoreAutoRigState();
    EXPECT_FALSE(rig->enabled()->getBoolValue()) << "forgotten after the first restore";
}

TEST_F(GarmentNode, drapeGeometryIsSwitchedOnTheClothMesh)
{
    oxtest::Garment garment = oxtest::makeGarment();
    garment.node->setDrapeGeometry(true);
    EXPECT_TRUE(garment.mesh->isDrapeGeometryShown());
    garment.node->setDrapeGeometry(false);
    EXPECT_FALSE(garment.mesh->isDrapeGeometryShown());
    // A bare node, without what makeGarment sets up. Nothing is asserted after the call; the test
    // is that it returns.
    OCO bare;
    bare.setDrapeGeometry(true);
}

TEST_F(GarmentNode, styleCategoriesAndShapesComeBackInOrderWithDescriptorNotFound)
{
    OxTestFolder folder;
    const QString path = folder.filePath("styles.kys");
    ASSERT_NO_FATAL_FAILURE(oxtest::writeStyledGarmentFile(path));
    // The save at the end of the first round overwrites the file, so the second round reads the
    // node's own output and must meet the same expectations.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "written by hand" : "written again by the node");
        // Emptied first, so that findNode cannot return the garment of the round before.
        oxScene->clear();
        ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
        auto* loaded = qobject_cast<OCO*>(oxScene->findNode(QStringLiteral("Dress")));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->className(), QStringLiteral("OCO"));
        ASSERT_EQ(loaded->getStyleCategories().size(), 2);
        EXPECT_EQ(loaded->getStyleCategories().at(0)->getName(), QStringLiteral("Sleeves"));
        EXPECT_EQ(loaded->getStyleCategories().at(1)->getName(), QStringLiteral("Collar"));
        EXPECT_EQ(loaded->getStyleCategories().at(0)->parent(), loaded) << "owned by the node";
        const QHash<QString, OxShape*>& shapes = loaded->getStyleShapes();
        // The size is asserted as well as the two keys, because value() gives null for a missing
        // key and would not reveal an extra one.
        ASSERT_EQ(shapes.size(), 2);
        EXPECT_EQ(shapes.value(QStringLiteral("::Long")), loaded->getObject()->getShape(0));
        EXPECT_EQ(shapes.value(QStringLiteral("DescriptorNotFound")), loaded->getObject()->getShape(1));
        ASSERT_TRUE(oxScene->saveScene(path));
    }
}

TEST(WindShape, theFanHas26PointsAndNineFacesAndOtherNamesNone)
{
    const OptWindShape* fan = OptWindShape::find(QStringLiteral("fan"));
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->points.size(), 26);
    EXPECT_EQ(fan->faces.size(), 9);
    // Each face needs three corners or more, and each corner must index one of the 26 points, 0 to
    // 25.
    for (const QVector<int>& face : fan->faces) {
        EXPECT_GE(face.size(), 3);
        for (int point : face)
            EXPECT_TRUE(point >= 0 && point < 26);
    }
    // The lookup is case-sensitive, and an unknown or null name gives null and not a default
    // outline.
    EXPECT_EQ(OptWindShape::find(QStringLiteral("Fan")), nullptr);
    EXPECT_EQ(OptWindShape::find(QString()), nullptr);
}

} // namespace

#include "oco_test.moc"
