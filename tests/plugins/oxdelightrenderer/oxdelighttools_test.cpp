// The renderer's tools: shader compiler, shader query, texture maker and the tool queue.
#include "oxdelightrenderer.h"

#include "oxapp.h"
#include "oxdelighttesthelpers.h"
#include "oximagemgr.h"
#include "oxshaderdescription.h"
#include "oxtestenvironment.h"
#include "oxtestfiles.h"
#include "oxtesthelpers.h"
#include "oxtexture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using oxtest::ScriptedToolRenderer;
using oxtest::waitUntil;

// Gives each test its own temporary folder, which is deleted with the fixture, so files of the
// same name in different tests cannot meet.
class DelightTools : public ::testing::Test {
protected:
    // QSignalSpy can record an argument only if its type is known to the meta-object system, here
    // for signals that carry a texture pointer.
    void SetUp() override { qRegisterMetaType<const OxTexture*>("const OxTexture*"); }
    QTemporaryDir dir;
    QString path(const QString& name) const { return dir.filePath(name); }
};

} // namespace

TEST_F(DelightTools, aSyntaxErrorShowsItsLineInTheCompilerOutput)
{
    oxtest::writeFileBytes(path("bad.sl"), "surface bad(float Kd = 0.5;)\n{\n  Ci = Kd +;\n}\n");
    OxDelightRenderer renderer;
    QString output;
    // The target path is returned even when compiling fails. Success therefore shows in the
    // existence of the file and not in the returned name.
    const QString target = renderer.compileShader(path("bad.sl"), output);
    EXPECT_EQ(target, path("bad.sdl"));
    EXPECT_TRUE(output.contains(QStringLiteral("bad.sl:3:"))) << output.toStdString();
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(DelightTools, aCompiledShaderDescribesEveryParameterAndKeepsStringsAsText)
{
    oxtest::writeFileBytes(path("good.sl"), "surface good(float Kd = 0.5; color Cs = color(1, 0.5, 0.25);\n"
                                            "  string texname = \"skin.tif\"; point P0 = point(1, 2, 3))\n"
                                            "{\n  Ci = Kd * Cs;\n}\n");
    // A stale compiled shader is removed before compiling.
    oxtest::writeFileBytes(path("good.sdl"), "stale");
    OxDelightRenderer renderer;
    QString output;
    const QString target = renderer.compileShader(path("good.sl"), output);
    // The stale file would pass this check too; only the parameters read below prove that the file
    // was written anew.
    ASSERT_TRUE(QFile::exists(target)) << output.toStdString();

    // The description comes back as a raw pointer that the caller has to delete, so it goes
    // straight into a unique_ptr.
    std::unique_ptr<OxShaderDescription> description(renderer.getShaderInfo(target));
    ASSERT_TRUE(description);
    EXPECT_EQ(description->getType(), int(OxShaderDescription::Surface));
    ASSERT_EQ(description->getNumParameters(), 4);
    const OxShaderParameter* kd = description->findParameter(QStringLiteral("Kd"));
    ASSERT_TRUE(kd);
    EXPECT_EQ(kd->getType(), int(OxShaderParameter::Float));
    EXPECT_FLOAT_EQ(kd->getValue(), 0.5f);
    const OxShaderParameter* cs = description->findParameter(QStringLiteral("Cs"));
    ASSERT_TRUE(cs);
    EXPECT_EQ(cs->getType(), int(OxShaderParameter::Color));
    // Index 2 is the third component of color(1, 0.5, 0.25). Checking the last one shows that the
    // whole triple was read, not just a single value.
    EXPECT_FLOAT_EQ(cs->getValue(2), 0.25f);
    const OxShaderParameter* texname = description->findParameter(QStringLiteral("texname"));
    ASSERT_TRUE(texname);
    EXPECT_EQ(texname->getType(), int(OxShaderParameter::String));
    // The quotes of the shader source are not part of the value.
    EXPECT_EQ(texname->getStringValue(), QStringLiteral("skin.tif"));
    EXPECT_EQ(description->findParameter(QStringLiteral("P0"))->getType(), int(OxShaderParameter::Point));
}

TEST_F(DelightTools, unreadableShadersGiveNoDescription)
{
    OxDelightRenderer renderer;
    // Three forms of path: a missing file in an existing folder, one directly under the root, and
    // a bare name with neither folder nor suffix.
    for (const QString& name : {path("missing.sdl"), QStringLiteral("/missing.sdl"), QStringLiteral("missing")})
        EXPECT_EQ(renderer.getShaderInfo(name), nullptr) << name.toStdString();
}

TEST_F(DelightTools, imagesAreConvertedDirectlyOnlyFromTifAndJpg)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The second and fourth cases hold the same kind of JPEG data and differ only in the case of
    // the suffix. The upper-case one is expected to take the detour, so the choice depends on the
    // exact spelling of the suffix and not on the content.
    const struct {
        const char* name;
        const char* format;
        bool direct;
    } cases[] = {{"skin.png", "PNG", false}, {"skin.jpg", "JPEG", true}, {"skin.tif", "TIFF", true}, {"skin.JPG", "JPEG", false}};
    OxDelightRenderer renderer;
    QSignalSpy prepared(&renderer, &OxRenderer::imagePrepared);
    for (const auto& c : cases) {
        ASSERT_TRUE(image.save(path(c.name), c.format));
        // Emptied for each case, so that entry 0 below belongs to the current image.
        prepared.clear();
        renderer.prepareImage(nullptr, path(c.name));
        // wait() reacts only to a signal emitted after it starts. The check thus also relies on
        // prepareImage returning before the result is announced.
        ASSERT_TRUE(prepared.wait(20000)) << c.name;
        const QString target = prepared.at(0).at(1).toString();
        // A direct conversion names the target after the image, else after the temporary JPEG.
        EXPECT_EQ(target.endsWith(QStringLiteral("_skin.tdl")), c.direct) << c.name;
        EXPECT_TRUE(target.startsWith(oxApp->getTempPath()));
        EXPECT_TRUE(QFile::exists(target)) << c.name;
    }
}

