/*
 * Feeds a TVandrelPlugIn the signals and range changes of the global scene and checks which hooks
 * it calls in reply, in which order. A recording subclass turns each hook into a word in a string
 * list, so a whole exchange compares as one list. The fixture empties the scene and removes the
 * plugin's data item first, because oxScene and oxApp outlive a single test. The last test also
 * sends the data item through a scene file, whole and cut short.
 */
#include "oxapp.h"
#include "oxinfile.h"
#include "oxplugin.h"
#include "oxrendermgr.h"
#include "oxscene.h"
#include "oxtesthelpers.h"
#include "shaderobjecttestrenderer.h"
#include "tvandrelnode.h"
#include "tvandrelplugin.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

// C linkage gives the entry point its plain, unmangled symbol name, so this declaration finds the
// plugin's definition and the test can register it itself.
extern "C" OxPlugin* getPluginDefinition();

namespace {

// Records the hooks the hub calls, one word each.
class RecordingPlugIn : public TVandrelPlugIn {
public:
    void nodeListRefreshed() override { calls << QStringLiteral("nodes"); }
    void loadStarting() override { calls << QStringLiteral("loadStarting"); }
    void loadFinished() override { calls << QStringLiteral("loadFinished"); }
    void sceneChanged(bool loaded) override
    {
        // A bool reaches arg() as an integer, so false is recorded as "changed:0" and true as
        // "changed:1".
        calls << QStringLiteral("changed:%1").arg(loaded);
        // Passed on to the base class, unlike the other hooks, which only record and replace what
        // the base does.
        TVandrelPlugIn::sceneChanged(loaded);
    }
    void animFrameCountChanged(int frames) override { calls << QStringLiteral("frames:%1").arg(frames); }
    void playFramesChanged(int first, int last) override { calls << QStringLiteral("play:%1-%2").arg(first).arg(last); }
    QStringList calls;
};

int vandrelItems(const OxScene& scene)
{
    // Counts matches instead of stopping at the first, so a second item with the same name shows
    // up as 2.
    int count = 0;
    for (int index = 0; index < scene.getNumDataItems(); ++index)
        count += scene.getDataItem(index)->getName() == QLatin1String(TVandrelNode::DataName);
    return count;
}

class SceneHub : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        // Item counts in the tests rely on starting at zero, whatever the test before left behind.
        oxScene->deleteDataItem(QLatin1String(TVandrelNode::DataName));
        // The scene class stays registered for the whole process, so only the first test that runs
        // registers the plugin.
        if (!oxApp->findClassFactory(QStringLiteral("TVandrelNode")))
            oxtest::registerPlugin(getPluginDefinition());
    }
    void TearDown() override { oxScene->clear(); }
};

