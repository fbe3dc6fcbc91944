// The staged bridge module through the core's loader, and its action made by a script.
#include "headlessscript.h"
#include "oxapp.h"
#include "oxguid.h"
#include "oxplugin.h"
#include "oxstagedplugin.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Name, version, description and factory GUID are compared as the loader reports them, so a change
// to one of them in the module needs the same change here.
TEST(TessaroBridgeModule, presentsThePluginWithItsOneFactory)
{
    oxtest::expectStagedModule(
        {QStringLiteral("oxtessarobridge.so"),
         QStringLiteral("Tessaro Bridge"),
         0x01000720UL,
         QStringLiteral("This plug-in provides a link between Nuvora and Tessaro"),
         {{"OxTessaroBridge", OxGUID::fromString(QStringLiteral("F2D1C0C2-D53D-4BFF-AA17-AFB2217EC945"))}}});
    EXPECT_EQ(oxtest::stagedPlugin(QStringLiteral("oxtessarobridge.so"))->getAuthor(), QStringLiteral("Oxa 3D, Inc"));
}

// Runs the script in a process of its own, so the class has to be known to scripts by name there.
// Text and object name are printed on one line with a bar between them.
TEST(TessaroBridgeModule, aHeadlessScriptMakesTheActionByName)
{
    QTemporaryDir dir;
    const oxtest::ProcessResult run = oxtest::runScriptIn(dir.path(), QStringLiteral("make.kya"),
                                                          "var bridge = new OxTessaroBridge();\n"
                                                          "print( bridge.text + \"|\" + bridge.objectName );\n");
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString() << run.error.toStdString();
    // Searches within the output, so other lines printed by the run do not matter.
    EXPECT_TRUE(run.output.contains(QStringLiteral("Send to Tessaro...|OxTessaroBridge"))) << run.output.toStdString();
}

} // namespace
