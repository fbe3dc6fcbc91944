// Real bakes: the staged baker plug-in through the texture-baker manager and
// the staged renderer plug-in, in a shown main window, on planes whose
// material bakes through a compiled bake shader.
#include "bakescene.h"
#include "oxabstracttexturebaker.h"
#include "oxapp.h"
#include "oxbakeroptions.h"
#include "oxdefaultmaterial.h"
#include "oxfileio.h"
#include "oximagemgr.h"
#include "oxmainwindowtest.h"
#include "oxmaterial.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxrenderer.h"
#include "oxscene.h"
#include "oxshape.h"
#include "oxstagedplugin.h"
#include "oxtesthelpers.h"
#include "oxtexturebakermgr.h"
#include "oxvertexmesh.h"
#include "stagedbaker.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Test fixture that points the manager's options and the process's working folder into the
// temporary `dir`. `folder` ends in a slash, so the tests build an image path by appending a name:
// folder + "Skin.tif".
class StagedBake : public oxtest::StagedBakeWindow {
protected:
    void SetUp() override
    {
        StagedBakeWindow::SetUp();
        // An ASSERT in the base SetUp only leaves that function, so its failure has to be looked
        // up here before going on with a baker that may be null.
        if (HasFatalFailure())
            return;
        folder = dir.path() + QStringLiteral("/textures/");
        OxBakerOptions options;
        // Width and height differ on purpose for the size check: a baked image of 64 by 64 shows
        // that only the width counts, which a square setting could not tell.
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
        // The working folder belongs to the whole process, so it goes back before the next test.
        // It also has to leave `dir` before the fixture's destructor removes that folder.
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
    oxtest::BakerTraces warnings;
    baker->autoBakeMaterial(skin);
    const QStringList traces = warnings.traces();

    const QString image = folder + QStringLiteral("Skin.tif");
    // The checks after this one hand the image to outside programs, so a missing file ends the
    // test here, with the baker's messages and the end of the log as the explanation.
    ASSERT_TRUE(QFile::exists(image)) << traces.join(QLatin1Char('\n')).toStdString()
                                      << oxtest::readLog().right(2000).toStdString();
    EXPECT_EQ(baker->getBakedImageFiles(), QStringList({image}));
    EXPECT_EQ(baker->getBakedMaterials(), QList<OxMaterial*>({skin}));
    // The count is asserted first because at() must not be called with an index past the end of
    // the list.
    ASSERT_EQ(traces.size(), 4) << traces.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(traces.at(0), QStringLiteral("Texture Baker (auto): Starting auto baking the material Skin"));
    EXPECT_EQ(traces.at(1), QStringLiteral("Texture Baker (auto): 1 nodes are set for baking."));
    // Only the start of this message is compared; what follows "Baked in " is left open.
    EXPECT_TRUE(traces.at(2).startsWith(QStringLiteral("Texture Baker (auto): Baked in ")));
    EXPECT_EQ(traces.at(3), QStringLiteral("Texture Baker (auto): Nodes auto baking finished..."));

    // The texture tool makes square images of the options' width.
    const oxtest::ProcessResult info = oxtest::runProgram(QStringLiteral("tiffinfo"), {image});
    EXPECT_EQ(info.exitCode, 0) << info.error.toStdString();
    EXPECT_TRUE(info.output.contains(QStringLiteral("Image Width: 64 Image Length: 64"))) << info.output.toStdString();
    // A second, independent reader opens the file too: the script has to report the format as well
    // as both sides.
    const oxtest::ProcessResult pil =
        oxtest::runProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral(OXSHADERBAKER_TEST_DIR "/tiff_check.py"), image});
    EXPECT_EQ(pil.output.trimmed(), QStringLiteral("TIFF 64 64")) << pil.error.toStdString();
}

