// The mixer interface's plug-in definition: its data, its five classes in
// order under identifiers that stored panes and actions rely on, and the
// script constructor of the standard brick widget.
#include "brickwidgettest.h"
#include "linkedplugin.h"
#include "oxaction.h"
#include "oxactionmgr.h"
#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxmainwindowtest.h"
#include "oxpanemgr.h"
#include "oxplugin.h"
#include "oxshadermixerpane.h"
#include "oxshadermixerpanemainwgt.h"
#include "oxshadermixerutility.h"
#include "oxstandardbrickwidget.h"
#include "oxtesthelpers.h"
#include "oxwidgetgroup.h"

#include <QDir>
#include <QFile>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <iterator>

// Declared by hand and called directly, without loading a library. C linkage carries no type
// information, so the linker would not notice if the signature here stopped matching the
// definition.
extern "C" OxPlugin* getPluginDefinition();
extern "C" unsigned int getSDKVersion();

namespace {

// The row number doubles as the index of the class factory, so the order matters as much as the
// entries. The script test below also takes factory 2 by its position.
const struct {
    const char* className;
    const char* guid;
} mixerGuiClassTable[] = {
    {"OxShaderMixerPane", "2C701AFF-5E3A-4674-A9AC-AD9D9F4DA499"},
    {"OxShaderMixerPaneAction", "20005FA4-A33A-446E-BCDC-F266AC891353"},
    {"OxStandardBrickWidget", "2C5A65C3-5E4B-4676-AF7C-DEDD9E44FCC8"},
    {"OxShaderMixerPaneItemRefresh", "91EA4029-77CC-4D7F-9215-4D378E3CEFC7"},
    {"OxShaderMixerPaneShowMenus", "3E36075B-82A9-44F7-A085-08137AE33B9B"},
    // The preview ball, which the shader catalog makes its swatches with.
    {"OxPreviewNode", "6F2B9C41-8D3E-4A57-B1C6-2E9A7D5F3B18"},
};

} // namespace

TEST(ShaderMixerGuiPlugin, definesItsClassesInOrderUnderTheirIdentifiers)
{
    const OxPlugin* plugin = getPluginDefinition();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(getSDKVersion(), 0x0300013DU);
    EXPECT_EQ(plugin->getName(), QStringLiteral("Shader Mixer"));
    EXPECT_EQ(plugin->getVersion(), 0x01000000UL);
    EXPECT_EQ(plugin->getDescription(), QStringLiteral("Provides the interface for the Shader Mixer development environment."));
    // Fatal, because the loop asks for a factory for each table row and a shorter list would be
    // read past its end.
    ASSERT_EQ(plugin->getNumClassFactories(), int(std::size(mixerGuiClassTable)));

    QTemporaryDir dir;
    const QString pairsPath = dir.filePath(QStringLiteral("guids.txt"));
    QFile pairs(pairsPath);
    ASSERT_TRUE(pairs.open(QIODevice::WriteOnly));
    for (int row = 0; row < int(std::size(mixerGuiClassTable)); ++row) {
        const OxClassFactory* factory = plugin->getClassFactory(row);
        EXPECT_EQ(factory->className(), QLatin1String(mixerGuiClassTable[row].className)) << row;
        // One line for each class: the expected identifier, a space, then the one the factory
        // reports. The comparison itself is left to the script, whose exit code decides the test.
        pairs.write(
            QStringLiteral("%1 %2\n").arg(QLatin1String(mixerGuiClassTable[row].guid), factory->getGUID().toString()).toUtf8());
    }
    // Closing flushes the buffered lines; the script would otherwise read an incomplete file.
    pairs.close();
    const oxtest::ProcessResult check = oxtest::runProgram(QStringLiteral("python3"), {QStringLiteral(GUID_CHECK), pairsPath});
    EXPECT_EQ(check.exitCode, 0) << check.output.toStdString() << check.error.toStdString();
}