TEST_F(DelightTools, anUnreadableImageIsReportedOnceWithoutRunningTheTextureMaker)
{
    oxtest::writeFileBytes(path("broken.png"), "not an image");
    auto* texture = new OxTexture(path("broken.png"));
    // The test holds its own reference while the renderer works with the texture and gives it up
    // with unref at the end.
    texture->ref();
    OxDelightRenderer renderer;
    QSignalSpy prepared(&renderer, &OxRenderer::imagePrepared);
    renderer.prepareImage(texture, path("broken.png"));
    // A fixed number of passes instead of stopping at the first signal: this delivers a queued
    // report and also gives a second, unwanted one the chance to appear.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(prepared.count(), 1);
    // An empty target path is how a failed preparation is announced; the signal is still sent, so
    // a caller waiting for it is not left hanging.
    EXPECT_EQ(prepared.at(0).at(1).toString(), QString());
    EXPECT_EQ(renderer.getPendingToolCount() + renderer.getRunningToolCount(), 0);
    texture->unref();
}

TEST_F(DelightTools, fiveConversionsNeverRunMoreThanFourToolsAtOnce)
{
    const QString running = path("running");
    ASSERT_TRUE(QDir().mkpath(running));
    const QString script = path("slowtdlmake");
    // Each run marks itself with a file named after its process id, stays alive for 0.4 seconds so
    // that runs overlap, and removes the mark at the end. The arguments are "-mode periodic source
    // target", so $3 is the image and $4 the file to produce. arg() fills in both places of %1.
    oxtest::writeFileBytes(script, QStringLiteral("#!/bin/sh\n"
                                                  "touch \"%1/$$\"\n"
                                                  "sleep 0.4\n"
                                                  "cp \"$3\" \"$4\"\n"
                                                  "rm \"%1/$$\"\n")
                                       .arg(running)
                                       .toLocal8Bit());
    // Without the execute permission the script could not be started as a program.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ScriptedToolRenderer renderer(script);
    QSignalSpy prepared(&renderer, &OxRenderer::imagePrepared);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int i = 0; i < 5; ++i) {
        const QString name = path(QStringLiteral("map%1.tif").arg(i));
        ASSERT_TRUE(image.save(name, "TIFF"));
        renderer.prepareImage(nullptr, name);
    }
    int mostRunning = 0;
    int mostCounted = 0;
    // The condition doubles as a sampler: waitUntil calls it between passes of the event loop, and
    // each call updates both peaks before testing for the fifth result.
    waitUntil([&] {
        mostRunning = qMax(mostRunning, int(QDir(running).entryList(QDir::Files).size()));
        mostCounted = qMax(mostCounted, renderer.getRunningToolCount());
        return prepared.count() == 5;
    });
    ASSERT_EQ(prepared.count(), 5);
    // The marker files lag behind the processes, as a script needs time to create its file, so
    // they give only an upper bound. The renderer's own counter must reach the limit exactly,
    // which shows that tools do run side by side.
    EXPECT_LE(mostRunning, OxDelightRenderer::MaxRunningTools);
    EXPECT_EQ(mostCounted, OxDelightRenderer::MaxRunningTools);
    EXPECT_EQ(renderer.getRunningToolCount(), 0);
    for (const QList<QVariant>& signal : prepared)
        EXPECT_TRUE(QFile::exists(signal.at(1).toString()));
}

