// The imager root and the backdrop: the imager shader each network
// generates, what the compiled shader declares, and the backdrop's scene-file
// section.
#include "brickcode.h"
#include "brickroundtrip.h"
#include "compiledshader.h"
#include "ignoredsectionrecords.h"
#include "lights/oxbackgroundbrick.h"
#include "lights/oxsimpleimagerbrick.h"
#include "oxbrickcamera.h"
#include "oxbrickset.h"
#include "oxoutfile.h"
#include "oxscene.h"
#include "oxshadercheck.h"
#include "oxshaderstring.h"
#include "slo.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Stops before the closing bracket, so a test can go on with the bracket, for a network without
// parameters of its own, or with a semicolon and the first extra parameter.
const QString kImagerHead = QStringLiteral("imager imager(\n"
                                           "\tuniform point SceneMin = point(0,0,0);\n"
                                           "\tuniform point SceneMax = point(0,0,0);\n"
                                           "\tuniform point Min = point(0,0,0);\n"
                                           "\tuniform point Max = point(0,0,0);\n"
                                           "\tuniform color BackgroundColor = color(0,0,0)");

QString imagerSource(OxShaderBrick& root)
{
    // A new set for each call, so links added between two calls show up in the second source.
    OxBrickSet set(&root);
    const QString source = set.compile(QStringLiteral("imager"));
    // A failed compile comes back as text, so the comparisons in the tests print the reason
    // instead of an empty string.
    return source.isEmpty() ? QStringLiteral("error: ") + set.getError() : source;
}

// The statements after the shader's fixed prologue.
QString imagerBody(OxShaderBrick& root)
{
    const QString source = imagerSource(root);
    const int start = source.indexOf(QStringLiteral("vector V = -In;\n"));
    // 16 is the length of the marker line, its newline included, so the result starts with the
    // next statement. Without the marker the whole source is returned, which lets an "error: "
    // text through to the comparison.
    return start < 0 ? source : source.mid(start + 16);
}

// The imager root with a backdrop on its colour and alpha.
struct BackdropImager {
    OxSimpleImagerBrick root;
    OxBackgroundBrick backdrop;

    BackdropImager()
    {
        // `EXPECT_TRUE` and not `ASSERT_TRUE`: a fatal assertion returns from its function, which
        // gtest does not support in a constructor.
        EXPECT_TRUE(oxtest::link(backdrop, "outputColor", root, "colorIn"));
        EXPECT_TRUE(oxtest::link(backdrop, "outputAlpha", root, "alphaIn"));
    }
};

TEST(ImagerBricks, rootAloneAssignsOpacityColourAndAlphaInThatOrder)
{
    OxSimpleImagerBrick root;
    EXPECT_EQ(root.type(), OxBrickSet::Imager);
    EXPECT_EQ(root.getPreferredName(), QStringLiteral("Imager"));
    EXPECT_TRUE(imagerSource(root).startsWith(kImagerHead + QStringLiteral(")\n{\n"))) << imagerSource(root).toStdString();
    // Inputs without a link fall back to the shader's own globals, so the root assigns each one to
    // itself. The bare call below still shows the parameter names, before that substitution.
    EXPECT_EQ(imagerBody(root).toStdString(), "Oi = Oi;\nCi = Ci;\nalpha = alpha;\n\n}\n");
    EXPECT_EQ(oxtest::emittedCall(root).toStdString(), "Oi = v_opacityIn;\nCi = v_colorIn;\nalpha = v_alphaIn;\n");
}

TEST(ImagerBricks, backdropCompositesTheTintedBackgroundBehindThePixel)
{
    BackdropImager imager;
    EXPECT_TRUE(imagerSource(imager.root).startsWith(kImagerHead + QStringLiteral(";\n\tvarying color b0_tint = color(1,1,1))")))
        << imagerSource(imager.root).toStdString();
    // With an alpha of 1 the pixel's colour stays as it is; with 0 the whole tinted background is
    // added to it. The new alpha is component 2 of the opacity in HSV, its largest channel: an
    // opacity of (0.2, 0.5, 0.3) gives 0.5. The order matters, since the old `alpha` is read in
    // the first formula and overwritten only in the last statement.
    EXPECT_EQ(imagerBody(imager.root).toStdString(), "\tcolor b0_outputColor = 0;\n"
                                                     "\tfloat b0_outputAlpha = 0;\n"
                                                     "b0_outputColor = Ci + (1 - alpha) * (b0_tint * BackgroundColor);\n"
                                                     "b0_outputAlpha = comp( ctransform( \"hsv\", Oi ), 2 );\n"
                                                     "Oi = Oi;\nCi = b0_outputColor;\nalpha = b0_outputAlpha;\n\n}\n");
    OxBackgroundBrick& backdrop = imager.backdrop;
    EXPECT_EQ(backdrop.type(), OxBrickSet::AnyShader);
    EXPECT_EQ(backdrop.getPreferredName(), QStringLiteral("Backdrop"));
    EXPECT_EQ(backdrop.getDefaultCategory(), QStringLiteral("Imager/"));
    std::unique_ptr<OxShaderString> classCode(backdrop.getBrickClassShaderCode());
    ASSERT_NE(classCode, nullptr);
    // The brick has no class code, but says so with an empty string object, not with a null
    // pointer.
    EXPECT_TRUE(classCode->isEmpty());
}

