// The solid patterns (clouds, granite, the two marbles, wood and the fractal
// sum): their parameters, their calls with the point input free (taken into
// object space) and connected, the fractal sum's selectors, scene files, and a
// network of all of them that compiles.
#include "brickcode.h"
#include "brickroundtrip.h"
#include "math/oxpointbrick.h"
#include "oxbrickmaterial.h"
#include "oxbrickparam.h"
#include "oxenumproperty.h"
#include "oxfloatproperty.h"
#include "oxintproperty.h"
#include "oxpropertyparam.h"
#include "oxscene.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "oxtesthelpers.h"
#include "oxvec3param.h"
#include "patterns/oxbluemarblebrick.h"
#include "patterns/oxcloudsbrick.h"
#include "patterns/oxfractalsumbrick.h"
#include "patterns/oxgranitebrick.h"
#include "patterns/oxmarblebrick.h"
#include "patterns/oxnoisebrick.h"
#include "patterns/oxwoodbrick.h"
#include "surface/oxsimplesurfacebrick.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One string for all argument names in order, so a moved or missing parameter shows in a single
// comparison.
QString solidArgNames(const OxShaderBrick& brick)
{
    QStringList names;
    for (int i = 0; i < brick.getNumParameters(); ++i)
        names << brick.getParameter(i)->getArgName();
    return names.join(QLatin1Char(' '));
}

// The call with the marble's fresh point token written as "T".
QString solidCallWithToken(const OxShaderBrick& brick)
{
    QString code = oxtest::emittedCall(brick);
    // The marble's code opens with a point declaration under a name made for that brick, which a
    // fixed text could not match. The anchor limits this to code that starts so; other bricks'
    // calls come back unchanged.
    const QRegularExpressionMatch token = QRegularExpression(QStringLiteral("^point (\\w+) = ")).match(code);
    // Replaces each whole-word use of the captured name, so "point abc = 0.1 * P" and a later
    // "xcomp(abc)" become "point T" and "xcomp(T)". The word boundaries protect longer names that
    // contain it.
    if (token.hasMatch())
        code.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(token.captured(1))), QStringLiteral("T"));
    return code;
}

// Directions run from 0 for none through 1, 2 and 3 for x, y and z to 4 for the sum of the three.
// The caller owns the brick.
OxMarbleBrick* pelmontMarbleTowards(int direction)
{
    auto* brick = new OxMarbleBrick;
    brick->directionSelector()->setValue(direction);
    return brick;
}

// Modes are 0 for the plain sum, 1 for fBm and 2 for turbulence; type 0 gives a float and 1 a
// point. The caller owns the brick.
OxFractalSumBrick* fractalSumOf(int mode, int type)
{
    auto* brick = new OxFractalSumBrick;
    brick->modeSelector()->setValue(mode);
    brick->typeSelector()->setValue(type);
    return brick;
}

// The end of the wood call, from the argument after the scaled point to the closing bracket. It is
// shared by the tests with a free point and with a connected one.
const char* const woodShapeArgs = "v_ringfreq,v_ringuneveness,v_grainfreq,v_ringnoise,v_ringnoisefreq,v_trunkwobble,"
                                  "v_trunkwobblefreq,v_angularwobble,v_angularwobblefreq,v_ringy,v_grainy,v_Output);";

// Builds the expected marble code with the token already written as T, so it must be compared with
// solidCallWithToken. The distance is given in terms of T: "xcomp(T)" for x, "0" for no direction.
QString pelmontCall(const char* point, const char* distance)
{
    return QStringLiteral("point T = 0.1 * %1;\nv_marble = oxmarble(v_veincount,v_size,v_perturbationlevel,v_scale,v_blending,"
                          "%2,T);\n")
        .arg(QLatin1String(point), QLatin1String(distance));
}

// A brick, its point input and its call with that input free, where the
// call names the point as "Q".
struct SolidCase {
    const char* name;
    std::function<OxShaderBrick*()> make;
    const char* pointInput;
    QString call;
};

