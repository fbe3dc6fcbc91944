// The garment and panel tabs in the shown main window's cloth pane: the
// panels' pane wiring, a real drag on a fabric slider, and screenshots.
#include "cclothmodel.h"
#include "cshape.h"
#include "layeredgarments.h"
#include "linkedplugin.h"
#include "oco.h"
#include "opanel.h"
#include "optclothlookups.h"
#include "optclothpane.h"
#include "optclothshape.h"
#include "optclothsimulationdata.h"
#include "optdrapedriver.h"
#include "optgarmenttab.h"
#include "optlayerlist.h"
#include "optpaneltab.h"
#include "optstylecategory.h"
#include "oxapp.h"
#include "oxdefaultmaterial.h"
#include "oxenumproperty.h"
#include "oxfloatslider.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxobject.h"
#include "oxpanemgr.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxtesthelpers.h"
#include "oxundostack.h"
#include "oxundostackhold.h"
#include "paneledgarments.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

class ClothTabsWindowTest : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        // The classes must be registered before the pane is asked for by its class name below.
        oxtest::registerLinkedPlugin();
        MainWindowTest::SetUp();
        oxApp->getPaneMgr()->showPane(QStringLiteral("OptClothPane"));
        pane = findClothPane();
        ASSERT_NE(pane, nullptr);
        // The pane hands out its tabs as a more general type. A failed cast gives null and is
        // caught by the check below, before a test can use it.
        panelTab = qobject_cast<OptPanelTab*>(pane->getPanelTab());
        garmentTab = qobject_cast<OptGarmentTab*>(pane->getGarmentTab());
        ASSERT_TRUE(panelTab && garmentTab);
    }
    void showTab(QWidget* tab)
    {
        auto* tabs = pane->findChild<QTabWidget*>(QStringLiteral("clothPaneTabWidget"));
        // The tab must be in front before a test drags or types in it, since a hidden widget takes
        // no real mouse input.
        tabs->setCurrentWidget(tab);
        settle();
    }
    QImage grabPane() const { return pane->grab().toImage(); }

    OptClothPane* pane = nullptr;
    OptPanelTab* panelTab = nullptr;
    OptGarmentTab* garmentTab = nullptr;
};

// A mouse drag along the slider's track, let go or given up with Esc.
void dragSlider(OxFloatSlider* slider, int pixels, bool cancel)
{
    // The callback is where Esc is pressed, because a drag can be given up only while it is still
    // going on. Without cancel it does nothing and the drag ends normally.
    oxtest::dragOn(slider, slider->sliderRect().center(), QPoint(pixels, 0), [slider, cancel] {
        if (cancel)
            QTest::keyClick(slider, Qt::Key_Escape);
    });
}

