/*
 * Checks that the posing pane keeps its figure, template, label and bone dynamics in step with the
 * scene's selection. A table of selections and clicks runs top to bottom in one window, so each
 * row starts from the state the row before it left. After each action the pane, its editor, the
 * selector picture and the shared dynamics file must agree with the row. The environment variable
 * is set during static initialisation, ahead of the fixture's SetUp(), which builds the window and
 * then calls arrange().
 */
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <functional>
#include <gtest/gtest.h>

#include "bonedynamicsfile.h"
#include "cboneselector.h"
#include "cposeeditor.h"
#include "kinetra.h"
#include "kinetratestfigure.h"
#include "kinetrawindowtest.h"
#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxbone.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxpanemgr.h"
#include "oxscene.h"
#include "oxskeleton.h"

namespace {

// This program's application reads its plug-in data from a folder whose
// catalogue has a second set with a template of its own.
const bool g_stageChosen = qputenv("NUVORA_STAGE", QByteArray(KINETRA_SWITCHING_STAGE));

// The pane in a shown main window with two figures of the biped set, one of
// the other set and a prop.
class KinetraSwitching : public oxtest::KinetraWindowTest {
protected:
    void SetUp() override
    {
        // A failed qputenv() ends the set-up here, before a window is built on the wrong plug-in
        // data.
        ASSERT_TRUE(g_stageChosen);
        KinetraWindowTest::SetUp();
    }
    void arrange() override
    {
        pane = kinetraPane();
        ASSERT_NE(pane, nullptr);
        // The order fixes the indices the step table uses. The part before the last "_" is the
        // expected figure name, so the first two both give "Biped".
        for (const char* name : {"Biped_1", "Biped_2", "Other_1"})
            figures << addFigure(QLatin1String(name));
        prop = new OxNode(QStringLiteral("Box"));
        oxScene->addNode(prop);
    }
    static OxSkeleton* addFigure(const QString& name)
    {
        oxtest::KinetraFigureBuilder builder;
        // The innermost call runs first, so hip gets index 0, chest 1, lForeArm 2 and lHand 3,
        // each passing its index on as the next one's parent.
        builder.add("lHand", builder.add("lForeArm", builder.add("chest", builder.add("hip", -1))));
        OxSkeleton* skeleton = builder.build(name, nullptr);
        skeleton->setName(name);
        return skeleton;
    }
    static OxNode* firstBone(OxSkeleton* skeleton) { return skeleton->getNodeChild(0); }
    void clickJump()
    {
        CBoneSelector* selector = pane->editor()->selector();
        // The point is looked up at click time, because its position belongs to the template shown
        // at that moment.
        const QPoint at = oxtest::pointCentre(*selector, "Hands");
        oxtest::sendMouse(selector, QEvent::MouseButtonPress, at);
        oxtest::sendMouse(selector, QEvent::MouseButtonRelease, at);
    }

    Kinetra* pane = nullptr;
    QVector<OxSkeleton*> figures;
    OxNode* prop = nullptr;
};

TEST_F(KinetraSwitching, TheTemplateFollowsTheFigureAsTheCatalogueSays)
{
    // The spy is never cleared, so the reload numbers in the table are running totals: 1 then 2
    // means one more reload, and a repeated number means none.
    QSignalSpy reloads(pane, &Kinetra::changeTemplates);
    OxAction* restore = window->getActionMgr()->findAction(QStringLiteral("OxRestoreFigurePoseAction"));
    ASSERT_NE(restore, nullptr);
    // A disabled action does not emit triggered(), which would make the final count of zero prove
    // nothing.
    restore->setEnabled(true);
    QSignalSpy restores(restore, &QAction::triggered);

    const struct {
        const char* what;
        std::function<void()> act;
        int figure; // index into figures, -1 for none
        const char* figureName;
        const char* file;
        const char* label;
        const char* dynamics;
        int reloads;
    } steps[] = {
        {"a figure of the default set", [&] { oxScene->selectOnly(firstBone(figures[0])); }, 0, "Biped", "BodyTemplate.kyx",
         "Body", "bipedDynamics.kyx", 0},
        {"a bone of the current figure", [&] { oxScene->selectOnly(firstBone(figures[0])->getNodeChild(0)); }, 0, "Biped",
         "BodyTemplate.kyx", "Body", "bipedDynamics.kyx", 0},
        {"a second figure whose name differs only after its last _", [&] { oxScene->selectOnly(figures[1]); }, 1, "Biped",
         "BodyTemplate.kyx", "Body", "bipedDynamics.kyx", 0},
        {"a figure of another set", [&] { oxScene->selectOnly(firstBone(figures[2])); }, 2, "Other", "OtherBody.kyx", "Front",
         "testFigureDynamics.kyx", 1},
        {"a prop", [&] { oxScene->selectOnly(prop); }, 2, "Other", "BodyTemplate.kyx", "Body", "testFigureDynamics.kyx", 2},
        // The figure's sets have no "Hands": the jump reloads the default template, the one shown.
        {"a jump point clicked twice",
         [&] {
             // Two clicks raise the total from 2 to 4: the second reloads as well, although its
             // label is already shown.
             clickJump();
             clickJump();
         },
         2, "Other", "BodyTemplate.kyx", "Hands", "testFigureDynamics.kyx", 4},
        {"a figure whose set has a template of the label shown", [&] { oxScene->selectOnly(figures[0]); }, 0, "Biped",
         "HandTemplate.kyx", "Hands", "bipedDynamics.kyx", 5},
        {"no figure", [&] { oxScene->selectAllNodes(false); }, -1, "", "HandTemplate.kyx", "Hands", "bipedDynamics.kyx", 5},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        OxSkeleton* expected = step.figure < 0 ? nullptr : figures[step.figure];
        EXPECT_EQ(pane->editor()->figure(), expected);
        EXPECT_EQ(pane->figure(), expected);
        EXPECT_EQ(pane->editor()->selector()->figure(), expected);
        EXPECT_EQ(pane->figureName(), QLatin1String(step.figureName));
        EXPECT_EQ(pane->currentTemplateFile(), QLatin1String(step.file));
        EXPECT_EQ(pane->currentLabel(), QLatin1String(step.label));
        EXPECT_EQ(pane->tabs()->tabText(0), QLatin1String(step.label));
        EXPECT_EQ(pane->currentDynamicsFile(), QLatin1String(step.dynamics));
        EXPECT_EQ(BoneDynamicsFile::instance()->fileName(), QLatin1String(step.dynamics));
        EXPECT_EQ(reloads.count(), step.reloads);
    }
    // This relies on the last step having left the pane without a figure; moving that row would
    // change what the click tests.
    pane->editor()->resetButton()->click();
    EXPECT_EQ(restores.count(), 0) << "Reset Pose with no figure does nothing";
}

} // namespace
