#include "oxclassfactory.h"
#include "oxguid.h"
#include "oxplugin.h"
#include "oxstrinderpose.h"
#include "strindertest.h"

#include <memory>

namespace {

using StrinderPlugin = oxtest::StrinderTest;

TEST_F(StrinderPlugin, registersTheSceneDataClassesByTheirLegacyIds)
{
    const OxPlugin* plugin = getPluginDefinition();
    ASSERT_EQ(plugin, getPluginDefinition());
    EXPECT_EQ(plugin->getName(), QStringLiteral("Strinder"));
    const struct {
        const char* className;
        unsigned int legacyId;
    } expected[] = {{"OxStrinderElementData", 0x10000014},
                    {"OxStrinderLayer", 0x10000015},
                    {"OxStrinderPose", 0x10000016},
                    {"OxStrinderNodeData", 0x10000017}};
    ASSERT_EQ(plugin->getNumClassFactories(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].className);
        const OxClassFactory* factory = plugin->getClassFactory(i);
        EXPECT_EQ(factory->className(), QLatin1String(expected[i].className));
        EXPECT_EQ(factory->getGUID(), OxGUID::fromLegacyClassID(expected[i].legacyId));
    }
}

TEST_F(StrinderPlugin, aPoseFromItsFactoryHasNoNodeAndNoNodeData)
{
    std::unique_ptr<QObject> object(getPluginDefinition()->getClassFactory(2)->newInstance());
    auto* pose = qobject_cast<OxStrinderPose*>(object.get());
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->getX(), 0.0f);
    EXPECT_EQ(pose->getY(), 0.0f);
    EXPECT_EQ(pose->getNode(), nullptr);
    EXPECT_EQ(pose->getNumNodeData(), 0);
}

} // namespace
