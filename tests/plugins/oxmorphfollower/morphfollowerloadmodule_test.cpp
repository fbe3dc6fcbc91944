#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxguid.h"
#include "oxplugin.h"
#include "oxstagedplugin.h"

#include <gtest/gtest.h>

namespace {

// The staged module through the core's loader, as the application loads it.
TEST(StagedMorphFollower, registersItsAction)
{
    QString path;
    OxPlugin* plugin = oxtest::loadStagedPlugin(QStringLiteral("oxmorphfollower.so"), &path);
    ASSERT_NE(plugin, nullptr) << "the staged module did not load";
    ASSERT_NO_FATAL_FAILURE(oxtest::expectEntryPoints(path, plugin));
    EXPECT_EQ(plugin->getName(), QStringLiteral("Morph Follower"));
    EXPECT_EQ(plugin->getVersion(), 0x01000320UL);
    EXPECT_TRUE(plugin->getDescription().startsWith(QStringLiteral("The Morph Follower plugin.")));
    ASSERT_EQ(plugin->getNumClassFactories(), 1);
    const OxClassFactory* factory = plugin->getClassFactory(0);
    EXPECT_EQ(factory->className(), QStringLiteral("OxMorphFollowerAction"));
    EXPECT_EQ(factory->getGUID(), OxGUID::fromString(QStringLiteral("19D76AF9-492A-497A-9EAF-E61ED6BEBB93")));
    QObject* action = factory->newInstance();
    EXPECT_EQ(action->property("text").toString(), QStringLiteral("Morph Follower"));
    delete action;
}

} // namespace
