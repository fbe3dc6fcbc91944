/*
 * Checks the order of the script-visible methods of the editor and the pane, then how the pane and
 * the physics posing tool behave when either is missing. The order test reads only the static
 * meta-objects and needs no figure. The lifetime tests share a fixture that builds a small arm
 * chain, gives each bone pose data, and sends Ctrl-clicks to the picture inside the pane. Pin
 * state is read in two places, the picture's point and the bone's OxEasyPoseData, and the tests
 * follow when the two agree and when they part.
 */
#include <QMetaMethod>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "cboneselector.h"
#include "cposeeditor.h"
#include "kinetra.h"
#include "kinetratestfigure.h"
#include "oxbone.h"
#include "oxeasyposedata.h"
#include "oxeasyposingtool.h"
#include "oxscene.h"
#include "oxskeleton.h"

namespace {

// The methods a class adds to its base's, in meta-object order, as scripts and connections name them.
QStringList ownMethods(const QMetaObject& meta)
{
    // Counting starts at methodOffset(), so methods inherited from the base classes stay out of
    // the list. The signatures come in normalised form, without spaces or parameter names, as in
    // "chgPinState(OxNode*,bool)".
    QStringList methods;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        methods << QString::fromLatin1(meta.method(i).methodSignature());
    return methods;
}

// Whole lists are compared, so a method added, removed, renamed, moved or given other parameter
// types fails here. A change made on purpose needs the same change in the expected list.
TEST(PoseEditorInterface, SlotsAndSignalsAreInTheirScriptOrder)
{
    EXPECT_EQ(
        ownMethods(CPoseEditor::staticMetaObject),
        QStringList({"figrSelChanged(QString)", "primSelNode(OxNode*)", "mouseRotIsActive()", "mouseRotMoved(int,int,int)",
                     "mouseRotStopped(int,int,int)", "sceneCleared()", "blockRefresh()", "unblockRefresh()",
                     "changeTemplates(QString)", "pinBtnPressd()", "chgPinState(OxNode*,bool)", "horizMouseStr(QString,QString)",
                     "vertMouseStr(QString,QString)", "resetCtrlValue()", "resetMCtrlValue()", "resetFigrPose()",
                     "newSSelect(OxNode*)", "selNewTab(QString)", "newMSelect(OxMorph*)"}));
    EXPECT_EQ(ownMethods(Kinetra::staticMetaObject),
              QStringList({"changeTemplates(QString)", "refresh()", "createEditor()", "saveState(OxScript&)", "setUseMDS(bool)",
                           "blockRefresh()", "unblockRefresh()"}));
}

// The pane and the physics posing tool without a main window, each made and
// destroyed on its own; they reach each other only while both exist.
class PoseEditorLifetime : public ::testing::Test {
protected:
    // Each add() returns what the next one takes as its parent, and -1 marks the root, so the
    // innermost call runs first: hip, abdomen, chest, then the arm down to lHand. Every bone gets
    // its pose data here because the tests read OxEasyPoseData::of() without a null check, even
    // where no tool exists.
    void SetUp() override
    {
        oxtest::KinetraFigureBuilder builder;
        const int chest = builder.add("chest", builder.add("abdomen", builder.add("hip", -1)));
        builder.add("lHand", builder.add("lForeArm", builder.add("lShldr", builder.add("lCollar", chest))));
        figure = builder.build(QStringLiteral("Figure"), &bones);
        for (OxBone* bone : bones)
            bone->addDataItem(new OxEasyPoseData(bone));
    }
    // Pane and tool go before the scene is cleared, so neither is alive while the figure is being
    // removed. A test may already have reset one of them; resetting an empty pointer does nothing.
    void TearDown() override
    {
        pane.reset();
        tool.reset();
        oxScene->clear();
    }
    OxBone* bone(const char* label) const { return oxtest::boneLabelled(bones, label); }
    bool pictureShowsPinned(const char* name) const { return oxtest::pointNamed(*pane->editor()->selector(), name).pinned; }
    // Press and release fall on the same pixel with no move between them, which makes this a click
    // and not a drag. It goes through pane->editor(), so a pane must exist.
    void ctrlClick(const char* name)
    {
        CBoneSelector* selector = pane->editor()->selector();
        const QPoint at = oxtest::pointCentre(*selector, name);
        oxtest::sendMouse(selector, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::ControlModifier);
        oxtest::sendMouse(selector, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::ControlModifier);
    }

