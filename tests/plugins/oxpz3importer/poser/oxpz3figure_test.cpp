// Figure blocks and actor keywords that tie figures together: conforming,
// welds, IK goals, subdivision and placement of dropped content.
#include "oxpz3importer.h"

#include "oxapp.h"
#include "oxbone.h"
#include "oxcamera.h"
#include "oxcontentmgr.h"
#include "oxfloatproperty.h"
#include "oxobject.h"
#include "oxposerikchain.h"
#include "oxposerikchains.h"
#include "oxpz3testfiles.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxsubdshape.h"
#include "oxundostack.h"

#include <gtest/gtest.h>

namespace {

// The folder and the importer used here come from the base class, whose SetUp runs before the box
// geometry is added.
class OxPz3FigureTest : public oxpz3test::FigureImporterTest {
protected:
    void SetUp() override
    {
        FigureImporterTest::SetUp();
        m_folder.write(QStringLiteral("Runtime/Geometries/test/box.obj"), "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\n");
    }

    // The drop options belong to the application's content manager and outlive a test; left set,
    // they would place the content of the next import.
    void TearDown() override { oxApp->getContentMgr()->clearDropOptions(); }

    // Writes the text below the content folder and imports it. The path matters as much as the
    // text, since the library folder and the file suffix decide whether a figure conforms. The
    // tests take 0 as success.
    unsigned import(const QString& relativePath, const QByteArray& text)
    {
        return oxpz3test::importFile(m_importer, m_folder.write(relativePath, text));
    }