// Nine fixed rows, five of them marble directions, and six more from the three modes and two types
// of the fractal sum, 15 in all. Each call leaves the point as Q, which the test fills in twice,
// once free and once connected.
QList<SolidCase> solidCases()
{
    const QString total = QStringLiteral("xcomp(T)+ycomp(T)+zcomp(T)");
    QList<SolidCase> cases = {
        {"clouds", [] { return new OxCloudsBrick; }, "point",
         QStringLiteral("ox_puffyclouds(Q* v_scale,v_octaves,v_gain,v_lacunarity,v_Output);")},
        {"granite", [] { return new OxGraniteBrick; }, "incident",
         QStringLiteral("oxgranitetexture(Q* v_scale,v_frequency,v_density,v_freqScale,v_Output);")},
        {"marble", [] { return new OxBlueMarbleBrick; }, "p", QStringLiteral("oxblue_marble(Q* v_scale,v_output);")},
        {"wood", [] { return new OxWoodBrick; }, "point", QStringLiteral("oxoaktexture(Q* v_scale,") + woodShapeArgs},
        {"pelmont none", [] { return pelmontMarbleTowards(0); }, "point", pelmontCall("Q", "0")},
        {"pelmont x", [] { return pelmontMarbleTowards(1); }, "point", pelmontCall("Q", "xcomp(T)")},
        {"pelmont y", [] { return pelmontMarbleTowards(2); }, "point", pelmontCall("Q", "ycomp(T)")},
        {"pelmont z", [] { return pelmontMarbleTowards(3); }, "point", pelmontCall("Q", "zcomp(T)")},
        {"pelmont total", [] { return pelmontMarbleTowards(4); }, "point", pelmontCall("Q", "xcomp(T)+ycomp(T)+zcomp(T)")},
    };
    // Rows follow the mode and columns the type, so mode 1 with type 1 names ox_vfBm. The row
    // names point at these string literals, which live as long as the program, so they stay valid
    // after the function returns.
    const char* const functions[3][2] = {
        {"ox_fractalSum", "ox_vfractalSum"}, {"ox_fBm", "ox_vfBm"}, {"ox_turbulence", "ox_vturbulence"}};
    for (int mode = 0; mode < 3; ++mode)
        for (int type = 0; type < 2; ++type)
            cases.append({functions[mode][type], [mode, type] { return fractalSumOf(mode, type); }, "point",
                          QStringLiteral("v_out = %1(Q* v_scale * 0.01,v_octaves,v_bias,v_gain);")
                              .arg(QLatin1String(functions[mode][type]))});
    return cases;
}

} // namespace

TEST(SolidPatterns, eachCallTakesAFreePointIntoObjectSpaceAndAConnectedOneAsItComes)
{
    for (const SolidCase& c : solidCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<OxShaderBrick> brick(c.make());
        EXPECT_EQ(brick->type(), 0);
        EXPECT_EQ(brick->getDefaultCategory(), QStringLiteral("Patterns/"));
        // The emitted variable is v_ plus the argument name, so the granite's input appears as
        // v_incident.
        const QString variable = QStringLiteral("v_") + QLatin1String(c.pointInput);
        QString free = c.call;
        // Each capital Q in the row becomes the full expression. This works because Q occurs
        // nowhere else in the calls; a new row must not use that letter in another name.
        free.replace(QLatin1Char('Q'), QStringLiteral("transform(\"object\",%1)").arg(variable));
        EXPECT_EQ(solidCallWithToken(*brick).toStdString(), free.toStdString());

        // Declared after the brick, so at the end of the pass the point goes first and the brick
        // it feeds afterwards.
        OxPointBrick point;
        // The same brick object is used again, which shows that the choice between the two forms
        // is made at each emission and not once when the brick is built.
        ASSERT_TRUE(oxtest::link(point, "point", *brick, c.pointInput));
        QString connected = c.call;
        connected.replace(QLatin1Char('Q'), variable);
        EXPECT_EQ(solidCallWithToken(*brick).toStdString(), connected.toStdString());
    }
}