TEST_F(SceneHub, SceneSignalSequences)
{
    const int step = oxScene->getTimeStep();
    struct Case {
        const char* name;
        std::function<void()> emitSignals;
        QStringList calls;
        int items;
    } cases[] = {
        {"load that clears first",
         [] {
             // Five signals give six calls: the node list change inside the clear adds no "nodes"
             // of its own, and each of the two scene changes is followed by one.
             emit oxScene->sceneLoadStarting();
             emit oxScene->sceneClearStarting();
             emit oxScene->nodeListChanged();
             emit oxScene->sceneCleared();
             emit oxScene->sceneLoaded();
         },
         {"loadStarting", "changed:0", "nodes", "loadFinished", "changed:1", "nodes"},
         1},
        {"clear",
         [] {
             emit oxScene->sceneClearStarting();
             emit oxScene->nodeListChanged(); // blocked
             emit oxScene->sceneCleared();
         },
         {"changed:0", "nodes"},
         1},
        {"node list outside loads", [] { emit oxScene->nodeListChanged(); }, {"nodes"}, 0},
        {"ten frames",
         [step] { emit oxScene->animRangeChanged(OxTimeRange(0, 9 * step)); },
         {"frames:10", "play:0-9"}, // the play range ended at the old end, 0
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first two rows leave an item behind; without this the rows that expect 0 would count
        // it.
        oxScene->deleteDataItem(QLatin1String(TVandrelNode::DataName));
        // Built anew for each row, so the call list starts empty and the signals reach one hub
        // only.
        RecordingPlugIn hub;
        c.emitSignals();
        EXPECT_EQ(hub.calls, c.calls);
        EXPECT_EQ(vandrelItems(*oxScene), c.items);
        EXPECT_FALSE(hub.isRefreshBlocked());
    }
}

TEST_F(SceneHub, ThePlayRangeFollowsTheAnimationEndOnlyWhenItEndedThere)
{
    const int step = oxScene->getTimeStep();
    // Set before the hub exists, so that it starts out with an animation and a play range that
    // both end at frame 30.
    oxScene->setAnimRange(OxTimeRange(0, 30 * step));
    oxScene->setPlayRange(OxTimeRange(5 * step, 30 * step));
    RecordingPlugIn hub;
    oxScene->setAnimRange(OxTimeRange(0, 60 * step));
    EXPECT_EQ(oxScene->getPlayRange().end, 60 * step);
    EXPECT_TRUE(hub.calls.contains(QStringLiteral("play:5-60")));
    // Now the play range ends at 20 and the animation at 60, so the next change of the animation
    // must leave it alone.
    oxScene->setPlayRange(OxTimeRange(5 * step, 20 * step));
    oxScene->setAnimRange(OxTimeRange(0, 90 * step));
    EXPECT_EQ(oxScene->getPlayRange().end, 20 * step);
}

TEST_F(SceneHub, OnlyTheFirstShowRefreshes)
{
    RecordingPlugIn hub;
    hub.activate();
    hub.deactivate();
    hub.activate();
    EXPECT_EQ(hub.calls, QStringList{QStringLiteral("nodes")});
    EXPECT_TRUE(hub.isActive());
}

TEST_F(SceneHub, ARendererAddedLaterIsFollowed)
{
    RecordingPlugIn hub;
    auto* renderer = new OxShaderObjectTestRenderer;
    oxApp->getRenderMgr()->addRenderer(renderer);
    // disconnect() answers true only if that connection existed, which proves the hub followed the
    // renderer without rendering a frame.
    EXPECT_TRUE(QObject::disconnect(renderer, &OxRenderer::aboutToRender, &hub, &TVandrelPlugIn::aboutToRender));
}

TEST_F(SceneHub, TheDataItemSavesAndLoadsAsOneItemHoldingOne)
{
    RecordingPlugIn hub;
    // A bare clear makes the hub put its item into the scene, so there is one to save.
    emit oxScene->sceneClearStarting();
    emit oxScene->sceneCleared();
    ASSERT_NE(TVandrelNode::ofScene(), nullptr);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("marked.kys"));
    ASSERT_TRUE(oxScene->saveScene(path)) << oxScene->getLastError().toStdString();

    ASSERT_EQ(oxScene->loadScene(path), OxScene::Ok) << oxScene->getLastError().toStdString();
    EXPECT_EQ(vandrelItems(*oxScene), 1);
    const TVandrelNode* loaded = TVandrelNode::ofScene();
    ASSERT_NE(loaded, nullptr);

    // The file holds section 1641 with the value 1: a damaged copy of it
    // fails to load and leaves the scene's own item.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // The length is given because the bytes contain zeros; without it the array would end after
    // three bytes.
    const QByteArray section("\x69\x06\x04\x00\x00\x00\x01\x00\x00\x00", 10); // 1641: four bytes, 1
    ASSERT_TRUE(bytes.contains(section));
    const QString damaged = folder.filePath(QStringLiteral("damaged.kys"));
    QFile out(damaged);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Keeps two bytes of section number, four of length and two of the four value bytes: 2 + 4 + 2
    // = 8.
    out.write(bytes.left(bytes.indexOf(section) + 8));
    out.close();
    EXPECT_EQ(oxScene->loadScene(damaged), OxScene::Failed);
    // Compares pointers: the failed load must keep the very same object, not an equal one.
    EXPECT_EQ(TVandrelNode::ofScene(), loaded);
    EXPECT_EQ(vandrelItems(*oxScene), 1);
}

} // namespace
