/*
 * Compares the component plug-in's definition with a fixed table of class names and GUIDs, then
 * checks how scripts construct and convert its properties pane. The first test needs only the
 * definition and works without a window. The second runs on the ComponentsTest fixture, whose
 * set-up registers the plug-in before the application's engine is used.
 */
#include "oxcomponentstest.h"

#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxplugin.h"
#include "oxpropertiespane.h"

#include <QScriptEngine>
#include <gtest/gtest.h>

namespace {

TEST(ComponentsPluginTest, DefinitionCarriesItsValuesAndFactoriesInOrder)
{
    EXPECT_EQ(getSDKVersion(), 0x0300013DU);
    OxPlugin* plugin = getPluginDefinition();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(getPluginDefinition(), plugin);
    EXPECT_EQ(plugin->getName(), QStringLiteral("Interface Components"));
    EXPECT_EQ(plugin->getAuthor(), QStringLiteral("Oxa 3D, Inc"));
    EXPECT_EQ(plugin->getVersion(), 0x02000820UL);
    EXPECT_TRUE(plugin->getDescription().startsWith(QStringLiteral("This plugin provides the Tool tab")));
    // The position in this list is part of the check: entry i must match factory i, so a factory
    // added or moved in the plug-in needs the same change here. The GUIDs are parsed before they
    // are compared, so text is never matched against text.
    const QList<QPair<QString, QString>> expected = {
        {"OxToolPane", "56C51F21-B8D3-4895-9E00-6C8975018A22"},
        {"OxToolPaneAction", "255648F4-B646-4dec-B18C-A5FDB71B8C61"},
        {"OxPropertiesPane", "48B0C8BC-C2BB-4dcd-9D1F-C9B00FCB3198"},
        {"OxPropertiesPaneAction", "BBC2D2EB-CA2F-45d2-B7F2-CA06A7ECE1BD"},
        {"OxShowHiddenPropAction", "3239CB73-3DF6-4051-B2E3-FEA43957DC4A"},
        {"OxUVView", "FF850F0D-617B-4717-93BF-7CF68542C829"},
        {"OxUVViewAction", "98DD6C5E-D2CF-4dc1-B5D2-D2EBE73D274B"},
        {"OxFavoritesRemoveAction", "CB35947A-1569-4181-B5C8-2B78A73A013A"},
        {"OxFavoritesAddAction", "AAADFD59-6680-47d6-95B9-C99FA19688D8"},
        {"OxMouseOverSliderAction", "01eaf994-480e-49db-92cb-12676a2bc3c7"},
        {"OxGlobalFavoritesRemoveAction", "49DB83F8-4E8D-4ea2-AFCF-00EE915F50FB"},
        {"OxGlobalFavoritesAddAction", "81652106-201A-46f8-947D-81822E612BC8"},
        {"OxEzPropertiesPane", "40e0b500-9711-11de-aed8-0002a5d5c51b"},
        {"OxEzPropertiesPaneAction", "55b5a760-9711-11de-b0b1-0002a5d5c51b"},
        {"OxEzMixers", "eb3b80e0-bdb1-11de-98b0-0002a5d5c51b"},
        {"OxEzMixer", "19054e20-bdb2-11de-a0a6-0002a5d5c51b"},
        {"OxEzMixerControl", "1f6c1960-bdb2-11de-af02-0002a5d5c51b"},
        {"OxEzMixerDriver", "2578ddc0-bdb2-11de-81d0-0002a5d5c51b"},
        {"OxFullScreenAction", "8A77FD58-BE3E-4434-93EF-BB41DA6DBDB4"},
    };
    // Stops on a different count, so the loop does not ask for factories beyond the end.
    ASSERT_EQ(plugin->getNumClassFactories(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(plugin->getClassFactory(i)->className(), expected[i].first);
        EXPECT_EQ(plugin->getClassFactory(i)->getGUID(), OxGUID::fromString(expected[i].second));
    }
    // Made from a string, the pane ignores the string.
    std::unique_ptr<QObject> pane(plugin->getClassFactory(2)->newInstanceFrom(QStringLiteral("anything")));
    // Index 2 is the third entry of the table, OxPropertiesPane. The cast gives null for an object
    // of another class, so this also proves the type of what was made.
    EXPECT_NE(qobject_cast<OxPropertiesPane*>(pane.get()), nullptr);
}

// An empty subclass gives these tests a suite name of their own while keeping the fixture's
// set-up.
class ComponentsScriptTest : public oxtest::ComponentsTest {};

TEST_F(ComponentsScriptTest, ScriptsConstructThePaneAndConvertOnlyPanes)
{
    QScriptEngine* engine = oxApp->getScriptEngine();
    const QScriptValue made = engine->evaluate(QStringLiteral("new OxPropertiesPane()"));
    // Fatal, because after an exception `made` holds the error and not a pane.
    ASSERT_FALSE(engine->hasUncaughtException()) << qPrintable(made.toString());
    std::unique_ptr<QObject> pane(made.toQObject());
    EXPECT_NE(qobject_cast<OxPropertiesPane*>(pane.get()), nullptr);
    // The application object is a QObject but no pane, so the conversion must give null and not a
    // wrongly typed pointer.
    EXPECT_EQ(qscriptvalue_cast<OxPropertiesPane*>(engine->newQObject(oxApp)), nullptr);
}

} // namespace
