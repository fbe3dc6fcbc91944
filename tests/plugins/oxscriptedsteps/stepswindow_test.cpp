// Action steps in the main window: a step names a core action or a custom
// one made by a script.
#include "linkedplugin.h"
#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxpanemgr.h"
#include "oxscriptedstepspane.h"
#include "oxstepbutton.h"
#include "oxtestfolder.h"

#include <QScriptEngine>
#include <QSignalSpy>
#include <QTest>

namespace {

// The linked plug-in is registered before the base set-up, because the test asks the pane manager
// for the plug-in's pane by class name as soon as set-up is done.
class StepsWindow : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        oxtest::registerLinkedPlugin();
        MainWindowTest::SetUp();
    }
};

TEST_F(StepsWindow, AnActionStepTriggersACoreActionOrACustomOne)
{
    auto* pane = qobject_cast<OxScriptedStepsPane*>(oxApp->getPaneMgr()->findPane(QStringLiteral("OxScriptedStepsPane")));
    ASSERT_NE(pane, nullptr);
    OxActionMgr* actions = window->getActionMgr();
    OxTestFolder folder;
    // The script assigns a global variable, which the check after the second click reads back from
    // the script engine's global object.
    const QString script = folder.write(QStringLiteral("custom.kya"), "customRan = 'yes';");
    OxAction* custom = actions->addCustomAction(QStringLiteral("MyCustomStep"), script);
    ASSERT_NE(custom, nullptr);
    // The lookup goes from name to index and from index to action. The first custom action has
    // index 0, an unknown name gives -1, and -1 passed on gives null.
    EXPECT_EQ(actions->findCustomAction(QStringLiteral("MyCustomStep")), 0);
    EXPECT_EQ(actions->getCustomAction(actions->findCustomAction(QStringLiteral("MyCustomStep"))), custom);
    EXPECT_EQ(actions->findCustomAction(QStringLiteral("None")), -1);
    EXPECT_EQ(actions->getCustomAction(-1), nullptr);

    OxAction* core = actions->findAction(QStringLiteral("OxFrameViewAction"));
    ASSERT_NE(core, nullptr);
    QSignalSpy coreTriggered(core, &QAction::triggered);
    pane->addStep(QStringLiteral("Core"), QStringLiteral("OxFrameViewAction"), OxScriptedStepsPane::Action);
    pane->addStep(QStringLiteral("Custom"), QStringLiteral("MyCustomStep"), OxScriptedStepsPane::Action);
    // A step may name an action that does not exist; adding it must still make a button.
    pane->addStep(QStringLiteral("Nothing"), QStringLiteral("NoSuchAction"), OxScriptedStepsPane::Action);
    QTest::mouseClick(pane->getButton(0), Qt::LeftButton);
    EXPECT_EQ(coreTriggered.count(), 1);
    QTest::mouseClick(pane->getButton(1), Qt::LeftButton);
    EXPECT_EQ(oxApp->getScriptEngine()->globalObject().property(QStringLiteral("customRan")).toString(), QStringLiteral("yes"));
    // No expectation follows: the click on the step without an action only has to return.
    QTest::mouseClick(pane->getButton(2), Qt::LeftButton);
    pane->clearAllSteps();
}

} // namespace
