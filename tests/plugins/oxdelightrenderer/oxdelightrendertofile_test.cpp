// Rendering into an image file: the file changes only when a render
// completes; a cancelled or failed render leaves it, and no temporary file,
// behind.
#include "oxdelightrenderer.h"

#include "oxapp.h"
#include "oxdelightoptions.h"
#include "oxdelightrenderscene.h"
#include "oximagerenderhandler.h"
#include "oxquestions.h"
#include "oxrendermgr.h"
#include "oxrenderoptions.h"
#include "oxscene.h"
#include "oxspotlight.h"
#include "oxtestfiles.h"
#include "oxtesthelpers.h"
#include "smalldisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A renderer whose library fails inside the world's end, after the buckets.
class BrokenWorldEndRenderer : public OxDelightRenderer {
public:
    void DiWorldEnd() override
    {
        OxDelightRenderer::DiWorldEnd();
        throw std::runtime_error("library failure");
    }
};

// Writes frames to files and cancels the render when frame `cancelInFrame` begins.
class CancellingImageHandler : public OxImageRenderHandler {
public:
    CancellingImageHandler(const QString& fileName, int frames, OxRenderer* renderer, int cancelInFrame)
        : OxImageRenderHandler(QSize(16, 12), 0, fileName), m_renderer(renderer), m_cancelInFrame(cancelInFrame)
    {
        setNumFrames(frames);
    }
    void beginFrame(int index) override
    {
        OxImageRenderHandler::beginFrame(index);
        if (index == m_cancelInFrame)
            m_renderer->killRender();
    }

private:
    OxRenderer* m_renderer;
    int m_cancelInFrame;
};

class RenderToFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxScene->clear();
        scene = oxtest::buildShadowScene(*oxScene);
        OxQuestions::reset();
        manager = oxApp->getRenderMgr();
        if (!manager->findRenderer(QStringLiteral("OxDelightRenderer")))
            manager->addRenderer(new OxDelightRenderer);
        ASSERT_TRUE(manager->setActiveRenderer(QStringLiteral("OxDelightRenderer")));
        saved = *manager->getRenderOptions();
        OxRenderOptions* options = manager->getRenderOptions();
        options->setPixelSamples(1.0f, 1.0f);
        options->setPixelFilter(OxRenderOptions::BoxFilter);
        options->setFilterWidths(1.0f, 1.0f);
    }
    void TearDown() override
    {
        OxDelightOptions* delight = OxDelightOptions::instance();
        delight->setRenderToRIB(false);
        delight->setRIBFilename(QString());
        delight->setKeepShadows(true);
        *manager->getRenderOptions() = saved;
        oxScene->clear();
        OxQuestions::reset();
    }
    // The names in the test folder, to see that no temporary file stays.
    QStringList folderEntries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    // Renders a long picture into `path` and cancels it once it made progress.
    bool renderAndCancel(const QString& path)
    {
        manager->getRenderOptions()->setPixelSamples(8.0f, 8.0f);
        bool cancelled = false;
        const QMetaObject::Connection cancelOnProgress = QObject::connect(oxApp, &OxApp::progressChanged, [&](int value, int) {
            if (!cancelled && value > 0) {
                cancelled = true;
                oxApp->cancelProgress();
            }
        });
        const bool rendered = manager->renderToFile(path, 800, 600, scene.camera);
        QObject::disconnect(cancelOnProgress);
        manager->getRenderOptions()->setPixelSamples(1.0f, 1.0f);
        EXPECT_TRUE(cancelled) << "the render made no progress to cancel";
        return rendered;
    }

    oxtest::ShadowScene scene;
    OxRenderMgr* manager = nullptr;
    OxRenderOptions saved;
    QTemporaryDir dir;
};

} // namespace

TEST_F(RenderToFile, aCancelledRenderLeavesTheFinishedImageAndNoTemporaryFile)
{
    const QString path = dir.filePath(QStringLiteral("render.png"));
    ASSERT_TRUE(manager->renderToFile(path, 64, 48, scene.camera)) << oxtest::readLog().right(2000).toStdString();
    const QByteArray first = oxtest::fileBytes(path);
    ASSERT_FALSE(first.isEmpty());

    QSignalSpy status(oxApp, &OxApp::statusLineChanged);
    EXPECT_FALSE(renderAndCancel(path));
    ASSERT_FALSE(status.isEmpty());
    EXPECT_EQ(status.last().at(0).toString(), QStringLiteral("Render Cancelled"));
    EXPECT_EQ(oxtest::fileBytes(path), first) << "the cancelled render changed the file";
    EXPECT_EQ(folderEntries(), QStringList(QStringLiteral("render.png")));

    // A cancelled render into a new file makes none.
    const QString fresh = dir.filePath(QStringLiteral("fresh.png"));
    EXPECT_FALSE(renderAndCancel(fresh));
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(folderEntries(), QStringList(QStringLiteral("render.png")));
}

TEST_F(RenderToFile, aCompletedRenderReplacesTheFile)
{
    const QString path = dir.filePath(QStringLiteral("render.png"));
    ASSERT_TRUE(manager->renderToFile(path, 64, 48, scene.camera));
    const QByteArray first = oxtest::fileBytes(path);
    ASSERT_TRUE(manager->renderToFile(path, 80, 60, scene.camera));
    EXPECT_NE(oxtest::fileBytes(path), first);
    EXPECT_EQ(QImage(path).size(), QSize(80, 60));
    EXPECT_EQ(folderEntries(), QStringList(QStringLiteral("render.png")));
}

