// The spots, random, wave, weave and altitude bricks: their code, the random
// brick's type and the altitude's space, scene files, and networks that compile.
#include "brickcode.h"
#include "brickroundtrip.h"
#include "math/oxpointbrick.h"
#include "oxboolproperty.h"
#include "oxbrickparam.h"
#include "oxenumproperty.h"
#include "oxscene.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "patterns/oxaltitudebrick.h"
#include "patterns/oxrandombrick.h"
#include "patterns/oxspotsbrick.h"
#include "patterns/oxwave2dbrick.h"
#include "patterns/oxwave3dbrick.h"
#include "patterns/oxweavebrick.h"
#include "surface/oxsimplesurfacebrick.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One row gives a brick, its argument names joined by spaces, and the exact code it emits with
// nothing connected.
struct SmallPatternCase {
    const char* name;
    std::function<OxShaderBrick*()> make;
    const char* parameters;
    const char* call;
    const char* output; // fed into the surface root's colour; null: a point, which no colour takes
};

// Joins the names into one string, so a single comparison covers their order and number and a
// failure shows the full list.
QString smallPatternArgNames(const OxShaderBrick& brick)
{
    QStringList names;
    for (int i = 0; i < brick.getNumParameters(); ++i)
        names << brick.getParameter(i)->getArgName();
    return names.join(QLatin1Char(' '));
}

// The values are 0 for float, 1 for color and 2 for point. The caller owns the new brick.
OxRandomBrick* randomOfType(int selectorValue)
{
    auto* brick = new OxRandomBrick;
    brick->getTypeSelectorProperty()->setValue(selectorValue);
    return brick;
}

// Space 0 stands for the scene's bounds and 1 for the object's. The flag chooses between the plain
// and the squared code.
OxAltitudeBrick* altitudeIn(int space, bool squared)
{
    auto* brick = new OxAltitudeBrick;
    brick->getTypeSelectorProperty()->setValue(space);
    brick->getIsSquaredProperty()->setBoolValue(squared);
    return brick;
}

// The height of the point between the bounds, along world y. With min at 2, max at 6 and the point
// at 3 it is (3 - 2) / (6 - 2) = 0.25. The text is the same for both spaces, which differ in the
// default expressions of min and max.
const char* const plainAltitude = "v_altitude = (ycomp(transform(\"world\",v_point)) - ycomp(transform(\"world\",v_min)))"
                                  "/(ycomp(transform(\"world\",v_max)) - ycomp(transform(\"world\",v_min)));";
// The same fraction, multiplied by itself: 0.25 becomes 0.0625. The braces scope the local alt, so
// several altitude bricks can share a shader.
const char* const squaredAltitude =
    "{\nfloat alt = (ycomp(transform(\"world\",v_point)) - ycomp(transform(\"world\",v_min)))"
    "/(ycomp(transform(\"world\",v_max)) - ycomp(transform(\"world\",v_min)));\nv_altitude=alt*alt;\n}\n";

} // namespace

