// The cloth pane in the shown main window: two garments over a sphere are
// draped, cleared and frozen through the pane's buttons and options menu.
#include "cclothmodel.h"
#include "drapescene.h"
#include "linkedplugin.h"
#include "oco.h"
#include "ocomodifier.h"
#include "optclothlookups.h"
#include "optclothnodedata.h"
#include "optclothpane.h"
#include "optclothsimulationdata.h"
#include "optdrapedriver.h"
#include "optnodelistproperty.h"
#include "optwindnode.h"
#include "oxaction.h"
#include "oxactionmenu.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxfloatproperty.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxmorph.h"
#include "oxobject.h"
#include "oxpanemgr.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxtesthelpers.h"
#include "oxundostack.h"
#include "oxvertexmesh.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

using oxtest::Garment;

// The mean height of the node's shown geometry (the object's cache).
float heightOf(const OxNode* node)
{
    // A node without geometry gives 0: the loop then runs over an empty vector, and the final test
    // also keeps a mesh without vertices from dividing by zero.
    const OxVertexMesh* mesh = node->getDeformedGeometry();
    float sum = 0;
    for (const OxVec3& v : mesh ? mesh->getVertices() : QVector<OxVec3>())
        sum += v.y;
    return mesh && mesh->getNumVertices() ? sum / mesh->getNumVertices() : 0.0f;
}

// Sheets Shirt and Skirt (ten units higher) over a sphere, every cloth item affected.
class ClothPaneWindowTest : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        // The module is registered and its settings are cleared before the window comes up, since
        // the pane shown below is made from that class and should not start from an earlier test's
        // choices.
        oxtest::registerLinkedPlugin();
        oxtest::clearClothSettings();
        MainWindowTest::SetUp();
        oxApp->getPaneMgr()->showPane(QStringLiteral("OptClothPane"));
        pane = findClothPane();
        ASSERT_NE(pane, nullptr);
        // With the whole scene affected, the tests need not select the sheets before a drape. A
        // test about selection has to change this itself.
        pane->drapeEffectActivated(OptClothPane::AllClothInScene);
        sphere = oxtest::addSphere(QStringLiteral("Ball"), 20, OxVec3());
        // Each sheet has 9 vertices along a side, 80 units long; the last argument is its height,
        // 30 here and 40 for Skirt.
        shirt = oxtest::makeSheet(QStringLiteral("Shirt"), 9, 80, 30);
        skirt = oxtest::makeSheet(QStringLiteral("Skirt"), 9, 80, 40);
        settle();
    }
    void TearDown() override
    {
        OxQuestions::reset();
        MainWindowTest::TearDown();
    }
    QPushButton* button(const char* name) const { return pane->findChild<QPushButton*>(QLatin1String(name)); }
    OxAction* freezeAction() const { return oxApp->getActionMgr()->findAction(QStringLiteral("OptFreezeAction")); }
    // The run is over when this returns, an animated one included: callers look at the last
    // frame's cache and at the re-enabled buttons straight afterwards.
    void clickDrape()
    {
        QTest::mouseClick(button("clothPaneDrapeButton"), Qt::LeftButton);
        settle();
    }

    OptClothPane* pane = nullptr;
    OxNode* sphere = nullptr;
    Garment shirt;
    Garment skirt;
};

TEST_F(ClothPaneWindowTest, theScreenshotShowsEveryNamedWidget)
{
    for (const char* name :
         {"clothPaneSelectionLabel", "clothPaneAffectHBox", "clothPaneDrapeEffectLabel", "clothPaneDrapeEffectCombo",
          "clothPaneDrapeButton", "clothPaneClearButton", "clothPaneModeButtonGroup", "clothPaneSingleFrameModeRadio",
          "clothPaneAnimateModeRadio", "clothPaneOptionsButtonGroup", "clothPaneCollideWithButton",
          "clothPaneAllSelectableCheckBox", "clothPaneTabWidget"}) {
        auto* widget = pane->findChild<QWidget*>(QLatin1String(name));
        // A missing widget ends the test, as the next line would use the null pointer; a hidden
        // one is merely reported, and the loop goes on.
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_TRUE(widget->isVisible()) << name;
    }
    oxtest::saveArtefact(window->grab().toImage(), QStringLiteral("clothpane_window.png"));
}

