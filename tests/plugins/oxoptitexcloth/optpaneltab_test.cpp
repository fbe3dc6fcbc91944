// The panel tab: the selected panels' fabric shown and edited, each edit one
// undo step applied by every selected panel; and the panel list it picks
// panels from.
#include "cshape.h"
#include "oco.h"
#include "opanel.h"
#include "optfloatlabel.h"
#include "optpanellistview.h"
#include "optpanellistviewitem.h"
#include "optpaneltab.h"
#include "oxappsettings.h"
#include "oxfloatslider.h"
#include "oxmaterial.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxundostack.h"
#include "oxundostackhold.h"
#include "paneledgarments.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {

// The fixture clears one stored setting so that no test inherits the limits choice of an earlier
// run. SetUp runs once per test and not once per table row, so a row that changes the setting must
// leave limits on for the rows after it.
class PanelTabTest : public oxtest::ClothTest {
protected:
    void SetUp() override
    {
        oxtest::ClothTest::SetUp();
        // Without a stored value the tab falls back to its default, limits on, which the limits
        // row checks first. This must happen before a tab is built, because a new tab reads the
        // setting.
        OxAppSettings(QStringLiteral("OptiTex")).removeValue(QStringLiteral("PanelSettingsLimits"));
    }
};

// A drag of the slider from its start to its end at `value`.
void drag(OxFloatSlider* slider, float value)
{
    // The order matters: the start opens the edit, the value change is applied within it and the
    // end closes it, so the whole drag counts as one undo step.
    emit slider->editStart();
    slider->setValue(value);
    emit slider->editEnd();
}

// `text` typed into the slider's own edit field and Return pressed.
void typeInto(OxFloatSlider* slider, const QString& text)
{
    // The editor is looked up only after the click on the value text, and the window is shown
    // first so that the slider can receive that click.
    slider->window()->show();
    QTest::mouseClick(slider, Qt::LeftButton, {}, slider->textRect().center());
    auto* editor = slider->findChild<QLineEdit*>();
    // A failed ASSERT leaves this helper only, which is why it must return void; the calling test
    // goes on after it.
    ASSERT_NE(editor, nullptr);
    editor->setText(text);
    QTest::keyClick(editor, Qt::Key_Return);
}

QLineEdit* layerEdit(const OptPanelTab& tab)
{
    // The lookup goes by object name, so these names must stay equal to the ones the tab gives its
    // widgets.
    return tab.findChild<QLineEdit*>(QStringLiteral("OptPanelTabDrapeOrderEdit"));
}

QPushButton* button(const OptPanelTab& tab, const char* name)
{
    return tab.findChild<QPushButton*>(QLatin1String(name));
}

// Gives the panel at each index the layer at the same index, so the list may be shorter than the
// garment's panel list but not longer. The raw setter bypasses the tab, which has to notice the
// change by itself.
void setLayers(const oxtest::PaneledGarment& garment, const QList<int>& layers)
{
    for (int i = 0; i < layers.size(); ++i)
        garment.panels.at(i)->setRawSimLevel(layers.at(i));
}

// Panels have no selection of their own here: a panel counts as selected when its material is, and
// the tab follows the materials.
void selectAll(const oxtest::PaneledGarment& garment)
{
    for (OxMaterial* material : garment.materials)
        material->select(true);
}

