// The Align pane in the main window: its picture, its options menu, and the
// actions after the pane is made again.
#include "aligntestscene.h"
#include "linkedplugin.h"
#include "oxaction.h"
#include "oxactionmenu.h"
#include "oxactionmgr.h"
#include "oxalignchoicebox.h"
#include "oxalignpane.h"
#include "oxapp.h"
#include "oxmainwindowtest.h"
#include "oxnode.h"
#include "oxpanemgr.h"
#include "oxscene.h"
#include "oxtesthelpers.h"
#include "oxunitbox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>

namespace {

class AlignWindow : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        // Registered before the base set-up, so that the pane and its actions are known when the
        // main window is made.
        oxtest::registerLinkedPlugin();
        MainWindowTest::SetUp();
    }
    static OxAlignPane* alignPane()
    {
        // Gives null when the pane is absent or of another class, so callers assert on it before
        // use.
        return qobject_cast<OxAlignPane*>(oxApp->getPaneMgr()->findPane(QStringLiteral("OxAlignPane")));
    }
    static void choose(OxAlignPane* pane, int axis, int choice)
    {
        // Qt emits `activated` only for a choice made by the user, not for setCurrentIndex. Both
        // steps together stand in for a real pick.
        pane->getChoiceBox(axis)->setCurrentIndex(choice);
        emit pane->getChoiceBox(axis)->activated(choice);
    }
};

TEST_F(AlignWindow, TheStackRowShowsItsSpacingAndADistributeRowHides)
{
    OxAlignPane* pane = alignPane();
    ASSERT_NE(pane, nullptr);
    pane->showPane();
    settle();
    // Choice 6 stacks on X and shows the spacing controls, while choice 8 distributes on Y and has
    // no use for a value, so its box and field hide.
    choose(pane, 0, 6);
    choose(pane, 1, 8);
    EXPECT_EQ(pane->getChoiceBox(0)->currentText(), QStringLiteral("Stack : To Right (+X)"));
    EXPECT_TRUE(pane->getCheckBox(0)->isVisible());
    EXPECT_EQ(pane->getCheckBox(0)->text(), QStringLiteral("Spacing :"));
    EXPECT_FALSE(pane->getCheckBox(1)->isVisible());
    EXPECT_FALSE(pane->getValueField(1)->isVisible());
    oxtest::saveArtefact(pane->grab().toImage(), QStringLiteral("AlignWindow.stack-and-distribute.png"));
    pane->reset();
}

TEST_F(AlignWindow, TheOptionsMenuHoldsTheResetAction)
{
    OxAlignPane* pane = alignPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->getOptionsMenuVersion(), 1);
    OxActionMenu* menu = pane->rebuildOptionsMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_GE(menu->count(), 1);
    EXPECT_EQ(menu->getText(0), QStringLiteral("OxAPResetAction"));
}

// The actions hold the pane by a guarded pointer: after the pane is destroyed
// and made again they work on the new one.
TEST_F(AlignWindow, BothActionsWorkOnAPaneMadeAgain)
{
    OxAction* align = oxApp->getActionMgr()->findAction(QStringLiteral("OxAlignAction"));
    OxAction* reset = oxApp->getActionMgr()->findAction(QStringLiteral("OxAPResetAction"));
    ASSERT_NE(align, nullptr);
    ASSERT_NE(reset, nullptr);
    OxAlignPane* old = alignPane();
    ASSERT_NE(old, nullptr);
    // Moves the row away from 0 first, so the reset has something to change.
    choose(old, 0, 2);
    reset->trigger();
    EXPECT_EQ(old->getChoiceBox(0)->currentIndex(), 0);

    // A QPointer turns null when its object is destroyed, which proves the old pane is gone before
    // a new one is made.
    QPointer<OxAlignPane> gone(old);
    delete old;
    ASSERT_TRUE(gone.isNull());
    oxApp->getPaneMgr()->createPanes();
    OxAlignPane* pane = alignPane();
    ASSERT_NE(pane, nullptr);

    OxNode* prop = oxtest::addAlignProp(QStringLiteral("Prop"), OxVec3(0, 0, 0), OxVec3(20, 10, 10), OxVec3(74.9f, 0, 0));
    oxtest::selectInOrder({prop});
    choose(pane, 0, 1);
    // Clicks only when unchecked, since a click on a checked box would turn the grid off and leave
    // the prop at 74.9.
    if (!pane->getCheckBox(0)->isChecked())
        pane->getCheckBox(0)->click();
    pane->getValueField(0)->setText(QStringLiteral("50"));
    pane->getUnitBox(0)->setCurrentIndex(1);
    align->trigger();
    EXPECT_EQ(prop->getWSPos().x, 50.0f);
    // The same action object is triggered as before the deletion, so it must now reach the new
    // pane.
    reset->trigger();
    EXPECT_EQ(pane->getChoiceBox(0)->currentIndex(), 0);
    EXPECT_EQ(pane->getValueField(0)->text(), QStringLiteral("1.0"));
}

} // namespace
