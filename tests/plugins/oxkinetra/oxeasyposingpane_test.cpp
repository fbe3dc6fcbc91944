/*
 * Tests the options pane together with the tool that hands it out. Settings go in through slots
 * called by name and are read back from the tool's model, its drag loop or the script that
 * saveState writes. The fixture makes a new tool for each test and afterwards empties the scene
 * before the tool goes. Tests of the stiffness controls put a small figure into the global scene,
 * and the file test answers its dialogs from a queue filled beforehand.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QScriptEngine>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "bonedynamicsfile.h"
#include "movanatestfigure.h"
#include "oxapp.h"
#include "oxbone.h"
#include "oxeasyposedata.h"
#include "oxeasyposingpane.h"
#include "oxeasyposingtool.h"
#include "oxfloatslider.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxscript.h"
#include "oxskeleton.h"
#include "oxtesthelpers.h"

namespace {

// The 14 lines with the default settings, each as the script holds it.
const QStringList defaultStateLines = {
    "\n/*********************************************************************/",
    "// Movana Tool State:\n",
    "var o_movanaTool = MainWindow.getViewportMgr().findTool( \"OxEasyPosingTool\" );",
    "var o_movanaPane;",
    "if( o_movanaTool != undefined )",
    "\to_movanaPane = o_movanaTool.getPane();",
    "if( o_movanaPane != undefined ) {",
    "\to_movanaPane.setAutoManipMode( true );",
    "\to_movanaPane.setDragPosition( 0 );",
    "\to_movanaPane.setPinPosition( 0 );",
    "\to_movanaPane.setGizmo( 0 );",
    "\to_movanaPane.setSpeedOption( 56 );",
    "\to_movanaPane.update();",
    "}\n",
};

// Owns the tool and borrows the pane from it, so pane must not be used once tool is reset.
class MovanaPane : public ::testing::Test {
protected:
    void SetUp() override
    {
        tool = std::make_unique<OxEasyPosingTool>();
        pane = qobject_cast<OxEasyPosingPane*>(tool->getPane());
        // A fatal failure in SetUp makes the test body be skipped, so the tests can use pane
        // without checking it.
        ASSERT_NE(pane, nullptr);
        pane->resize(260, 500);
    }
    void TearDown() override
    {
        oxScene->clear();
        tool.reset();
        // Answers that a test queued but did not use must not reach the next test.
        OxQuestions::reset();
    }
    void call(const char* slot, const QGenericArgument& argument = QGenericArgument())
    {
        // The slot is looked up by name and argument type at run time, so a mismatch shows as
        // false here and not when compiling. The ASSERT leaves only this helper; the calling test
        // goes on.
        ASSERT_TRUE(QMetaObject::invokeMethod(pane, slot, argument)) << slot;
    }
    void repaint() { pane->refresh(); }
    QGroupBox* stiffnessGroup() const
    {
        // The group is found by its visible title, so a change of that text has to be made here
        // too.
        for (QGroupBox* group : pane->findChildren<QGroupBox*>())
            if (group->title() == QLatin1String("Selected Bone Stiffness Properties"))
                return group;
        return nullptr;
    }

    std::unique_ptr<OxEasyPosingTool> tool;
    OxEasyPosingPane* pane = nullptr;
};

