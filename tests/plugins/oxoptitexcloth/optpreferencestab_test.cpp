/*
 * Checks how the preferences tab shows and edits simulation settings of two kinds. Settings per
 * garment are read from the affected garments, with a mixed or blank display where they differ,
 * and an edit is written to all of them. Global settings such as the time step are stored as
 * preferences when the user edits them and copied into the garments. Tests that write parameters
 * directly call refreshSelected afterwards, so that the tab reads them again.
 */
#include "cclothmodel.h"
#include "clothpanetest.h"
#include "cscenegraph3d.h"
#include "cshape.h"
#include "oco.h"
#include "optclothengine.h"
#include "optclothnodedata.h"
#include "optclothpane.h"
#include "optclothsettings.h"
#include "optpreferencestab.h"
#include "oxappsettings.h"
#include "oxfloatslider.h"
#include "oxintslider.h"
#include "oxquestions.h"
#include "oxscene.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace oxtest {
namespace {

// Two garments in the scene, both affected (every cloth item in the scene).
class PreferencesTabCases : public ClothPaneTest {
protected:
    void SetUp() override
    {
        ClothPaneTest::SetUp();
        shirt = makeClothItem(QStringLiteral("Shirt"));
        skirt = makeClothItem(QStringLiteral("Skirt"));
        // Chosen before the tests start, so that edits reach both garments without either being
        // selected.
        pane->drapeEffectActivated(OptClothPane::AllClothInScene);
        tab = pane->getPreferencesTab();
        ASSERT_NE(tab, nullptr);
        showTab(tab);
    }
    // A missing widget is reported by its name, which the null pointer returned alone would not
    // tell.
    template <class Widget> Widget* find(const char* name) const
    {
        auto* widget = tab->findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Points into the live models, so a loop over it sees what the last edit wrote.
    QList<CSimParams*> params() const { return {&shirt.model->Params(), &skirt.model->Params()}; }

    Garment shirt;
    Garment skirt;
    OptPreferencesTab* tab = nullptr;
};

TEST_F(PreferencesTabCases, OneClickSetsAMixedSelfIntersectionForBoth)
{
    // Only the shirt gets the flag, which makes the two garments disagree and the box partially
    // checked.
    shirt.model->Params().Flags |= CSimParams::FlagSelfIntersection;
    tab->refreshSelected();
    auto* box = find<QCheckBox>("OptPrefsUseSelfIntersectionChkBox");
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(find<QCheckBox>("OptPrefsUseFaceBodyIntersectionChkBox")->checkState(), Qt::Checked);
    // A click on the mixed state must settle on checked for both garments, and the next click on
    // unchecked; the user never gets back to the mixed state by clicking.
    box->click();
    EXPECT_EQ(box->checkState(), Qt::Checked);
    for (const CSimParams* set : params())
        EXPECT_TRUE(set->Flags & CSimParams::FlagSelfIntersection);
    box->click();
    EXPECT_EQ(box->checkState(), Qt::Unchecked);
    for (const CSimParams* set : params())
        EXPECT_FALSE(set->Flags & CSimParams::FlagSelfIntersection);
}

TEST_F(PreferencesTabCases, PressureSetsItsFlagInTheGarmentPanelsAndStitches)
{
    // A panel and a stitch have meshes with parameters of their own, so setting the flag on the
    // garment's model alone would not be enough.
    auto* panel = new CShape(&clothSceneGraph());
    panel->CreateMesh(CMesh3d::KindPanel);
    shirt.model->AddPanel(panel);
    CShape* stitch = addStitch(*shirt.model, QStringLiteral("Seam"));
    const QList<CSimParams*> sets = {&shirt.model->Params(), &panel->Mesh()->Params(), &stitch->Mesh()->Params()};
    auto* slider = find<OxFloatSlider>("OptPrefsPressureSlider");
    // The zero stands between two pressures on purpose of order: the flag must be set, cleared and
    // set again. All three values are exact in binary, so the pressure can be compared without
    // tolerance.
    for (const float pressure : {2.5f, 0.0f, 0.5f}) {
        typeIntoSlider(slider, QString::number(pressure));
        for (const CSimParams* set : sets)
            EXPECT_EQ(bool(set->Flags & CSimParams::FlagPressure), pressure != 0) << pressure;
        EXPECT_EQ(shirt.model->Params().InternalPressure, pressure);
        EXPECT_EQ(skirt.model->Params().InternalPressure, pressure);
    }
}

TEST_F(PreferencesTabCases, DifferentCollisionTolerancesShowNoValue)
{
    // The shirt keeps the default of 0.2, so the two garments differ and the slider has no single
    // value to show.
    skirt.model->Params().CollisionTolerance = 0.5f;
    tab->refreshSelected();
    auto* slider = find<OxFloatSlider>("OptPrefsCollisionTolSlider");
    EXPECT_TRUE(slider->isIndeterminate());
    typeIntoSlider(slider, QStringLiteral("1.5"));
    EXPECT_FALSE(slider->isIndeterminate());
    for (const CSimParams* set : params())
        EXPECT_FLOAT_EQ(set->CollisionTolerance, 1.5f);
}

TEST_F(PreferencesTabCases, MultipleFoldersStayUntilANewOneIsEntered)
{
    shirt.node->getNodeData()->setCacheFolder(QStringLiteral("/tmp/a"));
    skirt.node->getNodeData()->setCacheFolder(QStringLiteral("/tmp/b"));
    tab->refreshSelected();
    auto* edit = find<QLineEdit>("OptPrefsAnimCachePathEdit");
    EXPECT_EQ(edit->text(), QStringLiteral("<Multiple>"));
    // Leaving the field untouched also finishes editing. The placeholder must not be taken for a
    // path, or both garments would lose their own folders.
    emit edit->editingFinished();
    EXPECT_EQ(shirt.node->getNodeData()->getCacheFolder(), QStringLiteral("/tmp/a"));
    EXPECT_EQ(skirt.node->getNodeData()->getCacheFolder(), QStringLiteral("/tmp/b"));
    // Real text replaces the placeholder, and Return then gives the same folder to both garments.
    edit->setText(QStringLiteral("/tmp/c"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(shirt.node->getNodeData()->getCacheFolder(), QStringLiteral("/tmp/c"));
    EXPECT_EQ(skirt.node->getNodeData()->getCacheFolder(), QStringLiteral("/tmp/c"));
}

TEST_F(PreferencesTabCases, AFolderChosenInTheDialogReachesEveryItem)
{
    // The first dialog is cancelled, which must leave both the folder and the edit empty rather
    // than store an empty choice as a new one.
    OxQuestions::queueCancel();
    find<QPushButton>("OptPrefsAnimCacheBrowseButton")->click();
    EXPECT_TRUE(shirt.node->getNodeData()->getCacheFolder().isEmpty());
    EXPECT_TRUE(find<QLineEdit>("OptPrefsAnimCachePathEdit")->text().isEmpty());
    OxQuestions::queueFile(QStringLiteral("/tmp/cache"));
    find<QPushButton>("OptPrefsAnimCacheBrowseButton")->click();
    EXPECT_EQ(find<QLineEdit>("OptPrefsAnimCachePathEdit")->text(), QStringLiteral("/tmp/cache"));
    EXPECT_EQ(shirt.node->getNodeData()->getCacheFolder(), QStringLiteral("/tmp/cache"));
    EXPECT_EQ(skirt.node->getNodeData()->getCacheFolder(), QStringLiteral("/tmp/cache"));
    // Both clicks must have opened a dialog, the cancelled one included.
    EXPECT_EQ(takeQuestions().size(), 2);
}

TEST_F(PreferencesTabCases, NothingAffectedDisablesTheGarmentSettings)
{
    // This mode affects selected garments only, and nothing is selected yet, so the set is empty.
    pane->drapeEffectActivated(OptClothPane::AllSelectedCloth);
    tab->refreshSelected();
    EXPECT_FALSE(find<QWidget>("OptPrefsPerNodeGroup")->isEnabled());
    // With no garment to read from, the box falls back to unchecked, although the flag is on in
    // both garments.
    EXPECT_EQ(find<QCheckBox>("OptPrefsUseFaceBodyIntersectionChkBox")->checkState(), Qt::Unchecked);
    // Selecting a garment must refresh the tab by itself; there is no refreshSelected call here.
    oxScene->selectNode(shirt.node);
    EXPECT_TRUE(find<QWidget>("OptPrefsPerNodeGroup")->isEnabled());
    EXPECT_EQ(find<QCheckBox>("OptPrefsUseFaceBodyIntersectionChkBox")->checkState(), Qt::Checked);
}

TEST_F(PreferencesTabCases, AnimatedModeEnablesOnlyTheSubFrames)
{
    // Looks the controls up as plain widgets, so one helper serves float and integer sliders
    // alike.
    const auto enabled = [this](const char* name) { return find<QWidget>(name)->isEnabled(); };
    EXPECT_TRUE(enabled("OptPrefsTimeStepSlider"));
    EXPECT_TRUE(enabled("OptPrefsIterationsSlider"));
    EXPECT_FALSE(enabled("OptPrefsSubFramesSlider"));
    pane->animatedModeToggled(true);
    EXPECT_FALSE(enabled("OptPrefsTimeStepSlider"));
    EXPECT_FALSE(enabled("OptPrefsIterationsSlider"));
    EXPECT_TRUE(enabled("OptPrefsSubFramesSlider"));
}

TEST_F(PreferencesTabCases, ATypedTimeStepReachesEveryGarmentAndComesBack)
{
    typeIntoSlider(find<OxFloatSlider>("OptPrefsTimeStepSlider"), QStringLiteral("0.02"));
    for (const CSimParams* set : params())
        EXPECT_FLOAT_EQ(set->TimeStep, 0.02f);
    EXPECT_FLOAT_EQ(OxAppSettings(OptClothSettings::Group).getFloatValue(OptClothSettings::TimeStepKey), 0.02f);
    // Puts the shirt out of step with the preference, so the 0.02 checked at the end can only have
    // been applied again by the restarted pane.
    shirt.model->Params().TimeStep = 0.5f;
    restartPane();
    // The restart replaces the pane's tabs, so the pointer must be renewed before find uses it.
    tab = pane->getPreferencesTab();
    showTab(tab);
    EXPECT_FLOAT_EQ(find<OxFloatSlider>("OptPrefsTimeStepSlider")->getValue(), 0.02f);
    EXPECT_FLOAT_EQ(shirt.model->Params().TimeStep, 0.02f);
}

TEST_F(PreferencesTabCases, WhatAScriptSetsOnTheSlidersDrapesButNeverBecomesThePreference)
{
    // Typed values count as the user's choice and are stored; the setValue calls below move the
    // same sliders without an edit.
    typeIntoSlider(find<OxFloatSlider>("OptPrefsTimeStepSlider"), QStringLiteral("0.02"));
    typeIntoSlider(find<OxIntSlider>("OptPrefsIterationsSlider"), QStringLiteral("70"));
    find<OxFloatSlider>("OptPrefsTimeStepSlider")->setValue(0.5f);
    find<OxIntSlider>("OptPrefsIterationsSlider")->setValue(7);
    find<OxIntSlider>("OptPrefsSubFramesSlider")->setValue(9);
    // Copies what the sliders show now, so the garments get 0.5 and 7 while the settings keep 0.02
    // and 70.
    tab->applyGlobalSettings();
    for (const CSimParams* set : params()) {
        EXPECT_FLOAT_EQ(set->TimeStep, 0.5f);
        EXPECT_EQ(set->Iterations, 7);
    }
    const OxAppSettings settings(OptClothSettings::Group);
    EXPECT_FLOAT_EQ(settings.getFloatValue(OptClothSettings::TimeStepKey), 0.02f);
    EXPECT_EQ(settings.getIntValue(OptClothSettings::IterationsKey), 70);
    // The sub-frames were never typed, so there may be nothing stored; the fallback of 6 then
    // answers, and 9 would mean the slider's value had leaked into the settings.
    EXPECT_NE(settings.getIntValue(OptClothSettings::AnimSubFramesKey, 6), 9);
}

TEST_F(PreferencesTabCases, TheSolverGroupNeverShowsAndEveryGarmentUsesImplicit)
{
    // Only the shirt starts with another solver; applying the global settings must bring every
    // garment to the same one.
    shirt.model->Params().SolverType = CSimParams::SolverHybrid;
    tab->applyGlobalSettings();
    for (const CSimParams* set : params())
        EXPECT_EQ(set->SolverType, 4);
    EXPECT_FALSE(find<QRadioButton>("ImplicitSolver")->isVisible());
    // A button outside the solver group is visible, which shows that the tab is on screen and that
    // the hidden button is not just part of a hidden tab.
    EXPECT_TRUE(find<QRadioButton>("OptPrefsConcurrentDrapeBtn")->isVisible());
}

TEST_F(PreferencesTabCases, RestoreDefaultsStoresTheDefaults)
{
    // Every global value is moved off its default first, so that the restore has something to
    // change.
    typeIntoSlider(find<OxFloatSlider>("OptPrefsTimeStepSlider"), QStringLiteral("0.5"));
    typeIntoSlider(find<OxIntSlider>("OptPrefsIterationsSlider"), QStringLiteral("7"));
    find<QRadioButton>("OptPrefsSequentialDrapeBtn")->click();
    EXPECT_TRUE(tab->isSequentialDrape());
    EXPECT_EQ(tab->getIterations(), 7);
    find<QPushButton>("OptPrefsGlobalRestoreDefaultsButton")->click();
    const OxAppSettings settings(OptClothSettings::Group);
    EXPECT_FLOAT_EQ(settings.getFloatValue(OptClothSettings::TimeStepKey), 0.01f);
    EXPECT_EQ(settings.getIntValue(OptClothSettings::IterationsKey), 50);
    EXPECT_EQ(settings.getIntValue(OptClothSettings::AnimSubFramesKey), 6);
    // The fallbacks are the opposite of the expected values here and in the next check, so both
    // pass only if the restore really stored them.
    EXPECT_FALSE(settings.getBoolValue(OptClothSettings::IsSequentialDrapeKey, true));
    EXPECT_TRUE(settings.getBoolValue(OptClothSettings::IsConcurrentDrapeKey, false));
    EXPECT_FALSE(tab->isSequentialDrape());
    for (const CSimParams* set : params()) {
        EXPECT_FLOAT_EQ(set->TimeStep, 0.01f);
        EXPECT_EQ(set->Iterations, 50);
    }
    int subFrames = 0;
    // The return value tells whether a number of sub-frames is available; the number itself comes
    // back through the argument.
    EXPECT_TRUE(tab->getSubFrames(subFrames));
    EXPECT_EQ(subFrames, 6);

    // The second button restores the settings per garment. Only the shirt is changed, so the
    // restore starts from a mixed state and must leave both garments equal, with face-body
    // intersection still on.
    shirt.model->Params().Flags |= CSimParams::FlagSelfIntersection;
    shirt.model->Params().CollisionTolerance = 3;
    tab->refreshSelected();
    find<QPushButton>("OptPrefsPerNodeRestoreDefaultsButton")->click();
    for (const CSimParams* set : params()) {
        EXPECT_FALSE(set->Flags & CSimParams::FlagSelfIntersection);
        EXPECT_TRUE(set->Flags & CSimParams::FlagFaceBody);
        EXPECT_FLOAT_EQ(set->CollisionTolerance, 0.2f);
    }
}

} // namespace
} // namespace oxtest
