/*
 * Checks the data object attached to a cloth node, which ties the node to its cloth model,
 * modifier, mesh and cached drape frames. Most of the time, playback and cache tests rest on one
 * trick: cached frame n is the garment raised by n, so the height of a single vertex tells which
 * frame is loaded. The save and load tests write a scene, clear it, load it and look the node up
 * again by name, because pointers taken before the clear are no longer valid. Messages are checked
 * by noting the size of the log before a step and reading what was appended after it. The tests
 * work on the one global scene, so those that make several passes clear it in between.
 */
#include "cclothmodel.h"
#include "clothtest.h"
#include "cscenegraph3d.h"
#include "cshape.h"
#include "drapescene.h"
#include "oco.h"
#include "ocomodifier.h"
#include "optclothengine.h"
#include "optclothmesh.h"
#include "optclothnodedata.h"
#include "optclothshape.h"
#include "optclothsimulationdata.h"
#include "optnodelistproperty.h"
#include "oxapp.h"
#include "oxboolproperty.h"
#include "oxenumproperty.h"
#include "oxfloatproperty.h"
#include "oxmodifier.h"
#include "oxobject.h"
#include "oxscene.h"
#include "oxtestfolder.h"
#include "oxtesthelpers.h"
#include "smalldisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace {

using NodeData = oxtest::ClothTest;

// Frames first..last, each the grid moved up by its frame number.
void cacheFrames(CClothModel& model, int first, int last)
{
    // Keeps the undraped positions, since the loop overwrites those in the model. Each frame
    // starts again from this copy; raising the previous frame instead would put frame 3 at 1 + 2 +
    // 3 = 6 rather than 3.
    const std::vector<float> rest(model.Positions(), model.Positions() + 3 * model.VertexCount());
    for (int frame = first; frame <= last; ++frame) {
        std::vector<float> moved = rest;
        for (size_t i = 1; i < moved.size(); i += 3)
            moved[i] += float(frame);
        model.SetPositions(moved);
        // Only the frame number is handed over here, so the positions have to be set in the model
        // before the frame is stored.
        model.StoreFrame(frame, true);
    }
    // Puts the garment back at rest, so that a height of 0 later means that no cached frame has
    // been loaded since.
    model.SetPositions(rest);
}

// The height of vertex 0. It is 0 at rest, so after cacheFrames it equals the number of the frame
// last loaded.
float firstHeight(const CClothModel& model)
{
    return model.Positions()[1];
}

// Reads the file with a separate script instead of the plugin's own loader, so an error made alike
// in writing and reading cannot cancel out. If the script fails, its error text is returned and
// appears in the failed comparison.
QString readCache(const QString& path)
{
    const oxtest::ProcessResult python =
        oxtest::runProgram("/usr/bin/python3", {OXOPTITEXCLOTH_TEST_DIR "/cache_reader.py", path});
    return python.exitCode == 0 ? python.output.trimmed() : QStringLiteral("error: ") + python.error;
}

// The start is the size of the log before the step under test. An unreadable log gives an empty
// string, which makes the tests that look for a message fail instead of pass.
QString logSince(qint64 start)
{
    QFile log(oxApp->getLogFilePath());
    if (!log.open(QIODevice::ReadOnly) || !log.seek(start))
        return QString();
    return QString::fromUtf8(log.readAll());
}

// The layer is written to the mesh's SimLevel parameter, and the tests read it back through
// Layer() or the layer range.
CShape* addPanel(CClothModel& model, int layer)
{
    auto* panel = new CShape(model.Graph());
    panel->CreateMesh(CMesh3d::KindPanel)->SetPanel(&model, {0});
    panel->Mesh()->Params().SimLevel = layer;
    model.AddPanel(panel);
    return panel;
}

std::vector<int> layers(const CClothModel& model)
{
    std::vector<int> found;
    // Stitches are sub-shapes of the model too. They are skipped because layers are counted for
    // panels only.
    for (int i = 0; i < model.SubShapeCount(); ++i)
        if (!model.SubShape(i)->Mesh()->IsStitch())
            found.push_back(model.SubShape(i)->Mesh()->Layer());
    return found;
}

