/*
 * Pins what the plugin offers to the application: its name, the exact order and identifiers of its
 * class factories, and what a pose made by a factory or by script looks like. The tests read the
 * plugin definition directly, then go through the application's script engine to see that the same
 * classes can be constructed there. Class names and identifiers are compared as pairs at fixed
 * positions, so adding, removing or moving a factory means changing the table as well.
 */
#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxguid.h"
#include "oxplugin.h"
#include "oxstrinderpose.h"
#include "strindertest.h"

#include <QScriptEngine>
#include <memory>

namespace {

using StrinderPlugin = oxtest::StrinderTest;

// Searches the plugin's factories in order by exact class name, case included. An unknown name
// gives null, and the caller below uses the result unchecked, so it must pass a registered name.
const OxClassFactory* findFactory(const char* className)
{
    const OxPlugin* plugin = getPluginDefinition();
    for (int i = 0; i < plugin->getNumClassFactories(); ++i)
        if (plugin->getClassFactory(i)->className() == QLatin1String(className))
            return plugin->getClassFactory(i);
    return nullptr;
}

TEST_F(StrinderPlugin, registersThePaneAndActionsFirstAndTheSceneDataClassesLastByTheirLegacyIds)
{
    const OxPlugin* plugin = getPluginDefinition();
    // Asking twice must return the same object, since callers hold on to the pointer and compare
    // factories through it.
    ASSERT_EQ(plugin, getPluginDefinition());
    EXPECT_EQ(plugin->getName(), QStringLiteral("Strinder"));
    // The position in this table is part of the check. The pane, the filter and their actions come
    // first; the four classes holding scene data close the list and take their identifiers from
    // old numeric class ids instead of GUID strings.
    const struct {
        const char* className;
        OxGUID guid;
    } expected[] = {
        {"OxStrinderPane", OxGUID::fromString(QStringLiteral("89F86E80-ADA4-433a-97E4-0C349C8D3E34"))},
        {"OxStrinderPaneAction", OxGUID::fromString(QStringLiteral("2CE6D0DA-9ACF-4322-A86D-C40D6C75C386"))},
        {"OxStrinderFilter", OxGUID::fromString(QStringLiteral("EA89B7C3-9109-4c84-8F98-C9D48D50B90D"))},
        {"OxStrinderFilterAction", OxGUID::fromString(QStringLiteral("CBC5A459-AE74-41f9-A049-7C79DA052661"))},
        {"OxStrinderPlayAudioAction", OxGUID::fromString(QStringLiteral("64E8F611-84C7-4277-8153-600833FAECB3"))},
        {"OxStrinderFillFramesAction", OxGUID::fromString(QStringLiteral("6CD6BFA9-98B3-413f-8E3C-2B05FDD3434A"))},
        {"OxStrinderExtendFramesAction", OxGUID::fromString(QStringLiteral("DEDC61FB-1458-4520-BD81-0CB343A25E05"))},
        {"OxStrinderZoomToFitAction", OxGUID::fromString(QStringLiteral("2270F250-C4D1-423c-B05E-465A0F829DC0"))},
        {"OxStrinderResetViewAction", OxGUID::fromString(QStringLiteral("A5C6BB7C-ECB5-4dc0-BCFD-70ADA2A12346"))},
        {"OxStrinderCenterViewAction", OxGUID::fromString(QStringLiteral("D6BC9429-4CCA-4ff4-8E41-6B5B18D5E3C3"))},
        {"OxStrinderAddLayerAction", OxGUID::fromString(QStringLiteral("91E71A1D-6B9A-4a8c-AD44-CC002F041D52"))},
        {"OxStrinderDeleteLayerAction", OxGUID::fromString(QStringLiteral("80F42C66-C33B-4bf1-8E00-6BF8EFBCEE66"))},
        {"OxStrinderRenameLayerAction", OxGUID::fromString(QStringLiteral("E03CB85D-3FDE-400e-A69B-CB48AACDD5C0"))},
        {"OxStrinderClearLayerAction", OxGUID::fromString(QStringLiteral("FCF8BFA4-4639-4ed6-BE22-0CA729050728"))},
        {"OxStrinderClearLayerAnimationAction", OxGUID::fromString(QStringLiteral("985E8CCB-EE41-44bd-A74A-760AE268A963"))},
        {"OxStrinderDeletePoseAction", OxGUID::fromString(QStringLiteral("D9383834-AB55-4f9d-BF97-B1D641A8614B"))},
        {"OxStrinderUpdatePoseAction", OxGUID::fromString(QStringLiteral("83499F83-A54D-4bf0-981B-BB3559B5FF5E"))},
        {"OxStrinderAssignImageAction", OxGUID::fromString(QStringLiteral("BCE48F34-2DBD-4b20-827B-7FF10F27D217"))},
        {"OxStrinderImageScaleAction", OxGUID::fromString(QStringLiteral("FA4F3708-F1E8-46f6-98D5-065F01C18354"))},
        {"OxStrinderDisablePoseAction", OxGUID::fromString(QStringLiteral("2DA07930-E318-41eb-B11B-64A7843191ED"))},
        {"OxStrinderElementData", OxGUID::fromLegacyClassID(0x10000014)},
        {"OxStrinderLayer", OxGUID::fromLegacyClassID(0x10000015)},
        {"OxStrinderPose", OxGUID::fromLegacyClassID(0x10000016)},
        {"OxStrinderNodeData", OxGUID::fromLegacyClassID(0x10000017)}};
    const int count = int(sizeof(expected) / sizeof(expected[0]));
    // A fatal check, because the loop indexes the plugin with the table's count; with fewer
    // factories it would run past the plugin's last one.
    ASSERT_EQ(plugin->getNumClassFactories(), count);
    for (int i = 0; i < count; ++i) {
        // Adds the expected class name to a failure, which would otherwise show two values without
        // saying which row they belong to.
        SCOPED_TRACE(expected[i].className);
        const OxClassFactory* factory = plugin->getClassFactory(i);
        EXPECT_EQ(factory->className(), QLatin1String(expected[i].className));
        EXPECT_EQ(factory->getGUID(), expected[i].guid);
    }
}

TEST_F(StrinderPlugin, aPoseFromItsFactoryHasNoNodeAndNoNodeData)
{
    // The new instance has no parent here, so the test owns it and the smart pointer deletes it
    // even when a fatal check returns early.
    std::unique_ptr<QObject> object(findFactory("OxStrinderPose")->newInstance());
    auto* pose = qobject_cast<OxStrinderPose*>(object.get());
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->getX(), 0.0f);
    EXPECT_EQ(pose->getY(), 0.0f);
    // Node data belongs to a layer's figure. A pose made on its own has neither, so code receiving
    // one must cope with a null node and zero entries.
    EXPECT_EQ(pose->getNode(), nullptr);
    EXPECT_EQ(pose->getNumNodeData(), 0);
}

TEST_F(StrinderPlugin, scriptsMakeItsClassesButNothingNamedAfterThePlugin)
{
    QScriptEngine* engine = oxApp->getScriptEngine();
    // Reading a missing property of the global object gives an invalid value, which is how the
    // absence of an object called Strinder is recognised.
    EXPECT_FALSE(engine->globalObject().property(QStringLiteral("Strinder")).isValid());
    // The script constructor must wrap a real pose, not a plain script object: the cast gives null
    // for anything else, and the message then shows what the script returned.
    const QScriptValue made = engine->evaluate(QStringLiteral("new OxStrinderPose()"));
    auto* pose = qobject_cast<OxStrinderPose*>(made.toQObject());
    ASSERT_NE(pose, nullptr) << made.toString().toStdString();
    EXPECT_EQ(pose->getX(), 0.0f);
    EXPECT_EQ(pose->getY(), 0.0f);
    EXPECT_EQ(pose->getNode(), nullptr);
    // A constructor reports itself as "function" in script, so the filter can be checked as
    // available without making one.
    EXPECT_TRUE(engine->evaluate(QStringLiteral("typeof OxStrinderFilter")).toString() == QStringLiteral("function"));
}

} // namespace