TEST_F(StagedBake, aManualBakeOfTwoMaterialsReturnsOnceEveryTextureOfItsModeExists)
{
    // Each row sets the two mode flags and names the textures that must be on disk afterwards. As
    // one texture, both materials share a single file that bears the first material's name,
    // Skin.tif.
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
        // The rounds reuse the same names, so files left by the round before would satisfy the
        // existence checks without a new bake.
        QDir(folder).removeRecursively();
        const QList<OxMaterial*> materials = {addBakingPlane(QStringLiteral("Skin")), addBakingPlane(QStringLiteral("Eyes"))};
        // These are the baker's own options, changed in place. They carry over to the next round,
        // which is why both flags are written every time and not just the one that differs.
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
        // Counting the files catches extras that the checks by name would miss, such as an
        // Eyes.tif written in the one texture mode.
        EXPECT_EQ(written.size(), c.images.size()) << written.join(QLatin1Char(' ')).toStdString();
        for (const QString& image : expected) {
            EXPECT_TRUE(QFile::exists(image)) << image.toStdString() << oxtest::readLog().right(1500).toStdString();
            // The bake file the texture was made from stays in the temporary folder under the
            // image's base name: Skin.tif has its Skin.bake.
            EXPECT_TRUE(QFile::exists(oxApp->getTempPath() + QLatin1Char('/') + OxFileIO::getBaseFileName(image) +
                                      QStringLiteral(".bake")));
        }
        // The baker lists one image per material, so it reports two even when both share a single
        // file on disk.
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
        // Both rounds bake the same material, and the spy would otherwise still hold the first
        // round's lines when the second counts its own.
        status.clear();
        baker->setUseOptionsFolder(true);
        baker->setUseMakeEvents(background);
        baker->bakeMaterials({plain});
        // Without the background conversion the bake leaves the texture step undone, so the test
        // runs it by hand. In the other round the message must be there as soon as bakeMaterials()
        // returns.
        if (!background)
            oxtest::stagedDelightRenderer()->saveBakeImage(*baker->getBakeOptions(), true);
        baker->setUseMakeEvents(false);

        const QString image = folder + QStringLiteral("Plain.tif");
        EXPECT_FALSE(QFile::exists(image));
        QStringList lines;
        for (const QList<QVariant>& signal : qAsConst(status))
            lines << signal.at(0).toString();
        // Exactly one line may name the missing texture: none would leave the user uninformed, two
        // would mean that it is announced twice.
        EXPECT_TRUE(lines.filter(QStringLiteral("The baked texture %1 was not made").arg(image)).size() == 1)
            << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(oxtest::readLog().contains(QStringLiteral("Warning: The baked texture %1 was not made").arg(image)))
            << "the log's warnings name the missing texture too";
    }
}

TEST_F(StagedBake, aStandardMaterialBakesTheLightItReceivesItsOwnColourOrBoth)
{
    // A red standard material: its own colour is red, the light it receives is grey.
    auto* red = new OxDefaultMaterial(QStringLiteral("Red"));
    red->setDiffuseColor(QColor(220, 30, 30));
    oxtest::addBakePlane(QStringLiteral("Red"), red);
    // `reddish` and `grey` are the outcomes of the two colour comparisons below. Both are compared
    // in every row, so a texture has to show its own trait and also lack the other one.
    const struct {
        const char* what;
        int type;
        bool reddish;
        bool grey;
    } cases[] = {
        {"illumination", OxBakerOptions::Illumination, false, true},
        {"shader", OxBakerOptions::Shaders, true, false},
        {"illumination and shader", OxBakerOptions::IlluminationAndShaders, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(folder).removeRecursively();
        baker->getBakeOptions()->setBakerType(c.type);
        baker->setUseOptionsFolder(true);
        baker->setUseMakeEvents(true);
        baker->bakeMaterials({red});
        baker->setUseMakeEvents(false);

        QImage image;
        ASSERT_EQ(OxImageMgr::loadImage(folder + QStringLiteral("Red.tif"), image), OxImageMgr::Ok)
            << oxtest::readLog().right(1500).toStdString();
        // Sums over the whole image stand in for its average colour; the comparisons below use
        // only ratios, so nothing is divided by the number of pixels.
        double r = 0, g = 0, b = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                r += pixel.redF();
                g += pixel.greenF();
                b += pixel.blueF();
            }
        // With all sums at zero both comparisons below are false and would fail as well; this
        // check comes first to name the real cause.
        EXPECT_GT(r + g + b, 0.0) << "the texture is black";
        // The material's 220 to 30 is a ratio of about seven, far above the two asked for here,
        // which leaves room for shading and filtering.
        EXPECT_EQ(r > 2 * g && r > 2 * b, c.reddish) << r << " " << g << " " << b;
        // Grey means that green and blue each lie within a tenth of red: for r = 100 both must be
        // between 90 and 110.
        EXPECT_EQ(qAbs(r - g) < 0.1 * r && qAbs(r - b) < 0.1 * r, c.grey) << r << " " << g << " " << b;
    }
}

TEST_F(StagedBake, aMaterialWithoutTextureCoordinatesIsNamedInAWarning)
{
    auto* flat = new OxDefaultMaterial(QStringLiteral("Flat"));
    oxtest::addBakePlane(QStringLiteral("Flat"), flat);
    QList<OxNode*> nodes;
    OxAbstractTextureBaker::getNodesByMaterial(flat, nodes);
    // The next line takes the first node, which an empty list does not have.
    ASSERT_EQ(nodes.size(), 1);
    OxGeometry* geometry = nodes.first()->getObject()->getCurrentShape()->getGeometry();
    // The plane comes with a UV set; taking it away is what brings the material into the case
    // under test.
    ASSERT_TRUE(geometry->removeUVSet(0));
    QSignalSpy status(oxApp, &OxApp::statusLineChanged);
    baker->setUseOptionsFolder(true);
    baker->bakeMaterials({flat});

    QStringList lines;
    for (const QList<QVariant>& signal : qAsConst(status))
        lines << signal.at(0).toString();
    const QString warning = QStringLiteral("The material Flat has no texture coordinates: its baked texture is one colour");
    EXPECT_EQ(lines.filter(warning).size(), 1) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(oxtest::readLog().contains(QStringLiteral("Warning: ") + warning));
}