    // The test figure with `extra` lines in its figure block.
    static QByteArray figureWith(const QByteArray& extra)
    {
        // The block is put after the figure's closing brace. Each extra line needs its own line
        // break: "conforming 1\n" ends up between the root line and the closing brace.
        return oxtest::poserFigureCr2() + "figure\n{\nroot BODY:1\n" + extra + "}\n";
    }
};

TEST_F(OxPz3FigureTest, ClothingConformsToTheSelectedFigure)
{
    ASSERT_EQ(import(QStringLiteral("Runtime/Libraries/Character/Walker.cr2"), oxtest::poserFigureCr2()), 0u);
    OxSkeleton* walker = oxScene->getSkeleton(0);
    // A bone is selected, not the figure itself; the expected follow target is still the whole
    // figure.
    oxScene->setPrimarySelection(walker->findBone(QStringLiteral("chest")));

    struct Case {
        const char* path;
        const char* value;
        bool conforms;
    };
    const Case cases[] = {
        {"Runtime/Libraries/Clothing/Shirt.cr2", "0", true},  // conforming by its library
        {"Runtime/Libraries/Character/Twin.cr2", "0", false}, // a character does not
        {"Runtime/Libraries/Character/Robe.cr2", "1", true},  // unless the file says so
        {"Runtime/Libraries/Scenes/Robe.pz3", "1", false},    // only figure files conform
    };
    // The selection is made once, before the loop. That the third file still follows the walker
    // shows that the two imports before it did not take over as target.
    for (const Case& c : cases) {
        // New skeletons go to the end of the list, so the count before the import is the index of
        // the added one.
        const int before = oxScene->getNumSkeletons();
        ASSERT_EQ(import(QLatin1String(c.path), figureWith(QByteArray("conforming ") + c.value + "\n")), 0u) << c.path;
        ASSERT_EQ(oxScene->getNumSkeletons(), before + 1) << c.path;
        OxSkeleton* added = oxScene->getSkeleton(before);
        EXPECT_EQ(added->getFollowTarget(), c.conforms ? walker : nullptr) << c.path;
    }
}

TEST_F(OxPz3FigureTest, WeldsJoinTwoBones)
{
    ASSERT_EQ(
        import(QStringLiteral("Runtime/a.cr2"), figureWith("weld head:1\nbox\nweld lArm:1\nchest:1\nweld rArm:1\nBODY:1\n")), 0u);
    OxSkeleton* figure = oxScene->getSkeleton(0);
    // Each weld names one actor on its own line and the other on the next. Of the three pairs only
    // lArm and chest are both bones: box is a prop, and BODY is the figure itself.
    ASSERT_EQ(figure->getNumWelds(), 1) << "a prop or the figure itself makes no weld";
}

TEST_F(OxPz3FigureTest, AGoalIsMarkedAndUnkeyed)
{
    // The second rArm section gives its x translation keys at frames 0 and 5, so that there is
    // something to remove once chain A names the arm as its goal. The first chain block has no
    // name.
    const QByteArray text = oxtest::poserFigureCr2() +
                            "actor rArm:1\n{\nchannels\n{\ntranslateX xtran\n{\nkeys\n{\nk 0 1\nk 5 2\n}\n}\n}\n}\n"
                            "figure\n{\nroot BODY:1\ninkyChain\n{\naddLink hip:1\n}\ninkyChain A\n{\ngoal rArm:1\n}\n"
                            "inkyChain B\n{\naddLink chest:1\n}\n}\n";
    ASSERT_EQ(import(QStringLiteral("Runtime/a.cr2"), text), 0u);
    OxSkeleton* figure = oxScene->getSkeleton(0);
    OxBone* arm = figure->findBone(QStringLiteral("rArm"));
    EXPECT_TRUE(arm->findDataItem(QStringLiteral("PoserIKTarget")));
    // Being a goal takes the keys away, although they were read before the figure block made the
    // arm a goal.
    EXPECT_EQ(arm->getXPosControl()->getNumKeys(), 0);
    auto* chains = qobject_cast<OxPoserIKChains*>(figure->findDataItem(QStringLiteral("PoserIKChains")));
    ASSERT_TRUE(chains);
    // Three chain blocks give two chains: the nameless one makes none, so A is at index 0 and B at
    // 1.
    ASSERT_EQ(chains->getNumChains(), 2) << "two chains in file order";
    EXPECT_EQ(chains->getChain(1)->getName(), QStringLiteral("B"));
    EXPECT_EQ(chains->getChain(1)->getNumLinks(), 1);
}

TEST_F(OxPz3FigureTest, PropsAreSubdividedAfterTheRead)
{
    ASSERT_EQ(import(QStringLiteral("Runtime/box.pp2"),
                     "prop box\n{\nobjFileGeom 0 0 :Runtime:Geometries:test:box.obj\nsubdivision 2\n}\n"),
              0u);
    OxNode* box = oxScene->findNode(QStringLiteral("box"));
    ASSERT_TRUE(box && box->getObject());
    // The subdivided shape has to be the object's current one, not just one of its shapes.
    EXPECT_TRUE(qobject_cast<OxSubDShape*>(box->getObject()->getCurrentShape()));
}

TEST_F(OxPz3FigureTest, DroppedContentFitsOrParents)
{
    ASSERT_EQ(import(QStringLiteral("Runtime/Libraries/Character/Walker.cr2"), oxtest::poserFigureCr2()), 0u);
    OxSkeleton* walker = oxScene->getSkeleton(0);
    OxBone* head = walker->findBone(QStringLiteral("head"));
    // The drop options are set once and serve both imports below; the prop still finds the bone
    // after the figure has been read.
    OxContentMgr* content = oxApp->getContentMgr();

    // Automatic placement: a figure dropped on a bone fits the figure ...
    content->setDropOptions(OxContentMgr::DropAuto, head, OxVec3());
    ASSERT_EQ(import(QStringLiteral("Runtime/Libraries/Character/Hat.cr2"), oxtest::poserFigureCr2()), 0u);
    EXPECT_EQ(oxScene->getSkeleton(1)->getFollowTarget(), walker);

    // ... and a prop goes under the bone, at its origin.
    ASSERT_EQ(import(QStringLiteral("Runtime/box.pp2"), "prop box\n{\nobjFileGeom 0 0 :Runtime:Geometries:test:box.obj\n}\n"),
              0u);
    OxNode* box = oxScene->findNode(QStringLiteral("box"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getNodeParent(), head);
    // Compared in world space, because the head does not have to stand at the scene's origin.
    EXPECT_NEAR((box->getWSPos() - head->getOrigin()).length(), 0.0f, 0.01f);
}

TEST_F(OxPz3FigureTest, ThePoseCameraFocusesOnTheHipOfTheLastFigure)
{
    ASSERT_EQ(import(QStringLiteral("Runtime/a.cr2"), oxtest::poserFigureCr2()), 0u);
    ASSERT_EQ(import(QStringLiteral("Runtime/b.cr2"), oxtest::poserFigureCr2()), 0u);
    // Both figures come from the same text, so their hips would coincide; the shift by 100 shows
    // which one the camera picked.
    oxScene->getSkeleton(1)->getXPosControl()->setValue(100.0f);
    ASSERT_EQ(import(QStringLiteral("Runtime/c.pz3"), "camera POSE_CAMERA\n{\n}\ncamera Other\n{\n}\n"), 0u);
    auto* pose = qobject_cast<OxCamera*>(oxScene->findCamera(QStringLiteral("POSE_CAMERA")));
    ASSERT_TRUE(pose);
    // The length of the hip's world position is its distance from the origin, which is the focal
    // distance expected of a camera whose block sets nothing.
    const OxVec3 hip = oxScene->getSkeleton(1)->findBone(QStringLiteral("hip"))->getWSPos();
    EXPECT_NEAR(hip.x, 100.0f, 0.01f);
    EXPECT_NEAR(pose->getFocalDistance(), hip.length(), 0.01f);
    // Another camera in the same file keeps a focal distance of 0.
    EXPECT_NEAR(oxScene->findCamera(QStringLiteral("Other"))->getFocalDistance(), 0.0f, 0.01f);
}

} // namespace