TEST_F(NodeData, attachingGivesTheNodeItsHiddenCollisionList)
{
    const oxtest::Garment garment = oxtest::makeGarment();
    OptClothNodeData* data = garment.node->ensureNodeData();
    EXPECT_EQ(OptClothNodeData::find(garment.node), data);
    OptNodeListProperty* list = data->getCollisionProperty();
    ASSERT_NE(list, nullptr);
    // The list is an ordinary property of the node, found under this name. A later test relies on
    // that to put a property of another class in its place.
    EXPECT_EQ(list, garment.node->findProperty(QStringLiteral("ClothCollisionObjectProp")));
    EXPECT_EQ(list->getLabel(), QStringLiteral("Collide With"));
    EXPECT_EQ(list->getPath(), QStringLiteral("/Dynamic Clothing/"));
    EXPECT_TRUE(list->isHidden());
    // A garment that has not been draped yet starts out marked for a reset.
    EXPECT_TRUE(data->isResetBeforeDrape());
    EXPECT_FALSE(data->isAnimating());
    EXPECT_EQ(data->getClothModel(), garment.model);
    EXPECT_EQ(data->getModifier(), garment.modifier);
}

TEST_F(NodeData, layersShiftSoThatTheLowestEndsAtOneAtLeast)
{
    // The panels start at layers 2, 3 and 4. A shift by -5 would take the lowest to -3, so it is
    // cut to -1 for all of them and gives 1, 2, 3: the distances between layers survive. A shift
    // by 2 is applied in full.
    const struct {
        int delta;
        std::vector<int> expected;
    } cases[] = {{-5, {1, 2, 3}}, {2, {4, 5, 6}}, {0, {2, 3, 4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delta);
        oxScene->clear();
        const oxtest::Garment garment = oxtest::makeGarment();
        OptClothNodeData* data = garment.node->ensureNodeData();
        // Added out of order, so the lowest layer is not simply that of the first panel.
        for (int layer : {3, 2, 4})
            addPanel(*garment.model, layer);
        data->shiftLayers(c.delta);
        std::vector<int> shifted = layers(*garment.model);
        // Sorted because only the set of layers matters here, not the order of the panels in the
        // model.
        std::sort(shifted.begin(), shifted.end());
        EXPECT_EQ(shifted, c.expected);
    }
}

TEST_F(NodeData, theLayerRangeOfStitchesOnlyLeavesItsOutputs)
{
    const oxtest::Garment garment = oxtest::makeGarment();
    OptClothNodeData* data = garment.node->ensureNodeData();
    oxtest::addStitch(*garment.model, QStringLiteral("Seam"));
    // Start values that no panel has and that are not even a valid range, so any write to them
    // would be seen.
    int min = -7, max = -9;
    // True means that there is a model, not that a range was found. A caller has to give both
    // outputs a value first, because with stitches alone they stay as they were.
    EXPECT_TRUE(data->getLayerRange(min, max));
    EXPECT_EQ(min, -7);
    EXPECT_EQ(max, -9);
    addPanel(*garment.model, 3);
    addPanel(*garment.model, 5);
    // The stitch is still in the model and has no influence on the range.
    EXPECT_TRUE(data->getLayerRange(min, max));
    EXPECT_EQ(min, 3);
    EXPECT_EQ(max, 5);
    // A node without a cloth model is the case that returns false.
    OCO bare;
    OptClothNodeData* unbound = bare.ensureNodeData();
    EXPECT_FALSE(unbound->getLayerRange(min, max));
}

TEST_F(NodeData, theSceneTimeShowsCachedFramesExceptWhileAnimating)
{
    const oxtest::Garment garment = oxtest::makeGarment();
    OptClothNodeData* data = garment.node->ensureNodeData();
    cacheFrames(*garment.model, 0, 4);
    const int step = oxScene->getTimeStep();
    // While animating, the change to frame 2 loads nothing although that frame is cached: the
    // height stays at 0 and the modifier stays off.
    data->setAnimating(true);
    oxScene->setTime(2 * step);
    EXPECT_EQ(firstHeight(*garment.model), 0.0f) << "an animated drape steps the time itself";
    EXPECT_FALSE(garment.modifier->isEnabled());
    data->setAnimating(false);
    // The scene time is the frame number times the time step, so this is frame 3 and the first
    // vertex has to be at height 3.
    oxScene->setTime(3 * step);
    EXPECT_EQ(firstHeight(*garment.model), 3.0f);
    EXPECT_TRUE(garment.modifier->isEnabled());
    EXPECT_TRUE(garment.mesh->isDrapeGeometryShown());
    // Frame 9 lies outside the cached frames 0 to 4. The garment keeps frame 3, the last one
    // loaded, and does not return to rest.
    oxScene->setTime(9 * step);
    EXPECT_EQ(firstHeight(*garment.model), 3.0f) << "an uncached frame leaves the drape";
}

// A modifier standing in for the auto-rig binding, found by its name.
class RigStandIn : public OxModifier {
public:
    // The binding starts enabled, so that the test can see it being switched off and given back.
    RigStandIn() : OxModifier(QStringLiteral("OxAutoRiggerModifier"))
    {
        m_enabled = new OxBoolProperty(QStringLiteral("OxAutoRiggerEnabledProperty"));
        m_enabled->setBoolValue(true);
        addProperty(m_enabled);
    }
    unsigned int apply(OxVertexMesh&, const OxNode&, OxTime) const override { return 0; }
    OxBoolProperty* m_enabled;
};

TEST_F(NodeData, playbackHoldsTheRigOnCachedFramesAndShowsTheDrapeAtItsEnd)
{
    const oxtest::Garment garment = oxtest::makeGarment();
    OptClothNodeData* data = garment.node->ensureNodeData();
    data->postLoadFinal();
    auto* rig = new RigStandIn;
    garment.node->getObject()->addModifier(rig);
    cacheFrames(*garment.model, 0, 2);
    const int step = oxScene->getTimeStep();
    // Playing starts before the first time change, so the steps below are handled as playback and
    // not as a user moving the time by hand.
    oxScene->setPlaying(true);
    EXPECT_FALSE(garment.mesh->isDrapeGeometryShown()) << "hidden while playing";
    oxScene->setTime(step);
    EXPECT_FALSE(rig->m_enabled->getBoolValue()) << "a cached frame holds the binding";
    EXPECT_FALSE(garment.mesh->isDrapeGeometryShown());
    oxScene->setTime(8 * step);
    EXPECT_TRUE(rig->m_enabled->getBoolValue()) << "an uncached frame gives it back";
    // Goes back to a cached frame, so the binding is held again when playback stops. The modifier
    // is switched off by hand for the same reason: the checks that follow can then only pass if
    // the end of playback restores both.
    oxScene->setTime(2 * step);
    garment.modifier->disable();
    oxScene->setPlaying(false);
    EXPECT_TRUE(rig->m_enabled->getBoolValue());
    EXPECT_TRUE(garment.mesh->isDrapeGeometryShown()) << "the end of playback shows the drape";
    EXPECT_TRUE(garment.modifier->isEnabled());
    // The binding's changes clear the drape (once an evaluation took the forced one).
    garment.node->getObject()->getCachedGeom(*garment.node);
    emit rig->modifierChanged();
    EXPECT_FALSE(garment.modifier->isEnabled());
}

TEST_F(NodeData, movingTheNodeAndClearingMarkTheDrapeForAReset)
{
    const oxtest::Garment garment = oxtest::makeGarment();
    OptClothNodeData* data = garment.node->ensureNodeData();
    // Finishing a drape takes the reset mark away and switches the modifier on. That is the state
    // the move below has to undo.
    EXPECT_TRUE(data->finishDrape());
    EXPECT_FALSE(data->isResetBeforeDrape());
    EXPECT_TRUE(garment.modifier->isEnabled());
    garment.node->getXPosControl()->setDoubleValue(1.0);
    EXPECT_TRUE(data->isResetBeforeDrape());
    EXPECT_FALSE(garment.modifier->isEnabled());
    // Finished once more so that the mark is gone again; otherwise the mark left by the move would
    // satisfy the check at the end.
    data->finishDrape();
    cacheFrames(*garment.model, 0, 3);
    data->doDeleteCacheAnim();
    EXPECT_FALSE(garment.model->HasCachedFrames());
    data->clearDrape();
    EXPECT_TRUE(data->isResetBeforeDrape());
    EXPECT_FALSE(garment.mesh->isDrapeGeometryShown());
}

TEST_F(NodeData, switchingTheObjectsShapeRebindsTheGarment)
{
    oxtest::Garment garment = oxtest::makeSheet(QStringLiteral("Skirt"), 3, 2, 0);
    OptClothNodeData* data = OptClothNodeData::find(garment.node);
    data->watchObject();
    auto* longer = new OptClothShape;
    longer->setName(QStringLiteral("Long"));
    // The second shape gets the same vertices at the same places, and no faces are needed for the
    // rebinding.
    longer->getClothMesh()->setVertexArray(garment.mesh->getNumVertices());
    for (int i = 0; i < garment.mesh->getNumVertices(); ++i)
        longer->getClothMesh()->setVertex(i, garment.mesh->getVertex(i));
    garment.node->getObject()->addShape(longer);
    longer->ensureSimulationData();
    // The first shape still has its model after the second was added, so its loss below is due to
    // the switch and not to adding the shape.
    ASSERT_NE(garment.data->getModel(), nullptr);
    // Shapes are chosen by index: 0 is the sheet's own and 1 the one just added.
    garment.node->getObject()->getGeometryControl()->setValue(1);
    EXPECT_EQ(garment.data->getModel(), nullptr) << "the other shape is released";
    CClothModel* bound = OptClothSimulationData::find(longer)->getModel();
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(data->getClothModel(), bound);
    EXPECT_TRUE(bound->IsActive());
    // The modifier has to follow to the new model's array as well. One that kept the old array
    // would go on reading from a model that its shape has released.
    EXPECT_EQ(garment.modifier->getEngineVertices(), bound->VertexArray());
}

TEST_F(NodeData, aCollisionPropertyOfAnotherClassLeavesNoList)
{
    OxTestFolder folder;
    const oxtest::Garment garment = oxtest::makeGarment();
    garment.node->ensureNodeData();
    // The list is replaced by a yes/no property of the same name, so after loading, the name is
    // found but the class does not fit. The getter then gives null, and callers have to be ready
    // for that.
    garment.node->removeProperty(QStringLiteral("ClothCollisionObjectProp"));
    garment.node->addProperty(new OxBoolProperty(QStringLiteral("ClothCollisionObjectProp")));
    ASSERT_TRUE(oxScene->saveScene(folder.filePath("other.kys")));
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(folder.filePath("other.kys")), OxScene::Ok);
    const OptClothNodeData* loaded = OptClothNodeData::find(oxScene->findNode(QStringLiteral("Skirt")));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getCollisionProperty(), nullptr);
}

