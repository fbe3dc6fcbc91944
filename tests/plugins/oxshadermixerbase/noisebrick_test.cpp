// The noise brick: its inputs and statement for every dimension and function,
// links kept by place when the inputs are rebuilt, the output retyped, scene
// files, and networks that compile.
#include "brickcode.h"
#include "brickroundtrip.h"
#include "oxbrickparam.h"
#include "oxenumproperty.h"
#include "oxscene.h"
#include "oxshaderstring.h"
#include "patterns/oxfractalsumbrick.h"
#include "patterns/oxnoisebrick.h"
#include "surface/oxsimplesurfacebrick.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The inputs as "name:label:type" after the output.
QString noiseInputsOf(const OxShaderBrick& brick)
{
    // Names, labels and types are read in parameter order, since that order is what links and
    // scene files rely on when inputs are rebuilt.
    QStringList inputs;
    // Parameter 0 is the output, so the walk starts at 1; a brick with no inputs gives an empty
    // string.
    for (int i = 1; i < brick.getNumParameters(); ++i) {
        const OxBrickParam* input = brick.getParameter(i);
        inputs << QStringLiteral("%1:%2:%3")
                      .arg(input->getArgName(), input->getLabel(), OxBrickParam::typeToString(input->getType()));
    }
    return inputs.join(QLatin1Char(' '));
}

// Makes a brick by working its selectors, as a user would, instead of through a constructor. Each
// setValue can rebuild parameters, so the brick passes through intermediate states:
// noiseOf(Colour, 1, Periodic) is a plain two-input noise before the last call gives it four
// inputs.
std::unique_ptr<OxNoiseBrick> noiseOf(int type, int dimension, int method)
{
    auto brick = std::make_unique<OxNoiseBrick>();
    brick->typeSelector()->setValue(type);
    brick->dimensionSelector()->setValue(dimension);
    brick->methodSelector()->setValue(method);
    return brick;
}

// A float noise that feeds another brick.
std::unique_ptr<OxNoiseBrick> floatNoiseSource()
{
    // In the terms of the enums below this is Float, the one-dimensional case and Plain, so the
    // source has a single output of type float and one unlinked input.
    return noiseOf(1, 0, 0);
}

// The values are item positions in the selectors: item 1 of the method selector reads "Periodic
// Noise" and item 3 of the type selector "Vector". Reordering the items would change what these
// numbers select.
enum NoiseMethod { Plain = 0, Periodic = 1, Cell = 2 };
enum NoiseType { Colour = 0, Float = 1, Point = 2, Vector = 3 };

} // namespace

TEST(NoiseBrick, eachDimensionAndFunctionHasItsInputsAndStatement)
{
    // The dimension is a selector position too: 0 takes X, 1 takes X and Y, 2 takes a point, and 3
    // takes a point and W.
    struct Row {
        int dimension;
        int method;
        int type;
        const char* inputs;
        const char* statement;
    };
    // Twelve rows cross the four dimensions with the three functions, while the type merely varies
    // from row to row. A periodic noise doubles the inputs and puts the periods after all the
    // coordinates; a cell noise takes the same inputs as a plain one.
    const Row rows[] = {
        {0, Plain, Colour, "inParam1:X:float", "v_output = color noise(v_inParam1);"},
        {0, Periodic, Colour, "inParam1:X:float inParam2:Period:float", "v_output = color pnoise(v_inParam1,v_inParam2);"},
        {0, Cell, Float, "inParam1:X:float", "v_output = float cellnoise(v_inParam1);"},
        {1, Plain, Point, "inParam1:X:float inParam2:Y:float", "v_output = point noise(v_inParam1,v_inParam2);"},
        {1, Periodic, Float, "inParam1:X:float inParam2:Y:float inParam3:X Period:float inParam4:Y Period:float",
         "v_output = float pnoise(v_inParam1,v_inParam2,v_inParam3,v_inParam4);"},
        {1, Cell, Vector, "inParam1:X:float inParam2:Y:float", "v_output = vector cellnoise(v_inParam1,v_inParam2);"},
        {2, Plain, Float, "inParam1:Point:point", "v_output = float noise(v_inParam1);"},
        {2, Periodic, Point, "inParam1:Point:point inParam2:Period:point", "v_output = point pnoise(v_inParam1,v_inParam2);"},
        {2, Cell, Colour, "inParam1:Point:point", "v_output = color cellnoise(v_inParam1);"},
        {3, Plain, Colour, "inParam1:Point:point inParam2:W:float", "v_output = color noise(v_inParam1,v_inParam2);"},
        {3, Periodic, Vector, "inParam1:Point:point inParam2:W:float inParam3:Point Period:point inParam4:W Period:float",
         "v_output = vector pnoise(v_inParam1,v_inParam2,v_inParam3,v_inParam4);"},
        {3, Cell, Float, "inParam1:Point:point inParam2:W:float", "v_output = float cellnoise(v_inParam1,v_inParam2);"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QStringLiteral("dimension %1 method %2").arg(row.dimension).arg(row.method).toStdString());
        // A new brick for each row keeps the inputs and links of one row out of the next.
        std::unique_ptr<OxNoiseBrick> brick = noiseOf(row.type, row.dimension, row.method);
        EXPECT_EQ(noiseInputsOf(*brick).toStdString(), row.inputs);
        EXPECT_EQ(oxtest::emittedCall(*brick).toStdString(), row.statement);
        // Selector positions and parameter types number the kinds differently, so the expected
        // type is mapped: colour 0 to 2, float 1 to 1, point 2 to 3 and vector 3 to 4.
        EXPECT_EQ(brick->getParameter(0)->getType(), row.type == Colour ? 2 : row.type == Float ? 1 : row.type == Point ? 3 : 4);

        // Colours and floats shade the surface; triples go through a fractal sum's point.
        OxSimpleSurfaceBrick surface;
        OxFractalSumBrick sum;
        if (row.type == Colour || row.type == Float) {
            ASSERT_TRUE(oxtest::link(*brick, "output", surface, "c_in"));
        } else {
            ASSERT_TRUE(oxtest::link(*brick, "output", sum, "point"));
            ASSERT_TRUE(oxtest::link(sum, "out", surface, "c_in"));
        }
        // An empty text means that the network compiled; otherwise the failure text shows up in
        // the test's output.
        EXPECT_EQ(oxtest::compileFailure(surface, QStringLiteral("noisebrick")).toStdString(), "");
    }
}

