// Baking: the automatic bake from the baker's own thread and turning bake
// files into images.
#include "oxdelightrenderer.h"

#include "bakefilewriter.h"
#include "dlcalllog.h"
#include "oxabstracttexturebaker.h"
#include "oxapp.h"
#include "oxbakeroptions.h"
#include "oxcamera.h"
#include "oxdelightrenderscene.h"
#include "oxdelighttesthelpers.h"
#include "oximagerenderhandler.h"
#include "oxscene.h"
#include "oxtestenvironment.h"
#include "oxtesthelpers.h"
#include "oxtexturebakermgr.h"
#include "oxtextureconvertoroptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

// The baker the renderer tells when a bake image exists; found by this class name.
class Ox3DelightTextureBaker : public OxAbstractTextureBaker {
    Q_OBJECT
public:
    // Counts the calls rather than setting a flag, so a test can tell one notice from two, and no
    // notice from a late one.
    void saveFileFinished() override { ++finished; }
    int finished = 0;
};

namespace {

// Records the thread each bake call of the node arrives on.
class RecordingNode : public OxNode {
public:
    using OxNode::OxNode;
    // Notes the thread and then hands on to the base class, so the node still issues its real
    // scene calls and the bake runs its full course.
    void bake(const OxBakerSettings& settings) override
    {
        threads.append(QThread::currentThread());
        OxNode::bake(settings);
    }
    // Has no lock: the test reads it only after the baker's thread has been joined.
    QList<QThread*> threads;
};

using oxtest::ScriptedToolRenderer;
using oxtest::waitUntil;

// Gives one entry per non-empty line. Skipping empty parts drops the piece after the last newline,
// so a file holding "-ushort\n-bakeres\n" gives two entries, not three. A file that can't be
// opened gives an empty list, which then fails the caller's comparison.
QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Gives each test the shadow scene, a registered baker and a shell script that plays the texture
// tool. The scene and the baker manager belong to the application, so what SetUp adds to them
// TearDown takes out again.
class Baking : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        scene = oxtest::buildShadowScene(*oxScene);
        // The manager is handed the address of a fixture member, so the baker has to be removed
        // again before the fixture is destroyed.
        oxApp->getTextureBakerMgr()->addBaker(&baker);
        script = dir.filePath(QStringLiteral("fake-tdlmake"));
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The skin image takes a while, so that a normal map converted beside it would be
        // done first.
        file.write("#!/bin/sh\n"
                   "for last; do :; done\n"
                   "case \"$last\" in */skin.png) sleep 0.3;; esac\n"
                   "printf '%s\\n' \"$@\" > \"$last.args\"\n"
                   "touch \"$last\"\n");
        // Closing writes out the buffered text, and a script still open for writing may be refused
        // when it is started.
        file.close();
        // Without the execute permission the script couldn't be started as a program.
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void TearDown() override
    {
        oxApp->getTextureBakerMgr()->removeBaker(&baker);
        oxScene->clear();
    }
    OxBakerOptions bakeOptions() const
    {
        OxBakerOptions options;
        // Width and height differ on purpose: the tool is expected to get "-bakeres 1024", so
        // passing the height by mistake would show up as 512.
        options.imageSize = QSize(1024, 512);
        options.bakerFileName = dir.filePath(QStringLiteral("skin.bake"));
        options.renderImageFileName = dir.filePath(QStringLiteral("skin.png"));
        options.xPixelSamples = options.yPixelSamples = 1.0f;
        return options;
    }

    // A bake file of an even red over the whole UV square.
    static void writeBakeFile(const QString& path)
    {
        BakeFileWriter writer;
        // A fatal assertion here leaves only this helper; the calling test goes on and fails on
        // what it then finds.
        ASSERT_TRUE(writer.open(path.toStdString()));
        // Both loops include 8, which puts samples on the borders of the square: 9 by 9, or 81
        // samples, at steps of 0.125 from 0 to 1.
        for (int i = 0; i <= 8; ++i)
            for (int j = 0; j <= 8; ++j) {
                BakeSample sample;
                sample.u = float(i) / 8.0f;
                sample.v = float(j) / 8.0f;
                sample.r = 1.0f;
                writer.add(sample);
            }
        ASSERT_TRUE(writer.close()) << writer.error();
    }
    // Images land in the test's own folder under the base name of their bake file, so b_skin.bake
    // becomes b_skin.png. The size of 64 by 32 differs from that of the render handlers used with
    // it, which shows whose size the image takes.
    OxTextureConvertorOptions convertOptions() const
    {
        OxTextureConvertorOptions options;
        options.uvMapName = QStringLiteral("default");
        options.templateName = QStringLiteral("Skin");
        options.imageType = QStringLiteral("png");
        options.convertedImageFolder = dir.path();
        options.imageSize = QSize(64, 32);
        options.xPixelSamples = options.yPixelSamples = 1.0f;
        return options;
    }