TEST(SmallPatterns, eachBrickEmitsItsCodeAndCompiles)
{
    const SmallPatternCase cases[] = {
        {"spots", [] { return new OxSpotsBrick; }, "spots intensity threshold blending p",
         "{\nv_spots =  v_intensity * float noise(0.1 * v_blending * v_p);\nif(v_spots < v_threshold){ v_spots = 0; }\n}\n",
         "spots"},
        {"random float", [] { return randomOfType(0); }, "val", "v_val = float random();", "val"},
        {"random colour", [] { return randomOfType(1); }, "val", "v_val = color random();", "val"},
        {"random point", [] { return randomOfType(2); }, "val", "v_val = point random();", nullptr},
        {"wave 3D", [] { return new OxWave3DBrick; }, "wave3d xCenter yCenter zCenter freq phase scale p",
         "v_wave3d = sin(distance(point(v_xCenter,v_yCenter,v_zCenter),v_scale*transform(\"object\",v_p)) * v_freq + "
         "v_phase);",
         "wave3d"},
        {"wave 2D", [] { return new OxWave2DBrick; }, "wave2d xCenter yCenter height freq phase s t",
         "v_wave2d = sin(distance(point(v_xCenter,v_yCenter,v_height),point(v_s,v_t,0)) * v_freq + v_phase);", "wave2d"},
        {"weave", [] { return new OxWeaveBrick; }, "weave xfreq yfreq z s t",
         "v_weave = ox_weave(v_s,v_t,v_xfreq,v_yfreq,1,1,v_z);", "weave"},
        {"altitude scene", [] { return altitudeIn(0, false); }, "altitude min max point", plainAltitude, "altitude"},
        {"altitude object", [] { return altitudeIn(1, false); }, "altitude min max point", plainAltitude, "altitude"},
        {"altitude scene squared", [] { return altitudeIn(0, true); }, "altitude min max point", squaredAltitude, "altitude"},
        {"altitude object squared", [] { return altitudeIn(1, true); }, "altitude min max point", squaredAltitude, "altitude"},
    };
    for (const SmallPatternCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<OxShaderBrick> brick(c.make());
        EXPECT_EQ(brick->type(), 0);
        EXPECT_EQ(brick->getDefaultCategory(), QStringLiteral("Patterns/"));
        EXPECT_EQ(smallPatternArgNames(*brick), QLatin1String(c.parameters));
        EXPECT_EQ(oxtest::emittedCall(*brick).toStdString(), c.call);

        // The point row ends here: its code has been compared, but it is not compiled, as the
        // surface's colour input cannot take it.
        if (!c.output)
            continue;
        // A new surface for each row, so no link from an earlier brick remains in the network.
        OxSimpleSurfaceBrick surface;
        ASSERT_TRUE(oxtest::link(*brick, c.output, surface, "c_in"));
        // An empty text stands for success. Comparing with "" instead of testing a flag makes
        // gtest print the failure text.
        EXPECT_EQ(oxtest::compileFailure(surface, QStringLiteral("smallpattern")).toStdString(), "");
    }
}

TEST(SmallPatterns, onlyTheWeaveHasClassCode)
{
    OxWeaveBrick weave;
    // The caller owns the returned string object, hence the unique_ptr.
    std::unique_ptr<OxShaderString> code(weave.getBrickClassShaderCode());
    ASSERT_TRUE(code);
    EXPECT_EQ(code->getString(), lookupShaderFragment("weave"));
    OxSpotsBrick spots;
    // A brick without class code returns null, so callers must test the pointer before reading
    // from it.
    EXPECT_EQ(std::unique_ptr<OxShaderString>(spots.getBrickClassShaderCode()), nullptr);
}

TEST(SmallPatterns, aConnectedWavePointIsUsedAsItComes)
{
    OxWave3DBrick wave;
    OxPointBrick point;
    // With p free the emitted code wraps it in transform("object",v_p). Once it is fed, the
    // transform must go, or the incoming point would be transformed a second time.
    ASSERT_TRUE(oxtest::link(point, "point", wave, "p"));
    EXPECT_EQ(oxtest::emittedCall(wave).toStdString(),
              "v_wave3d = sin(distance(point(v_xCenter,v_yCenter,v_zCenter),v_scale*v_p) * v_freq + v_phase);");
    // The z centre is stored under the property name "height".
    EXPECT_EQ(wave.findParameterByArg(QStringLiteral("zCenter"))->getArgName(), QStringLiteral("zCenter"));
    EXPECT_TRUE(wave.findProperty(QStringLiteral("height")));
}

TEST(SmallPatterns, theRandomTypeSelectorRetypesTheOutput)
{
    OxRandomBrick brick;
    // Attached before the first change, so the count below covers this change alone.
    QSignalSpy invalidated(&brick, &OxShaderBrick::invalidateFiles);
    brick.getTypeSelectorProperty()->setValue(2);
    EXPECT_EQ(brick.getParameter(0)->getType(), int(OxBrickParam::Point));
    EXPECT_EQ(invalidated.count(), 1);
    // Going back to float shows that the type follows the selector both ways and is not fixed by
    // the first change.
    brick.getTypeSelectorProperty()->setValue(0);
    EXPECT_EQ(brick.getParameter(0)->getType(), int(OxBrickParam::Float));
}

