// The step script of a restored layout, over a stage of its own whose
// scripts folder installs the step script of the layout "Posing".
#include "linkedplugin.h"
#include "oxapp.h"
#include "oxmainwindowtest.h"
#include "oxpanelayout.h"
#include "oxpanemgr.h"
#include "oxscript.h"
#include "oxscriptedstepspane.h"
#include "oxtestfiles.h"

#include <QFile>
#include <QScriptEngine>
#include <gtest/gtest.h>

namespace {

const bool g_stageChosen = qputenv("NUVORA_STAGE", QByteArray(STEPS_LAYOUT_STAGE));

class StepsLayout : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(g_stageChosen);
        oxtest::registerLinkedPlugin();
        MainWindowTest::SetUp();
        pane = qobject_cast<OxScriptedStepsPane*>(oxApp->getPaneMgr()->findPane(QStringLiteral("OxScriptedStepsPane")));
        ASSERT_NE(pane, nullptr);
        global().setProperty(QStringLiteral("layoutRan"), 0);
    }
    static QScriptValue global() { return oxApp->getScriptEngine()->globalObject(); }
    static int runs() { return global().property(QStringLiteral("layoutRan")).toInt32(); }
    static QString userScript()
    {
        return OxScript::getScriptFile(oxApp->getGeneratedScriptsPath() + QStringLiteral("/support/stepscripts/user"));
    }
    void restore(const char* layoutFile)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(pane, "layoutRestored", Q_ARG(QString, QLatin1String(layoutFile))));
    }
    OxScriptedStepsPane* pane = nullptr;
};

TEST_F(StepsLayout, ALayoutInstallsItsStepScriptAsTheUsersAndRunsIt)
{
    pane->addStep(QStringLiteral("Old"), QStringLiteral("x"), OxScriptedStepsPane::Code);
    pane->setNodeAddScript(QStringLiteral("node.kya"));
    restore("/any/folder/Posing.layout");
    EXPECT_EQ(runs(), 1);
    ASSERT_EQ(pane->getNumSteps(), 1) << "the old steps went, the layout's came";
    EXPECT_EQ(pane->getLabel(0), QStringLiteral("From Posing"));
    EXPECT_TRUE(pane->getNodeAddScript(QString()).isEmpty());
    const QString installed = oxApp->getScriptsPath() + QStringLiteral("/support/stepscripts/Posing.kya");
    ASSERT_FALSE(userScript().isEmpty());
    EXPECT_TRUE(userScript().endsWith(QStringLiteral("/user.kya")));
    EXPECT_EQ(oxtest::fileBytes(userScript()), oxtest::fileBytes(installed));
    EXPECT_FALSE(oxtest::fileBytes(installed).isEmpty());

    // "user" runs the user's copy again.
    restore("/any/folder/user.layout");
    EXPECT_EQ(runs(), 2);
    EXPECT_EQ(pane->getNumSteps(), 1);

    // A layout without a step script clears the pane and leaves no user script; "user" then runs nothing.
    restore("/any/folder/Modelling.layout");
    EXPECT_EQ(pane->getNumSteps(), 0);
    EXPECT_TRUE(userScript().isEmpty());
    restore("/any/folder/user.layout");
    EXPECT_EQ(runs(), 2);
    EXPECT_EQ(pane->getNumSteps(), 0);
}

// Choosing a named layout restores it, runs its step script, and then the
// script that follows layout changes learns which layout is active.
TEST_F(StepsLayout, ChoosingANamedLayoutRunsItsStepScriptAndTellsTheLayoutScript)
{
    OxPaneMgr* panes = oxApp->getPaneMgr();
    const QString file = oxApp->getAppDataPath() + QStringLiteral("/layouts/Posing.layout");
    ASSERT_TRUE(panes->saveLayout(file));
    int posing = -1;
    for (int i = 0; i < panes->getNumLayouts(); ++i)
        if (panes->getLayout(i)->getName() == QLatin1String("Posing"))
            posing = i;
    ASSERT_GE(posing, 0);
    global().setProperty(QStringLiteral("layoutName"), QScriptValue());
    ASSERT_TRUE(panes->setActiveLayout(posing));
    EXPECT_EQ(runs(), 1);
    EXPECT_EQ(pane->getLabel(0), QStringLiteral("From Posing"));
    EXPECT_EQ(global().property(QStringLiteral("layoutName")).toString(), QStringLiteral("Posing"));
}

} // namespace