    // Removed with its contents when the fixture is destroyed, so each test starts with an empty
    // folder.
    QTemporaryDir dir;
    QString script;
    oxtest::ShadowScene scene;
    Ox3DelightTextureBaker baker;
};

} // namespace

// Runs autoBake on a second thread while this one, the GUI thread, keeps polling. The node's bake
// call has to arrive here although the bake was started elsewhere.
TEST_F(Baking, anAutomaticBakeFromTheBakersThreadIssuesSceneCallsOnTheGuiThread)
{
    auto* plane = new RecordingNode(QStringLiteral("Textured"));
    plane->setObject(oxtest::makeGroundObject());
    oxScene->addNode(plane);
    // Taken before the bake, which moves the camera to frame its view, and compared with the
    // position afterwards.
    const OxVec3 cameraPosition = scene.camera->getWSPos();

    OxDelightRenderer renderer;
    QSignalSpy about(&renderer, &OxRenderer::aboutToRender);
    QSignalSpy finished(&renderer, &OxRenderer::renderFinished);
    OxImageRenderHandler handler(QSize(64, 64), 0, QString());
    QList<OxNode*> nodes = {plane};
    const QString previous = QDir::currentPath();
    // The bake writes render.tiff relative to the current folder, so that folder is switched to
    // the temporary one for the time of the bake.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // Atomic because this thread polls it while the baker's thread sets it. The plain result needs
    // no such care, as it is read only after the thread has been joined.
    std::atomic<bool> done{false};
    bool result = false;
    QThread* bakerThread = QThread::create([&] {
        result = renderer.autoBake(&handler, scene.camera, nodes, bakeOptions());
        done = true;
    });
    bakerThread->start();
    // This wait must come before the join below. The join blocks the GUI thread, and the bake
    // can't finish until that thread has run the node's call.
    waitUntil([&] { return done.load(); });
    bakerThread->wait();
    // QThread::create leaves the thread object to the caller, and it may be deleted only once the
    // thread has finished.
    delete bakerThread;
    // Restored before the first assertion, so a failure can't leave the whole test program in a
    // folder that is about to vanish.
    QDir::setCurrent(previous);

    ASSERT_TRUE(done);
    EXPECT_TRUE(result);
    // Comparing whole lists checks two things at once: the node was baked exactly once, and on the
    // thread the application object lives in.
    EXPECT_EQ(plane->threads, QList<QThread*>({QCoreApplication::instance()->thread()}));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("render.tiff"))));
    EXPECT_EQ(about.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(renderer.isRendering());
    // Framing the bake leaves the camera where it was.
    EXPECT_NEAR((scene.camera->getWSPos() - cameraPosition).length(), 0.0f, 1e-4f);
}

