#include "autoriggertest.h"
#include "oxdecoyfittoproperty.h"
#include "oxnumericnodeproperty.h"
#include "oxobject.h"
#include "oxsamplescene.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxtestfiles.h"
#include "oxtestfolder.h"
#include "oxundostack.h"

#include <QFile>
#include <climits>

namespace {

using oxtest::AutoRiggerTest;

class AutoRiggerSceneFileTest : public AutoRiggerTest {
protected:
    QString loadRig(const std::function<void(oxtest::RigRecord&)>& change = {})
    {
        oxtest::Rig rig;
        oxtest::buildRig(rig);
        if (change)
            change(rig.record);
        const QString path = folder.filePath("rig.kys");
        oxtest::saveAndReload(rig.record, rig.item, path);
        return path;
    }

    OxTestFolder folder;
};

// What the modifier writes is what it read: the file a binding tool wrote
// comes back byte for byte, and so does every later save.
TEST_F(AutoRiggerSceneFileTest, saveLoadSaveKeepsTheFile)
{
    const QString first = loadRig();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(loadedModifier(), nullptr);
    const QString second = folder.filePath("again.kys");
    ASSERT_TRUE(oxScene->saveScene(second));
    EXPECT_EQ(oxtest::fileBytes(second), oxtest::fileBytes(first));
    ASSERT_EQ(oxScene->loadScene(second), 0);
    const QString third = folder.filePath("third.kys");
    ASSERT_TRUE(oxScene->saveScene(third));
    EXPECT_EQ(oxtest::fileBytes(third), oxtest::fileBytes(second));
}

// The item's "Fit to" comes back connected to the bind skeleton's follow
// control, which it cannot take as its value, and is written back unchanged.
TEST_F(AutoRiggerSceneFileTest, fitToIsStoredAndConnectedAgain)
{
    loadRig();
    ASSERT_FALSE(HasFatalFailure());
    OxNode* item = oxScene->findNode(QStringLiteral("Cloth"));
    auto* figure = qobject_cast<OxSkeleton*>(oxScene->findNode(QStringLiteral("Figure")));
    auto* other = new OxSkeleton(QStringLiteral("Other"));
    oxScene->addNode(other);
    auto* decoy = new OxDecoyFitToProperty;
    item->addProperty(decoy);
    decoy->setConnectedProperty(figure->getFollowControl());
    ASSERT_TRUE(decoy->setValue(other));
    const QString first = folder.filePath("fitto.kys");
    ASSERT_TRUE(oxScene->saveScene(first));
    ASSERT_EQ(oxScene->loadScene(first), 0);

    item = oxScene->findNode(QStringLiteral("Cloth"));
    figure = qobject_cast<OxSkeleton*>(oxScene->findNode(QStringLiteral("Figure")));
    decoy = qobject_cast<OxDecoyFitToProperty*>(item->findProperty(QStringLiteral("Fit to")));
    ASSERT_NE(decoy, nullptr);
    EXPECT_EQ(decoy->getConnectedProperty(), figure->getFollowControl());
    EXPECT_EQ(decoy->getSkeletonValue(), oxScene->findNode(QStringLiteral("Other")));
    EXPECT_FALSE(decoy->setValue(figure));
    const QString second = folder.filePath("fitto-again.kys");
    ASSERT_TRUE(oxScene->saveScene(second));
    EXPECT_EQ(oxtest::fileBytes(second), oxtest::fileBytes(first));
}

// A table with a gap is written with every index up to the highest, the gap
// with no bindings.
TEST_F(AutoRiggerSceneFileTest, tableWithGapsKeepsItsHighestVertices)
{
    loadRig();
    ASSERT_FALSE(HasFatalFailure());
    OxAutoRiggerModData* data = loadedModifier()->getBindData();
    ASSERT_NE(data, nullptr);
    OxAutoRiggerModData::VertexTable& table = data->table(QStringLiteral("ClothShape"));
    const int vertexCount = table.size();
    table.remove(3);
    table.remove(5);
    const QString path = folder.filePath("gaps.kys");
    ASSERT_TRUE(oxScene->saveScene(path));
    ASSERT_EQ(oxScene->loadScene(path), 0);
    const OxAutoRiggerModData::VertexTable* loaded = loadedModifier()->getBindData()->findTable(QStringLiteral("ClothShape"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->size(), vertexCount);
    EXPECT_TRUE(loaded->value(3).isEmpty());
    EXPECT_TRUE(loaded->value(5).isEmpty());
    EXPECT_EQ(loaded->value(vertexCount - 1).size(), 2);
}

// Counts that claim more than the section holds, or less than nothing, fail
// the whole load and leave the open scene as it was.
TEST_F(AutoRiggerSceneFileTest, damagedCountsFailTheLoad)
{
    const struct {
        const char* name;
        std::function<void(oxtest::RigRecord&)> damage;
    } cases[] = {
        {"vertex count beyond the section", [](oxtest::RigRecord& r) { r.claimedVertexCount = INT_MAX; }},
        {"negative vertex count", [](oxtest::RigRecord& r) { r.claimedVertexCount = -3; }},
        {"bone count beyond the section", [](oxtest::RigRecord& r) { r.claimedBoneCount = 1 << 30; }},
        {"negative bone count", [](oxtest::RigRecord& r) { r.claimedBoneCount = -1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        oxScene->clear();
        oxtest::Rig rig;
        oxtest::buildRig(rig);
        c.damage(rig.record);
        rig.item->getObject()->addModifier(new oxtest::StoredRig(rig.record));
        const QString path = folder.filePath("damaged.kys");
        ASSERT_TRUE(oxScene->saveScene(path));
        const QString before = oxtest::dumpScene(*oxScene);
        EXPECT_NE(oxScene->loadScene(path), 0);
        EXPECT_EQ(oxtest::dumpScene(*oxScene), before);
    }
}

} // namespace