TEST_F(MovanaPane, TheSavedStateWithDefaultSettingsIsTheFourteenLines)
{
    EXPECT_EQ(pane->objectName(), QStringLiteral("MovanaOptions"));
    OxScript script;
    pane->saveState(script);
    // Entries that end in a newline of their own, such as the heading, leave an empty line in the
    // script after joining.
    EXPECT_EQ(script.getCode(), defaultStateLines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    // checkSyntax parses without running anything, so no MainWindow object is needed here.
    EXPECT_EQ(QScriptEngine::checkSyntax(script.getCode()).state(), QScriptSyntaxCheckResult::Valid);
}

TEST_F(MovanaPane, TheSavedStateFollowsTheSettings)
{
    call("setAutoManipMode", Q_ARG(bool, false));
    call("setDragPosition", Q_ARG(int, 2));
    call("setPinPosition", Q_ARG(int, 1));
    call("setGizmo", Q_ARG(int, 1));
    call("setSpeedOption", Q_ARG(int, 57));
    OxScript script;
    pane->saveState(script);
    const QString code = script.getCode();
    for (const char* line : {"setAutoManipMode( false );", "setDragPosition( 2 );", "setPinPosition( 1 );", "setGizmo( 1 );",
                             "setSpeedOption( 57 );"})
        EXPECT_TRUE(code.contains(QLatin1String(line))) << line;
    EXPECT_EQ(tool->model().pinPosition(), 1);
    EXPECT_EQ(tool->dragLoop().dragPosition(), 2);
    EXPECT_EQ(tool->getGizmo(), 1);
    EXPECT_FALSE(tool->autoManipulation());
    // Option 57 gives 0.01 + 57 * 0.0025 = 0.1525.
    EXPECT_FLOAT_EQ(tool->dragLoop().stepSize(), 0.1525f);
}

TEST_F(MovanaPane, TheSpeedOptionIsComputedInSinglePrecision)
{
    // On paper the quotient is exactly 56. In double precision it comes out just below, and the
    // cut to int makes it 55, so a change of type would shift the saved option by one.
    EXPECT_EQ(OxEasyPosingPane::speedOption(0.15f), 56);
    EXPECT_EQ(int((0.15 - 0.01) / 0.0025), 55) << "what double precision would give";
}

TEST_F(MovanaPane, SpeedSetsTheStepSizeAndFiveSteps)
{
    const struct {
        int speed;
        float stepSize;
    } cases[] = {{1, 0.0125f}, {100, 0.26f}, {56, 0.15f}};
    for (const auto& c : cases) {
        // Nine steps are set first, so the 5 found below must come from setSpeed.
        call("setNumSteps", Q_ARG(int, 9));
        call("setSpeed", Q_ARG(int, c.speed));
        EXPECT_FLOAT_EQ(tool->dragLoop().stepSize(), c.stepSize) << c.speed;
        EXPECT_EQ(tool->dragLoop().numberOfSteps(), 5) << c.speed;
    }
    // The two scales differ: 300 / 1000 gives 0.3, while 20 / 100000 gives 0.0002.
    call("setSpringy", Q_ARG(int, 300));
    call("setSpongy", Q_ARG(int, 20));
    EXPECT_FLOAT_EQ(tool->model().springiness(), 0.3f);
    EXPECT_FLOAT_EQ(tool->model().sponginess(), 0.0002f);
}

TEST_F(MovanaPane, TheStiffnessGroupShowsOnlyForABoneAndIsIndeterminateWhenBonesDiffer)
{
    QVector<OxBone*> bones;
    oxScene->addNode(oxtest::buildMovanaFigure(oxtest::movanaChain(3), &bones));
    for (OxBone* bone : bones)
        bone->addDataItem(new OxEasyPoseData(bone));
    auto* prop = new OxNode(QStringLiteral("Prop"));
    oxScene->addNode(prop);
    auto* slider = pane->findChild<OxFloatSlider*>(QStringLiteral("EPPStiffnessSlider"));
    ASSERT_NE(slider, nullptr);

    oxScene->selectOnly(prop);
    repaint();
    // isHidden tells the state of the group itself; isVisible would be false in any case while the
    // pane is not shown.
    EXPECT_TRUE(stiffnessGroup()->isHidden());

    oxScene->selectOnly(bones[1]);
    repaint();
    EXPECT_FALSE(stiffnessGroup()->isHidden());
    EXPECT_FALSE(slider->isIndeterminate());
    // The slider holds a factor and not the stiffness itself, so a bone with its initial stiffness
    // reads 1.
    EXPECT_FLOAT_EQ(slider->getValue(), 1.0f);

    OxEasyPoseData::of(bones[2])->setStiffness(50.0f);
    // selectNode adds to the selection, so two bones with different stiffness are now selected.
    oxScene->selectNode(bones[2]);
    repaint();
    EXPECT_TRUE(slider->isIndeterminate());
}

// A stiffness typed outside the slider's range is clamped, so it always applies.
TEST_F(MovanaPane, AStiffnessIsClampedToTheSliderRange)
{
    QVector<OxBone*> bones;
    oxScene->addNode(oxtest::buildMovanaFigure(oxtest::movanaChain(2), &bones));
    bones[1]->addDataItem(new OxEasyPoseData(bones[1]));
    oxScene->selectOnly(bones[1]);
    // The slot takes a factor of 25: 0 is raised to 0.001, which gives 0.025, and 500 is cut to
    // 200, which gives 5000.
    call("setStiffness", Q_ARG(float, 0.0f));
    EXPECT_FLOAT_EQ(OxEasyPoseData::of(bones[1])->getStiffness(), 25.0f * 0.001f);
    call("setStiffness", Q_ARG(float, 500.0f));
    EXPECT_FLOAT_EQ(OxEasyPoseData::of(bones[1])->getStiffness(), 25.0f * 200.0f);
}

TEST_F(MovanaPane, TheChosenFileIsReadWithTheDataExtension)
{
    QTemporaryDir folder;
    QFile data(folder.filePath(QStringLiteral("stiff.kyx")));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.write("<t><def_stiff>9</def_stiff></t>");
    // Closing writes the text out, so that the pane finds it when it reads the file by name.
    data.close();

    // No stiff.txt was written; the choice works only because the pane swaps the extension for
    // kyx.
    OxQuestions::queueFile(folder.filePath(QStringLiteral("stiff.txt")));
    call("selectStiffnessFile");
    EXPECT_EQ(BoneDynamicsFile::instance()->path(), data.fileName());
    EXPECT_EQ(BoneDynamicsFile::instance()->defaultStiffness(), 9.0f);

    OxQuestions::queueFile(folder.filePath(QStringLiteral("missing.txt")));
    // There is no missing.kyx either, so a warning appears and uses up this answer. The file read
    // before must stay in place.
    OxQuestions::queueButton(QMessageBox::Ok);
    call("selectStiffnessFile");
    EXPECT_EQ(OxQuestions::pendingAnswers(), 0) << "the warning was shown";
    EXPECT_EQ(BoneDynamicsFile::instance()->path(), data.fileName());
}

} // namespace