TEST_F(ClothPaneWindowTest, drapeMovesTheGarmentsOntoTheSphere)
{
    // Both heights are read before the click, because the drape changes the very geometry that
    // heightOf reads.
    const float shirtHeight = heightOf(shirt.node), skirtHeight = heightOf(skirt.node);
    clickDrape();
    // The margin of two units asks for a real fall, so that a sheet which barely moved does not
    // pass.
    EXPECT_LT(heightOf(shirt.node), shirtHeight - 2.0f);
    EXPECT_LT(heightOf(skirt.node), skirtHeight - 2.0f);
    EXPECT_TRUE(OxQuestions::unexpectedQuestions().isEmpty()) << OxQuestions::unexpectedQuestions().join('\n').toStdString();
    oxtest::saveArtefact(window->grab().toImage(), QStringLiteral("clothpane_draped.png"));
}

TEST_F(ClothPaneWindowTest, clearingASingleFrameDrapeRedrawsTheViews)
{
    const float shirtHeight = heightOf(shirt.node);
    clickDrape();
    int redraws = 0;
    const QObject listening;
    // The connection is made after the drape, so the count covers the clearing alone. It ends with
    // the listening object, which is declared after the counter and therefore destroyed before it.
    QObject::connect(oxScene, &OxScene::sceneUpdated, &listening, [&redraws] { ++redraws; });
    QTest::mouseClick(button("clothPaneClearButton"), Qt::LeftButton);
    // Exactly one redraw is asked for: none would leave the old drape on screen, and two would
    // mean drawing the same state twice.
    EXPECT_EQ(redraws, 1);
    EXPECT_FLOAT_EQ(heightOf(shirt.node), shirtHeight) << "the flat sheet shows again";
}

TEST_F(ClothPaneWindowTest, everyFrameOfAnAnimatedDrapeIsDrawnAsItIsReached)
{
    // The range ends three time steps after 0, which gives the frames 0 to 3. Frame 0 is the start
    // and is not expected among the frames redrawn during the run.
    oxScene->setPlayRange(OxTimeRange(0, 3 * oxScene->getTimeStep()));
    pane->animatedModeToggled(true);
    QList<int> redrawnFrames;
    const QObject listening;
    QObject::connect(oxScene, &OxScene::sceneUpdated, &listening, [&] {
        // Redraws before the run starts or after it ends are left out, so the list holds just the
        // frames the driver itself reached.
        if (pane->getDrapeDriver()->isRunning())
            redrawnFrames << oxScene->getFrame();
    });
    clickDrape();
    EXPECT_EQ(redrawnFrames, QList<int>({1, 2, 3}));
    EXPECT_TRUE(shirt.model->HasFrame(3));
}