TEST_F(ClothTabsWindowTest, theTabsAreThePanesFirstTwo)
{
    auto* tabs = pane->findChild<QTabWidget*>(QStringLiteral("clothPaneTabWidget"));
    // More tabs may follow; the test fixes just the first two places.
    ASSERT_GE(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Garment"));
    EXPECT_EQ(tabs->widget(0)->objectName(), QStringLiteral("clothPaneGarmentTab"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Panel"));
    EXPECT_EQ(tabs->widget(1)->objectName(), QStringLiteral("clothPanePanelTab"));
    EXPECT_EQ(findClothGarmentTab(), garmentTab);
}

TEST_F(ClothTabsWindowTest, aSequentialDrapeGoesDownTheGarmentListFromTheTop)
{
    // The numbers are the layers of each garment's panels. Sorted from the highest, Coat (21)
    // comes first, then Vest (11 and 12), then Shirt (1 and 2). The garments are made and passed
    // on in another order, so neither of those can produce the expected result by chance.
    const oxtest::Garment shirt = oxtest::makeLayeredGarment(QStringLiteral("Shirt"), {1, 2});
    const oxtest::Garment coat = oxtest::makeLayeredGarment(QStringLiteral("Coat"), {21});
    const oxtest::Garment vest = oxtest::makeLayeredGarment(QStringLiteral("Vest"), {11, 12});
    // The garments were made after the tab, so its list is refreshed before the driver takes the
    // drape order from it.
    garmentTab->updateLayerList();
    const OptDrapeDriver driver(pane);
    QList<OxNode*> order;
    driver.resolveDrapeOrder({shirt.node, coat.node, vest.node}, order);
    EXPECT_EQ(oxtest::labels(order), QStringLiteral("Coat Vest Shirt"));
}

TEST_F(ClothTabsWindowTest, thePanesWiringReachesThePanelsAndGoesAgain)
{
    oxtest::PaneledGarment garment = oxtest::makePaneledGarment(QStringLiteral("Skirt"), {"Front", "Back"});
    // From here on, selecting a material selects its panel, and the panel tells the pane's tab.
    // The checks below follow that chain from end to end.
    garment.garment.data->connectPanelsToPane();
    showTab(panelTab);
    auto* selection = panelTab->findChild<QPushButton*>(QStringLiteral("OptPanelTabSelectionDropButton"));
    garment.materials.at(0)->select(true);
    EXPECT_EQ(selection->text(), QStringLiteral("Front")) << "the material's selection reaches the tab";
    EXPECT_TRUE(garment.panels.at(0)->isSelected());
    // Front alone is selected, so the drag must change its mass and leave Back at the value of a
    // newly made CSimParams.
    dragSlider(panelTab->getSlider(OptPanelTab::Weight), 40, false);
    EXPECT_NE(garment.panels.at(0)->getParameters().SquareUnitMass, CSimParams().SquareUnitMass);
    EXPECT_EQ(garment.panels.at(1)->getParameters().SquareUnitMass, CSimParams().SquareUnitMass);

    // A new material of the same name takes the panel and its wiring.
    QObject::connect(garment.garment.shape, &OxShape::materialListChanged, garment.garment.data,
                     &OptClothSimulationData::fixPanelOwners);
    auto* renewed = new OxDefaultMaterial(QStringLiteral("Front"));
    OxMaterial* old = garment.materials.at(0);
    // Deselected before the swap, so that the panel's selection further down can come only from
    // the new material.
    old->select(false);
    garment.garment.shape->replaceMaterial(old, renewed);
    EXPECT_EQ(garment.panels.at(0)->getMaterial(), renewed);
    renewed->select(true);
    EXPECT_EQ(selection->text(), QStringLiteral("Front"));
    EXPECT_TRUE(garment.panels.at(0)->isSelected());

    // The panel is still selected at this point. With the wiring gone, deselecting the material no
    // longer reaches it, so it stays selected.
    garment.garment.data->disconnectPanelsFromPane();
    renewed->select(false);
    EXPECT_TRUE(garment.panels.at(0)->isSelected()) << "no longer told";
}

TEST_F(ClothTabsWindowTest, aDragIsOneStepAndACancelledOneLeavesNoneOpen)
{
    oxtest::PaneledGarment garment = oxtest::makePaneledGarment(QStringLiteral("Skirt"), {"Front", "Back"});
    garment.garment.data->connectPanelsToPane();
    // The two panels get different masses, for which the slider has no single value to show and
    // turns indeterminate. The levels 2 and 4 are likewise shown as a range in the drape order
    // field.
    garment.panels.at(0)->setRawSquareUnitMass(0.018f);
    garment.panels.at(1)->setRawSquareUnitMass(0.02f);
    garment.panels.at(0)->setRawSimLevel(2);
    garment.panels.at(1)->setRawSimLevel(4);
    // Both are selected once their values differ, so the tab edits the two panels together.
    for (OxMaterial* material : garment.materials)
        material->select(true);
    showTab(panelTab);
    OxFloatSlider* weight = panelTab->getSlider(OptPanelTab::Weight);
    EXPECT_TRUE(weight->isIndeterminate());
    const QString shot = oxtest::saveArtefact(grabPane(), QStringLiteral("ClothTabs.PanelTabTwoDifferingPanels.png"));
    EXPECT_FALSE(shot.isEmpty());
    EXPECT_EQ(panelTab->findChild<QLineEdit*>(QStringLiteral("OptPanelTabDrapeOrderEdit"))->text(),
              QStringLiteral("<Min 2> <Max 4>"));

    // Emptied so that the count below is that of the drag alone.
    oxUndoStack->clear();
    dragSlider(weight, 60, false);
    // The drag passes through many values and changes two panels, yet one undo must take it all
    // back.
    EXPECT_EQ(oxUndoStack->count(), 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Panel Properties Change"));
    // One drag gives both panels the same mass, which is why the slider is no longer
    // indeterminate.
    EXPECT_EQ(garment.panels.at(0)->getParameters().SquareUnitMass, garment.panels.at(1)->getParameters().SquareUnitMass);
    EXPECT_FALSE(weight->isIndeterminate());

    // The cancelled drag must add no step and leave no edit open. If one stayed open, the friction
    // change that follows could be swallowed by it; instead the count goes from 1 to 2 and the
    // newest caption is that of the friction.
    dragSlider(weight, 60, true);
    EXPECT_FALSE(panelTab->isEditOpen());
    {
        OxUndoStackHold unrelated;
        garment.panels.at(1)->setRawFriction(0.5f);
        unrelated.accept(QStringLiteral("Friction"));
    }
    EXPECT_EQ(oxUndoStack->count(), 2) << "the next edit is its own step";
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Friction"));
}

TEST_F(ClothTabsWindowTest, theGarmentTabShowsTheLayersAndTheSelectedGarmentsStyles)
{
    oxtest::makeLayeredGarment(QStringLiteral("Coat"), {21, 22});
    oxtest::makeLayeredGarment(QStringLiteral("Shirt"), {1});
    oxtest::StyledGarment dress = oxtest::makeStyledGarment();
    dress.garment.node->setLabel(QStringLiteral("Dress"));
    // The node data is made before the tab's list is refreshed and the garment selected, so that
    // the tab finds a complete cloth item.
    dress.garment.node->ensureNodeData();
    // The styled garment gets a panel on layer 11 by hand, which puts it between Coat (21 and 22)
    // and Shirt (1).
    auto* panel = new CShape(dress.garment.model->Graph());
    panel->CreateMesh(CMesh3d::KindPanel)->SetLayer(11);
    dress.garment.model->AddPanel(panel);
    garmentTab->updateLayerList();
    // The style boxes belong to the selected garment, whereas the layer list shows all three.
    oxScene->selectOnly(dress.garment.node);
    showTab(garmentTab);

    QList<OxNode*> order;
    garmentTab->getLayerOrder(order);
    EXPECT_EQ(oxtest::labels(order), QStringLiteral("Coat Dress Shirt"));
    const QList<QComboBox*> combos = garmentTab->findChildren<QComboBox*>(QStringLiteral("OptGarmentPaneStyleComboBox"));
    // One combo box for each of the dress's two style categories; the first is the length, which
    // starts at Long.
    ASSERT_EQ(combos.size(), 2);
    EXPECT_TRUE(combos.at(0)->isVisible());
    EXPECT_EQ(combos.at(0)->currentText(), QStringLiteral("Long"));
    EXPECT_FALSE(oxtest::saveArtefact(grabPane(), QStringLiteral("ClothTabs.GarmentTabThreeLayers.png")).isEmpty());

    // A switch through the combo box, then its undo, which shows in the combo box.
    oxUndoStack->clear();
    // The key press goes to the box as a user's would. Up moves from Long to the entry above it,
    // Short, and the object's geometry control then stands at 1, the shape for that style.
    combos.at(0)->setFocus();
    QTest::keyClick(combos.at(0), Qt::Key_Up);
    EXPECT_EQ(dress.length->getCurrentStyle(), QStringLiteral("Short"));
    EXPECT_EQ(dress.garment.node->getObject()->getGeometryControl()->getValue(), 1);
    EXPECT_EQ(oxUndoStack->count(), 1);
    oxUndoStack->undo();
    EXPECT_EQ(dress.length->getCurrentStyle(), QStringLiteral("Long"));
    EXPECT_EQ(combos.at(0)->currentText(), QStringLiteral("Long")) << "the combo box follows the undo";
    // Here the geometry control is set directly, without the combo box, as a script would do it.
    // The box has to follow from the control's change.
    dress.garment.node->getObject()->getGeometryControl()->setValue(1);
    EXPECT_EQ(combos.at(0)->currentText(), QStringLiteral("Short")) << "and a switch made by a script";
    EXPECT_EQ(oxUndoStack->count(), 1) << "without switching again";
}

} // namespace