    // The fixture owns just the pane and the tool. The figure and its bones are plain pointers
    // that must not be used once the scene has been cleared.
    OxSkeleton* figure = nullptr;
    QVector<OxBone*> bones;
    std::unique_ptr<Kinetra> pane;
    std::unique_ptr<OxEasyPosingTool> tool;
};

TEST_F(PoseEditorLifetime, WithoutThePhysicsToolPicturePinsChangeOnlyThePicture)
{
    pane = std::make_unique<Kinetra>();
    // The rest of the test rests on this: with a tool present the Ctrl-click would reach the
    // bone's data as well.
    ASSERT_EQ(OxEasyPosingTool::current(), nullptr);
    oxScene->selectOnly(bone("chest"));
    ASSERT_EQ(pane->editor()->figure(), figure);
    ctrlClick("lForeArm");
    EXPECT_TRUE(pictureShowsPinned("lForeArm"));
    EXPECT_FALSE(OxEasyPoseData::of(bone("lForeArm"))->isPinned());
    // The static query agrees with the bone's data here, not with the pin drawn in the picture.
    EXPECT_FALSE(CPoseEditor::isPinned(bone("lForeArm")));

    // A drag on a bone without the tool turns it as usual.
    CBoneSelector* selector = pane->editor()->selector();
    const QPoint at = oxtest::pointCentre(*selector, "lHand");
    oxtest::sendMouse(selector, QEvent::MouseButtonPress, at);
    oxtest::sendMouse(selector, QEvent::MouseMove, at + QPoint(4, 0));
    oxtest::sendMouse(selector, QEvent::MouseButtonRelease, at + QPoint(4, 0));
    // Four pixels to the right give an X rotation of 4.0, one unit per pixel.
    EXPECT_FLOAT_EQ(bone("lHand")->getXRotControl()->getValue(), 4.0f);
}

// Runs through tool with pane, tool alone, both again, then pane alone. Each stage builds on the
// pins left by the one before, so the steps can't be reordered.
TEST_F(PoseEditorLifetime, PaneAndToolComeAndGoInAnyOrder)
{
    tool = std::make_unique<OxEasyPosingTool>();
    pane = std::make_unique<Kinetra>();
    ASSERT_EQ(CPoseEditor::current(), pane->editor());
    oxScene->selectOnly(bone("chest"));
    ctrlClick("lForeArm");
    EXPECT_TRUE(OxEasyPoseData::of(bone("lForeArm"))->isPinned()) << "the tool takes the picture's pin";

    pane.reset();
    EXPECT_EQ(CPoseEditor::current(), nullptr);
    oxScene->selectOnly(bone("lHand"));
    // The toggle works on the scene's selection, so lHand is selected first; it was unpinned, so
    // the toggle pins it.
    tool->toggleSelectedPins(nullptr);
    EXPECT_TRUE(OxEasyPoseData::of(bone("lHand"))->isPinned()) << "the tool pins without a pane";

    pane = std::make_unique<Kinetra>();
    // The selection moves from lHand to chest, so the new pane has this figure on show before its
    // picture is read.
    oxScene->selectOnly(bone("chest"));
    EXPECT_TRUE(pictureShowsPinned("lHand")) << "a new picture reads the tool's pins";
    // Both pins are set at this point, lForeArm from the first pane and lHand from the time
    // without one, and both go.
    tool->clearAllPins(nullptr);
    EXPECT_FALSE(pictureShowsPinned("lForeArm"));

    tool.reset();
    // lHand was cleared above, so the click that follows starts from an unpinned bone and the last
    // two checks show picture and data parting again.
    EXPECT_FALSE(CPoseEditor::isPinned(bone("lHand")));
    ctrlClick("lHand");
    EXPECT_TRUE(pictureShowsPinned("lHand"));
    EXPECT_FALSE(OxEasyPoseData::of(bone("lHand"))->isPinned());
}

} // namespace