// Every format Render to Image offers is written whole, also those whose
// writer goes back in the file to fill in its header.
TEST_F(RenderToFile, eachOfferedFormatIsWrittenAndReadsBack)
{
    for (const char* name : {"render.png", "render.tif", "render.tiff", "render.jpg", "render.bmp"}) {
        const QString path = dir.filePath(QLatin1String(name));
        EXPECT_TRUE(manager->renderToFile(path, 64, 48, scene.camera)) << name << oxtest::readLog().right(400).toStdString();
        EXPECT_EQ(QImage(path).size(), QSize(64, 48)) << name;
    }
}

TEST_F(RenderToFile, aRenderThatCannotBeWrittenFailsAndLeavesNoFile)
{
    // A folder where the file should go: the folder check passes, the write fails.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.png")));
    ASSERT_TRUE(QFile(dir.filePath(QStringLiteral("plain"))).open(QIODevice::WriteOnly));
    const struct {
        const char* name;
        const char* problem;
    } cases[] = {
        {"missing/render.png", "does not exist"},
        {"plain/render.png", "does not exist"},
        {"taken.png", "Could not write the rendered image"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        const int logBefore = oxtest::readLog().size();
        EXPECT_FALSE(manager->renderToFile(path, 32, 24, scene.camera));
        EXPECT_TRUE(oxtest::readLog().mid(logBefore).contains(QString::fromLatin1(c.problem)))
            << oxtest::readLog().mid(logBefore).toStdString();
        EXPECT_FALSE(QFileInfo(path).isFile());
    }
    EXPECT_EQ(folderEntries(), QStringList({QStringLiteral("plain"), QStringLiteral("taken.png")}));
}

TEST_F(RenderToFile, aRenderThatFailsLeavesTheFileAsItWas)
{
    const QString path = dir.filePath(QStringLiteral("render.png"));
    ASSERT_TRUE(manager->renderToFile(path, 64, 48, scene.camera));
    const QByteArray first = oxtest::fileBytes(path);

    // A size of its own, so that a written picture would show.
    BrokenWorldEndRenderer renderer;
    OxImageRenderHandler handler(QSize(80, 60), 0, path);
    QList<OxLight*> lights{scene.light};
    QList<OxNode*> nodes{scene.plane, scene.sphere};
    EXPECT_FALSE(renderer.customRender(&handler, scene.camera, lights, nodes, *manager->getRenderOptions()));
    EXPECT_EQ(oxtest::fileBytes(path), first);
    EXPECT_EQ(folderEntries(), QStringList(QStringLiteral("render.png")));
}

TEST_F(RenderToFile, aSequenceCancelledInAFrameKeepsTheFramesBeforeIt)
{
    OxDelightRenderer renderer;
    const QString path = dir.filePath(QStringLiteral("frame.png"));
    CancellingImageHandler handler(path, 3, &renderer, 1);
    QList<OxLight*> lights{scene.light};
    QList<OxNode*> nodes{scene.plane, scene.sphere};
    EXPECT_FALSE(renderer.customRender(&handler, scene.camera, lights, nodes, *manager->getRenderOptions()));
    EXPECT_EQ(QImage(handler.frameFileName(0)).size(), QSize(16, 12));
    EXPECT_EQ(folderEntries(), QStringList(QStringLiteral("frame.png")));
}

// On a full disk every output the render writes fails the render with the
// renderer's reason: the RIB, a shadow map kept beside it and the image. The
// old files stay byte for byte.
TEST_F(RenderToFile, anOutputThatDoesNotFitOnTheDiskFailsTheRenderAndKeepsTheOldFile)
{
    SmallDisk disk(256);
    if (!disk.available())
        GTEST_SKIP() << "no small file system can be mounted here";
    OxDelightOptions* delight = OxDelightOptions::instance();
    const struct {
        const char* label;
        bool toRib;
        bool keepShadows;
        const char* onDisk; // the old file on the full disk
        const char* reason; // after "Not enough space to write ", on the disk
    } cases[] = {
        {"rib", true, false, "scene.rib", "scene.rib"},
        {"shadow map beside the rib", true, true, "scene.rib", "scene_Key.shd"},
        {"image", false, false, "shot.png", "shot.png"},
    };
    const QByteArray old = "old file";
    QStringList olds;
    for (const auto& c : cases)
        olds << disk.put(QString::fromLatin1(c.onDisk), old);
    disk.fill(0);
    const QString image = dir.filePath(QStringLiteral("render.png"));
    ASSERT_TRUE(manager->renderToFile(image, 32, 24, scene.camera));
    const QByteArray firstImage = oxtest::fileBytes(image);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QString target = disk.filePath(QString::fromLatin1(c.onDisk));
        delight->setRenderToRIB(c.toRib);
        delight->setRIBFilename(c.toRib ? target : QString());
        delight->setKeepShadows(c.keepShadows);
        const int logBefore = oxtest::readLog().size();
        EXPECT_FALSE(manager->renderToFile(c.toRib ? image : target, 32, 24, scene.camera));
        const QString log = oxtest::readLog().mid(logBefore);
        EXPECT_TRUE(
            log.contains(QStringLiteral("Not enough space to write %1").arg(disk.filePath(QString::fromLatin1(c.reason)))))
            << log.toStdString();
        // The image is the handler's to write, after the renderer finished.
        EXPECT_EQ(log.contains(QStringLiteral("Finished Rendering")), !c.toRib);
        EXPECT_EQ(oxtest::fileBytes(target), old);
        EXPECT_EQ(oxtest::fileBytes(image), firstImage) << "a failed render changed the image";
    }
    for (const QString& path : olds)
        EXPECT_EQ(oxtest::fileBytes(path), old);
    EXPECT_EQ(QDir(disk.filePath(QString())).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("filler"), QStringLiteral("scene.rib"), QStringLiteral("shot.png")}));
}
