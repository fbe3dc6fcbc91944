// The texture baker against a recording renderer registered as the
// application's renderer, in a shown main window (its viewport gives the
// camera and background): the three manual modes, the automatic bake's
// lifecycle and traces, and the bakes that must not render.
#include "bakescene.h"
#include "oxapp.h"
#include "oxbakeroptions.h"
#include "oxmainwindowtest.h"
#include "oxmaterial.h"
#include "oxquestions.h"
#include "oxscene.h"
#include "oxtexturebakermgr.h"
#include "recordingdelightrenderer.h"
#include "recordingtexturebaker.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each name gets a new material on a plane of its own. The result keeps the order of the names, so
// tests can compare it index for index with what was baked.
QList<OxMaterial*> addPlanes(const QStringList& names)
{
    QList<OxMaterial*> materials;
    for (const QString& name : names)
        materials << oxtest::addBakePlane(name);
    return materials;
}

// Comparing names instead of pointers lets a failed expectation print which materials differ.
QStringList namesOf(const QList<OxMaterial*>& materials)
{
    QStringList names;
    for (const OxMaterial* material : materials)
        names << material->getName();
    return names;
}

// Each test gets a new baker, while the renderer is made once and shared by all of them. The
// renderer holds a pointer into the baker's event list and the texture baker manager holds the
// baker itself, so TearDown has to undo both before the baker is destroyed.
class FakeRendererBake : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        oxScene->clear();
        renderer = OxDelightRenderer::registered();
        // Renderer and baker write to one list, so a test can check the order of lifecycle steps
        // and render calls against each other.
        renderer->events = &baker.events;
        oxApp->getTextureBakerMgr()->setBakerOptions(OxBakerOptions());
        // The renderer answers a conversion by looking the baker up in the manager by class name.
        // Without this registration the make events of a manual bake would get no answer.
        oxApp->getTextureBakerMgr()->addBaker(&baker);
        // The folder does not exist yet; the bake has to create it. The closing slash matters
        // because the expected paths are made by appending file names directly.
        folder = dir.path() + QStringLiteral("/textures/");
        temp = oxApp->getTempPath() + QLatin1Char('/');
        options()->setRenderImgFilePath(folder);
        baker.setUseOptionsFolder(true);
        // Manual bakes run with make events here. Tests of the automatic bake switch them off,
        // since it does nothing while they are on.
        baker.setUseMakeEvents(true);
    }
    void TearDown() override
    {
        // The renderer outlives the fixture, so its pointer to the baker's events must be cleared
        // before the baker goes.
        renderer->events = nullptr;
        oxApp->getTextureBakerMgr()->removeBaker(&baker);
        oxApp->getTextureBakerMgr()->setBakerOptions(OxBakerOptions());
        MainWindowTest::TearDown();
    }
    OxBakerOptions* options() const { return baker.getBakeOptions(); }
    // Gives the expected image path for each name: "Skin" becomes the texture folder followed by
    // "Skin.tif".
    QStringList images(const QStringList& names) const
    {
        QStringList files;
        for (const QString& name : names)
            files << folder + name + QStringLiteral(".tif");
        return files;
    }

    RecordingTextureBaker baker;
    OxDelightRenderer* renderer = nullptr;
    QTemporaryDir dir;
    QString folder;
    QString temp;
};

} // namespace

