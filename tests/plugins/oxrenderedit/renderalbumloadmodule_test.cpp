// The staged module loaded through the core's loader, as the application
// loads it.
#include "oxplugin.h"
#include "oxstagedplugin.h"

#include <gtest/gtest.h>

TEST(StagedRenderAlbum, answersItsEntryPointsWithThePluginObject)
{
    QString path;
    OxPlugin* plugin = oxtest::loadStagedPlugin(QStringLiteral("oxrenderedit.so"), &path);
    ASSERT_NE(plugin, nullptr) << "the staged module did not load";
    ASSERT_NO_FATAL_FAILURE(oxtest::expectEntryPoints(path, plugin));
    EXPECT_EQ(plugin->getName(), QStringLiteral("Render Album"));
    EXPECT_EQ(plugin->getVersion(), 0x01000820UL);
    EXPECT_EQ(plugin->getDescription(), QStringLiteral("Capture Renders to an Album for viewing or editing"));
    EXPECT_FALSE(plugin->getAuthor().isEmpty());
}
