// The staged module loaded through the core's loader, as the application
// loads it; the program links none of its code.
#include "oxapp.h"
#include "oxguid.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxplugin.h"
#include "oxstagedplugin.h"
#include "oxtesthelpers.h"

#include <QMenu>
#include <gtest/gtest.h>

namespace {

class StagedPrimitives : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        // The module is asked for before the base class sets up the window, so that its menu entry
        // can be there when the tests look. If it is null, the ASSERT leaves SetUp and the test
        // body does not run.
        ASSERT_NE(oxtest::stagedPlugin(QStringLiteral("oxprimitives.so")), nullptr) << "the staged module did not load";
        MainWindowTest::SetUp();
    }
};

TEST_F(StagedPrimitives, RegistersTheActionAndPutsItInTheCreateMenu)
{
    // The path is escaped because the expected text holds it inside an HTML attribute.
    const QString readMe = oxApp->getDocumentationPath().toHtmlEscaped() + QStringLiteral("/VorlixREADME.htm");
    oxtest::expectStagedModule(
        {QStringLiteral("oxprimitives.so"),
         QStringLiteral("Vorlix"),
         0x01050820UL,
         QStringLiteral("<a href='") + readMe + QStringLiteral("'>"),
         {{"OxPrimitiveAction", OxGUID::fromString(QStringLiteral("3DF66B38-05EF-42d4-B660-3ADD905ACD4F"))}}});
    EXPECT_EQ(oxtest::stagedPlugin(QStringLiteral("oxprimitives.so"))->getAuthor(), QStringLiteral("Oxa 3D, Inc"));
    QMenu* create = window->findMenu(QStringLiteral("Create"));
    ASSERT_NE(create, nullptr);
    const QStringList entries = oxtest::menuEntryTexts(create);
    // Looks for the one entry only, so other entries in the menu do not matter; on failure the
    // whole list is printed.
    EXPECT_TRUE(entries.contains(QStringLiteral("New Primitive..."))) << entries.join(", ").toStdString();
}

} // namespace