TEST(NoiseBrick, aNewBrickIsAOneDimensionalColourNoise)
{
    OxNoiseBrick brick;
    EXPECT_EQ(brick.getNumParameters(), 2);
    EXPECT_EQ(brick.getParameter(0)->getArgName(), QStringLiteral("output"));
    EXPECT_EQ(brick.getParameter(0)->getType(), int(OxBrickParam::Color));
    EXPECT_EQ(noiseInputsOf(brick), QStringLiteral("inParam1:X:float"));
    EXPECT_EQ(brick.getPreferredName(), QStringLiteral("Noise"));
    EXPECT_EQ(brick.getDefaultCategory(), QStringLiteral("Patterns/"));
    EXPECT_EQ(brick.typeSelector()->getItem(3), QStringLiteral("Vector"));
    EXPECT_EQ(brick.methodSelector()->getItem(1), QStringLiteral("Periodic Noise"));
    // The returned pointer belongs to the caller, so it is wrapped before the comparison. Null
    // means that a noise needs no function of its own in the shader.
    EXPECT_EQ(std::unique_ptr<OxShaderString>(brick.getBrickClassShaderCode()), nullptr);
}

TEST(NoiseBrick, rebuiltInputsKeepTheLinksOfTheirPlace)
{
    // A periodic noise over X and Y has four inputs, X, Y, X Period and Y Period, so each of the
    // four places gets its own source and a swapped link would be noticed.
    std::unique_ptr<OxNoiseBrick> brick = noiseOf(Colour, 1, Periodic);
    std::unique_ptr<OxNoiseBrick> sources[4] = {floatNoiseSource(), floatNoiseSource(), floatNoiseSource(), floatNoiseSource()};
    const char* const inputs[4] = {"inParam1", "inParam2", "inParam3", "inParam4"};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(oxtest::link(*sources[i], "output", *brick, inputs[i]));

    QSignalSpy invalidated(brick.get(), &OxShaderBrick::invalidateFiles);
    // Plain drops places 3 and 4, then dimension 0 drops place 2. Each step has to report stale
    // files once, which makes the two signals counted below.
    brick->methodSelector()->setValue(Plain);
    brick->dimensionSelector()->setValue(0);
    EXPECT_EQ(invalidated.count(), 2);
    ASSERT_EQ(noiseInputsOf(*brick), QStringLiteral("inParam1:X:float"));
    const OxBrickParam* x = brick->getParameter(1);
    ASSERT_EQ(x->getNumConnections(), 1);
    EXPECT_TRUE(x->isConnectedTo(sources[0]->getParameter(0)));
    // The link must be gone at the far end as well: a source that still listed a removed input
    // would refer to a parameter that no longer exists.
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(sources[i]->getParameter(0)->getNumConnections(), 0) << "source " << i;

    // A point input takes the place of "X" and its link.
    brick->dimensionSelector()->setValue(2);
    ASSERT_EQ(noiseInputsOf(*brick), QStringLiteral("inParam1:Point:point"));
    EXPECT_TRUE(brick->getParameter(1)->isConnectedTo(sources[0]->getParameter(0)));
}

