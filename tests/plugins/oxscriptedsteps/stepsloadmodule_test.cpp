// The staged module loaded through the core's loader, as the application
// loads it; the program links none of its code.
#include "oxapp.h"
#include "oxclassfactory.h"
#include "oxguid.h"
#include "oxplugin.h"
#include "oxstagedplugin.h"

#include <gtest/gtest.h>

namespace {

TEST(StagedSteps, RegistersThePaneAndItsActionWithTheirGuids)
{
    QString path;
    OxPlugin* plugin = oxtest::loadStagedPlugin(QStringLiteral("oxscriptedsteps.so"), &path);
    ASSERT_NE(plugin, nullptr) << "the staged module did not load";
    ASSERT_NO_FATAL_FAILURE(oxtest::expectEntryPoints(path, plugin));
    EXPECT_EQ(plugin->getName(), QStringLiteral("Steps"));
    EXPECT_EQ(plugin->getVersion(), 0x01000520UL);
    EXPECT_EQ(plugin->getDescription(), QStringLiteral("A pane that allows a list of buttons to be defined by script."));
    ASSERT_EQ(plugin->getNumClassFactories(), 2);
    EXPECT_EQ(plugin->getClassFactory(0)->className(), QStringLiteral("OxScriptedStepsPane"));
    EXPECT_EQ(plugin->getClassFactory(0)->getGUID(), OxGUID::fromString(QStringLiteral("921AE586-9A49-4646-B1ED-2F38DF1A6827")));
    EXPECT_EQ(plugin->getClassFactory(1)->className(), QStringLiteral("OxScriptedStepsPaneAction"));
    EXPECT_EQ(plugin->getClassFactory(1)->getGUID(), OxGUID::fromString(QStringLiteral("9A81D3C8-6730-41ad-A99D-080C12F339BC")));
}

} // namespace