TEST(SolidPatterns, parametersComeInConnectorOrderWithTheirOwnValuesAndDefaults)
{
    // fragment is the key of the shader text that the brick's class code must equal. It is not
    // always the row's name: the pelmont row uses "marble", and the marble row "bluemarble".
    struct Row {
        const char* name;
        std::function<OxShaderBrick*()> make;
        const char* parameters;
        const char* fragment;
    };
    const Row rows[] = {
        {"clouds", [] { return new OxCloudsBrick; }, "point octaves gain lacunarity scale Output", "clouds"},
        {"granite", [] { return new OxGraniteBrick; }, "incident frequency density freqScale scale Output", "oxgranite"},
        {"marble", [] { return new OxBlueMarbleBrick; }, "p scale output", "bluemarble"},
        {"pelmont", [] { return new OxMarbleBrick; }, "point marble veincount size perturbationlevel scale blending", "marble"},
        {"wood", [] { return new OxWoodBrick; },
         "point ringfreq ringuneveness grainfreq ringnoise ringnoisefreq trunkwobble trunkwobblefreq angularwobble "
         "angularwobblefreq ringy grainy scale Output",
         "oxwood"},
        {"fractal sum", [] { return new OxFractalSumBrick; }, "out octaves bias gain scale point", "fractalsum"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<OxShaderBrick> brick(row.make());
        EXPECT_EQ(solidArgNames(*brick).toStdString(), row.parameters);
        // The caller owns the returned string object, so it is wrapped at once.
        std::unique_ptr<OxShaderString> code(brick->getBrickClassShaderCode());
        ASSERT_TRUE(code);
        EXPECT_EQ(code->getString(), lookupShaderFragment(row.fragment));
    }

    OxCloudsBrick clouds;
    // The lookup returns a general parameter; the cast proves that the scale is held as a vector
    // whose components can be read one by one.
    auto* cloudScale = qobject_cast<OxVec3Param*>(clouds.findParameterByArg(QStringLiteral("scale")));
    ASSERT_TRUE(cloudScale);
    ASSERT_TRUE(cloudScale->getComponentProperty(0));
    // The starting value and the default differ on purpose of this check: a new brick holds 0.01,
    // while its default is 0.1. Making the two equal would alter either new bricks or resets.
    EXPECT_FLOAT_EQ(cloudScale->getComponentProperty(0)->getValue(), 0.01f);
    EXPECT_FLOAT_EQ(cloudScale->getComponentProperty(0)->getDefaultValue(), 0.1f);
    // The octave count must stay non-varying, while the point input has to vary over the surface.
    // The two checks keep the one from being declared like the other.
    EXPECT_FALSE(clouds.findParameterByArg(QStringLiteral("octaves"))->isVarying());
    EXPECT_TRUE(clouds.findParameterByArg(QStringLiteral("point"))->isVarying());

    OxGraniteBrick granite;
    // With nothing connected, the granite's input takes its value from I.
    EXPECT_EQ(granite.findParameterByArg(QStringLiteral("incident"))->getDefaultExpression(), QStringLiteral("I"));

    OxFractalSumBrick sum;
    EXPECT_FALSE(sum.findParameterByArg(QStringLiteral("octaves"))->isVarying());
    // One octave to start with, two on a reset.
    auto* octaves = qobject_cast<OxPropertyParam*>(sum.findParameterByArg(QStringLiteral("octaves")));
    ASSERT_TRUE(octaves);
    auto* octaveCount = qobject_cast<OxIntProperty*>(octaves->getParamProperty());
    ASSERT_TRUE(octaveCount);
    EXPECT_EQ(octaveCount->getValue(), 1);
    EXPECT_EQ(octaveCount->getDefaultValue(), 2);
    EXPECT_EQ(sum.getPreferredName(), QStringLiteral("Fractal Sum"));

    OxMarbleBrick pelmont;
    EXPECT_EQ(pelmont.getPreferredName(), QStringLiteral("Pelmont Marble"));
    // The default names "X" while a new brick stays at "None".
    EXPECT_EQ(pelmont.directionSelector()->getValue(), 0);
    EXPECT_EQ(pelmont.directionSelector()->getDefaultValue(), 1);
    EXPECT_FALSE(pelmont.findParameterByArg(QStringLiteral("blending"))->isVarying());

    OxWoodBrick wood;
    // The label and the argument name are spelled differently. The argument name is part of the
    // emitted call and of lookups, so the two must not be aligned by changing only one place.
    EXPECT_EQ(wood.findParameterByArg(QStringLiteral("ringuneveness"))->getLabel(), QStringLiteral("Ring Unevenness"));
}

TEST(SolidPatterns, theFractalSumTypeRetypesTheSumAndEveryChangeInvalidates)
{
    // The helper sets the mode before the type, so this shows that type 1 makes the output a point
    // whichever mode is already chosen.
    for (int mode = 0; mode < 3; ++mode) {
        std::unique_ptr<OxFractalSumBrick> typed(fractalSumOf(mode, 1));
        EXPECT_EQ(typed->getParameter(0)->getType(), int(OxBrickParam::Point)) << "mode " << mode;
    }

    OxFractalSumBrick brick;
    // Counts from here on; the checks below read a running total, 1 after the type change and 2
    // after the mode change.
    QSignalSpy invalidated(&brick, &OxShaderBrick::invalidateFiles);
    EXPECT_EQ(brick.getParameter(0)->getType(), int(OxBrickParam::Float));
    brick.typeSelector()->setValue(1);
    EXPECT_EQ(brick.getParameter(0)->getType(), int(OxBrickParam::Point));
    EXPECT_EQ(invalidated.count(), 1);
    brick.modeSelector()->setValue(2);
    EXPECT_EQ(invalidated.count(), 2);
    // Back to type 0, so the output must return to float even though the mode has changed in
    // between.
    brick.typeSelector()->setValue(0);
    EXPECT_EQ(brick.getParameter(0)->getType(), int(OxBrickParam::Float));
}

// A mode that names no head (a damaged file) falls back to the plain sum, logged once.
TEST(SolidPatterns, aFractalSumModeOutOfRangeEmitsThePlainSum)
{
    OxFractalSumBrick brick;
    // The range is widened first so that the selector can hold 7, a value outside the modes 0 to
    // 2.
    brick.modeSelector()->setMinMax(-100, 100);
    brick.modeSelector()->setValue(7);
    // The text of mode 0 with a free point, so the fallback still goes through the same handling
    // of the point input.
    const QString expected =
        QStringLiteral("v_out = ox_fractalSum(transform(\"object\",v_point)* v_scale * 0.01,v_octaves,v_bias,v_gain);");
    EXPECT_EQ(oxtest::emittedCall(brick), expected);
    // The second emission gives the log check its meaning: after two calls the message must still
    // be there once.
    EXPECT_EQ(oxtest::emittedCall(brick), expected);
    EXPECT_EQ(oxtest::readLog().count(QStringLiteral("The Fractal Sum mode value 7 is out of range")), 1);
}

TEST(SolidPatterns, twoPelmontMarblesDeclareTheirOwnPoints)
{
    OxMarbleBrick first;
    OxMarbleBrick second;
    // The same anchored pattern as in solidCallWithToken; it captures the name in the opening
    // declaration and gives an empty string when there is none.
    const QRegularExpression declaration(QStringLiteral("^point (\\w+) = "));
    const QString firstToken = declaration.match(oxtest::emittedCall(first)).captured(1);
    const QString secondToken = declaration.match(oxtest::emittedCall(second)).captured(1);
    EXPECT_FALSE(firstToken.isEmpty());
    // Two marbles in one shader each declare a point. With the same name they would clash, so the
    // names must differ between bricks.
    EXPECT_NE(firstToken, secondToken);
}

TEST(SolidPatterns, aNetworkOfEverySolidPatternCompiles)
{
    OxNoiseBrick noise;
    noise.typeSelector()->setValue(2);
    noise.dimensionSelector()->setValue(2);
    // Type 1 makes the sum a point, which it must be to feed the clouds' point input below.
    std::unique_ptr<OxFractalSumBrick> sum(fractalSumOf(2, 1));
    OxCloudsBrick clouds;
    OxGraniteBrick granite;
    OxBlueMarbleBrick marble;
    // Two marbles with different directions are put in one shader, so their separate point names
    // are tested by the compiler as well.
    std::unique_ptr<OxMarbleBrick> veins(pelmontMarbleTowards(4));
    std::unique_ptr<OxMarbleBrick> plainVeins(pelmontMarbleTowards(0));
    OxWoodBrick wood;
    OxSimpleSurfaceBrick surface;
    ASSERT_TRUE(oxtest::link(noise, "output", *sum, "point"));
    ASSERT_TRUE(oxtest::link(*sum, "out", clouds, "point"));
    ASSERT_TRUE(oxtest::link(noise, "output", granite, "incident"));
    // The wood brick gathers the branches: clouds, granite, blue marble and both pelmont marbles
    // each feed one of its inputs, and its output feeds the surface. A pattern without a path to
    // the surface would not be tested here.
    ASSERT_TRUE(oxtest::link(clouds, "Output", wood, "ringy"));
    ASSERT_TRUE(oxtest::link(granite, "Output", wood, "grainy"));
    ASSERT_TRUE(oxtest::link(marble, "output", wood, "ringnoise"));
    ASSERT_TRUE(oxtest::link(*veins, "marble", wood, "trunkwobble"));
    ASSERT_TRUE(oxtest::link(*plainVeins, "marble", wood, "angularwobble"));
    ASSERT_TRUE(oxtest::link(wood, "Output", surface, "c_in"));
    // The comparison with an empty text prints the compile messages if there are any.
    EXPECT_EQ(oxtest::compileFailure(surface, QStringLiteral("solidpatterns")).toStdString(), "");
}

TEST(SolidPatterns, selectorsAndPointInputsComeBackFromAScene)
{
    QTemporaryDir folder;
    // The fractal sum and the pelmont marble get selector values other than 0, so falling back to
    // the first choice during the load would show in the code below.
    auto* sum = fractalSumOf(1, 1);
    auto* pelmont = pelmontMarbleTowards(3);
    auto* wood = new OxWoodBrick;
    auto* clouds = new OxCloudsBrick;
    const QList<OxShaderBrick*> loaded =
        oxtest::roundTrip({sum, pelmont, wood, clouds}, folder.filePath(QStringLiteral("solidpatterns.kys")));
    // The bricks are picked by position and then cast, so both the number and the order of the
    // list matter.
    ASSERT_EQ(loaded.size(), 4) << oxScene->getLastError().toStdString();
    auto* loadedSum = qobject_cast<OxFractalSumBrick*>(loaded[0]);
    auto* loadedPelmont = qobject_cast<OxMarbleBrick*>(loaded[1]);
    auto* loadedWood = qobject_cast<OxWoodBrick*>(loaded[2]);
    auto* loadedClouds = qobject_cast<OxCloudsBrick*>(loaded[3]);
    ASSERT_TRUE(loadedSum && loadedPelmont && loadedWood && loadedClouds);

    // Mode 1 with type 1 must come back as ox_vfBm. The transform shows that the loaded point
    // input still counts as free.
    EXPECT_EQ(oxtest::emittedCall(*loadedSum),
              QStringLiteral("v_out = ox_vfBm(transform(\"object\",v_point)* v_scale * 0.01,v_octaves,v_bias,v_gain);"));
    EXPECT_EQ(loadedSum->getParameter(0)->getType(), int(OxBrickParam::Point));
    // The loaded marble may use another point name than the saved one, so the name is replaced by
    // T before comparing.
    EXPECT_EQ(solidCallWithToken(*loadedPelmont), pelmontCall("transform(\"object\",v_point)", "zcomp(T)"));

    // The selectors are wired again: a change invalidates and, for the type, retypes.
    QSignalSpy sumInvalidated(loadedSum, &OxShaderBrick::invalidateFiles);
    // From here on the loaded sum is a float; the last check of this test depends on it.
    loadedSum->typeSelector()->setValue(0);
    EXPECT_EQ(loadedSum->getParameter(0)->getType(), int(OxBrickParam::Float));
    loadedSum->modeSelector()->setValue(2);
    // One signal for the type and one for the mode. A selector connected twice after the load
    // would raise the count.
    EXPECT_EQ(sumInvalidated.count(), 2);
    // A spy of its own, so the marble's count is not mixed with that of the sum.
    QSignalSpy pelmontInvalidated(loadedPelmont, &OxShaderBrick::invalidateFiles);
    loadedPelmont->directionSelector()->setValue(1);
    EXPECT_EQ(pelmontInvalidated.count(), 1);

    // A loaded point input is bound again and still tells whether it is fed.
    OxPointBrick point;
    ASSERT_TRUE(oxtest::link(point, "point", *loadedWood, "point"));
    EXPECT_EQ(oxtest::emittedCall(*loadedWood), QStringLiteral("oxoaktexture(v_point* v_scale,") + woodShapeArgs);
    ASSERT_TRUE(oxtest::link(point, "point", *loadedClouds, "point"));
    EXPECT_EQ(oxtest::emittedCall(*loadedClouds),
              QStringLiteral("ox_puffyclouds(v_point* v_scale,v_octaves,v_gain,v_lacunarity,v_Output);"));
    ASSERT_TRUE(oxtest::link(point, "point", *loadedSum, "point"));
    // The two changes above, mode 2 and type 0, explain the name ox_turbulence here instead of the
    // ox_vfBm seen right after the load.
    EXPECT_EQ(oxtest::emittedCall(*loadedSum),
              QStringLiteral("v_out = ox_turbulence(v_point* v_scale * 0.01,v_octaves,v_bias,v_gain);"));
    oxScene->clear();
}

// Damaged copies of a scene with these bricks load whole or not at all, and
// what loads still gives code.
TEST(SolidPatterns, damagedScenesNeverCrashTheLoader)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("solidnetwork.kys"));
    // The network mixes selectors, links and several brick classes, so the damage has different
    // kinds of stored data to hit.
    auto* noise = new OxNoiseBrick;
    noise->typeSelector()->setValue(2);
    noise->dimensionSelector()->setValue(3);
    noise->methodSelector()->setValue(1);
    auto* sum = fractalSumOf(1, 1);
    // This marble is given no link, so the file also holds a brick outside the connected chain.
    auto* pelmont = pelmontMarbleTowards(2);
    auto* granite = new OxGraniteBrick;
    auto* surface = new OxSimpleSurfaceBrick;
    ASSERT_TRUE(oxtest::link(*noise, "output", *sum, "point"));
    ASSERT_TRUE(oxtest::link(*sum, "out", *granite, "incident"));
    ASSERT_TRUE(oxtest::link(*granite, "Output", *surface, "c_in"));
    const QList<OxShaderBrick*> bricks{noise, sum, pelmont, granite, surface};
    // The undamaged file must give back the five bricks. Otherwise the failures counted below
    // could come from the scene itself and not from the damage.
    ASSERT_EQ(oxtest::roundTrip(bricks, path).size(), bricks.size()) << oxScene->getLastError().toStdString();
    // The callback works on what a copy loaded, going through the material's bricks; the returned
    // number counts the copies that failed to load.
    const int failed = oxtest::loadDamagedCopies(path, 200, [](OxBrickMaterial& material) {
        for (OxShaderBrick* brick : material.getBricks()) {
            // The text is thrown away on purpose: a damaged value may change the code, so the test
            // asks just that emission runs through for whatever was loaded.
            oxtest::emittedCall(*brick);
            // The noise is saved with method 1, so setting 0 is normally a real change and runs
            // the selector's handling on a loaded brick. The selector pointer is tested first, as
            // it may be null after such a load.
            if (auto* loadedNoise = qobject_cast<OxNoiseBrick*>(brick))
                if (loadedNoise->methodSelector())
                    loadedNoise->methodSelector()->setValue(0);
        }
    });
    // At least one copy must be refused. If none were, the damage would not have reached anything
    // the loader checks, and the test would prove little.
    EXPECT_GT(failed, 0);
    oxScene->clear();
}
