// The staged module loaded through the core's loader, as the application
// loads it; the program links none of its code.
#include "headlessscript.h"
#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxguid.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxplugin.h"
#include "oxstagedplugin.h"
#include "oxtestfolder.h"

#include <QMenu>
#include <gtest/gtest.h>

namespace {

class StagedWarpenEditor : public oxtest::MainWindowTest {
protected:
    static void SetUpTestSuite()
    {
        if (!s_plugin)
            s_plugin = oxtest::loadStagedPlugin(QStringLiteral("oxwarpeneditor.so"), &s_path);
    }
    void SetUp() override
    {
        ASSERT_NE(s_plugin, nullptr) << "the staged module did not load";
        MainWindowTest::SetUp();
    }

    static QString s_path;
    static OxPlugin* s_plugin;
};

QString StagedWarpenEditor::s_path;
OxPlugin* StagedWarpenEditor::s_plugin = nullptr;

} // namespace

TEST_F(StagedWarpenEditor, RegistersItsFiveClassesInOrder)
{
    ASSERT_NO_FATAL_FAILURE(oxtest::expectEntryPoints(s_path, s_plugin));
    EXPECT_EQ(s_plugin->getName(), QStringLiteral("Warpen Tool"));
    EXPECT_EQ(s_plugin->getVersion(), 0x01040820UL);
    const QString readMe = oxApp->getDocumentationPath().toHtmlEscaped() + QStringLiteral("/WarpenREADME.htm'>Product ReadMe");
    EXPECT_TRUE(s_plugin->getDescription().contains(readMe)) << s_plugin->getDescription().toStdString();
    EXPECT_TRUE(s_plugin->getDescription().contains(QStringLiteral(">Product Page</a>")));
    const struct {
        const char* name;
        const char* guid;
    } expected[] = {{"OxWarpenPane", "70C6E60D-A9C2-4a75-BC76-5F5CF68E54DE"},
                    {"OxWarpenPaneAction", "51C0BFF8-A7D0-4e28-AEBB-2D117A8DD99E"},
                    {"OxWarpenFilter", "F8C00D7A-CDAC-48c6-ACEC-DDE0919D1BBB"},
                    {"OxNewWarpenerAction", "1AD78F14-62A2-4078-911F-F2DA5273970F"},
                    {"OxWarpenFilterAction", "0982ABE9-6931-4fa8-B350-C946288E96D7"}};
    ASSERT_EQ(s_plugin->getNumClassFactories(), 5);
    for (int i = 0; i < 5; ++i) {
        const OxClassFactory* factory = s_plugin->getClassFactory(i);
        EXPECT_EQ(factory->className(), QLatin1String(expected[i].name));
        EXPECT_EQ(factory->getGUID(), OxGUID::fromString(QLatin1String(expected[i].guid)));
    }
    QMenu* create = window->findMenu(QStringLiteral("Create"));
    ASSERT_NE(create, nullptr);
    QStringList entries;
    for (const QAction* entry : create->actions())
        entries << entry->text();
    EXPECT_TRUE(entries.contains(QStringLiteral("New Warpener..."))) << entries.join(", ").toStdString();
}

// The program loads the module and a script constructs each class by name.
TEST(StagedWarpenEditorProgram, headlessScriptsConstructTheClasses)
{
    OxTestFolder folder;
    const QString script = folder.filePath("construct.kya");
    ASSERT_TRUE(oxtest::writeScript(script, "var names = [ 'OxWarpenPane', 'OxWarpenPaneAction', 'OxWarpenFilter',\n"
                                            "              'OxNewWarpenerAction', 'OxWarpenFilterAction' ];\n"
                                            "for( var i = 0; i < names.length; i++ ){\n"
                                            "    var made = new this[names[i]]();\n"
                                            "    print( 'made ' + String( made ).split( '(' )[0] );\n"
                                            "}\n"));
    const oxtest::ProcessResult run = oxtest::runHeadlessScript(script, folder.filePath("appdata"));
    EXPECT_EQ(run.exitCode, 0) << run.error.toStdString();
    for (const char* name :
         {"OxWarpenPane", "OxWarpenPaneAction", "OxWarpenFilter", "OxNewWarpenerAction", "OxWarpenFilterAction"})
        EXPECT_TRUE(run.output.contains(QStringLiteral("made %1\n").arg(QLatin1String(name))))
            << name << "\n"
            << run.output.toStdString() << run.error.toStdString();
}
