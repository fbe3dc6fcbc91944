/*
 * Drives the pane inside a real main window with mouse and key events and checks what reaches the
 * scene, the undo stack, the pins and the saved state. The fixture finds the pane, its editor, the
 * picture and the physics tool, then adds a figure with a morph on its head. Most tests begin by
 * selecting a bone, which makes the editor take up the figure, and then click or drag on points of
 * the picture. Expected values are worked out from the state before the action, so the order of
 * drags, undos and clicks within a test matters.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScriptEngine>
#include <QSignalSpy>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "kinetrawindowtest.h"
#include "ox3dviewport.h"
#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxbone.h"
#include "oxeasyposedata.h"
#include "oxeasyposingtool.h"
#include "oxfloatproperty.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxmorph.h"
#include "oxobject.h"
#include "oxpanemgr.h"
#include "oxscene.h"
#include "oxscript.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"
#include "oxundostack.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

#include "cboneselector.h"
#include "cposeeditor.h"
#include "kinetra.h"
#include "kinetratestfigure.h"

namespace {

// The Kinetra pane of a shown main window, with the physics posing tool, and
// a figure of the biped set whose bones the shipped body template knows.
class KinetraPaneTest : public oxtest::KinetraWindowTest {
protected:
    // The pane is shown before its editor and picture are used, and the figure is added last, so
    // it enters a scene that pane and tool are already watching. No bone is selected here, so
    // tests can also see the pane without a figure.
    void arrange() override
    {
        pane = kinetraPane();
        ASSERT_NE(pane, nullptr);
        oxApp->getPaneMgr()->showPane(QStringLiteral("Kinetra"));
        editor = pane->editor();
        ASSERT_EQ(CPoseEditor::current(), editor);
        selector = editor->selector();
        tool = OxEasyPosingTool::current();
        ASSERT_NE(tool, nullptr);
        figure = addFigure(QStringLiteral("Biped_1"), &bones);
        smile = new OxMorph;
        smile->setLabel(QStringLiteral("sclSmile"));
        // The default is not 0, so a reset to the default can be told from a reset to zero. Drags
        // in the tests start from this 0.1.
        smile->getValueChannel()->setDefaultValue(0.1f);
        smile->getValueChannel()->setValue(0.1f);
        bone("head")->getObject()->addModifier(smile);
        settle();
    }

    // Builds a spine with a head and a left arm and uses one name for both the label and the
    // skeleton's name. The bones are handed back through `made`.
    static OxSkeleton* addFigure(const QString& name, QVector<OxBone*>* made)
    {
        oxtest::KinetraFigureBuilder builder;
        const int chest = builder.add("chest", builder.add("abdomen", builder.add("hip", -1)));
        builder.add("head", builder.add("neck", chest));
        builder.add("lHand", builder.add("lForeArm", builder.add("lShldr", builder.add("lCollar", chest))));
        OxSkeleton* skeleton = builder.build(name, made);
        skeleton->setName(name);
        return skeleton;
    }
    OxBone* bone(const char* label) const { return oxtest::boneLabelled(bones, label); }
    QPoint at(const char* name) const { return oxtest::pointCentre(*selector, name); }
    // Takes the template's first morph point, the one the tests expect to carry the smile morph.
    QPoint morphPoint() const { return QPoint(selector->morphPoints()[0].x, selector->morphPoints()[0].y); }
    // A press and a release on the same pixel, with no move between them.
    void click(const QPoint& position, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        oxtest::sendMouse(selector, QEvent::MouseButtonPress, position, Qt::LeftButton, modifiers);
        oxtest::sendMouse(selector, QEvent::MouseButtonRelease, position, Qt::LeftButton, modifiers);
    }
    // A left drag of `dx` pixels to the right from `position`.
    void drag(const QPoint& position, int dx)
    {
        // The move comes in two parts so that a wrong sum would show. For 10 pixels the moves
        // report 5 and then 10 from the start; adding each to the current value would give 15 in
        // place of 10.
        oxtest::sendMouse(selector, QEvent::MouseButtonPress, position);
        oxtest::sendMouse(selector, QEvent::MouseMove, position + QPoint(dx / 2, 0));
        oxtest::sendMouse(selector, QEvent::MouseMove, position + QPoint(dx, 0));
        oxtest::sendMouse(selector, QEvent::MouseButtonRelease, position + QPoint(dx, 0));
    }
    // Returns all three axes as one array, so that a single comparison covers them.
    std::array<float, 3> rotations(const OxNode* node) const
    {
        return {node->getXRotControl()->getValue(), node->getYRotControl()->getValue(), node->getZRotControl()->getValue()};
    }
    // Selecting one bone is enough for the editor to take up the whole figure. The assertion
    // inside leaves just this helper when it fails; the calling test goes on.
    void showFigure()
    {
        oxScene->selectOnly(bone("chest"));
        settle();
        ASSERT_EQ(editor->figure(), figure);
    }

    // The fixture deletes none of these. One test deletes the pane itself, after which editor and
    // selector must not be used either.
    Kinetra* pane = nullptr;
    CPoseEditor* editor = nullptr;
    CBoneSelector* selector = nullptr;
    OxEasyPosingTool* tool = nullptr;
    OxSkeleton* figure = nullptr;
    QVector<OxBone*> bones;
    OxMorph* smile = nullptr;
};

// The texts are compared word for word, so an edit to the pane's help needs the same edit here. No
// figure is selected until the hint rows are tried at the end.
TEST_F(KinetraPaneTest, BuildsThePageWithItsHelpAndTheDefaultTemplate)
{
    EXPECT_EQ(pane->getName(), QStringLiteral("Kinetra"));
    EXPECT_GE(pane->minimumWidth(), 200);
    EXPECT_GE(pane->minimumHeight(), 300);
    ASSERT_EQ(pane->tabs()->count(), 1);
    EXPECT_EQ(pane->tabs()->tabText(0), QStringLiteral("Body"));
    EXPECT_EQ(pane->currentTemplateFile(), QStringLiteral("BodyTemplate.kyx"));
    EXPECT_EQ(pane->currentDynamicsFile(), QStringLiteral("bipedDynamics.kyx"));
    EXPECT_TRUE(editor->useMDS());
    EXPECT_EQ(editor->resetButton()->text(), QStringLiteral("Reset Pose"));
    EXPECT_EQ(editor->resetButton()->width(), 100);
    EXPECT_EQ(editor->resetButton()->toolTip(), QStringLiteral("Reset the pose for the selected figure."));
    EXPECT_EQ(editor->resetButton()->whatsThis(),
              QStringLiteral("<p>Press this button when a figure is selected to reset the figure to its default pose. </p>"));
    EXPECT_TRUE(selector->whatsThis().startsWith(
        QStringLiteral("<p>This window is used to select and control the movement of the character by dragging  the mouse")));
    EXPECT_TRUE(selector->whatsThis().endsWith(QStringLiteral("will continue to work without interference. </p>")));

    const struct {
        CPoseEditor::Hint hint;
        // An offset from QStyle::SP_CustomBase, added below to ask the application's style for the
        // picture.
        int pixmap;
        const char* toolTip;
        const char* whatsThis;
    } hints[] = {
        {CPoseEditor::LeftHorizontal, 0x6F, "LMB Horizontal Mouse Drag.",
         "<p>This shows what dragging the Left Mouse Button back and forth will do.</p>"},
        {CPoseEditor::LeftVertical, 0x70, "LMB Vertical Mouse Drag.",
         "<p>This shows what dragging the Left Mouse Button up and down will do.</p>"},
        {CPoseEditor::RightHorizontal, 0x69, "RMB Horizontal Mouse Drag.",
         "<p>This shows what dragging the Right Mouse Button back and forth will do.</p>"},
        {CPoseEditor::RightVertical, 0x6A, "RMB Vertical Mouse Drag.",
         "<p>This shows what dragging the Right Mouse Button up and down will do.</p>"},
    };
    for (const auto& h : hints) {
        SCOPED_TRACE(h.toolTip);
        // The icon and the text of a row carry the same tool tip and help, so both labels go
        // through the same checks.
        for (QLabel* label : {editor->hintIcon(h.hint), editor->hintText(h.hint)}) {
            EXPECT_EQ(label->toolTip(), QLatin1String(h.toolTip));
            EXPECT_EQ(label->whatsThis(), QLatin1String(h.whatsThis));
        }
        EXPECT_EQ(editor->hintIcon(h.hint)->size(), QSize(32, 32));
        EXPECT_EQ(editor->hintText(h.hint)->size(), QSize(60, 32));
        // The pictures are compared as images, since two pixmaps have no comparison of their
        // content.
        const QImage shown = editor->hintIcon(h.hint)->pixmap()->toImage();
        const QImage style =
            oxApp->getStyle()->standardPixmap(QStyle::StandardPixmap(QStyle::SP_CustomBase + h.pixmap)).toImage();
        EXPECT_EQ(shown, style);
    }
    // The hint rows follow the picture's reports.
    showFigure();
    click(at("lForeArm"));
    EXPECT_FALSE(editor->hintText(CPoseEditor::LeftHorizontal)->text().isEmpty());
    // A morph has one value to drag, so after the forearm's hints the horizontal row reads "Value"
    // and the vertical one must be emptied.
    click(morphPoint());
    EXPECT_EQ(editor->hintText(CPoseEditor::LeftHorizontal)->text(), QStringLiteral("Value"));
    EXPECT_TRUE(editor->hintText(CPoseEditor::LeftVertical)->text().isEmpty());
}

TEST_F(KinetraPaneTest, SelectingTheFigureShowsItsTemplate)
{
    EXPECT_EQ(selector->figure(), nullptr);
    showFigure();
    EXPECT_EQ(selector->figure(), figure);
    EXPECT_EQ(pane->figure(), figure);
    // The skeleton is named "Biped_1", but the pane looks up templates under the name without its
    // number.
    EXPECT_EQ(pane->figureName(), QStringLiteral("Biped"));
    EXPECT_EQ(oxtest::pointNamed(*selector, "lForeArm").bone, bone("lForeArm"));
    EXPECT_EQ(selector->currentBone(), bone("chest")) << "the selected bone becomes the picture's current one";
    EXPECT_EQ(selector->morphPoints()[0].morph, smile);
    EXPECT_NE(OxEasyPoseData::of(bone("lHand")), nullptr) << "the physics tool follows the figure";
}

// Each drag adds its distance to the value the bone had when the drag began. Drags of 10 and 20
// pixels end at start + 30; one undo goes back to start + 10 and a second to the start.
TEST_F(KinetraPaneTest, EachBoneDragIsOneKinetraStepOfBasePlusDelta)
{
    showFigure();
    OxBone* forearm = bone("lForeArm");
    const std::array<float, 3> start = rotations(forearm);
    // Counts are taken relative to this, as setting up the scene may have left steps of its own.
    const int steps = oxUndoStack->count();
    QSignalSpy manipulations(oxApp->getViewportMgr(), &OxViewportMgr::manipulationStarted);
    drag(at("lForeArm"), 10);
    EXPECT_EQ(oxScene->getPrimarySelection(), forearm) << "the dragged bone is selected in the scene";
    EXPECT_EQ(editor->figure(), figure);
    drag(at("lForeArm"), 20);
    EXPECT_EQ(manipulations.count(), 2) << "each drag runs in manipulation mode";
    EXPECT_FLOAT_EQ(forearm->getXRotControl()->getValue(), start[0] + 30.0f);
    // The drags are purely horizontal, and for the forearm that moves X and leaves Y alone.
    EXPECT_EQ(forearm->getYRotControl()->getValue(), start[1]);
    // A drag sends two moves, yet the two drags together leave two steps and not four.
    ASSERT_EQ(oxUndoStack->count(), steps + 2);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Kinetra"));
    oxUndoStack->undo();
    EXPECT_FLOAT_EQ(forearm->getXRotControl()->getValue(), start[0] + 10.0f);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Kinetra"));
    oxUndoStack->undo();
    EXPECT_EQ(rotations(forearm), start);

    // Without manipulation mode the drag still turns the bone.
    pane->setUseMDS(false);
    drag(at("lForeArm"), 5);
    // The spy still reads 2 because the third drag ran with manipulation mode off.
    EXPECT_EQ(manipulations.count(), 2);
    EXPECT_FLOAT_EQ(forearm->getXRotControl()->getValue(), start[0] + 5.0f);
}

TEST_F(KinetraPaneTest, MorphDragsAddAHundredthPerPixel)
{
    showFigure();
    click(morphPoint());
    EXPECT_EQ(editor->mode(), CPoseEditor::MorphMode);
    EXPECT_EQ(editor->figure(), figure) << "picking a morph keeps the figure";
    // The morph starts at 0.1; 50 pixels add 0.5 and 10 more add 0.1, which gives 0.7. The
    // comparison has a tolerance because hundredths are not exact as floats.
    drag(morphPoint(), 50);
    drag(morphPoint(), 10);
    EXPECT_NEAR(smile->getValueChannel()->getValue(), 0.7f, 1e-5f);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Kinetra"));
}

TEST_F(KinetraPaneTest, AltClickSetsTheRotationsToZeroNotToTheirDefaults)
{
    showFigure();
    OxBone* forearm = bone("lForeArm");
    // Makes the forearm the current bone, the one that the Alt-click below will act on.
    click(at("lForeArm"));
    // Default and value differ from each other and from 0, so the result tells the cases apart: 0
    // is right, 5 would be a reset to the default, 12 no reset at all.
    for (OxFloatProperty* axis : {forearm->getXRotControl(), forearm->getYRotControl(), forearm->getZRotControl()}) {
        axis->setDefaultValue(5.0f);
        axis->setValue(12.0f);
    }
    const int steps = oxUndoStack->count();
    // The click lands on another point on purpose. It is the current bone, the forearm, that goes
    // to zero, and all three axes share one undo step.
    click(at("Hip"), Qt::AltModifier);
    EXPECT_EQ(rotations(forearm), (std::array<float, 3>{0.0f, 0.0f, 0.0f}));
    ASSERT_EQ(oxUndoStack->count(), steps + 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Kinetra"));
    drag(at("lForeArm"), 7);
    // A base left over from before the reset would give 12 + 7 = 19 here.
    EXPECT_FLOAT_EQ(forearm->getXRotControl()->getValue(), 7.0f) << "the base went to zero with the value";
}

TEST_F(KinetraPaneTest, ResetPoseTriggersTheRestoreActionAndResetsTheTemplatesMorphs)
{
    OxAction* restore = window->getActionMgr()->findAction(QStringLiteral("OxRestoreFigurePoseAction"));
    ASSERT_NE(restore, nullptr);
    // A disabled action does not emit triggered(), which would make the count below stay at 0 for
    // the wrong reason.
    restore->setEnabled(true);
    QSignalSpy triggered(restore, &QAction::triggered);

    editor->resetButton()->click();
    EXPECT_EQ(triggered.count(), 0) << "no figure: Reset Pose does nothing";

    showFigure();
    click(morphPoint());
    // Set directly and not by a drag, and before the steps are counted, so that the one new step
    // belongs to the reset.
    smile->getValueChannel()->setValue(0.7f);
    const int steps = oxUndoStack->count();
    editor->resetButton()->click();
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_FLOAT_EQ(smile->getValueChannel()->getValue(), 0.1f);
    ASSERT_EQ(oxUndoStack->count(), steps + 1);
    EXPECT_EQ(oxUndoStack->getUndoCaption(), QStringLiteral("Kinetra"));

    drag(morphPoint(), 50);
    // The drag starts from the restored 0.1 and adds 0.5. From the old 0.7 it would not end at
    // 0.6.
    EXPECT_NEAR(smile->getValueChannel()->getValue(), 0.6f, 1e-5f) << "the morph stays the current one";
    click(morphPoint(), Qt::AltModifier);
    EXPECT_FLOAT_EQ(smile->getValueChannel()->getValue(), 0.1f) << "Alt-click on a morph resets it to its default";
}

// Pins are set from the picture, from the viewport and through the actions, and each change is
// looked for on the other side. The forearm stays pinned until Clear Pins, so the steps before it
// work on lHand alone.
TEST_F(KinetraPaneTest, PinsAreSharedWithThePhysicsToolBothWays)
{
    showFigure();
    OxBone* forearm = bone("lForeArm");
    click(at("lForeArm"), Qt::ControlModifier);
    ASSERT_NE(OxEasyPoseData::of(forearm), nullptr);
    EXPECT_TRUE(OxEasyPoseData::of(forearm)->isPinned()) << "Ctrl-click pins the bone's Movana data";
    EXPECT_TRUE(oxtest::pointNamed(*selector, "lForeArm").pinned);

    // Space in the viewport with the tool active toggles the selected bones' pins.
    QApplication::setActiveWindow(window);
    Ox3DViewport* viewport = oxApp->getViewportMgr()->getActiveViewport()->get3DViewport();
    viewport->setFocus();
    // The shortcut makes the physics tool active. Space and the two pin actions below depend on
    // that.
    QTest::keyClick(viewport, Qt::Key_P, Qt::AltModifier | Qt::ShiftModifier);
    settle();
    ASSERT_EQ(oxApp->getViewportMgr()->getActiveTool(), tool);
    oxScene->selectOnly(bone("lHand"));
    QTest::keyClick(viewport, Qt::Key_Space);
    EXPECT_TRUE(OxEasyPoseData::of(bone("lHand"))->isPinned());
    EXPECT_TRUE(oxtest::pointNamed(*selector, "lHand").pinned) << "the picture shows the viewport's pin";

    OxAction* toggle = window->getActionMgr()->findAction(QStringLiteral("KinetraPinAction"));
    OxAction* clear = window->getActionMgr()->findAction(QStringLiteral("KinetraUnPinAction"));
    // lHand is still the selected bone, so the toggle takes back the pin that Space set and leaves
    // the forearm's for Clear Pins.
    toggle->trigger();
    EXPECT_FALSE(oxtest::pointNamed(*selector, "lHand").pinned) << "Toggle Pins";
    clear->trigger();
    EXPECT_FALSE(OxEasyPoseData::of(forearm)->isPinned());
    EXPECT_FALSE(oxtest::pointNamed(*selector, "lForeArm").pinned) << "Clear Pins";

    // With another tool active the pin actions do nothing.
    ASSERT_TRUE(oxApp->getViewportMgr()->setActiveTool(QStringLiteral("OxPickTool")));
    ASSERT_NE(oxApp->getViewportMgr()->getActiveTool(), tool);
    // lHand is selected and unpinned at this point, so a toggle that still worked would pin it and
    // fail the next check.
    toggle->trigger();
    EXPECT_FALSE(OxEasyPoseData::of(bone("lHand"))->isPinned());
}

TEST_F(KinetraPaneTest, TheSavedStateRestoresManipulationModeAndNeedsNoPane)
{
    showFigure();
    // Differs from the mode the pane starts in, so the script must carry the changed value.
    pane->setUseMDS(false);
    OxScript script;
    pane->saveState(script);
    // The whole text is compared, white space included. The test for undefined inside the script
    // matters at the end, when it runs without a pane.
    const QString expected = QStringLiteral("\n/") + QString(69, QLatin1Char('*')) +
                             QStringLiteral("/\n"
                                            "// Corvid(Kinetra) Pane Tool State:\n\n"
                                            "var o_kinetraPane = MainWindow.getPaneMgr().findPane( \"Kinetra\" );\n"
                                            "if( o_kinetraPane != undefined ) {\n"
                                            "\to_kinetraPane.setUseMDS( false );\n"
                                            "}\n\n");
    EXPECT_EQ(script.getCode(), expected);
    EXPECT_EQ(QScriptEngine::checkSyntax(script.getCode()).state(), QScriptSyntaxCheckResult::Valid);
    OxScript appScript;
    emit oxApp->saveStateScript(appScript);
    // contains() and not equality, because other listeners may add their own state to the same
    // script.
    EXPECT_TRUE(appScript.getCode().contains(expected)) << "the pane answers the application's request";

    // The application's own engine finds the pane through the main window.
    pane->setUseMDS(true);
    ASSERT_TRUE(script.execute()) << script.getError().toStdString();
    EXPECT_FALSE(editor->useMDS());

    // Nothing reaches the gone editor.
    delete pane;
    EXPECT_EQ(CPoseEditor::current(), nullptr);
    // findPane() now yields nothing, the script's own condition skips the call, and execution
    // still succeeds.
    EXPECT_TRUE(script.execute()) << script.getError().toStdString();
    oxScene->selectOnly(bone("lHand"));
    tool->toggleSelectedPins(nullptr);
    ASSERT_NE(OxEasyPoseData::of(bone("lHand")), nullptr);
    EXPECT_TRUE(OxEasyPoseData::of(bone("lHand"))->isPinned());
}

} // namespace