TEST_F(NodeData, theCacheIsWrittenBesideTheSceneAndReadAfterLoading)
{
    OxTestFolder folder;
    const QString scene = folder.filePath("x.kys");
    {
        // The garment lives in its own block, so its pointers are out of reach before the scene is
        // cleared below.
        const oxtest::Garment garment = oxtest::makeGarment();
        garment.node->setLabel(QStringLiteral("Skirt"));
        garment.node->ensureNodeData();
        ASSERT_TRUE(oxScene->saveScene(scene));
        EXPECT_FALSE(QFileInfo::exists(folder.filePath("x_Skirt.ccd"))) << "no frames, no file";
        cacheFrames(*garment.model, 0, 30);
        // Saved while frame 5 is current, which is why a height of 5 is expected after loading.
        oxScene->setTime(5 * oxScene->getTimeStep());
        ASSERT_TRUE(oxScene->saveScene(scene));
        // The expected line holds the name, the first and last frame, 9 vertices, 31 frames and
        // then each frame number. Frames 0 to 30 make 31, so a count taken as last minus first
        // would fail.
        EXPECT_EQ(
            readCache(folder.filePath("x_Skirt.ccd")), QStringLiteral("Skirt 0 30 9 31 ") + [] {
                QStringList frames;
                for (int f = 0; f <= 30; ++f)
                    frames << QString::number(f);
                return frames.join(QLatin1Char(' '));
            }());
    }
    for (const int method : {int(OxReplaceScene), int(OxMergeScene)}) {
        SCOPED_TRACE(method == OxReplaceScene ? "replace" : "merge");
        oxScene->clear();
        // Merging gets a scene that already holds a node, so the garment has to find its cache
        // without being the only content.
        if (method == OxMergeScene)
            oxtest::addBox(QStringLiteral("Box"));
        ASSERT_EQ(oxScene->loadScene(scene, method), OxScene::Ok) << oxScene->getLastError().toStdString();
        const OptClothNodeData* data = OptClothNodeData::find(oxScene->findNode(QStringLiteral("Skirt")));
        ASSERT_NE(data, nullptr);
        CClothModel* model = data->getClothModel();
        ASSERT_NE(model, nullptr) << "bound once the node reached the scene";
        EXPECT_EQ(model->FirstFrame(), 0);
        EXPECT_EQ(model->LastFrame(), 30);
        EXPECT_EQ(firstHeight(*model), 5.0f) << "the current frame is loaded";
        ASSERT_NE(data->getModifier(), nullptr);
        EXPECT_TRUE(data->getModifier()->isEnabled()) << "and shown";
    }
}