TEST(SmallPatterns, theAltitudeSpaceRetargetsTheBoundsOutsideLoads)
{
    OxAltitudeBrick brick;
    OxPointBrick lower;
    // The lower bound is connected from the start, so the changes below act on one bound with a
    // link and one without.
    ASSERT_TRUE(oxtest::link(lower, "point", brick, "min"));
    // Reads both default expressions anew at each call, so one comparison checks the pair after
    // each change.
    const auto defaults = [&] {
        return (brick.findParameterByArg(QStringLiteral("min"))->getDefaultExpression() + QLatin1Char(' ') +
                brick.findParameterByArg(QStringLiteral("max"))->getDefaultExpression())
            .toStdString();
    };
    EXPECT_EQ(defaults(), "SceneMin SceneMax");
    QSignalSpy invalidated(&brick, &OxShaderBrick::invalidateFiles);
    brick.getTypeSelectorProperty()->setValue(1);
    EXPECT_EQ(defaults(), "Min Max");
    EXPECT_EQ(invalidated.count(), 1);
    // The connected bound keeps its link; only its default changed.
    EXPECT_EQ(brick.findParameterByArg(QStringLiteral("min"))->getNumConnections(), 1);
    brick.getTypeSelectorProperty()->setValue(0);
    EXPECT_EQ(defaults(), "SceneMin SceneMax");
    brick.getIsSquaredProperty()->setBoolValue(true);
    // The count runs on through the test: one for the object space, one for going back, one for
    // the squared flag.
    EXPECT_EQ(invalidated.count(), 3);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("empty.kys"));
    // The empty scene file serves to make a load happen; what is in it does not matter to this
    // test.
    oxScene->clear();
    ASSERT_TRUE(oxScene->saveScene(path));
    // Changes the space from inside the load's starting signal, so the selector moves to 1 while
    // the load is under way.
    const QMetaObject::Connection during =
        QObject::connect(oxScene, &OxScene::sceneLoadStarting, [&] { brick.getTypeSelectorProperty()->setValue(1); });
    EXPECT_EQ(oxScene->loadScene(path), OxScene::Ok);
    // The lambda holds a reference to the local brick, while oxScene outlives this test. The
    // connection must end before the brick does.
    QObject::disconnect(during);
    // The same change gave "Min Max" above. During a load the defaults stay as they were, so
    // stored bounds are not overwritten by a selector that is just being set.
    EXPECT_EQ(defaults(), "SceneMin SceneMax");
    oxScene->clear();
}

TEST(SmallPatterns, randomAndWeaveComeBackFromAScene)
{
    QTemporaryDir folder;
    // The random type and the altitude settings differ from those of a new brick, so a value lost
    // on the way shows.
    auto* random = randomOfType(2);
    auto* weave = new OxWeaveBrick;
    auto* altitude = altitudeIn(1, true);
    const QList<OxShaderBrick*> loaded =
        oxtest::roundTrip({random, weave, altitude}, folder.filePath(QStringLiteral("smallpatterns.kys")));
    // The casts below go by position, so the list must hold three bricks, in the order they were
    // passed in.
    ASSERT_EQ(loaded.size(), 3) << oxScene->getLastError().toStdString();
    auto* loadedRandom = qobject_cast<OxRandomBrick*>(loaded[0]);
    auto* loadedWeave = qobject_cast<OxWeaveBrick*>(loaded[1]);
    auto* loadedAltitude = qobject_cast<OxAltitudeBrick*>(loaded[2]);
    ASSERT_TRUE(loadedRandom && loadedWeave && loadedAltitude);
    EXPECT_EQ(loadedRandom->getParameter(0)->getType(), int(OxBrickParam::Point));
    EXPECT_EQ(oxtest::emittedCall(*loadedRandom), QStringLiteral("v_val = point random();"));
    EXPECT_EQ(oxtest::emittedCall(*loadedWeave), QStringLiteral("v_weave = ox_weave(v_s,v_t,v_xfreq,v_yfreq,1,1,v_z);"));
    EXPECT_EQ(oxtest::emittedCall(*loadedAltitude), QLatin1String(squaredAltitude));
    EXPECT_EQ(loadedAltitude->findParameterByArg(QStringLiteral("min"))->getDefaultExpression(), QStringLiteral("Min"));

    // The selectors are bound again and still act.
    loadedRandom->getTypeSelectorProperty()->setValue(1);
    EXPECT_EQ(oxtest::emittedCall(*loadedRandom), QStringLiteral("v_val = color random();"));
    // The retargeting held back during a load must work again afterwards: space 0 turns the bound
    // back to the scene's.
    loadedAltitude->getTypeSelectorProperty()->setValue(0);
    EXPECT_EQ(loadedAltitude->findParameterByArg(QStringLiteral("max"))->getDefaultExpression(), QStringLiteral("SceneMax"));
    oxScene->clear();
}
