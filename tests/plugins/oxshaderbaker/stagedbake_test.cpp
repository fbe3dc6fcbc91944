// Real bakes: the staged baker plug-in through the texture-baker manager and
// the staged renderer plug-in, in a shown main window, on planes whose
// material bakes through a compiled bake shader.
#include "bakescene.h"
#include "oxabstracttexturebaker.h"
#include "oxapp.h"
#include "oxbakeroptions.h"
#include "oxfileio.h"
#include "oxmainwindowtest.h"
#include "oxmaterial.h"
#include "oxrenderer.h"
#include "oxscene.h"
#include "oxstagedplugin.h"
#include "oxtesthelpers.h"
#include "oxtexturebakermgr.h"
#include "stagedbaker.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class StagedBake : public oxtest::StagedBakeWindow {
protected:
    void SetUp() override
    {
        StagedBakeWindow::SetUp();
        if (HasFatalFailure())
            return;
        folder = dir.path() + QStringLiteral("/textures/");
        OxBakerOptions options;
        options.imageSize = QSize(64, 48);
        options.xPixelSamples = options.yPixelSamples = 1.0f;
        options.shadingRate = 4.0f;
        options.setRenderImgFilePath(folder);
        oxApp->getTextureBakerMgr()->setBakerOptions(options);
        // The automatic bake's pass writes its picture into the working folder.
        previousFolder = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    void TearDown() override
    {
        QDir::setCurrent(previousFolder);
        StagedBakeWindow::TearDown();
    }
    QString folder;
    QString previousFolder;
};

} // namespace

TEST_F(StagedBake, anAutomaticBakeWritesATiffOfTheOptionsImageSize)
{
    OxMaterial* skin = addBakingPlane(QStringLiteral("Skin"));
    baker->setUseOptionsFolder(true);
    baker->setUseMakeEvents(false);
    oxtest::WarningCatcher warnings;
    baker->autoBakeMaterial(skin);
    const QStringList traces = oxtest::bakerTraces(warnings.warnings());

    const QString image = folder + QStringLiteral("Skin.tif");
    ASSERT_TRUE(QFile::exists(image)) << traces.join(QLatin1Char('\n')).toStdString()
                                      << oxtest::readLog().right(2000).toStdString();
    EXPECT_EQ(baker->getBakedImageFiles(), QStringList({image}));
    EXPECT_EQ(baker->getBakedMaterials(), QList<OxMaterial*>({skin}));
    ASSERT_EQ(traces.size(), 4) << traces.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(traces.at(0), QStringLiteral("Texture Baker (auto): Starting auto baking the material Skin"));
    EXPECT_EQ(traces.at(1), QStringLiteral("Texture Baker (auto): 1 nodes are set for baking."));
    EXPECT_TRUE(traces.at(2).startsWith(QStringLiteral("Texture Baker (auto): Baked in ")));
    EXPECT_EQ(traces.at(3), QStringLiteral("Texture Baker (auto): Nodes auto baking finished..."));

    // The texture tool makes square images of the options' width.
    const oxtest::ProcessResult info = oxtest::runProgram(QStringLiteral("tiffinfo"), {image});
    EXPECT_EQ(info.exitCode, 0) << info.error.toStdString();
    EXPECT_TRUE(info.output.contains(QStringLiteral("Image Width: 64 Image Length: 64"))) << info.output.toStdString();
    const oxtest::ProcessResult pil =
        oxtest::runProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral(OXSHADERBAKER_TEST_DIR "/tiff_check.py"), image});
    EXPECT_EQ(pil.output.trimmed(), QStringLiteral("TIFF 64 64")) << pil.error.toStdString();
}

TEST_F(StagedBake, aManualBakeOfTwoMaterialsReturnsOnceEveryTextureOfItsModeExists)
{
    const struct {
        const char* mode;
        bool oneTexture;
        bool simultaneous;
        QStringList images;
    } cases[] = {
        {"one texture", true, false, {"Skin"}},
        {"simultaneous", false, true, {"Skin", "Eyes"}},
        {"one at a time", false, false, {"Skin", "Eyes"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        oxScene->clear();
        QDir(folder).removeRecursively();
        const QList<OxMaterial*> materials = {addBakingPlane(QStringLiteral("Skin")), addBakingPlane(QStringLiteral("Eyes"))};
        OxBakerOptions* options = baker->getBakeOptions();
        options->bakeAsOneTexture = c.oneTexture;
        options->bakeSimultaneously = c.simultaneous;
        baker->setUseOptionsFolder(true);
        baker->setUseMakeEvents(true);
        baker->bakeMaterials(materials);
        baker->setUseMakeEvents(false);

        QStringList expected;
        for (const QString& name : c.images)
            expected << folder + name + QStringLiteral(".tif");
        const QStringList written = QDir(folder).entryList(QDir::Files, QDir::Name);
        EXPECT_EQ(written.size(), c.images.size()) << written.join(QLatin1Char(' ')).toStdString();
        for (const QString& image : expected) {
            EXPECT_TRUE(QFile::exists(image)) << image.toStdString() << oxtest::readLog().right(1500).toStdString();
            EXPECT_TRUE(QFile::exists(oxApp->getTempPath() + QLatin1Char('/') + OxFileIO::getBaseFileName(image) +
                                      QStringLiteral(".bake")));
        }
        EXPECT_EQ(baker->getBakedImageFiles().size(), 2);
    }
}

TEST_F(StagedBake, aManualBakeOfAMaterialWhoseShaderDoesNotBakeSaysItsTextureIsMissing)
{
    // The plain material renders with its own shader, which writes no bake file.
    OxMaterial* plain = oxtest::addBakePlane(QStringLiteral("Plain"));
    QSignalSpy status(oxApp, &OxApp::statusLineChanged);
    for (const bool background : {true, false}) {
        SCOPED_TRACE(background ? "converted in the background" : "converted at once");
        status.clear();
        baker->setUseOptionsFolder(true);
        baker->setUseMakeEvents(background);
        baker->bakeMaterials({plain});
        if (!background)
            oxtest::stagedDelightRenderer()->saveBakeImage(*baker->getBakeOptions(), true);
        baker->setUseMakeEvents(false);

        const QString image = folder + QStringLiteral("Plain.tif");
        EXPECT_FALSE(QFile::exists(image));
        QStringList lines;
        for (const QList<QVariant>& signal : qAsConst(status))
            lines << signal.at(0).toString();
        EXPECT_TRUE(lines.filter(QStringLiteral("The baked texture %1 was not made").arg(image)).size() == 1)
            << lines.join(QLatin1Char('\n')).toStdString();
    }
}