TEST_F(NodeData, cacheNamesStayInTheFolderAndApartOnSaveAndLoad)
{
    OxTestFolder folder;
    // The scene lies one folder below the test folder. A label such as "../evil" that kept its
    // path step could then leave a file in the outer folder, where the listing after the save
    // would find it.
    QDir(folder.path()).mkpath(QStringLiteral("scenes"));
    const QString scene = folder.filePath("scenes/x.kys");
    // Two garments share the label "Skirt", so the second file gets the suffix _2. The names
    // inside the files are the node names, which differ, and so tell whose frames a file holds.
    const struct {
        const char* name;
        const char* label;
        const char* file;
    } garments[] = {
        {"Skirt1", "Skirt", "x_Skirt.ccd"}, {"Evil", "../evil", "x___evil.ccd"}, {"Skirt2", "Skirt", "x_Skirt_2.ccd"}};
    for (const auto& g : garments) {
        const oxtest::Garment garment = oxtest::makeGarment(QString::fromLatin1(g.name));
        garment.node->setLabel(QString::fromLatin1(g.label));
        garment.node->ensureNodeData();
        cacheFrames(*garment.model, 0, 2);
    }
    ASSERT_TRUE(oxScene->saveScene(scene));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 0) << "nothing written outside the scene's folder";
    // The space after the name makes the match exact: "Skirt1 " cannot be met by a longer name
    // that begins the same way.
    for (const auto& g : garments)
        EXPECT_TRUE(readCache(folder.filePath(QStringLiteral("scenes/") + g.file)).startsWith(QString::fromLatin1(g.name) + " "))
            << g.file;
    oxScene->clear();
    ASSERT_EQ(oxScene->loadScene(scene), OxScene::Ok);
    for (const auto& g : garments) {
        const OptClothNodeData* data = OptClothNodeData::find(oxScene->findNode(QString::fromLatin1(g.name)));
        ASSERT_NE(data, nullptr);
        // Loading has to arrive at the same file names as saving. If the suffix were given out
        // differently, one skirt would read the frames of the other.
        EXPECT_EQ(QFileInfo(data->cacheFileForLoad()).fileName(), QString::fromLatin1(g.file));
        ASSERT_NE(data->getClothModel(), nullptr);
        EXPECT_EQ(data->getClothModel()->LastFrame(), 2) << g.name;
    }
}