TEST(ShaderMixerGuiPlugin, aScriptMakesAStandardBrickWidgetWithoutGroups)
{
    const OxPlugin* plugin = getPluginDefinition();
    // This test runs without the main window fixture, so it registers the class itself. Index 2 is
    // the OxStandardBrickWidget row of the table, and moving that row breaks the script below.
    oxApp->registerClassFactory(plugin->getClassFactory(2));
    QScriptEngine* engine = oxApp->getScriptEngine();
    const QScriptValue value = engine->evaluate(QStringLiteral("new OxStandardBrickWidget(7)"));
    // Checked before the value is used, so a script error is reported with its own text and not
    // merely as a null widget.
    ASSERT_FALSE(engine->hasUncaughtException()) << engine->uncaughtException().toString().toStdString();
    auto* widget = qobject_cast<OxStandardBrickWidget*>(value.toQObject());
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->findChildren<OxWidgetGroup*>().isEmpty());
    // Nothing else in this test disposes of the widget, so it is deleted by hand.
    delete widget;
}

namespace {

// The main window with the plug-in's classes registered, so that it builds the mixer pane and its actions.
class ShaderMixerGuiWindow : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        // Both registrations must come before the base SetUp(), because classes that become known
        // later would miss the building of the window.
        oxtest::registerLinkedPlugin();
        oxtest::registerBrickWidgetTestClasses();
        MainWindowTest::SetUp();
    }
};

} // namespace

TEST_F(ShaderMixerGuiWindow, thePaneActionShowsThePaneAndRefreshListsANewSavedBrick)
{
    // The pane and the actions are looked up by class name, the same names that the table above
    // pins down.
    auto* pane = qobject_cast<OxShaderMixerPane*>(oxApp->getPaneMgr()->findPane(QStringLiteral("OxShaderMixerPane")));
    ASSERT_NE(pane, nullptr);
    OxAction* show = oxApp->getActionMgr()->findAction(QStringLiteral("OxShaderMixerPaneAction"));
    ASSERT_NE(show, nullptr);
    show->toggleAction(true);
    // Showing the pane may depend on posted events, so they are run before visibility is checked.
    settle();
    EXPECT_TRUE(pane->isVisible());

    QDir folder(OxShaderMixerUtility::getCustomBrickPath());
    // The folder is emptied and made again, so that the file written below is the only saved brick
    // in it.
    folder.removeRecursively();
    folder.mkpath(QStringLiteral("."));
    QFile saved(folder.filePath(QStringLiteral("refreshed.wcb")));
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    // A class name alone is enough for this purpose; the entry in the tree takes its text from the
    // file name.
    saved.write("\"NuvoraClassName\" = \"OxStandardBrickWidget\";");
    saved.close();
    const QTreeWidget* tree = pane->getMainWidget()->getBrickTree();
    // Searches the tree anew on each call, so the same lambda serves before and after the second
    // refresh.
    const auto listed = [tree] {
        return tree->findItems(QStringLiteral("refreshed"), Qt::MatchExactly | Qt::MatchRecursive).size();
    };
    OxAction* refresh = oxApp->getActionMgr()->findAction(QStringLiteral("OxShaderMixerPaneItemRefresh"));
    ASSERT_NE(refresh, nullptr);
    refresh->executeAction();
    // A file naming a class that is no brick is not listed.
    EXPECT_EQ(listed(), 0);
    // The file is written again under the same name, so only the class inside differs: the class,
    // not the name or extension, decides whether it is listed.
    QFile::remove(saved.fileName());
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.write("\"NuvoraClassName\" = \"OxWidgetTestBrick\";");
    // The file must be closed before the refresh reads it, or its text could still sit in the
    // buffer.
    saved.close();
    refresh->executeAction();
    EXPECT_EQ(listed(), 1);
    // Removes the saved brick again, since the custom folder would otherwise keep it for later
    // tests.
    folder.removeRecursively();
}