// Each row sets the two mode flags, bakes its materials and compares three views of the result:
// the renders, the images the baker recorded and the conversions the renderer was asked for. With
// both flags off, the materials are baked one at a time.
TEST_F(FakeRendererBake, theThreeManualModesRecordTheirTexturesAndHandTheirOptionsToMakeEvents)
{
    const struct {
        const char* mode;
        bool oneTexture;
        bool simultaneous;
        QStringList materials;
        // Numbers of the renders that fail, counted from 1 within the row.
        QList<int> failing;
        int edge;
        // The three lists differ by mode. One texture for Skin and Eyes takes one render, records
        // Skin.tif twice, once per material, and converts it once. The simultaneous bake also
        // takes one render but records and converts two images.
        QStringList baked;
        QStringList recorded;
        QStringList converted;
    } cases[] = {
        {"one texture", true, false, {"Skin", "Eyes"}, {}, 1024, {"Skin"}, {"Skin", "Skin"}, {"Skin"}},
        {"simultaneous", false, true, {"Skin", "Eyes"}, {}, 1024, {"Skin"}, {"Skin", "Eyes"}, {"Skin", "Eyes"}},
        // The third of five fails: the fourth and fifth are not baked.
        {"one at a time", false, false, {"A", "B", "C", "D", "E"}, {3}, 768, {"A", "B", "C"}, {"A", "B"}, {"A", "B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // Without this, the planes of the row before would still be in the scene, Skin and Eyes
        // among them.
        oxScene->clear();
        const QList<OxMaterial*> materials = addPlanes(c.materials);
        options()->bakeAsOneTexture = c.oneTexture;
        options()->bakeSimultaneously = c.simultaneous;
        // A completed bake switches this flag off, as checked below, so each row has to switch it
        // on again.
        baker.setUseOptionsFolder(true);
        // The renderer numbers a bake by counting its recorded calls. The record must be empty for
        // the 3 in the last row to mean that row's third bake.
        renderer->calls.clear();
        renderer->failing = c.failing;
        oxtest::BakerTraces warnings;
        baker.bakeMaterials(materials);

        const QList<OxDelightRenderer::Call> bakes = renderer->bakes();
        QStringList baked;
        for (const OxDelightRenderer::Call& call : bakes) {
            EXPECT_EQ(call.kind, QStringLiteral("bake"));
            EXPECT_EQ(call.size, QSize(c.edge, c.edge));
            baked << call.options.materialName;
        }
        EXPECT_EQ(baked, c.baked);
        if (c.oneTexture || c.simultaneous) {
            // The single render must cover the plane nodes of both materials.
            EXPECT_EQ(bakes.first().nodes.size(), 2);
        }
        EXPECT_EQ(baker.getBakedImageFiles(), images(c.recorded));
        // Index for index with the images: in one texture every material has the first one's.
        EXPECT_EQ(namesOf(baker.getBakedMaterials()), c.materials.mid(0, c.recorded.size()));

        const QList<OxDelightRenderer::Call> conversions = renderer->conversions();
        // The loop below indexes the expected names by conversion, so the test stops here when the
        // counts differ.
        ASSERT_EQ(conversions.size(), c.converted.size());
        for (int i = 0; i < conversions.size(); ++i) {
            // The renderer stored a copy of the options at each call, so this shows what that
            // conversion was given, whatever the bake changed afterwards.
            const OxBakerOptions& copy = conversions.at(i).options;
            EXPECT_FALSE(conversions.at(i).wait);
            EXPECT_EQ(copy.renderImageFileName, images(c.converted).at(i));
            EXPECT_EQ(copy.bakerFileName, temp + c.converted.at(i) + QStringLiteral(".bake"));
            // In a simultaneous bake the index tells which material's image is converted: 0 for
            // Skin, 1 for Eyes. The other modes leave it at 0 for each conversion, also for B.
            EXPECT_EQ(copy.currentMaterial, c.simultaneous ? i : 0);
        }
        // Every make event was answered before the bake returned.
        EXPECT_EQ(baker.getPendingMakeEvents(), 0);
        EXPECT_FALSE(baker.isBaking());
        EXPECT_FALSE(baker.getUseOptionsFolder());
        EXPECT_TRUE(options()->materialNames.isEmpty());
        EXPECT_TRUE(QFileInfo(folder).isDir());
        const QStringList traces = warnings.traces();
        ASSERT_FALSE(traces.isEmpty());
        // Each name is followed by a comma and a blank, the last one too.
        EXPECT_EQ(traces.first(), QStringLiteral("Texture Baker: Starting manual baking of next materials: ") +
                                      c.materials.join(QStringLiteral(", ")) + QStringLiteral(", "));
        // The trace must be there exactly when the row has a failing render.
        EXPECT_EQ(traces.contains(QStringLiteral("Manual baking canceled or error occurred.")), !c.failing.isEmpty());
    }
}

// Two materials baked one at a time give seven traces: the starting line, then for each material
// its duration, its bake file name and its image file name. The durations therefore stand at index
// 1 and 4.
TEST_F(FakeRendererBake, aManualBakeTracesEachTextureAfterItsDuration)
{
    const QList<OxMaterial*> materials = addPlanes({"A", "B"});
    oxtest::BakerTraces warnings;
    baker.bakeMaterials(materials);
    QStringList traces = warnings.traces();
    ASSERT_EQ(traces.size(), 7);
    EXPECT_TRUE(traces.at(0).endsWith(QStringLiteral("A, B, ")));
    for (int i : {1, 4})
        EXPECT_TRUE(traces.at(i).startsWith(QStringLiteral("Texture Baker (manual): Baked in 0 min ")))
            << traces.at(i).toStdString();
    EXPECT_EQ(traces.mid(2, 2), QStringList({QStringLiteral("Texture Baker (manual): bake file name is ") + temp + "A.bake",
                                             QStringLiteral("Texture Baker (manual): image file name is ") + folder + "A.tif"}));
    EXPECT_EQ(traces.at(6), QStringLiteral("Texture Baker (manual): image file name is ") + folder + "B.tif");
    // Both renders come before the first conversion, so images are converted only after the last
    // material was rendered.
    EXPECT_EQ(baker.events, QStringList({"readyBake", "startBake", "bake", "bake", "saveBakeImage", "saveBakeImage", "endBake"}));
}

// The third row is the counterpart of the second: the same bake type with a normal map does
// render, trace and show progress, which proves that the checks can tell the difference.
TEST_F(FakeRendererBake, nothingToBakeRendersNothingTracesNothingAndShowsNoProgress)
{
    const QList<OxMaterial*> materials = addPlanes({"Skin"});
    const struct {
        const char* what;
        QList<OxMaterial*> materials;
        int type;
        bool normalMap;
        int bakes;
    } cases[] = {
        {"an empty list", {}, OxBakerOptions::IlluminationAndShaders, false, 0},
        {"type 3 without normal map", materials, OxBakerOptions::NoBake, false, 0},
        {"type 3 with a normal map", materials, OxBakerOptions::NoBake, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        options()->setBakerType(c.type);
        options()->normalMap = c.normalMap;
        renderer->calls.clear();
        // A new spy and a new trace recorder per row keep the signals and lines of earlier rows
        // out of the count.
        QSignalSpy progress(oxApp, &OxApp::progressStarted);
        oxtest::BakerTraces warnings;
        baker.bakeMaterials(c.materials);
        EXPECT_EQ(renderer->bakes().size(), c.bakes);
        // Both sides are truth values: the signal must be missing exactly when the row expects no
        // render.
        EXPECT_EQ(progress.isEmpty(), c.bakes == 0);
        EXPECT_EQ(warnings.traces().isEmpty(), c.bakes == 0);
    }
}

// The options are set to a size and a bake type that the automatic bake does not render with. The
// render is still made at 512 x 512 with illumination and shaders, while the image size in its
// options stays 64 x 64.
TEST_F(FakeRendererBake, anAutomaticBakeRunsTheLifecycleInOrderAndRecordsItsTexture)
{
    OxMaterial* skin = addPlanes({"Skin"}).first();
    options()->imageSize = QSize(64, 64);
    options()->setBakerType(OxBakerOptions::Shaders);
    baker.setUseMakeEvents(false);
    oxtest::BakerTraces warnings;
    baker.autoBakeMaterial(skin);

    // The conversion is asked to wait, so no make event is left open, and finishBaking can follow
    // it directly.
    EXPECT_EQ(baker.events, QStringList({"readyBake", "startBake", "autoBake", "endBake", "finishBake", "saveBakeImage(wait)",
                                         "finishBaking"}));
    const QStringList traces = warnings.traces();
    ASSERT_EQ(traces.size(), 4);
    EXPECT_EQ(traces.at(0), QStringLiteral("Texture Baker (auto): Starting auto baking the material Skin"));
    EXPECT_EQ(traces.at(1), QStringLiteral("Texture Baker (auto): 1 nodes are set for baking."));
    EXPECT_TRUE(traces.at(2).startsWith(QStringLiteral("Texture Baker (auto): Baked in 0 min ")));
    EXPECT_EQ(traces.at(3), QStringLiteral("Texture Baker (auto): Nodes auto baking finished..."));
    // value(0) gives an empty call when nothing was rendered, so the expectations fail instead of
    // reading past the end of the list.
    const OxDelightRenderer::Call render = renderer->bakes().value(0);
    EXPECT_EQ(render.size, QSize(512, 512));
    EXPECT_EQ(render.options.bakerType, int(OxBakerOptions::IlluminationAndShaders));
    EXPECT_EQ(render.options.materialNames, QStringList({"Skin"}));
    EXPECT_TRUE(render.options.autoBakeMode);
    EXPECT_EQ(render.options.renderImageFileName, folder + QStringLiteral("Skin.tif"));
    EXPECT_EQ(render.options.bakerFileName, temp + QStringLiteral("Skin.bake"));
    EXPECT_EQ(render.options.imageSize, QSize(64, 64));
    EXPECT_EQ(baker.getBakedImageFiles(), QStringList({folder + QStringLiteral("Skin.tif")}));
    EXPECT_EQ(baker.getBakedMaterials(), QList<OxMaterial*>({skin}));
    // The material's name was in the options during the render, as the copy above shows, and is
    // taken out again afterwards.
    EXPECT_TRUE(options()->materialNames.isEmpty());
    EXPECT_FALSE(baker.isBaking());
}

// First the only render fails, then three bakes are started that must not get as far as the
// lifecycle.
TEST_F(FakeRendererBake, anAutomaticBakeThatFailsOrHasNothingToDoRecordsNothing)
{
    OxMaterial* skin = addPlanes({"Skin"}).first();
    baker.setUseMakeEvents(false);
    renderer->failing = {1};
    {
        oxtest::BakerTraces warnings;
        baker.autoBakeMaterial(skin);
        EXPECT_EQ(warnings.traces().last(), QStringLiteral("Texture Baker (auto): Auto baking in autoBakeNodes interrupted."));
    }
    // A failed render still closes the lifecycle with endBake and finishBake, but neither a
    // conversion nor finishBaking follows.
    EXPECT_EQ(baker.events, QStringList({"readyBake", "startBake", "autoBake", "endBake", "finishBake"}));
    EXPECT_TRUE(baker.getBakedImageFiles().isEmpty());
    EXPECT_TRUE(options()->materialNames.isEmpty());

    // With make events the automatic bake stays away; a material that no node uses has nothing to bake.
    baker.events.clear();
    renderer->calls.clear();
    // A copy by value, so that it keeps the old settings if a bake changes the live options.
    const OxBakerOptions before = *options();
    baker.setUseMakeEvents(true);
    baker.autoBakeMaterial(skin);
    baker.setUseMakeEvents(false);
    // No node is given this material, so the baker finds nothing in the scene to render for it.
    OxMaterial unused(QStringLiteral("Unused"));
    oxtest::BakerTraces quiet;
    baker.autoBakeMaterial(&unused);
    baker.autoBakeMaterial(nullptr);
    EXPECT_TRUE(baker.events.isEmpty());
    EXPECT_TRUE(renderer->calls.isEmpty());
    EXPECT_TRUE(quiet.traces().isEmpty());
    EXPECT_EQ(options()->getBakerType(), before.getBakerType());
    EXPECT_EQ(options()->renderImageFileName, before.renderImageFileName);
}

// A first bake succeeds to leave one recorded image behind. Then the folder is made impossible and
// both kinds of bake are tried; neither may change the recorded images or the options.
TEST_F(FakeRendererBake, aFolderThatCannotBeMadeShowsTheBoxAndLeavesEverythingAsItWas)
{
    OxMaterial* skin = addPlanes({"Skin"}).first();
    baker.bakeMaterials({skin});
    ASSERT_EQ(baker.getBakedImageFiles().size(), 1);
    // A plain file stands where a directory would be needed, so no folder can be created below it.
    QFile blocker(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unmakeable = blocker.fileName() + QStringLiteral("/textures/");
    options()->setRenderImgFilePath(unmakeable);
    // This name and the file name below are marks: a bake that started to fill in the options
    // would replace or remove them.
    options()->addBakeMaterialName(QStringLiteral("Kept"));
    options()->setRenderImgFilename(QStringLiteral("kept.tif"));
    const OxBakerOptions before = *options();
    const QStringList files = baker.getBakedImageFiles();

    for (bool automatic : {false, true}) {
        SCOPED_TRACE(automatic);
        OxQuestions::reset();
        // The message box is answered from this queue, so the test does not wait for a user.
        OxQuestions::queueButton(QMessageBox::Ok);
        baker.setUseOptionsFolder(true);
        baker.setUseMakeEvents(!automatic);
        renderer->calls.clear();
        if (automatic)
            baker.autoBakeMaterial(skin);
        else
            baker.bakeMaterials({skin});
        // The list must hold this one message, so the box is shown once per bake.
        EXPECT_EQ(
            OxQuestions::askedQuestions(),
            QStringList(QStringLiteral("Checking And Creating Render Image Path:: Can not create file path: ") + unmakeable));
        EXPECT_TRUE(renderer->calls.isEmpty());
        EXPECT_EQ(baker.getBakedImageFiles(), files);
        // Unlike after a completed bake, the flag stays on.
        EXPECT_TRUE(baker.getUseOptionsFolder());
        EXPECT_FALSE(baker.isBaking());
        EXPECT_EQ(options()->materialNames, before.materialNames);
        EXPECT_EQ(options()->renderImageFileName, before.renderImageFileName);
        EXPECT_EQ(options()->bakerFileName, before.bakerFileName);
        EXPECT_EQ(options()->autoBakeMode, before.autoBakeMode);
    }
}

// The name "../x" must come out as "__x" in both the image and the bake file, for the manual and
// the automatic bake alike.
TEST_F(FakeRendererBake, aMaterialNameThatLeadsOutOfTheFolderBakesInsideIt)
{
    for (bool automatic : {false, true}) {
        SCOPED_TRACE(automatic);
        oxScene->clear();
        OxMaterial* odd = addPlanes({"../x"}).first();
        renderer->calls.clear();
        baker.setUseOptionsFolder(true);
        baker.setUseMakeEvents(!automatic);
        if (automatic)
            baker.autoBakeMaterial(odd);
        else
            baker.bakeMaterials({odd});
        EXPECT_EQ(baker.getBakedImageFiles(), QStringList({folder + QStringLiteral("__x.tif")}));
        const QList<OxDelightRenderer::Call> conversions = renderer->conversions();
        ASSERT_EQ(conversions.size(), 1);
        EXPECT_EQ(conversions.first().options.bakerFileName, temp + QStringLiteral("__x.bake"));
        // absolutePath leaves out the file name and the closing slash, so the slash is added back
        // before the comparison.
        EXPECT_EQ(QFileInfo(conversions.first().options.renderImageFileName).absolutePath() + QLatin1Char('/'), folder);
    }
}

// Without a main window there is no viewport to bake from.
TEST(BakeWithoutViewport, endsWithoutRenderingAndClosesTheLifecycle)
{
    // With the renderer registered, only the viewport is lacking, so the expected reason cannot be
    // mixed up with that of a missing renderer.
    OxDelightRenderer* renderer = OxDelightRenderer::registered();
    oxScene->clear();
    OxMaterial* skin = oxtest::addBakePlane(QStringLiteral("Skin"));
    RecordingTextureBaker baker;
    expectBakesEndUnrendered(baker, skin, QStringLiteral("There is no active 3D viewport to bake from; nothing is baked."));
    EXPECT_TRUE(renderer->calls.isEmpty());
    // The scene belongs to the application and would carry the plane into later tests.
    oxScene->clear();
}