TEST_F(DelightTools, aToolThatCannotStartIsReportedAndTheQueueMovesOn)
{
    ScriptedToolRenderer renderer(path("no-such-tool"));
    QSignalSpy status(oxApp, &OxApp::statusLineChanged);
    QSignalSpy prepared(&renderer, &OxRenderer::imagePrepared);
    QImage image(4, 4, QImage::Format_RGB32);
    ASSERT_TRUE(image.save(path("a.tif"), "TIFF"));
    renderer.prepareImage(nullptr, path("a.tif"));
    // The same image is requested twice on purpose. Requests are not merged, and the second must
    // be answered although the first one failed to start.
    renderer.prepareImage(nullptr, path("a.tif"));
    waitUntil([&] { return prepared.count() == 2; });
    EXPECT_EQ(prepared.count(), 2);
    ASSERT_GE(status.count(), 1);
    // Only the beginning is compared, because the name of the target file follows the image in the
    // command line.
    const QString text = status.at(0).at(0).toString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Failed to launch ") + path("no-such-tool") + QStringLiteral(" -mode periodic ") +
                                path("a.tif")))
        << text.toStdString();
    // A tool that failed to start must give back its place, or the limit on running tools would
    // slowly be used up.
    EXPECT_EQ(renderer.getRunningToolCount(), 0);
}

TEST_F(DelightTools, clearingTheQueueDropsOnlyWaitingTools)
{
    ScriptedToolRenderer renderer(path("no-such-tool"));
    QImage image(4, 4, QImage::Format_RGB32);
    ASSERT_TRUE(image.save(path("b.tif"), "TIFF"));
    for (int i = 0; i < 3; ++i)
        renderer.prepareImage(nullptr, path("b.tif"));
    // No events are processed since the requests, and all three are still waiting: prepareImage
    // only queues a tool and leaves the start to the event loop.
    EXPECT_EQ(renderer.getPendingToolCount(), 3);
    renderer.clearPendingProcs();
    EXPECT_EQ(renderer.getPendingToolCount(), 0);
}

TEST_F(DelightTools, everyImageOfTheSceneIsPreparedBeforeARenderAndOnlyOnce)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(path(QStringLiteral("bark.jpg")), "JPEG"));
    ASSERT_TRUE(image.save(path(QStringLiteral("leaf.png")), "PNG"));
    OxImageMgr* images = oxApp->getImageMgr();
    // The three images cover the direct conversion, the detour through a temporary JPEG and a file
    // that does not exist. The manager returns a texture even for the last.
    OxTexture* bark = images->getImage(path(QStringLiteral("bark.jpg")));
    OxTexture* leaf = images->getImage(path(QStringLiteral("leaf.png")));
    OxTexture* missing = images->getImage(path(QStringLiteral("missing.png")));

    OxDelightRenderer renderer;
    QSignalSpy prepared(&renderer, &OxRenderer::imagePrepared);
    // The results are checked right after this call without waiting, so it has to return only when
    // the conversions are finished.
    images->prepareAllImages(&renderer);
    for (const OxTexture* texture : {bark, leaf}) {
        EXPECT_TRUE(texture->getTempFilename().endsWith(QStringLiteral(".tdl"))) << texture->getFilename().toStdString();
        EXPECT_TRUE(QFile::exists(texture->getTempFilename()));
    }
    EXPECT_TRUE(missing->getTempFilename().isEmpty()) << "an image that cannot be read keeps its file";

    // The image manager belongs to the application and may hold further textures, so the count is
    // noted and only its growth is compared. In the second pass bark and leaf already have a
    // converted file and send no signal, while the missing image sends one more.
    const int conversions = prepared.count();
    images->prepareAllImages(&renderer);
    EXPECT_EQ(prepared.count(), conversions + 1) << "only the unreadable image is tried again";
}