TEST_F(ClothPaneWindowTest, theActionsWaitWhileAnAnimatedDrapeRuns)
{
    oxScene->setPlayRange(OxTimeRange(0, 4 * oxScene->getTimeStep()));
    pane->animatedModeToggled(true);
    QList<bool> enabledDuringRun;
    // The timer is queued before the click and fires once the running drape lets events through,
    // which is the one chance to look at the buttons in mid-run. Its last entry records whether
    // the driver was running, so the four disabled states cannot come from some other moment.
    QTimer::singleShot(0, pane, [&] {
        for (const char* name : {"clothPaneDrapeButton", "clothPaneClearButton", "clothPaneCollideWithButton"})
            enabledDuringRun << button(name)->isEnabled();
        enabledDuringRun << freezeAction()->isEnabled() << pane->getDrapeDriver()->isRunning();
    });
    clickDrape();
    EXPECT_EQ(enabledDuringRun, QList<bool>({false, false, false, false, true}));
    for (const char* name : {"clothPaneDrapeButton", "clothPaneClearButton", "clothPaneCollideWithButton"})
        EXPECT_TRUE(button(name)->isEnabled()) << name;
    EXPECT_TRUE(freezeAction()->isEnabled());
    EXPECT_TRUE(shirt.model->HasFrame(4));

    // The answer is queued before the click because the question is asked and answered inside it.
    // Cancel comes first, so that there is still a cache for the second click to clear.
    OxQuestions::queueButton(QMessageBox::Cancel);
    QTest::mouseClick(button("clothPaneClearButton"), Qt::LeftButton);
    EXPECT_TRUE(shirt.model->HasCachedFrames()) << "Cancel keeps the cache";
    OxQuestions::queueButton(QMessageBox::Ok);
    QTest::mouseClick(button("clothPaneClearButton"), Qt::LeftButton);
    EXPECT_FALSE(shirt.model->HasCachedFrames());
    EXPECT_FALSE(skirt.model->HasCachedFrames());
    // Two clicks give two questions although two garments are cleared, so the pane asks once for
    // all of them.
    EXPECT_EQ(OxQuestions::askedQuestions().filter(QStringLiteral("Clear Animation: ")).size(), 2);
}

TEST_F(ClothPaneWindowTest, freezeSimulationFromTheOptionsMenuLeavesPropsWithTheirMorph)
{
    // The garments are draped first so that the freeze has a changed shape to keep as a morph.
    clickDrape();
    const OxActionMenu* menu = pane->rebuildOptionsMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_GT(menu->count(), 0);
    EXPECT_EQ(menu->getText(menu->count() - 1), QStringLiteral("OptFreezeAction"));
    // The action is run directly; the menu is examined just for having it as the last entry.
    freezeAction()->executeAction();
    settle();
    for (const QString& label : {QStringLiteral("Shirt"), QStringLiteral("Skirt")}) {
        // The props are looked up afresh by label. The fixture's shirt and skirt still point to
        // the garment nodes from before the freeze, so they are not used from here on.
        OxNode* prop = oxScene->findNodeByLabel(label);
        ASSERT_NE(prop, nullptr) << label.toStdString();
        EXPECT_FALSE(prop->inherits("OCO")) << label.toStdString();
        ASSERT_TRUE(prop->getObject());
        EXPECT_NE(prop->getObject()->findModifier(QStringLiteral("ClothMorph")), nullptr) << label.toStdString();
    }
}

TEST_F(ClothPaneWindowTest, freezingWithoutClothItemsAsksItsSelectionError)
{
    // SetUp chose the whole scene, where both sheets would count without being selected. With this
    // setting and an empty selection nothing is left to convert.
    pane->drapeEffectActivated(OptClothPane::AllSelectedCloth);
    oxScene->selectAllNodes(false);
    // Earlier questions are dropped so that the comparison below covers the whole list, and with
    // it that nothing else was asked.
    OxQuestions::reset();
    OxQuestions::queueButton(QMessageBox::Ok);
    freezeAction()->executeAction();
    EXPECT_EQ(OxQuestions::askedQuestions(),
              QStringList("Selection Error: No cloth items were active for conversion. Please check your selection\nand "
                          "the \"Cloth actions affect\" setting and try again."));
    EXPECT_TRUE(shirt.node->inherits("OCO"));
    EXPECT_GE(oxScene->getNodeIndex(shirt.node), 0) << "the garment stays";
}

