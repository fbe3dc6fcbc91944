#include "oxclassfactory.h"
#include "oxguid.h"
#include "oxplugin.h"
#include "oxstrinderpose.h"
#include "strindertest.h"

#include <memory>

namespace {

using StrinderPlugin = oxtest::StrinderTest;

const OxClassFactory* findFactory(const char* className)
{
    const OxPlugin* plugin = getPluginDefinition();
    for (int i = 0; i < plugin->getNumClassFactories(); ++i)
        if (plugin->getClassFactory(i)->className() == QLatin1String(className))
            return plugin->getClassFactory(i);
    return nullptr;
}

TEST_F(StrinderPlugin, registersThePaneFirstAndTheSceneDataClassesLastByTheirLegacyIds)
{
    const OxPlugin* plugin = getPluginDefinition();
    ASSERT_EQ(plugin, getPluginDefinition());
    EXPECT_EQ(plugin->getName(), QStringLiteral("Strinder"));
    const struct {
        const char* className;
        OxGUID guid;
    } expected[] = {{"OxStrinderPane", OxGUID::fromString(QStringLiteral("89F86E80-ADA4-433a-97E4-0C349C8D3E34"))},
                    {"OxStrinderPaneAction", OxGUID::fromString(QStringLiteral("2CE6D0DA-9ACF-4322-A86D-C40D6C75C386"))},
                    {"OxStrinderElementData", OxGUID::fromLegacyClassID(0x10000014)},
                    {"OxStrinderLayer", OxGUID::fromLegacyClassID(0x10000015)},
                    {"OxStrinderPose", OxGUID::fromLegacyClassID(0x10000016)},
                    {"OxStrinderNodeData", OxGUID::fromLegacyClassID(0x10000017)}};
    const int count = int(sizeof(expected) / sizeof(expected[0]));
    ASSERT_EQ(plugin->getNumClassFactories(), count);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(expected[i].className);
        const OxClassFactory* factory = plugin->getClassFactory(i);
        EXPECT_EQ(factory->className(), QLatin1String(expected[i].className));
        EXPECT_EQ(factory->getGUID(), expected[i].guid);
    }
}

TEST_F(StrinderPlugin, aPoseFromItsFactoryHasNoNodeAndNoNodeData)
{
    std::unique_ptr<QObject> object(findFactory("OxStrinderPose")->newInstance());
    auto* pose = qobject_cast<OxStrinderPose*>(object.get());
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->getX(), 0.0f);
    EXPECT_EQ(pose->getY(), 0.0f);
    EXPECT_EQ(pose->getNode(), nullptr);
    EXPECT_EQ(pose->getNumNodeData(), 0);
}

} // namespace