TEST_F(NodeData, aMissingCacheFolderFromTheFileFallsBackToTheScenesFolder)
{
    OxTestFolder folder;
    const QString scene = folder.filePath("x.kys");
    const oxtest::Garment garment = oxtest::makeGarment();
    garment.node->setLabel(QStringLiteral("Skirt"));
    OptClothNodeData* data = garment.node->ensureNodeData();
    cacheFrames(*garment.model, 0, 2);
    QDir(folder.path()).mkpath(QStringLiteral("cache"));
    // The folder is set while it exists and is stored with the scene. It is deleted only after the
    // save, so the loaded scene names a folder that is gone.
    data->setCacheFolder(folder.filePath("cache"));
    ASSERT_TRUE(oxScene->saveScene(scene));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath("cache/x_Skirt.ccd")));
    ASSERT_TRUE(QDir(folder.filePath("cache")).removeRecursively());
    oxScene->clear();
    const qint64 logStart = QFileInfo(oxApp->getLogFilePath()).size();
    ASSERT_EQ(oxScene->loadScene(scene), OxScene::Ok);
    const OptClothNodeData* loaded = OptClothNodeData::find(oxScene->findNode(QStringLiteral("Skirt")));
    ASSERT_NE(loaded, nullptr);
    // An empty folder setting stands for the scene's own folder, so the stale path is dropped on
    // load and not kept for the next save.
    EXPECT_TRUE(loaded->getCacheFolder().isEmpty());
    EXPECT_TRUE(logSince(logStart).contains(QStringLiteral("does not exist")));
}