TEST_F(ClothPaneWindowTest, collideWithShowsTheUnionAndEveryItemTakesTheChoice)
{
    OxNode* box = oxtest::addBox(QStringLiteral("Box"));
    OptNodeListProperty* shirtList = shirt.node->getNodeData()->getCollisionProperty();
    OptNodeListProperty* skirtList = skirt.node->getNodeData()->getCollisionProperty();
    ASSERT_TRUE(shirtList && skirtList);
    // Shirt collides with the ball alone and Skirt with ball and box, so the union is ball and
    // box. Accepting the dialog unchanged must therefore add the box to Shirt and leave Skirt as
    // it was.
    shirtList->setNodeList({sphere});
    shirtList->setEverything(false);
    skirtList->setNodeList({sphere, box});
    skirtList->setEverything(false);
    // With the stack emptied, the caption checked at the end can come from nothing but the click.
    oxUndoStack->clear();
    OxQuestions::queueDialogResult(QDialog::Accepted);
    QTest::mouseClick(button("clothPaneCollideWithButton"), Qt::LeftButton);
    for (const OptNodeListProperty* list : {shirtList, skirtList}) {
        QList<OxNode*> nodes;
        list->getNodes(nodes);
        EXPECT_EQ(nodes, QList<OxNode*>({sphere, box}));
    }
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Collision List Change"));
}

// The mean of the model's vertices.
OxVec3 meanPosition(const CClothModel& model)
{
    // Positions are packed as x, y, z, so vertex 2 is read from entries 6, 7 and 8. The model must
    // have at least one vertex, as the sum is divided by their number.
    OxVec3 sum;
    for (int v = 0; v < model.VertexCount(); ++v)
        sum += OxVec3(model.Positions()[3 * v], model.Positions()[3 * v + 1], model.Positions()[3 * v + 2]);
    return sum * (1.0f / float(model.VertexCount()));
}

// A sheet pinned along its edge at z = -40 falls and hangs in the x-y plane,
// across a wind along +Z.
OxVec3 drapePinnedSheet(OptClothPane& pane, bool withWind)
{
    // This removes the fixture's ball and sheets too, so that nothing else touches the flag. A
    // test that calls this must not use sphere, shirt or skirt afterwards.
    oxScene->clear();
    const Garment sheet = oxtest::makeSheet(QStringLiteral("Flag"), 7, 80, 100);
    // One byte for each of the 7 × 7 vertices. Bytes 0 to 6 are the first row, the edge at z =
    // -40, and the other 42 stay 0 and free to move.
    QByteArray pins(7 * 7, 0);
    for (int x = 0; x < 7; ++x)
        pins[x] = char(CClothModel::VertexPinned);
    sheet.data->setVertexBytes(pins);
    if (withWind) {
        auto* wind = new OptWindNode;
        // Turned half round about the vertical axis, the wind is expected to blow along +Z.
        wind->getYRotControl()->setValue(180);
        wind->getVelocityProperty()->setValue(3000);
        oxScene->addNode(wind);
    }
    pane.drapeEffectActivated(OptClothPane::AllClothInScene);
    // The slot is called directly, without the button. A single-frame drape is finished when it
    // returns, so the model can be read at once.
    pane.drapeClicked();
    return meanPosition(*sheet.model);
}

TEST_F(ClothPaneWindowTest, aSingleFrameDrapeBlowsAHangingClothAlongTheWind)
{
    // The same sheet without wind is the control. It hangs near its pinned edge, away from z = 0,
    // so the wind's effect is measured against its mean z and not against zero.
    const OxVec3 still = drapePinnedSheet(*pane, false);
    const OxVec3 blown = drapePinnedSheet(*pane, true);
    EXPECT_LT(still.y, 90.0f) << "the sheet falls from its pinned edge";
    EXPECT_NEAR(still.x, 0.0f, 0.5f) << "and hangs straight";
    EXPECT_GT(blown.z, still.z + 2.0f) << "the wind blows it along +Z";
    // The wind has no part along X, so a sideways shift would mean that its direction was turned
    // wrongly.
    EXPECT_NEAR(blown.x, 0.0f, 0.5f);
}

} // namespace