TEST(NoiseBrick, theTypeRetypesTheOutputAndLeavesTheInputs)
{
    std::unique_ptr<OxNoiseBrick> brick = noiseOf(Colour, 3, Periodic);
    std::unique_ptr<OxNoiseBrick> source = floatNoiseSource();
    ASSERT_TRUE(oxtest::link(*source, "output", *brick, "inParam2"));
    // The address is kept to compare it later. Finding the same object after the type change shows
    // that the inputs were left in place and not rebuilt with equal names.
    const OxBrickParam* w = brick->findParameterByArg(QStringLiteral("inParam2"));
    QSignalSpy invalidated(brick.get(), &OxShaderBrick::invalidateFiles);
    brick->typeSelector()->setValue(Point);
    EXPECT_EQ(invalidated.count(), 1);
    EXPECT_EQ(brick->getParameter(0)->getType(), int(OxBrickParam::Point));
    EXPECT_EQ(brick->findParameterByArg(QStringLiteral("inParam2")), w);
    EXPECT_EQ(w->getNumConnections(), 1);
    // The output and the four inputs of a periodic noise over a point and W.
    EXPECT_EQ(brick->getNumParameters(), 5);
}

TEST(NoiseBrick, aDimensionOutOfRangeHasNoInputsAndNoStatement)
{
    // Only a damaged file holds such a value.
    OxNoiseBrick brick;
    // The selector has items 0 to 3, so its range is widened first to let the value 9 through.
    brick.dimensionSelector()->setMinMax(-100, 100);
    brick.dimensionSelector()->setValue(9);
    EXPECT_EQ(brick.getNumParameters(), 1);
    EXPECT_EQ(oxtest::emittedCall(brick), QString());
    // Going back to a valid dimension has to build the inputs again from nothing.
    brick.dimensionSelector()->setValue(0);
    EXPECT_EQ(oxtest::emittedCall(brick), QStringLiteral("v_output = color noise(v_inParam1);"));
}

TEST(NoiseBrick, aSavedBrickComesBackWithItsLinksAndStillRebuilds)
{
    QTemporaryDir folder;
    // Both bricks are released from their unique_ptr, so no local owner deletes them once they
    // have been handed to the round trip.
    auto* source = floatNoiseSource().release();
    auto* brick = noiseOf(Float, 0, Plain).release();
    ASSERT_TRUE(oxtest::link(*source, "output", *brick, "inParam1"));
    // The loaded bricks are expected in the order they were passed in: the source at 0, the noise
    // at 1.
    const QList<OxShaderBrick*> loaded = oxtest::roundTrip({source, brick}, folder.filePath(QStringLiteral("noise.kys")));
    ASSERT_EQ(loaded.size(), 2) << oxScene->getLastError().toStdString();
    auto* loadedSource = qobject_cast<OxNoiseBrick*>(loaded[0]);
    auto* loadedBrick = qobject_cast<OxNoiseBrick*>(loaded[1]);
    // The casts give null when a brick comes back as another class, so this has to stop the test
    // before the pointers are used.
    ASSERT_TRUE(loadedSource && loadedBrick);
    EXPECT_EQ(noiseInputsOf(*loadedBrick), QStringLiteral("inParam1:X:float"));
    EXPECT_EQ(oxtest::emittedCall(*loadedBrick), QStringLiteral("v_output = float noise(v_inParam1);"));
    EXPECT_TRUE(loadedBrick->getParameter(1)->isConnectedTo(loadedSource->getParameter(0)));

    // The restored selectors must be wired to the loaded brick again. Without that, a new value
    // would neither rebuild the inputs nor report stale files, although the loaded state looks
    // right.
    QSignalSpy invalidated(loadedBrick, &OxShaderBrick::invalidateFiles);
    loadedBrick->methodSelector()->setValue(Periodic);
    EXPECT_EQ(invalidated.count(), 1);
    EXPECT_EQ(noiseInputsOf(*loadedBrick), QStringLiteral("inParam1:X:float inParam2:Period:float"));
    EXPECT_TRUE(loadedBrick->getParameter(1)->isConnectedTo(loadedSource->getParameter(0)));
    loadedBrick->typeSelector()->setValue(Vector);
    EXPECT_EQ(loadedBrick->getParameter(0)->getType(), int(OxBrickParam::Vector));
    oxScene->clear();
}