TEST_F(Baking, shadowMapsAreMadeForTheFirstMaterialAndSimultaneousBakesAreNamedSurfaces)
{
    // With materials baked one after another, material 0 makes the shadow map and material 1
    // issues no shadow pass. A simultaneous bake still makes one, and its status speaks of
    // surfaces even though a material name is set.
    const struct {
        int currentMaterial;
        bool simultaneous;
        int shadowPasses;
        const char* status;
    } cases[] = {
        {0, false, 1, "Baking Skin..."},
        {1, false, 0, "Baking Skin..."},
        {0, true, 1, "Baking surfaces..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.currentMaterial);
        OxBakerOptions options = bakeOptions();
        options.materialCount = c.simultaneous ? 2 : 3;
        options.currentMaterial = c.currentMaterial;
        options.bakeSimultaneously = c.simultaneous;
        options.materialName = QStringLiteral("Skin");
        OxDelightRenderer renderer;
        OxImageRenderHandler handler(QSize(32, 32), 0, QString());
        QSignalSpy status(oxApp, &OxApp::statusLineChanged);
        QList<OxNode*> nodes = {scene.plane, scene.sphere};
        // Emptied for each case, so the passes of the case before aren't counted again.
        DlCallLog::clear();
        DlCallLog::enable();
        EXPECT_TRUE(renderer.bake(&handler, scene.camera, nodes, options));
        DlCallLog::disable();
        int shadowPasses = 0;
        // A shadow pass is known by its Display request, whose second argument, the display type,
        // names dsm.dpy. The name is tested first, so other requests are never asked for a second
        // argument, and each match adds 1 to the count.
        for (const DlRequest& request : DlCallLog::entries())
            shadowPasses += request.name == "Display" && request.args.at(1).strings.at(0).find("dsm.dpy") != std::string::npos;
        EXPECT_EQ(shadowPasses, c.shadowPasses);
        QStringList texts;
        for (const QList<QVariant>& s : status)
            texts << s.at(0).toString();
        // The text may come anywhere among the status changes, so other messages before or after
        // it don't matter.
        EXPECT_TRUE(texts.contains(QLatin1String(c.status))) << texts.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(texts.contains(QStringLiteral("Bake Cancelled")));
    }
}

// Having no work counts as success. Neither call may announce a render or send the library a
// single request, not even the one that opens a context.
TEST_F(Baking, nothingToBakeOrConvertSucceedsWithoutRendering)
{
    OxDelightRenderer renderer;
    QSignalSpy about(&renderer, &OxRenderer::aboutToRender);
    OxImageRenderHandler handler(QSize(16, 16), 0, QString());
    DlCallLog::clear();
    DlCallLog::enable();
    QList<OxNode*> none;
    EXPECT_TRUE(renderer.autoBake(&handler, scene.camera, none, bakeOptions()));
    // With a node selected, it isn't an empty selection that leaves the conversion without work;
    // it gets default options and no bake file from this test.
    oxScene->selectNode(scene.plane);
    EXPECT_TRUE(renderer.textureConvert(&handler, scene.camera, OxTextureConvertorOptions()));
    DlCallLog::disable();
    EXPECT_TRUE(DlCallLog::entries().empty());
    EXPECT_EQ(about.count(), 0);
}

// saveBakeImage is called without waiting, so the baker's notice is the only sign of completion.
// With a normal map there are two images and still one notice, which must come after the slow skin
// image as well.
TEST_F(Baking, bakeFilesBecomeImagesAndTheBakerHearsOfTheLastOne)
{
    const struct {
        bool normalMap;
        QStringList images;
    } cases[] = {
        {false, {"skin.png"}},
        {true, {"skin.png", "normal_skin.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.normalMap);
        // Reset because the wait below looks for exactly one notice per case.
        baker.finished = 0;
        OxBakerOptions options = bakeOptions();
        options.normalMap = c.normalMap;
        options.normalMapBakerFileName = dir.filePath(QStringLiteral("normal.bake"));
        ScriptedToolRenderer renderer(script);
        renderer.saveBakeImage(options, false);
        waitUntil([&] { return baker.finished == 1; });
        // Checked again because the result of the wait isn't used.
        EXPECT_EQ(baker.finished, 1);
        // When the baker hears, every image is there.
        for (const QString& image : c.images) {
            const QStringList args = readLines(dir.filePath(image + QStringLiteral(".args")));
            // The prefix tells which bake file an image comes from: normal_skin.png from
            // normal.bake, skin.png from skin.bake.
            const QString bakeFile =
                image.startsWith(QStringLiteral("normal_")) ? options.normalMapBakerFileName : options.bakerFileName;
            // The whole list is compared, so an added option or a changed order fails. The image
            // has to stay last, since the script takes its last argument for the output.
            EXPECT_EQ(args, QStringList({"-ushort", "-bakeres", "1024", "-nomipmap", bakeFile, dir.filePath(image)}));
        }
        // Otherwise the second case could read the skin.png.args of the first and pass without a
        // new run of the tool.
        for (const QString& image : c.images)
            QFile::remove(dir.filePath(image + QStringLiteral(".args")));
    }
}

TEST_F(Baking, waitingForABakeImageLogsHowLongItTook)
{
    ScriptedToolRenderer renderer(script);
    // With true the call returns only when the image is there, so the checks follow without a wait
    // of their own.
    renderer.saveBakeImage(bakeOptions(), true);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("skin.png"))));
    EXPECT_TRUE(oxtest::readLog().contains(QRegularExpression(QStringLiteral("Image created in 0 min \\d+\\.\\d sec\\."))));
    // A caller that waits learns the result from the return, so the baker isn't told.
    EXPECT_EQ(baker.finished, 0);
}

