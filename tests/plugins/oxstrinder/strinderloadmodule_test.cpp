#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxguid.h"
#include "oxplugin.h"
#include "oxstagedplugin.h"

#include <QScriptEngine>
#include <gtest/gtest.h>

namespace {

// The staged module, loaded once per process through the core's loader from
// a folder of its own.
OxPlugin* stagedStrinder(QString* path = nullptr)
{
    static QString s_path;
    static OxPlugin* s_plugin = oxtest::loadStagedPlugin(QStringLiteral("oxstrinder.so"), &s_path);
    if (path)
        *path = s_path;
    return s_plugin;
}

TEST(StagedStrinder, registersTheTwentyFourClassesInTableOrder)
{
    QString path;
    OxPlugin* plugin = stagedStrinder(&path);
    ASSERT_NE(plugin, nullptr) << "the staged module did not load";
    ASSERT_NO_FATAL_FAILURE(oxtest::expectEntryPoints(path, plugin));
    EXPECT_EQ(plugin->getName(), QStringLiteral("Strinder"));
    EXPECT_EQ(plugin->getVersion(), 0x01050820UL);
    const char* const classes[] = {"OxStrinderPane",
                                   "OxStrinderPaneAction",
                                   "OxStrinderFilter",
                                   "OxStrinderFilterAction",
                                   "OxStrinderPlayAudioAction",
                                   "OxStrinderFillFramesAction",
                                   "OxStrinderExtendFramesAction",
                                   "OxStrinderZoomToFitAction",
                                   "OxStrinderResetViewAction",
                                   "OxStrinderCenterViewAction",
                                   "OxStrinderAddLayerAction",
                                   "OxStrinderDeleteLayerAction",
                                   "OxStrinderRenameLayerAction",
                                   "OxStrinderClearLayerAction",
                                   "OxStrinderClearLayerAnimationAction",
                                   "OxStrinderDeletePoseAction",
                                   "OxStrinderUpdatePoseAction",
                                   "OxStrinderAssignImageAction",
                                   "OxStrinderImageScaleAction",
                                   "OxStrinderDisablePoseAction",
                                   "OxStrinderElementData",
                                   "OxStrinderLayer",
                                   "OxStrinderPose",
                                   "OxStrinderNodeData"};
    ASSERT_EQ(plugin->getNumClassFactories(), 24);
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(classes[i]);
        const OxClassFactory* factory = plugin->getClassFactory(i);
        EXPECT_EQ(factory->className(), QLatin1String(classes[i]));
        EXPECT_EQ(oxApp->findClassFactory(QLatin1String(classes[i])), factory);
        if (i >= 20)
            EXPECT_EQ(factory->getGUID(), OxGUID::fromLegacyClassID(0x10000014 + (i - 20)));
    }
    EXPECT_FALSE(oxApp->getScriptEngine()->globalObject().property(QStringLiteral("Strinder")).isValid());
}

} // namespace