TEST_F(NodeData, aDamagedCacheIsRefusedWithOneWarningAndTheSceneStillLoads)
{
    // The first position of the first frame: header 12, "Skirt" 5, range 8, counts 8, frame number 4.
    constexpr int kFirstPosition = 37;
    // Cutting 5 bytes leaves the last frame incomplete. The other two damages replace one float of
    // 4 bytes and keep the file's length, so a check of the size alone would accept them.
    const std::vector<std::pair<const char*, std::function<void(QByteArray&)>>> damages = {
        {"cut short", [](QByteArray& bytes) { bytes.chop(5); }},
        {"NaN position", [](QByteArray& bytes) { bytes.replace(kFirstPosition, 4, QByteArray::fromHex("0000c07f")); }},
        {"infinite position", [](QByteArray& bytes) { bytes.replace(kFirstPosition, 4, QByteArray::fromHex("0000807f")); }},
    };
    for (const auto& [name, damage] : damages) {
        OxTestFolder folder;
        const QString scene = folder.filePath("x.kys");
        const oxtest::Garment garment = oxtest::makeGarment();
        garment.node->setLabel(QStringLiteral("Skirt"));
        garment.node->ensureNodeData();
        cacheFrames(*garment.model, 0, 2);
        ASSERT_TRUE(oxScene->saveScene(scene)) << name;
        QFile file(folder.filePath("x_Skirt.ccd"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << name;
        QByteArray bytes = file.readAll();
        damage(bytes);
        // The old content is dropped before writing, since the shortened version would otherwise
        // keep the last 5 bytes of the old file and be whole again.
        file.resize(0);
        file.seek(0);
        file.write(bytes);
        // Closing flushes the buffered bytes, so the load below sees the damaged file.
        file.close();
        oxScene->clear();
        const qint64 logStart = QFileInfo(oxApp->getLogFilePath()).size();
        ASSERT_EQ(oxScene->loadScene(scene), OxScene::Ok) << name;
        const OptClothNodeData* loaded = OptClothNodeData::find(oxScene->findNode(QStringLiteral("Skirt")));
        ASSERT_NE(loaded, nullptr) << name;
        // The cache is refused as a whole: the intact frames are not kept either, while the
        // garment itself still has its model.
        EXPECT_FALSE(loaded->getClothModel()->HasCachedFrames()) << name;
        // Exactly one message is expected per load, so a warning for each bad value or each frame
        // would fail as well.
        EXPECT_EQ(logSince(logStart).count(QStringLiteral("The drape cache ")), 1)
            << name << ": " << logSince(logStart).toStdString();
        oxScene->clear();
    }
}

TEST_F(NodeData, aCacheThatCannotBeWrittenKeepsTheOldFileAndSaysSo)
{
    SmallDisk disk(64);
    // Where the small disk cannot be set up, the test is skipped and not failed.
    SKIP_WITHOUT_SMALL_DISK(disk);
    OxTestFolder folder;
    const QByteArray old("old drape");
    const QString cache = disk.putAndFill(QStringLiteral("x_Skirt.ccd"), old, 0);
    const oxtest::Garment garment = oxtest::makeGarment();
    garment.node->setLabel(QStringLiteral("Skirt"));
    OptClothNodeData* data = garment.node->ensureNodeData();
    data->setCacheFolder(QFileInfo(cache).absolutePath());
    // 201 frames of 9 vertices with three 4-byte floats each come to 21,708 bytes of positions,
    // far more than the 9 bytes of the old file.
    cacheFrames(*garment.model, 0, 200);
    const qint64 logStart = QFileInfo(oxApp->getLogFilePath()).size();
    // The scene itself goes to a normal folder and its save still reports success. A cache that
    // cannot be written is told through the log only, so the return value says nothing about it.
    EXPECT_TRUE(oxScene->saveScene(folder.filePath("x.kys")));
    EXPECT_EQ(SmallDisk::contents(cache), old);
    EXPECT_TRUE(logSince(logStart).contains(QStringLiteral("could not be written")));
}

} // namespace
