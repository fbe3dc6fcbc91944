// A headless script makes every light, photon, shadow and decay brick through
// its script constructor and prints what it is.
#include "headlessscript.h"
#include "oxtesthelpers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The array in the script and the expected lines run in parallel: a brick added to one needs its
// line at the same place in the other. A line joins the preferred name and the numeric type with a
// space.
TEST(LightBricksLoad, aScriptMakesEachBrickByItsConstructor)
{
    QTemporaryDir folder;
    const oxtest::ProcessResult run = oxtest::runScriptIn(
        folder.path(), QStringLiteral("lights.kya"),
        "[new OxBaseLightBrick(), new OxPointLightBrick(), new OxDistanceLightBrick(), new OxSpotLightBrick(),\n"
        " new OxGelLightBrick(), new OxAreaLightBrick(), new OxPhotonMapGenerator(), new OxCausticSurfaceBrick(),\n"
        " new OxCausticBrick(), new OxIndirectLightBrick(), new OxShadowBrick(), new OxShadowCatcherBrick(),\n"
        " new OxLightDecayBrick()].forEach(function(brick) {\n"
        "    print(brick.getPreferredName() + ' ' + brick.type());\n"
        "});\n");
    // Stops here with both streams in the message, since the output of a script that ended early
    // would only show up below as missing lines.
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString() << run.output.toStdString();
    // One exact comparison covers names, types, order and the newline after the last print, so an
    // extra line from the script fails it too.
    EXPECT_EQ(run.output.toStdString(), "Base Light 2\n"
                                        "Point Light 2\n"
                                        "Distant Light 2\n"
                                        "Spot Light 2\n"
                                        "Gel Light 2\n"
                                        "Area Light 3\n"
                                        "Photon Mapper(Camera) 0\n"
                                        "Caustics(Surface) 0\n"
                                        "Caustic Light(Camera) 2\n"
                                        "Indirect Light(Camera) 2\n"
                                        "Shadows - Standard 0\n"
                                        "Shadow Catcher 0\n"
                                        "Light Decay 0\n");
}
