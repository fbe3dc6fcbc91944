/*
 * Checks a wind node's labels, defaults, direction, bounding box and trip through a scene file,
 * and where its velocity comes from when the file lacks the node's own section. The tests work on
 * the global scene; saveAndLoad empties and refills it, so node pointers taken before are stale
 * and loadedWind has to fetch the new node. For the missing section a BareWindNod is saved, its
 * class name is replaced in the file, and the result is loaded as an OptWindNode. BareWindNod
 * declares Q_OBJECT in a source file, which is why the generated moc file is included at the end.
 */
#include "clothtest.h"
#include "optwindnode.h"
#include "oxfloatproperty.h"
#include "oxscene.h"
#include "oxtestfolder.h"

#include <functional>

// A node of a file without the wind node's section 256; its class name is as
// long as OptWindNode's, so the file can name that class instead.
class BareWindNod : public OxNode {
    Q_OBJECT
public:
    // A null velocity gives a node without the property, which is how the second case of the
    // section test gets its file.
    explicit BareWindNod(OxProperty* velocity)
    {
        if (velocity)
            addProperty(velocity);
    }
};

namespace oxtest {
namespace {

using WindNodeCases = ClothTest;

// Compares with a tolerance because turned directions are not exact: the sine of 180 degrees
// computed in float is about 1e-7, not 0.
void expectNear(const OxVec3& actual, const OxVec3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

OptWindNode* addWind()
{
    auto* wind = new OptWindNode;
    oxScene->addNode(wind);
    return wind;
}

// Saves the open scene, then loads it in place of the open one.
void saveAndLoad(const OxTestFolder& folder)
{
    // The assertions below return from this function only, so a caller must wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    const QString path = folder.filePath(QStringLiteral("wind.kys"));
    ASSERT_TRUE(oxScene->saveScene(path)) << oxScene->getLastError().toStdString();
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
}

// Returns the first wind node in the scene's list, or null if there is none. The tests that call
// it have saved a single wind node.
OptWindNode* loadedWind()
{
    for (OxNode* node : oxScene->getNodeList())
        if (auto* wind = qobject_cast<OptWindNode*>(node))
            return wind;
    return nullptr;
}

TEST_F(WindNodeCases, NewNodesTakeTheFirstFreeLabel)
{
    OptWindNode* first = addWind();
    EXPECT_EQ(first->getName(), QStringLiteral("Wind"));
    EXPECT_EQ(first->getLabel(), QStringLiteral("Wind"));
    EXPECT_EQ(addWind()->getLabel(), QStringLiteral("Wind 2"));
    EXPECT_EQ(addWind()->getLabel(), QStringLiteral("Wind 3"));
    // Deleting the first node frees the label "Wind" while "Wind 2" and "Wind 3" stay taken. The
    // next node therefore fills the gap, and the one after it has to go on to 4.
    ASSERT_TRUE(oxScene->deleteNode(first));
    EXPECT_EQ(addWind()->getLabel(), QStringLiteral("Wind"));
    EXPECT_EQ(addWind()->getLabel(), QStringLiteral("Wind 4"));
}

TEST_F(WindNodeCases, ANewNodeBlowsAlongMinusZAtFive)
{
    OptWindNode* wind = addWind();
    expectNear(wind->getWindDirection(), OxVec3(0, 0, -1));
    EXPECT_FLOAT_EQ(wind->getVelocity(), 5.0f);
    expectNear(wind->getEndPoint(), OxVec3(0, 0, -1));
    OxFloatProperty* velocity = wind->getVelocityProperty();
    ASSERT_NE(velocity, nullptr);
    EXPECT_EQ(wind->findProperty(QStringLiteral("Velocity")), velocity);
    EXPECT_TRUE(velocity->canAnimate());
    EXPECT_FALSE(velocity->isUserProperty());
    EXPECT_EQ(velocity->getPath(), QStringLiteral("/Physics/"));
    // Half a turn about Y takes (0, 0, -1) to (0, 0, 1).
    wind->getYRotControl()->setValue(180);
    expectNear(wind->getWindDirection(), OxVec3(0, 0, 1));
    // The direction stays a unit vector under scaling: the result is (0, 0, 1) and not (0, 0, 3),
    // so scale does not act as wind strength.
    wind->getScaleControl()->setValue(3);
    expectNear(wind->getWindDirection(), OxVec3(0, 0, 1));
}

TEST_F(WindNodeCases, TheBoxIsTheFan)
{
    const OxBox3 box = addWind()->getLocalBoundingBox();
    EXPECT_FALSE(box.isEmpty());
    EXPECT_NEAR(box.getMin().y, 0.0f, 1e-4f) << "the fan stands on its base";
    EXPECT_GT(box.getMax().y, 20.0f);
    EXPECT_GT(box.getMax().x, 9.0f);
}

TEST_F(WindNodeCases, ASavedNodeLoadsWithItsVelocityAndEndPoint)
{
    OptWindNode* wind = addWind();
    // Both values differ from a new node's, which are (0, 0, -1) and 5, so a load that kept the
    // defaults would fail the checks.
    wind->setEndPoint(OxVec3(0, 0, 1), false);
    wind->getVelocityProperty()->setValue(8.5f);
    OxTestFolder folder;
    ASSERT_NO_FATAL_FAILURE(saveAndLoad(folder));
    OptWindNode* loaded = loadedWind();
    ASSERT_NE(loaded, nullptr);
    expectNear(loaded->getEndPoint(), OxVec3(0, 0, 1));
    EXPECT_FLOAT_EQ(loaded->getVelocity(), 8.5f);
    // The property found by name and the node's own pointer must be one object. Otherwise editing
    // the listed property would leave getVelocity unchanged.
    EXPECT_EQ(loaded->findProperty(QStringLiteral("Velocity")), loaded->getVelocityProperty());
    EXPECT_EQ(loaded->getLabel(), QStringLiteral("Wind"));
}

TEST_F(WindNodeCases, AFileWithoutTheVelocitySectionFindsItByName)
{
    const struct {
        const char* what;
        // A factory instead of a property, so each run of the loop makes its own object for the
        // node it adds.
        std::function<OxProperty*()> velocity;
        // 7 can only come from the saved property, as a new node has 5. With no property in the
        // file, the node must still end up with one, at 5.
        float expected;
    } cases[] = {
        {"a float property", [] { return new OxFloatProperty(QStringLiteral("Velocity"), true, false, 7.0f); }, 7.0f},
        {"no property", [] { return nullptr; }, 5.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        oxScene->clear();
        oxScene->addNode(new BareWindNod(c.velocity()));
        OxTestFolder folder;
        const QString bare = folder.filePath(QStringLiteral("bare.kys"));
        const QString renamed = folder.filePath(QStringLiteral("renamed.kys"));
        ASSERT_TRUE(oxScene->saveScene(bare));
        oxScene->clear();
        ASSERT_NO_FATAL_FAILURE(writeRenamedClassFile(bare, "BareWindNod", "OptWindNode", renamed));
        ASSERT_EQ(oxScene->loadScene(renamed), OxScene::Ok) << oxScene->getLastError().toStdString();
        OptWindNode* loaded = loadedWind();
        ASSERT_NE(loaded, nullptr);
        ASSERT_NE(loaded->getVelocityProperty(), nullptr);
        // Compares the exact class; a qobject_cast would also accept a subclass.
        EXPECT_EQ(loaded->getVelocityProperty()->metaObject(), &OxFloatProperty::staticMetaObject);
        EXPECT_FLOAT_EQ(loaded->getVelocity(), c.expected);
    }
}

} // namespace
} // namespace oxtest

#include "optwindnode_test.moc"