TEST_F(PanelTabTest, editsOfTheSelectedPanels)
{
    using Check = std::function<void(oxtest::PaneledGarment&, OptPanelTab&)>;
    // Each row gets a new garment with Front at index 0 and Back at index 1, and a tab already
    // wired to it. A check therefore starts with nothing selected and an empty undo stack.
    const struct {
        const char* name;
        Check check;
    } cases[] = {
        {"differing weights make the slider indeterminate; one drag sets both in one step",
         [](oxtest::PaneledGarment& g, OptPanelTab& tab) {
             // In slider units these are 180 and 200, as the weight slider shows the engine value
             // times 10000.
             g.panels.at(0)->setRawSquareUnitMass(0.018f);
             g.panels.at(1)->setRawSquareUnitMass(0.02f);
             selectAll(g);
             OxFloatSlider* weight = tab.getSlider(OptPanelTab::Weight);
             EXPECT_TRUE(weight->isIndeterminate());
             EXPECT_EQ(tab.getValueLabel(OptPanelTab::Weight)->text(), QString());
             // Bend was left equal in both panels, so a difference in one parameter must not blank
             // the sliders of the others.
             EXPECT_FALSE(tab.getSlider(OptPanelTab::Bend)->isIndeterminate());
             // Counted after the raw setup, so that only the drag can account for the extra step.
             const int steps = oxUndoStack->count();
             drag(weight, 250);
             EXPECT_EQ(oxUndoStack->count(), steps + 1);
             EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Panel Properties Change"));
             // 250 on the slider divided by 10000 gives 0.025, in both panels whatever they held
             // before.
             EXPECT_DOUBLE_EQ(g.panels.at(0)->getParameters().SquareUnitMass, 0.025);
             EXPECT_DOUBLE_EQ(g.panels.at(1)->getParameters().SquareUnitMass, 0.025);
             EXPECT_FALSE(weight->isIndeterminate());
             EXPECT_EQ(tab.getValueLabel(OptPanelTab::Weight)->text(), QStringLiteral("250"));
         }},
        {"slider values become engine values",
         [](oxtest::PaneledGarment& g, OptPanelTab& tab) {
             // Only Front is selected; Back serves as the control and must keep the default
             // weight.
             g.materials.at(0)->select(true);
             // Each slider has its own scale: weight 180 / 10000 = 0.018, stretch 1000 * 1000 =
             // 1000000, and shrink is a percentage, so -5 / 100 = -0.05.
             drag(tab.getSlider(OptPanelTab::Weight), 180);
             drag(tab.getSlider(OptPanelTab::StretchX), 1000);
             drag(tab.getSlider(OptPanelTab::ShrinkX), -5);
             const CSimParams& params = g.panels.at(0)->getParameters();
             EXPECT_DOUBLE_EQ(params.SquareUnitMass, 0.018);
             EXPECT_DOUBLE_EQ(params.SpringConstX, 1000000.0);
             EXPECT_FLOAT_EQ(params.ShrinkX, -0.05f);
             EXPECT_EQ(g.panels.at(1)->getParameters().SquareUnitMass, CSimParams().SquareUnitMass) << "not selected";
         }},
        {"layers 2 and 4 show their minimum and maximum and allow -",
         [](oxtest::PaneledGarment& g, OptPanelTab& tab) {
             setLayers(g, {2, 4});
             selectAll(g);
             EXPECT_EQ(layerEdit(tab)->text(), QStringLiteral("<Min 2> <Max 4>"));
             // The range text is no number, so the edit carries no validator while it is shown;
             // one is back as soon as the text is emptied.
             EXPECT_EQ(layerEdit(tab)->validator(), nullptr);
             EXPECT_TRUE(button(tab, "SimLevelMinBtn")->isEnabled());
             // The panels are already selected here, so the tab must refresh on a raw change
             // alone. The lowest layer decides about the minus button: with 1 and 4 it is
             // disabled, although the second panel could still go down.
             setLayers(g, {1, 4});
             EXPECT_EQ(layerEdit(tab)->text(), QStringLiteral("<Min 1> <Max 4>"));
             EXPECT_FALSE(button(tab, "SimLevelMinBtn")->isEnabled());
         }},
        {"a letter typed into the minimum and maximum empties it; Return on an empty edit applies nothing",
         [](oxtest::PaneledGarment& g, OptPanelTab& tab) {
             setLayers(g, {2, 4});
             selectAll(g);
             // The key presses below need a visible window and a focused edit.
             tab.window()->show();
             QLineEdit* edit = layerEdit(tab);
             edit->setFocus();
             // The cursor goes to the end with nothing selected, so a plain line edit would append
             // the letter. The empty text therefore shows that the tab cleared the range itself.
             edit->end(false);
             QTest::keyClick(edit, Qt::Key_A);
             EXPECT_EQ(edit->text(), QString());
             EXPECT_NE(edit->validator(), nullptr);
             const int steps = oxUndoStack->count();
             // An empty edit has no layer to apply, so Return must leave both panels and the undo
             // stack alone.
             QTest::keyClick(edit, Qt::Key_Return);
             EXPECT_EQ(oxUndoStack->count(), steps);
             // After the range is cleared the edit takes digits again, and one Return gives both
             // panels layer 7 in a single step.
             QTest::keyClicks(edit, QStringLiteral("7"));
             QTest::keyClick(edit, Qt::Key_Return);
             EXPECT_EQ(oxUndoStack->count(), steps + 1);
             EXPECT_EQ(g.panels.at(0)->getParameters().SimLevel, 7);
             EXPECT_EQ(g.panels.at(1)->getParameters().SimLevel, 7);
         }},
        {"+ raises every selected panel in one step; - never goes below 1",
         [](oxtest::PaneledGarment& g, OptPanelTab& tab) {
             setLayers(g, {1, 3});
             selectAll(g);
             const int steps = oxUndoStack->count();
             // The step is relative to each panel: 1 and 3 become 2 and 4, and the difference
             // between them is kept.
             button(tab, "SimLevelPlsBtn")->click();
             EXPECT_EQ(oxUndoStack->count(), steps + 1);
             EXPECT_EQ(g.panels.at(0)->getParameters().SimLevel, 2);
             EXPECT_EQ(g.panels.at(1)->getParameters().SimLevel, 4);
             EXPECT_EQ(layerEdit(tab)->text(), QStringLiteral("<Min 2> <Max 4>"));
             // The slot is called directly because click() does nothing on a disabled button, and
             // after the first call the lowest layer is 1. The layers go from 2 and 4 to 1 and 3,
             // then to 1 and 2: the first panel stays at the floor while the second still drops.
             tab.SimLevelMinBtnClicked();
             tab.SimLevelMinBtnClicked();
             EXPECT_EQ(g.panels.at(0)->getParameters().SimLevel, 1);
             EXPECT_EQ(g.panels.at(1)->getParameters().SimLevel, 2);
         }},
        {"without limits a typed weight of 5000 is accepted; limits clamp it and are stored",
         [](oxtest::PaneledGarment& g, OptPanelTab& tab) {
             g.materials.at(0)->select(true);
             auto* limits = tab.findChild<QAbstractButton*>(QStringLiteral("OptPanelUseLimitsCheckBox"));
             EXPECT_TRUE(limits->isChecked()) << "on by default";
             limits->setChecked(false);
             // 5000 lies above the limited maximum of 1000, so it gets through only with limits
             // off; 5000 / 10000 gives 0.5.
             typeInto(tab.getSlider(OptPanelTab::Weight), QStringLiteral("5000"));
             EXPECT_DOUBLE_EQ(g.panels.at(0)->getParameters().SquareUnitMass, 0.5);
             // A second tab stands in for a restart: it can know the choice only from the stored
             // setting.
             OptPanelTab restarted;
             EXPECT_FALSE(restarted.findChild<QAbstractButton*>(QStringLiteral("OptPanelUseLimitsCheckBox"))->isChecked());
             // Turning limits on again pulls the current 5000 down to 1000 at once. It also leaves
             // the setting on for the later rows.
             limits->setChecked(true);
             EXPECT_FLOAT_EQ(tab.getSlider(OptPanelTab::Weight)->getValue(), 1000);
             // The fallback is false, so true can come only from a stored value.
             EXPECT_TRUE(OxAppSettings(QStringLiteral("OptiTex")).getBoolValue(QStringLiteral("PanelSettingsLimits"), false));
         }},
        {"a drag cancelled with Esc leaves no step open",
         [](oxtest::PaneledGarment& g, OptPanelTab& tab) {
             g.materials.at(0)->select(true);
             OxFloatSlider* weight = tab.getSlider(OptPanelTab::Weight);
             // The start opens an edit without any value change; the cancel must close it, or
             // later changes would end up inside the abandoned edit.
             emit weight->editStart();
             emit weight->editCancelled();
             EXPECT_FALSE(tab.isEditOpen());
             const int steps = oxUndoStack->count();
             // A raw change made outside a hold adds no step, so the count below grows by the held
             // change alone.
             g.panels.at(1)->setRawFriction(0.5f);
             {
                 // An independent hold must become a step of its own under its own caption, which
                 // shows that nothing was left open around it.
                 OxUndoStackHold other;
                 g.panels.at(1)->setRawFriction(0.75f);
                 other.accept(QStringLiteral("Other"));
             }
             EXPECT_EQ(oxUndoStack->count(), steps + 1);
             EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Other"));
         }},
        {"removing the garment refreshes the tab to <None>",
         [](oxtest::PaneledGarment& g, OptPanelTab& tab) {
             selectAll(g);
             auto* selection = tab.findChild<QPushButton*>(QStringLiteral("OptPanelTabSelectionDropButton"));
             // The button has three kinds of text: the panel's name for one panel, and a
             // placeholder for several or for none.
             EXPECT_EQ(selection->text(), QStringLiteral("<Multiple>"));
             g.materials.at(1)->select(false);
             EXPECT_EQ(selection->text(), QStringLiteral("Front"));
             // Front is still selected when its garment leaves the scene, so the tab must drop the
             // panel because of the removal and not because of a deselection.
             oxScene->removeNode(g.garment.node);
             EXPECT_EQ(selection->text(), QStringLiteral("<None>"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Scene and undo stack outlive a row, so both are emptied before the next garment is made.
        oxScene->clear();
        oxUndoStack->clear();
        oxtest::PaneledGarment garment = oxtest::makePaneledGarment(QStringLiteral("Skirt"), {"Front", "Back"});
        OptPanelTab tab;
        // Wiring comes before the check, since the tab has to hear the selections made there.
        oxtest::wireToTab(garment, tab);
        c.check(garment, tab);
    }
}

// Every parameter's edit undoes and redoes in the engine and the panel's copy.
TEST_F(PanelTabTest, undoAndRedoRestoreEachParameter)
{
    // Each row pairs an edit with a reader for the parameter it changes. The readers return
    // double, so that float, double and integer fields can share the same comparisons.
    const struct {
        const char* name;
        std::function<void(OptPanelTab&)> edit;
        std::function<double(const CSimParams&)> field;
    } cases[] = {
        {"bend", [](OptPanelTab& t) { drag(t.getSlider(OptPanelTab::Bend), 900); },
         [](const CSimParams& p) { return p.BendSpringConst; }},
        {"shear", [](OptPanelTab& t) { drag(t.getSlider(OptPanelTab::Shear), 900); },
         [](const CSimParams& p) { return double(p.Shear); }},
        {"stretch x", [](OptPanelTab& t) { drag(t.getSlider(OptPanelTab::StretchX), 900); },
         [](const CSimParams& p) { return p.SpringConstX; }},
        {"stretch y", [](OptPanelTab& t) { drag(t.getSlider(OptPanelTab::StretchY), 900); },
         [](const CSimParams& p) { return p.SpringConstY; }},
        {"damping", [](OptPanelTab& t) { drag(t.getSlider(OptPanelTab::Damping), 9); },
         [](const CSimParams& p) { return p.SpringDamping; }},
        {"shrink x", [](OptPanelTab& t) { drag(t.getSlider(OptPanelTab::ShrinkX), 9); },
         [](const CSimParams& p) { return double(p.ShrinkX); }},
        {"shrink y", [](OptPanelTab& t) { drag(t.getSlider(OptPanelTab::ShrinkY), 9); },
         [](const CSimParams& p) { return double(p.ShrinkY); }},
        {"weight", [](OptPanelTab& t) { drag(t.getSlider(OptPanelTab::Weight), 900); },
         [](const CSimParams& p) { return p.SquareUnitMass; }},
        {"friction", [](OptPanelTab& t) { drag(t.getSlider(OptPanelTab::Friction), 1.5f); },
         [](const CSimParams& p) { return p.Friction; }},
        {"layer", [](OptPanelTab& t) { t.SimLevelPlsBtnClicked(); }, [](const CSimParams& p) { return double(p.SimLevel); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        oxScene->clear();
        oxUndoStack->clear();
        oxtest::PaneledGarment garment = oxtest::makePaneledGarment(QStringLiteral("Skirt"), {"Front"});
        OptPanelTab tab;
        oxtest::wireToTab(garment, tab);
        garment.materials.at(0)->select(true);
        const OPanel* panel = garment.panels.at(0);
        // The engine's mesh holds its own set of parameters beside the panel's copy. The reference
        // is kept across undo and redo, so both must write into this mesh and not replace it.
        const CMesh3d& engine = *panel->getEnginePanel()->Mesh();
        const double before = c.field(panel->getParameters());
        c.edit(tab);
        const double after = c.field(panel->getParameters());
        // An edit that happens to set the default would make the undo checks pass without proving
        // anything. The values in the table must therefore differ from the defaults, and a failure
        // here ends the test for the remaining rows too.
        ASSERT_NE(after, before);
        oxUndoStack->undo();
        // The comparison is exact: undo must bring back the stored value, not one recomputed from
        // the slider with rounding.
        EXPECT_EQ(c.field(panel->getParameters()), before);
        EXPECT_EQ(c.field(engine.Params()), before);
        oxUndoStack->redo();
        EXPECT_EQ(c.field(panel->getParameters()), after);
        EXPECT_EQ(c.field(engine.Params()), after);
    }
}

// Writes the tree as plain strings, two spaces before a child row and a star after a selected one,
// so that "  Back*" is a selected panel. Rows come in display order, so the expected lists check
// sorting as well.
QStringList rowTexts(const QTreeWidget& list)
{
    QStringList texts;
    // The iterator takes only a non-const tree; the cast is for that, and the loop just reads.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&list)); *it; ++it)
        texts << QStringLiteral("%1%2%3").arg((*it)->parent() ? QStringLiteral("  ") : QString(), (*it)->text(0),
                                              (*it)->isSelected() ? QStringLiteral("*") : QString());
    return texts;
}

TEST_F(PanelTabTest, thePanelList)
{
    // The expected rows are sorted by name at both levels, so Back stands before Front although
    // the garment was made with Front first.
    const struct {
        const char* name;
        std::function<void(oxtest::PaneledGarment&, OptPanelTab&, OptPanelListView&)> act;
        QStringList rows;
        const char* selection;
    } cases[] = {
        {"a garment without panel materials shows only its row",
         [](oxtest::PaneledGarment&, OptPanelTab&, OptPanelListView& list) {
             // The list was filled before this garment existed and is not connected to the scene
             // in this row, so it has to be set up again by hand.
             oxtest::makePaneledGarment(QStringLiteral("Bare"), {});
             list.setupList();
         },
         {"Bare", "Skirt", "  Back", "  Front"},
         "<None>"},
        {"a garment's row selects all its panels",
         [](oxtest::PaneledGarment&, OptPanelTab&, OptPanelListView& list) { list.topLevelItem(0)->setSelected(true); },
         {"Skirt*", "  Back*", "  Front*"},
         "<Multiple>"},
        {"a panel's row selects its material",
         [](oxtest::PaneledGarment& g, OptPanelTab&, OptPanelListView& list) {
             // The first child is Back because of the sorting, while its material has index 1 in
             // the garment.
             list.topLevelItem(0)->child(0)->setSelected(true);
             EXPECT_TRUE(g.materials.at(1)->isSelected());
             EXPECT_FALSE(g.materials.at(0)->isSelected());
         },
         {"Skirt", "  Back*", "  Front"},
         "Back"},
        {"a material selected elsewhere selects its row at the next refresh, and only once",
         [](oxtest::PaneledGarment& g, OptPanelTab& tab, OptPanelListView& list) {
             // The spy is attached before the selection. If marking the row selected the material
             // again, a second signal would be counted.
             QSignalSpy selections(g.materials.at(0), &OxMaterial::selectionStateChanged);
             g.materials.at(0)->select(true);
             tab.UpdateUISimParams();
             list.updateListSelection();
             EXPECT_EQ(selections.count(), 1);
         },
         {"Skirt", "  Back", "  Front*"},
         "Front"},
        {"adding a node with an object rebuilds the list, switching its object does not",
         [](oxtest::PaneledGarment& g, OptPanelTab&, OptPanelListView& list) {
             QObject::connect(oxScene, &OxScene::nodeAdded, &list, &OptPanelListView::nodeAdded);
             oxtest::PaneledGarment shirt = oxtest::makePaneledGarment(QStringLiteral("Shirt"), {"Sleeve"});
             list.nodeAdded(shirt.garment.node); // its node data came after the scene's signal
             // The garment has now been announced twice, by the scene and by the direct call, and
             // must still have one row: Shirt and Skirt make two.
             EXPECT_EQ(list.topLevelItemCount(), 2);
             g.garment.node->setObject(new OxObject(QStringLiteral("Other")));
             EXPECT_EQ(list.topLevelItemCount(), 2);
         },
         {"Shirt", "  Sleeve", "Skirt", "  Back", "  Front"},
         "<None>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        oxScene->clear();
        oxtest::PaneledGarment garment = oxtest::makePaneledGarment(QStringLiteral("Skirt"), {"Front", "Back"});
        OptPanelTab tab;
        oxtest::wireToTab(garment, tab);
        QWidget holder;
        // The list fills itself when constructed, so the garment must exist by then. The holder is
        // declared first so that the list is destroyed before it; the other way round the parent
        // would delete a child that lives on the stack.
        OptPanelListView list(&holder);
        c.act(garment, tab, list);
        EXPECT_EQ(rowTexts(list), c.rows);
        EXPECT_EQ(tab.findChild<QPushButton*>(QStringLiteral("OptPanelTabSelectionDropButton"))->text(),
                  QLatin1String(c.selection));
    }
}

TEST_F(PanelTabTest, aPickInThePopupSelectsThePanelAndClosesIt)
{
    oxtest::PaneledGarment garment = oxtest::makePaneledGarment(QStringLiteral("Skirt"), {"Front", "Back"});
    OptPanelTab tab;
    oxtest::wireToTab(garment, tab);
    tab.show();
    tab.doSelectionPopup();
    OptPanelListView* popup = tab.getPopupList();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    // Qt::Popup consists of several bits and includes the one for Qt::Window, so the masked value
    // is compared with the whole flag; a nonzero test would also accept an ordinary window.
    EXPECT_EQ(popup->windowFlags() & Qt::Popup, Qt::Popup);
    // Sorted by name, Front is the second child, though its material is at index 0.
    QTreeWidgetItem* front = popup->topLevelItem(0)->child(1);
    // Item rectangles are in viewport coordinates, so the click goes to the viewport and not to
    // the list.
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualItemRect(front).center());
    EXPECT_TRUE(garment.materials.at(0)->isSelected());
    // The list is still read after the pick, so closing may hide it but must not delete it on the
    // spot.
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(tab.findChild<QPushButton*>(QStringLiteral("OptPanelTabSelectionDropButton"))->text(), QStringLiteral("Front"));
}

} // namespace
