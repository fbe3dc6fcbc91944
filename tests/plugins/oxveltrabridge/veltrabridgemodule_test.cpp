// The staged bridge module through the core's loader, and its action made by a script.
#include "headlessscript.h"
#include "oxapp.h"
#include "oxguid.h"
#include "oxplugin.h"
#include "oxstagedplugin.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The factory is matched by class name and GUID together, so changing either one fails here. That
// GUID must stay as it is for anything that looks the class up by it.
TEST(VeltraBridgeModule, presentsThePluginWithItsOneFactory)
{
    oxtest::expectStagedModule(
        {QStringLiteral("oxveltrabridge.so"),
         QStringLiteral("Veltra Bridge"),
         0x01000220UL,
         QStringLiteral("This plug-in provides a link between Nuvora and Veltra"),
         {{"OxVeltraBridge", OxGUID::fromString(QStringLiteral("5275984A-B230-49C9-A74E-D9F28913178E"))}}});
    // The row passed above has no place for the author, so the module is fetched again by its file
    // name to read it.
    EXPECT_EQ(oxtest::stagedPlugin(QStringLiteral("oxveltrabridge.so"))->getAuthor(), QStringLiteral("Oxa 3D, Inc"));
}

TEST(VeltraBridgeModule, aHeadlessScriptMakesTheActionByName)
{
    QTemporaryDir dir;
    // Both properties are printed on one line with a bar between them, so the single check below
    // covers the text and the name.
    const oxtest::ProcessResult run = oxtest::runScriptIn(dir.path(), QStringLiteral("make.kya"),
                                                          "var bridge = new OxVeltraBridge();\n"
                                                          "print( bridge.text + \"|\" + bridge.objectName );\n");
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString() << run.error.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("Send to Veltra...|OxVeltraBridge"))) << run.output.toStdString();
}

} // namespace