TEST_F(Baking, aTextureConversionRendersTheSelectionAndTurnsBakeFilesIntoImages)
{
    // This folder belongs to the application, not to the test, so bake files left in it would be
    // picked up by a later conversion.
    const QDir convert(oxApp->getTempTextureConvertPath());
    // Two bake files: an unreadable one first, which is skipped, then a good one.
    QFile broken(convert.filePath(QStringLiteral("a_broken.bake")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a bake file");
    broken.close();
    writeBakeFile(convert.filePath(QStringLiteral("b_skin.bake")));
    const OxTextureConvertorOptions options = convertOptions();
    // Clears the selection first, so that the plane alone is converted.
    oxScene->selectAllNodes(false);
    oxScene->selectNode(scene.plane);
    OxDelightRenderer renderer;
    OxImageRenderHandler handler(QSize(32, 32), 0, QString());
    QSignalSpy status(oxApp, &OxApp::statusLineChanged);
    DlCallLog::clear();
    DlCallLog::enable();
    EXPECT_TRUE(renderer.textureConvert(&handler, scene.camera, options));
    DlCallLog::disable();

    int declared = 0;
    int surfaces = 0;
    for (const DlRequest& request : DlCallLog::entries()) {
        declared += request.name == "Declare";
        surfaces += request.name == "Surface";
    }
    // Exactly two declarations are expected for the whole conversion, while the number of surfaces
    // only has a lower bound.
    EXPECT_EQ(declared, 2);
    EXPECT_GE(surfaces, 1);
    EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("Finished Converting"));
    // The unreadable bake file has to be gone too, not only the one that was converted.
    EXPECT_TRUE(convert.entryList({QStringLiteral("*.bake")}, QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("a_broken.png"))));
    const QImage converted(dir.filePath(QStringLiteral("b_skin.png")));
    // The size comes from the conversion options, not from the handler's 32 by 32.
    EXPECT_EQ(converted.size(), QSize(64, 32));
}

#include "oxdelightbake_test.moc"

// A conversion cancelled once its first texture is made replaces none of
// the textures on disk.
TEST_F(Baking, aCancelledConversionLeavesEveryTextureAsItWas)
{
    const QDir convert(oxApp->getTempTextureConvertPath());
    // Two bake files are needed, so that the cancel falls after the first texture and before the
    // second. The old textures carry the names the new ones would get.
    for (const char* name : {"b_skin", "c_skin"}) {
        writeBakeFile(convert.filePath(QLatin1String(name) + QStringLiteral(".bake")));
        QFile old(dir.filePath(QLatin1String(name) + QStringLiteral(".png")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old texture") > 0);
    }
    oxScene->selectAllNodes(false);
    oxScene->selectNode(scene.plane);
    // Other stages report progress as well, so the text limits the cancel to the saving of
    // textures. A value of 1 means the first texture is done; at 0 nothing would have been made
    // yet.
    const QMetaObject::Connection cancel = QObject::connect(oxApp, &OxApp::progressChanged, [](int value, int) {
        if (value >= 1 && oxApp->getProgressText() == QLatin1String("Saving textures"))
            oxApp->cancelProgress();
    });
    OxDelightRenderer renderer;
    OxImageRenderHandler handler(QSize(32, 32), 0, QString());
    EXPECT_FALSE(renderer.textureConvert(&handler, scene.camera, convertOptions()));
    // The application outlives the test, so a connection left behind would cancel later
    // conversions too.
    QObject::disconnect(cancel);
    for (const char* name : {"b_skin", "c_skin"}) {
        QFile texture(dir.filePath(QLatin1String(name) + QStringLiteral(".png")));
        ASSERT_TRUE(texture.open(QIODevice::ReadOnly));
        EXPECT_EQ(texture.readAll(), QByteArray("old texture")) << name;
    }
    // A cancelled conversion may leave its bake files, and the next conversion from the shared
    // folder would take them in.
    for (const QString& left : convert.entryList({QStringLiteral("*.bake")}, QDir::Files))
        QFile::remove(convert.filePath(left));
}
