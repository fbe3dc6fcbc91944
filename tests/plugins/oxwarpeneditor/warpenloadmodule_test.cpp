// The staged module loaded through the core's loader, as the application
// loads it; the program links none of its code.
#include "headlessscript.h"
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

class StagedWarpenEditor : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        // A fatal failure here leaves SetUp() before the window is built, and the test body is
        // then not run, so the tests can use the module's pointer without checking it again.
        ASSERT_NE(oxtest::stagedPlugin(QStringLiteral("oxwarpeneditor.so")), nullptr) << "the staged module did not load";
        MainWindowTest::SetUp();
    }
};

} // namespace

TEST_F(StagedWarpenEditor, RegistersItsFiveClassesInOrder)
{
    // Names and identifiers are spelled out as literals, so a changed identifier or a different
    // order in the module shows up as a failure here.
    oxtest::expectStagedModule(
        {QStringLiteral("oxwarpeneditor.so"),
         QStringLiteral("Warpen Tool"),
         0x01040820UL,
         QString(),
         {{"OxWarpenPane", OxGUID::fromString(QStringLiteral("70C6E60D-A9C2-4a75-BC76-5F5CF68E54DE"))},
          {"OxWarpenPaneAction", OxGUID::fromString(QStringLiteral("51C0BFF8-A7D0-4e28-AEBB-2D117A8DD99E"))},
          {"OxWarpenFilter", OxGUID::fromString(QStringLiteral("F8C00D7A-CDAC-48c6-ACEC-DDE0919D1BBB"))},
          {"OxNewWarpenerAction", OxGUID::fromString(QStringLiteral("1AD78F14-62A2-4078-911F-F2DA5273970F"))},
          {"OxWarpenFilterAction", OxGUID::fromString(QStringLiteral("0982ABE9-6931-4fa8-B350-C946288E96D7"))}}});
    const QString description = oxtest::stagedPlugin(QStringLiteral("oxwarpeneditor.so"))->getDescription();
    // The fragment runs from the link target across the closing quote into the caption, so one
    // search checks both. The path is escaped because the description is markup: an ampersand in
    // it would appear there as an entity.
    const QString readMe = oxApp->getDocumentationPath().toHtmlEscaped() + QStringLiteral("/WarpenREADME.htm'>Product ReadMe");
    EXPECT_TRUE(description.contains(readMe)) << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral(">Product Page</a>")));
    QMenu* create = window->findMenu(QStringLiteral("Create"));
    ASSERT_NE(create, nullptr);
    const QStringList entries = oxtest::menuEntryTexts(create);
    EXPECT_TRUE(entries.contains(QStringLiteral("New Warpener..."))) << entries.join(", ").toStdString();
}

// The program loads the module and a script constructs each class by name.
TEST(StagedWarpenEditorProgram, headlessScriptsConstructTheClasses)
{
    // This needs no window, and it stands in a suite of its own because GoogleTest does not allow
    // TEST and TEST_F to share a suite name.
    oxtest::expectScriptsConstruct(
        {"OxWarpenPane", "OxWarpenPaneAction", "OxWarpenFilter", "OxNewWarpenerAction", "OxWarpenFilterAction"});
}
