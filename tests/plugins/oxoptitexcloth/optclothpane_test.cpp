/*
 * Tests the cloth pane from the user's side: which garments an action affects, what the selection
 * label says, which choices are stored, and which messages appear. The fixture supplies the pane,
 * and the tests reach its widgets by object name, so renaming a widget breaks them. Selection, the
 * affect mode and the fitting of garments to a figure together decide the list of affected nodes,
 * which the label sums up. Message boxes are answered from a queue that has to be filled before
 * the action that opens one.
 */
#include "clothpanetest.h"
#include "oco.h"
#include "optclothnodedata.h"
#include "optclothpane.h"
#include "optclothsettings.h"
#include "optdrapedriver.h"
#include "oxappsettings.h"
#include "oxboolproperty.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxskeleton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

namespace oxtest {
namespace {

// A pane whose drape fails inside the run, as an engine exception would.
class FailingDrapePane : public OptClothPane {
public:
    // The override makes the drape throw from inside the pane's own run, so the pane's error
    // handling is tested without a real engine failure.
    void applyGlobalSettings(const QList<OxNode*>&) override { throw std::runtime_error("engine failure"); }
};

using ClothPaneCases = ClothPaneTest;

QString labelText(const OptClothPane& pane)
{
    return pane.findChild<QLabel*>(QStringLiteral("clothPaneSelectionLabel"))->text();
}

// The mode is passed in and need not be the one set in the pane. The labels keep the order in
// which the pane lists the nodes, and the tests compare that order too.
QStringList affectedLabels(const OptClothPane& pane, int mode)
{
    QList<OxNode*> nodes;
    pane.getAffectedNodes(nodes, mode);
    QStringList labels;
    for (const OxNode* node : qAsConst(nodes))
        labels << node->getLabel();
    return labels;
}

// Clears the selection first, then makes the first node of the list the primary one. An empty list
// skips that step, because first() must not be called on an empty QList.
void selectOnly(const QList<OxNode*>& nodes)
{
    oxScene->selectAllNodes(false);
    for (OxNode* node : nodes)
        oxScene->selectNode(node);
    if (!nodes.isEmpty())
        oxScene->setPrimarySelection(nodes.first());
}

TEST_F(ClothPaneCases, FirstStartAffectsAllClothOnFigureInSingleFrameMode)
{
    EXPECT_EQ(pane->getAffectMode(), OptClothPane::AllClothOnFigure);
    EXPECT_EQ(pane->getDrapeMode(), OptClothPane::SingleFrameDrape);
    EXPECT_EQ(pane->findChild<QComboBox*>(QStringLiteral("clothPaneDrapeEffectCombo"))->currentText(),
              QStringLiteral("All Cloth on Figure"));
    EXPECT_TRUE(pane->findChild<QRadioButton*>(QStringLiteral("clothPaneSingleFrameModeRadio"))->isChecked());
    EXPECT_EQ(pane->getOptionsMenuVersion(), 4);
}

TEST_F(ClothPaneCases, FigureModeAffectsEveryGarmentFittedToTheFigure)
{
    auto* figure = new OxSkeleton(QStringLiteral("Figure"));
    figure->setLabel(QStringLiteral("Andy"));
    oxScene->addNode(figure);
    const Garment shirt = makeClothItem(QStringLiteral("Shirt"));
    const Garment skirt = makeClothItem(QStringLiteral("Skirt"));
    const Garment loose = makeClothItem(QStringLiteral("Scarf"));
    fitToFigure(shirt, figure);
    fitToFigure(skirt, figure);

    // Only the skirt is selected, yet the shirt is affected too, since both are fitted to the same
    // figure. Selecting the figure itself gives the same list.
    selectOnly({skirt.node});
    EXPECT_EQ(affectedLabels(*pane, OptClothPane::AllClothOnFigure), QStringList({"Shirt", "Skirt"}));
    EXPECT_EQ(labelText(*pane), QStringLiteral("Active Item: <All on Figure Andy>"));
    selectOnly({figure});
    EXPECT_EQ(affectedLabels(*pane, OptClothPane::AllClothOnFigure), QStringList({"Shirt", "Skirt"}));
    // A garment that is fitted to no figure stands for itself, and the label then shows its own
    // name instead of a figure's.
    selectOnly({loose.node});
    EXPECT_EQ(affectedLabels(*pane, OptClothPane::AllClothOnFigure), QStringList({"Scarf"}));
    EXPECT_EQ(labelText(*pane), QStringLiteral("Active Item: Scarf"));
    selectOnly({});
    EXPECT_TRUE(affectedLabels(*pane, OptClothPane::AllClothOnFigure).isEmpty());
    EXPECT_EQ(labelText(*pane), QStringLiteral("Active Item: <None>"));
    // The selection is still empty here: the scene mode does not depend on it and also takes in
    // the garment without a figure.
    EXPECT_EQ(affectedLabels(*pane, OptClothPane::AllClothInScene), QStringList({"Shirt", "Skirt", "Scarf"}));
}

TEST_F(ClothPaneCases, SelectedModeLabels)
{
    pane->drapeEffectActivated(OptClothPane::AllSelectedCloth);
    const Garment shirt = makeClothItem(QStringLiteral("Shirt"));
    const Garment skirt = makeClothItem(QStringLiteral("Skirt"));
    auto* other = new OxNode(QStringLiteral("Box"));
    oxScene->addNode(other);
    // Two garments give "<Multiple>", but a garment and a box give the garment's name, whichever
    // of them is primary. The box alone is not cloth, which the label keeps apart from an empty
    // selection.
    const struct {
        QList<OxNode*> selection;
        QString label;
    } cases[] = {
        {{}, "<None>"},
        {{shirt.node, skirt.node}, "<Multiple>"},
        {{other, shirt.node}, "Shirt"},
        {{shirt.node, other}, "Shirt"},
        {{other}, "<Not Applicable>"},
    };
    for (const auto& c : cases) {
        selectOnly(c.selection);
        EXPECT_EQ(labelText(*pane), QStringLiteral("Active Item: ") + c.label) << c.label.toStdString();
    }
    // The result follows the order of selection and not the order in which the garments were made:
    // Skirt comes before Shirt, and the box between them is left out.
    selectOnly({skirt.node, other, shirt.node});
    EXPECT_EQ(affectedLabels(*pane, OptClothPane::AllSelectedCloth), QStringList({"Skirt", "Shirt"}));
    pane->drapeEffectActivated(OptClothPane::AllClothInScene);
    EXPECT_EQ(labelText(*pane), QStringLiteral("Active Item: <All in Scene>"));
}

TEST_F(ClothPaneCases, ChoosingTheCurrentEntryStoresNothing)
{
    OxAppSettings settings(OptClothSettings::Group);
    // This mode is already the current one from the first start, so choosing it must not write the
    // key.
    pane->drapeEffectActivated(OptClothPane::AllClothOnFigure);
    EXPECT_FALSE(settings.contains(OptClothSettings::DrapeEffectKey));
    pane->drapeEffectActivated(OptClothPane::AllClothInScene);
    // The mode is stored as its number. Reordering the enum would therefore change what settings
    // already saved on a user's machine mean.
    EXPECT_EQ(settings.getIntValue(OptClothSettings::DrapeEffectKey), 2);

    QSignalSpy modes(pane.get(), &OptClothPane::drapeModeChanged);
    pane->findChild<QRadioButton*>(QStringLiteral("clothPaneAnimateModeRadio"))->click();
    pane->findChild<QRadioButton*>(QStringLiteral("clothPaneAnimateModeRadio"))->click();
    // The second click lands on a button that is already checked and must not send the signal
    // again. The count is read before the pane is restarted below.
    EXPECT_EQ(modes.count(), 1);
    EXPECT_EQ(pane->getDrapeMode(), OptClothPane::AnimatedDrape);
    EXPECT_EQ(settings.getIntValue(OptClothSettings::DrapeModeKey), 1);
    restartPane();
    EXPECT_EQ(pane->getAffectMode(), OptClothPane::AllClothInScene);
    EXPECT_TRUE(pane->findChild<QRadioButton*>(QStringLiteral("clothPaneAnimateModeRadio"))->isChecked());
}

TEST_F(ClothPaneCases, GarmentsAddedLaterTakeTheSelectability)
{
    const Garment before = makeClothItem(QStringLiteral("Shirt"));
    auto* box = new OxNode(QStringLiteral("Box"));
    oxScene->addNode(box);
    // With the check box in its first state garments cannot be selected, while other nodes such as
    // the box are left alone.
    EXPECT_FALSE(before.node->isSelectable());
    pane->findChild<QCheckBox*>(QStringLiteral("clothPaneAllSelectableCheckBox"))->click();
    EXPECT_TRUE(before.node->isSelectable());
    // Made after the click, so the pane has to apply the current setting to garments as they enter
    // the scene.
    const Garment after = makeClothItem(QStringLiteral("Skirt"));
    EXPECT_TRUE(after.node->isSelectable());
    pane->findChild<QCheckBox*>(QStringLiteral("clothPaneAllSelectableCheckBox"))->click();
    EXPECT_FALSE(before.node->isSelectable());
    EXPECT_FALSE(after.node->isSelectable());
    EXPECT_TRUE(box->isSelectable());
    // The fallback passed here is true, so false can only come from a stored value and not from a
    // missing key.
    EXPECT_FALSE(OxAppSettings(OptClothSettings::Group).getBoolValue(OptClothSettings::AllSelectableKey, true));
}

TEST_F(ClothPaneCases, ActionsWithoutClothItemsAskTheirSelectionError)
{
    const QString check = QStringLiteral("Please check your selection\nand the \"Cloth actions affect\" setting and try again.");
    const struct {
        void (OptClothPane::*action)();
        QString text;
    } cases[] = {
        {&OptClothPane::drapeClicked, "No cloth items were active for draping. " + check},
        {&OptClothPane::clearClicked, "No cloth items were active for clearing. " + check},
        {&OptClothPane::collideWithClicked, "You must select cloth objects to affect before setting collision objects."},
    };
    for (const auto& c : cases) {
        // The answer is queued before the action runs, because the message box would otherwise
        // wait for a user.
        OxQuestions::queueButton(QMessageBox::Ok);
        (pane.get()->*c.action)();
        EXPECT_EQ(takeQuestions(), QStringList("Selection Error: " + c.text));
    }
}

TEST_F(ClothPaneCases, AnExceptionOutOfTheDrapeShowsSimulationError)
{
    makeClothItem(QStringLiteral("Shirt"));
    FailingDrapePane failing;
    // The mode is set to the whole scene because nothing was selected. Without an affected garment
    // the pane would stop with the selection error and never reach the throwing call.
    failing.drapeEffectActivated(OptClothPane::AllClothInScene);
    OxQuestions::queueButton(QMessageBox::Ok);
    // Clicks the real button instead of calling the slot, so the test also covers the button's
    // state during and after the run.
    QTest::mouseClick(failing.findChild<QPushButton*>(QStringLiteral("clothPaneDrapeButton")), Qt::LeftButton);
    EXPECT_EQ(takeQuestions(),
              QStringList("Simulation Error: Nuvora encountered an error while performing the cloth simulation."));
    // The exception must not leave the pane locked: the button has to be usable again and the
    // driver no longer running, or no further drape could be started.
    EXPECT_TRUE(failing.findChild<QPushButton*>(QStringLiteral("clothPaneDrapeButton"))->isEnabled());
    EXPECT_FALSE(failing.getDrapeDriver()->isRunning());
}

} // namespace
} // namespace oxtest
