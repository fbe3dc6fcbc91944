/*
 * Loads the built plugin module as the application would and checks it from outside: the classes
 * it registers, its description text, and that its pane and tool work in a main window. The module
 * is loaded once for the suite and kept in a static pointer, while the window is set up for each
 * test. Everything is reached by name or class id through the application's managers, as the test
 * program has none of the module's types.
 */
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "ox3dviewport.h"
#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxguid.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxpanemgr.h"
#include "oxplugin.h"
#include "oxstagedplugin.h"
#include "oxtesthelpers.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"

namespace {

// The staged module, loaded once per process through the core's loader from
// a folder of its own; the test program links none of its code.
class StagedKinetra : public oxtest::MainWindowTest {
protected:
    // Runs once before the first test of the suite. It can't assert for each test, so a failed
    // load leaves a null pointer for SetUp() to report.
    static void SetUpTestSuite() { s_plugin = oxtest::stagedPlugin(QStringLiteral("oxkinetra.so")); }
    void SetUp() override
    {
        // Checked before the window is set up. A fatal failure in SetUp() also keeps the test body
        // from running, so the tests can use s_plugin without a check.
        ASSERT_NE(s_plugin, nullptr) << "the staged module did not load";
        MainWindowTest::SetUp();
    }

    // Static because the suite's set-up runs without a fixture object and each test gets a new
    // one.
    static OxPlugin* s_plugin;
};

OxPlugin* StagedKinetra::s_plugin = nullptr;

// The class list is compared in order, and the ids must stay as they are for the classes to be
// found by them. The last class has an id made from a legacy number, the others have one written
// out.
TEST_F(StagedKinetra, RegistersTheSevenClassesInOrderAndAnswersItsEntryPoints)
{
    oxtest::expectStagedModule(
        {QStringLiteral("oxkinetra.so"),
         QStringLiteral("Kinetra"),
         0x02000820UL,
         QString(),
         {
             {"Kinetra", OxGUID::fromString(QStringLiteral("A88B36C5-EE72-4634-818B-B3CABF75308F"))},
             {"KinetraPaneAction", OxGUID::fromString(QStringLiteral("A04487CA-560E-4fa7-94BC-E06A4CAEB722"))},
             {"KinetraPinAction", OxGUID::fromString(QStringLiteral("3AF0CAEA-65B8-415e-80D3-736C632D4DC9"))},
             {"KinetraUnPinAction", OxGUID::fromString(QStringLiteral("38E6FE50-E5BE-44ce-A440-9033C3A0BC9B"))},
             {"OxEasyPosingTool", OxGUID::fromString(QStringLiteral("75EA195C-8BB1-4b3d-86C5-E9279E293717"))},
             {"OxEasyPosingToolAction", OxGUID::fromString(QStringLiteral("05273A13-438E-4f0b-A270-80ABF6EFBA25"))},
             {"OxEasyPoseData", OxGUID::fromLegacyClassID(2837)},
         }});
}

TEST_F(StagedKinetra, TheReadMeLinkPointsIntoTheDocumentationFolder)
{
    const QString description = s_plugin->getDescription();
    // The expected path is built from the running application's documentation folder, so the test
    // holds wherever that is. It is escaped because it stands inside an HTML attribute.
    const QString readMe = oxApp->getDocumentationPath().toHtmlEscaped() + QStringLiteral("/MovanaREADME.htm");
    EXPECT_TRUE(description.contains(QStringLiteral("<br><a href='") + readMe + QStringLiteral("'>Product ReadMe</a>")))
        << description.toStdString();
    EXPECT_TRUE(description.startsWith(QStringLiteral("<a href='http"))) << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("'>Product Page</a><br>")));
}

TEST_F(StagedKinetra, ThePaneIsMadeAndAltShiftPActivatesThePhysicsTool)
{
    EXPECT_NE(oxApp->getPaneMgr()->findPane(QStringLiteral("Kinetra")), nullptr);
    OxViewportMgr* manager = oxApp->getViewportMgr();
    OxViewTool* tool = manager->findTool(QStringLiteral("OxEasyPosingTool"));
    ASSERT_NE(tool, nullptr);
    // If the tool were active already, the last check would pass without the shortcut having done
    // anything.
    ASSERT_NE(manager->getActiveTool(), tool);
    // Without a window manager the window becomes active only when told so; shortcuts need that.
    QApplication::setActiveWindow(window);
    Ox3DViewport* viewport = manager->getActiveViewport()->get3DViewport();
    // The key is sent to the viewport, which gets the focus first; the shortcut still has to find
    // its way from there to the tool's action.
    viewport->setFocus();
    QTest::keyClick(viewport, Qt::Key_P, Qt::AltModifier | Qt::ShiftModifier);
    settle();
    EXPECT_EQ(manager->getActiveTool(), tool);
}

} // namespace