// The alpha comes from the imager's own Oi, whatever feeds the backdrop's "Oi".
TEST(ImagerBricks, backdropAlphaIgnoresWhatFeedsItsOpacityInput)
{
    BackdropImager imager;
    // Taken before the feeder is linked, as the comparison at the end needs the source from both
    // states.
    const QString alone = imagerBody(imager.root);
    OxBackgroundBrick feeder;
    ASSERT_TRUE(oxtest::link(feeder, "outputColor", imager.backdrop, "Oi"));
    const QString fed = imagerBody(imager.root);
    // Begins after the variable name, so the formula is spelled out once and the brick's prefix is
    // added where it is checked.
    const QString alphaLine = QStringLiteral(" = comp( ctransform( \"hsv\", Oi ), 2 );\n");
    EXPECT_TRUE(alone.contains(QStringLiteral("b0_outputAlpha") + alphaLine)) << alone.toStdString();
    EXPECT_TRUE(fed.contains(QStringLiteral("b0_outputAlpha") + alphaLine)) << fed.toStdString();
    // The two sources must differ, which shows that the feeder did reach the network. Otherwise
    // the unchanged alpha line would prove nothing.
    EXPECT_NE(fed, alone);
}

// Both networks compile to imager shaders that take the background colour as a parameter.
TEST(ImagerBricks, networksCompileToImagersDeclaringTheBackgroundColour)
{
    OxSimpleImagerBrick alone;
    EXPECT_EQ(oxtest::compileFailure(alone, QStringLiteral("imageralone")).toStdString(), "");
    BackdropImager imager;
    OxBrickSet set(&imager.root);
    const QString source = set.compile(QStringLiteral("backdropimager"));
    ASSERT_FALSE(source.isEmpty()) << set.getError().toStdString();
    // A fatal failure inside the helper leaves only the helper. This wrapper ends the test as
    // well, so the calls below don't run without an open shader.
    ASSERT_NO_FATAL_FAILURE(oxtest::openCompiledShader(source, QStringLiteral("backdropimager")));
    EXPECT_EQ(Slo_GetType(), SLO_KIND_IMAGER);
    const slovissymdef* background = Slo_GetArgByName("BackgroundColor");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->type, SLO_TYPE_COLOR);
    EXPECT_EQ(background->storage, SLO_STOR_PARAMETER);
    // These calls take no handle, so the open shader and the search path are state of the whole
    // library. Both are reset to keep them from reaching the next test.
    Slo_EndShader();
    Slo_SetPath("");
}

// An imager belongs to a camera, so it is saved and loaded there.
TEST(ImagerBrickScenes, rootWithBackdropComesBackInItsCamera)
{
    QTemporaryDir folder;
    auto* root = new OxSimpleImagerBrick;
    auto* backdrop = new OxBackgroundBrick;
    ASSERT_TRUE(oxtest::link(*backdrop, "outputColor", *root, "colorIn"));
    ASSERT_TRUE(oxtest::link(*backdrop, "outputAlpha", *root, "alphaIn"));
    // The expected text is taken before the bricks are handed over for saving, so the comparison
    // does not depend on the originals afterwards.
    const QString source = imagerSource(*root);
    const QList<OxShaderBrick*> loaded = oxtest::cameraRoundTrip({root, backdrop}, folder.filePath(QStringLiteral("imager.kys")));
    ASSERT_EQ(loaded.size(), 2) << oxScene->getLastError().toStdString();
    EXPECT_EQ(loaded[0]->type(), OxBrickSet::Imager);
    // Being in the list is not enough: the loaded root must also be the root of the camera's
    // imager set.
    EXPECT_EQ(oxtest::loadedBrickCamera()->getBrickSet(OxBrickCamera::ImagerSet)->getRoot(), loaded[0]);
    // Equal sources cover both links at once, as a lost one would bring back `Ci` or `alpha` in
    // the root's assignments.
    EXPECT_EQ(imagerSource(*loaded[0]).toStdString(), source.toStdString());
    oxScene->clear();
}

TEST(ImagerBrickScenes, backdropComesBackAndIgnoresRecordsInItsSection)
{
    // The brick type is spelled out because it can't be deduced from the braced records.
    oxtest::expectSectionRecordsIgnored<OxBackgroundBrick>(48, {{"tint", 0}, {"Ci", 1}});
}

} // namespace
