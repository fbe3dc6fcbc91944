// The vector geometry bricks (distance, length, normalize, face forward,
// reflect, refract, Fresnel) and the four transform bricks: their emitted
// code, parameters, spaces that survive scene files, and networks that compile.
#include "brickcode.h"
#include "brickroundtrip.h"
#include "math/oxdistancebrick.h"
#include "math/oxfaceforwardbrick.h"
#include "math/oxfresnelbrick.h"
#include "math/oxlengthbrick.h"
#include "math/oxmatrixtransformbrick.h"
#include "math/oxnormalizebrick.h"
#include "math/oxnormalmatrixtransformbrick.h"
#include "math/oxnormaltransformbrick.h"
#include "math/oxreflectvectorbrick.h"
#include "math/oxrefractvectorbrick.h"
#include "math/oxtransformbrick.h"
#include "oxbrickmaterial.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxenumproperty.h"
#include "oxscene.h"
#include "surface/oxsimplesurfacebrick.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Eleven vector and transform bricks are built from tables, and their emitted calls, parameters
// and space selectors are compared with fixed expectations. The maker gives each table row a
// function that builds a new brick, so no row sees values set by another. Space selectors hold an
// index into one shared list of names, and transformSpaces fetches them in from, to order for the
// tests that set or check them. The last two tests take the transform bricks through a scene file
// and link all the bricks into one network that must compile. The scene file test uses the global
// oxScene and clears it at the end.
template <class B> std::function<OxShaderBrick*()> vectorBrickMaker()
{
    return [] { return new B; };
}

// The space selectors of a transform brick: from, then to when it has one.
QList<OxEnumProperty*> transformSpaces(OxShaderBrick& brick)
{
    // The normal versions must pass these same casts as the point versions. A brick that is
    // neither kind ends at the second cast, whose result is used unchecked, so call this for
    // transform bricks only.
    if (auto* transform = qobject_cast<OxTransformBrick*>(&brick))
        return {transform->getFromSpace(), transform->getToSpace()};
    return {qobject_cast<OxMatrixTransformBrick*>(&brick)->getFromSpace()};
}

TEST(VectorTransformBricks, eachBrickEmitsItsTemplateExactly)
{
    struct Case {
        std::function<OxShaderBrick*()> make;
        QList<int> spaces; // values for the space selectors, none to keep the new brick's
        const char* code;
    };
    // The numbers are indices into the list of spaces: {3, 4} picks "world" and "camera", {7, 2}
    // picks "NDC" and "shader". Rows with an empty list show the starting spaces, "current" and,
    // where there is a second selector, "object".
    const Case cases[] = {
        {vectorBrickMaker<OxDistanceBrick>(), {}, "v_distance=distance(v_point1,v_point2);"},
        {vectorBrickMaker<OxLengthBrick>(), {}, "v_length=length(v_vector);"},
        {vectorBrickMaker<OxNormalizeBrick>(), {}, "v_unitVector=normalize(v_vector);"},
        {vectorBrickMaker<OxFaceForwardBrick>(), {}, "v_outVector=faceforward(v_vecN,v_vecI,v_vecNg);"},
        {vectorBrickMaker<OxReflectVectorBrick>(), {}, "v_outVector=reflect(v_vecI,v_vecNf);"},
        {vectorBrickMaker<OxRefractVectorBrick>(), {}, "v_outVector=refract(v_vecI,v_vecNf,v_eta);"},
        {vectorBrickMaker<OxFresnelBrick>(),
         {},
         "fresnel(v_vecI,v_vecNf,v_eta,v_coReflect,v_coRefract,v_reflectVec,v_refractVec);"},
        {vectorBrickMaker<OxTransformBrick>(), {}, "v_outPoint=transform(\"current\",\"object\",v_inPoint);"},
        {vectorBrickMaker<OxTransformBrick>(), {3, 4}, "v_outPoint=transform(\"world\",\"camera\",v_inPoint);"},
        {vectorBrickMaker<OxTransformBrick>(), {7, 2}, "v_outPoint=transform(\"NDC\",\"shader\",v_inPoint);"},
        {vectorBrickMaker<OxNormalTransformBrick>(), {}, "v_outPoint=ntransform(\"current\",\"object\",v_inPoint);"},
        {vectorBrickMaker<OxNormalTransformBrick>(), {5, 6}, "v_outPoint=ntransform(\"screen\",\"raster\",v_inPoint);"},
        {vectorBrickMaker<OxMatrixTransformBrick>(), {}, "v_outPoint=transform(\"current\",v_transformMat,v_point);"},
        {vectorBrickMaker<OxMatrixTransformBrick>(), {1}, "v_outPoint=transform(\"object\",v_transformMat,v_point);"},
        {vectorBrickMaker<OxNormalMatrixTransformBrick>(), {}, "v_outPoint=ntransform(\"current\",v_transformMat,v_point);"},
        {vectorBrickMaker<OxNormalMatrixTransformBrick>(), {3}, "v_outPoint=ntransform(\"world\",v_transformMat,v_point);"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<OxShaderBrick> brick(c.make());
        SCOPED_TRACE(brick->getPreferredName().toStdString() + " " + c.code);
        // The selectors are fetched only for rows that give values, since the vector bricks have
        // none and transformSpaces can't handle them.
        const QList<OxEnumProperty*> spaces = c.spaces.isEmpty() ? QList<OxEnumProperty*>() : transformSpaces(*brick);
        for (int i = 0; i < c.spaces.size(); ++i)
            spaces[i]->setValue(c.spaces[i]);
        EXPECT_EQ(oxtest::emittedCall(*brick).toStdString(), std::string(c.code));
    }
}

// Unfed inputs: the shader variables or the origin; eta at 1, unclamped.
TEST(VectorTransformBricks, parametersCarryTheirTypesLabelsAndDefaults)
{
    struct Param {
        const char* name;
        int type;
        const char* label;
        // Null, as for "transformMat", stands for an input whose code is not compared.
        const char* unfed; // the code of the unconnected parameter; empty for outputs
    };
    struct Row {
        std::function<OxShaderBrick*()> make;
        const char* name;
        QList<Param> params;
    };
    // These four parameters are shared by several rows, so a change to one changes what is
    // expected of each brick that lists it.
    const Param incident = {"vecI", OxBrickParam::Point, "I", "I"};
    const Param forward = {"vecNf", OxBrickParam::Normal, "Nf", "Nf"};
    const Param eta = {"eta", OxBrickParam::Float, "Index of Refraction Ratio", "1"};
    const Param outVector = {"outVector", OxBrickParam::Vector, "Output Vector", ""};
    // The parameters stand in the order in which the brick must return them, because the loop
    // below compares them by index.
    const Row rows[] = {
        {vectorBrickMaker<OxDistanceBrick>(),
         "Distance",
         {{"point1", OxBrickParam::Point, "Point 1", "point(0,0,0)"},
          {"point2", OxBrickParam::Point, "Point 2", "point(0,0,0)"},
          {"distance", OxBrickParam::Float, "Distance", ""}}},
        {vectorBrickMaker<OxLengthBrick>(),
         "Length",
         {{"vector", OxBrickParam::Vector, "Vector", "vector(0,0,0)"}, {"length", OxBrickParam::Float, "Length", ""}}},
        {vectorBrickMaker<OxNormalizeBrick>(),
         "Normalize",
         {{"vector", OxBrickParam::Vector, "Vector", "vector(0,0,0)"}, {"unitVector", OxBrickParam::Vector, "Unit Vector", ""}}},
        {vectorBrickMaker<OxFaceForwardBrick>(),
         "Face Forward",
         {{"vecN", OxBrickParam::Point, "N", "N"}, incident, {"vecNg", OxBrickParam::Point, "Ng", "Ng"}, outVector}},
        {vectorBrickMaker<OxReflectVectorBrick>(), "Reflect Vector", {incident, forward, outVector}},
        {vectorBrickMaker<OxRefractVectorBrick>(), "Refract Vector", {incident, forward, eta, outVector}},
        {vectorBrickMaker<OxFresnelBrick>(),
         "Fresnel",
         {incident,
          forward,
          eta,
          {"coReflect", OxBrickParam::Float, "Coefficient of Reflection", ""},
          {"coRefract", OxBrickParam::Float, "Coefficient of Refraction", ""},
          {"reflectVec", OxBrickParam::Vector, "Reflected Vector", ""},
          {"refractVec", OxBrickParam::Vector, "Refracted Vector", ""}}},
        {vectorBrickMaker<OxTransformBrick>(),
         "Transform",
         {{"inPoint", OxBrickParam::Point, "Input", "P"}, {"outPoint", OxBrickParam::Point, "Output", ""}}},
        {vectorBrickMaker<OxNormalTransformBrick>(),
         "NTransform",
         {{"inPoint", OxBrickParam::Normal, "Normal", "Nn"}, {"outPoint", OxBrickParam::Normal, "Output", ""}}},
        {vectorBrickMaker<OxMatrixTransformBrick>(),
         "Matrix Transform",
         {{"point", OxBrickParam::Point, "Point", "P"},
          {"transformMat", OxBrickParam::Matrix, "Transform Matrix", nullptr},
          {"outPoint", OxBrickParam::Point, "OutPoint", ""}}},
        {vectorBrickMaker<OxNormalMatrixTransformBrick>(),
         "Matrix NTransform",
         {{"point", OxBrickParam::Normal, "Normal", "Nn"},
          {"transformMat", OxBrickParam::Matrix, "Transform Matrix", nullptr},
          {"outPoint", OxBrickParam::Normal, "OutPoint", ""}}},
    };
    for (const Row& row : rows) {
        std::unique_ptr<OxShaderBrick> brick(row.make());
        SCOPED_TRACE(row.name);
        EXPECT_EQ(brick->getPreferredName(), QLatin1String(row.name));
        EXPECT_EQ(brick->getDefaultCategory(), QStringLiteral("Math/"));
        EXPECT_EQ(brick->type(), 0);
        // Stops before the loop could ask for a parameter the brick doesn't have, and also catches
        // one that the table doesn't list.
        ASSERT_EQ(brick->getNumParameters(), row.params.size());
        for (int i = 0; i < row.params.size(); ++i) {
            const Param& expected = row.params[i];
            const OxBrickParam* param = brick->getParameter(i);
            SCOPED_TRACE(expected.name);
            EXPECT_EQ(param->getArgName(), QLatin1String(expected.name));
            EXPECT_EQ(param->getType(), expected.type);
            EXPECT_EQ(param->getLabel(), QLatin1String(expected.label));
            // Three cases: null is an input, an empty text is an output, and any other text is an
            // input whose code is compared on the next lines. So "transformMat" must still report
            // itself as an input.
            EXPECT_EQ(param->isOutput(), expected.unfed && !*expected.unfed);
            // Spaces are removed from the brick's code first, so "point(0, 0, 0)" would match
            // "point(0,0,0)".
            if (expected.unfed && *expected.unfed)
                EXPECT_EQ(param->valueExpression().remove(QLatin1Char(' ')), QLatin1String(expected.unfed));
        }
    }
}

TEST(VectorTransformBricks, spacesStartFromCurrentToObject)
{
    // The order matters as much as the names: the selector's value is the index, and the other
    // tests here rely on 3 being "world" and 7 "NDC".
    const QStringList spaces = {"current", "object", "shader", "world", "camera", "screen", "raster", "NDC"};
    for (const auto& make : {vectorBrickMaker<OxTransformBrick>(), vectorBrickMaker<OxNormalTransformBrick>(),
                             vectorBrickMaker<OxMatrixTransformBrick>(), vectorBrickMaker<OxNormalMatrixTransformBrick>()}) {
        std::unique_ptr<OxShaderBrick> brick(make());
        SCOPED_TRACE(brick->getPreferredName().toStdString());
        const QList<OxEnumProperty*> selectors = transformSpaces(*brick);
        const QStringList names = {"fromSpace", "toSpace"};
        const QStringList labels = {"From", "To"};
        // Matrix bricks have one selector, so they run this once and "toSpace" is never looked up.
        for (int s = 0; s < selectors.size(); ++s) {
            OxEnumProperty* selector = selectors[s];
            EXPECT_EQ(brick->findProperty(names[s]), selector);
            EXPECT_EQ(selector->getLabel(), labels[s]);
            // The position doubles as the expected start: selector 0 begins at 0, "current", and
            // selector 1 at 1, "object".
            EXPECT_EQ(selector->getValue(), s);
            ASSERT_EQ(selector->getNumItems(), spaces.size());
            for (int i = 0; i < spaces.size(); ++i)
                EXPECT_EQ(selector->getItem(i), spaces[i]);
            // A new spy for each selector, so the second doesn't count the signal from the first.
            QSignalSpy stale(brick.get(), &OxShaderBrick::invalidateFiles);
            // 5 differs from both starting values, so it is a real change and must invalidate
            // exactly once.
            selector->setValue(5);
            EXPECT_EQ(stale.count(), 1);
        }
    }
}

// After a load the spaces come back, still invalidate the generated files and
// still steer the code; a damaged file never crashes the loader.
TEST(VectorTransformBricksSceneFile, loadedSpacesStillInvalidateAndSteerTheCode)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("transform.kys"));
    auto* transform = new OxTransformBrick;
    auto* normal = new OxNormalTransformBrick;
    auto* matrix = new OxMatrixTransformBrick;
    auto* normalMatrix = new OxNormalMatrixTransformBrick;
    // Each brick gets a different from space, so bricks or selectors mixed up on loading show in
    // the code. The normal brick's to space is left alone and must come back as "object".
    transform->getFromSpace()->setValue(3);
    transform->getToSpace()->setValue(7);
    normal->getFromSpace()->setValue(2);
    matrix->getFromSpace()->setValue(4);
    normalMatrix->getFromSpace()->setValue(6);
    const QList<OxShaderBrick*> loaded = oxtest::roundTrip({transform, normal, matrix, normalMatrix}, path);
    ASSERT_EQ(loaded.size(), 4) << oxScene->getLastError().toStdString();
    // In the order passed to roundTrip; the loop pairs them with the loaded bricks by index.
    const char* const savedCode[] = {
        "v_outPoint=transform(\"world\",\"NDC\",v_inPoint);",
        "v_outPoint=ntransform(\"shader\",\"object\",v_inPoint);",
        "v_outPoint=transform(\"camera\",v_transformMat,v_point);",
        "v_outPoint=ntransform(\"raster\",v_transformMat,v_point);",
    };
    for (int b = 0; b < loaded.size(); ++b) {
        OxShaderBrick* brick = loaded[b];
        SCOPED_TRACE(brick->getPreferredName().toStdString());
        EXPECT_EQ(oxtest::emittedCall(*brick).toStdString(), std::string(savedCode[b]));
        // The normal versions sit at the odd indices, 1 and 3, so the remainder picks the expected
        // type. Adding or moving a brick in the list breaks this pairing.
        EXPECT_EQ(brick->findParameterByArg(QStringLiteral("outPoint"))->getType(),
                  b % 2 ? int(OxBrickParam::Normal) : int(OxBrickParam::Point));
        // Goes through the loaded selectors themselves: each must still be found under its own
        // name and still signal through its brick.
        for (OxEnumProperty* selector : transformSpaces(*brick)) {
            ASSERT_NE(selector, nullptr);
            EXPECT_EQ(brick->findProperty(selector->getName()), selector);
            QSignalSpy stale(brick, &OxShaderBrick::invalidateFiles);
            // No selector was saved at 0, so this is a change for each of them and one signal is
            // due.
            selector->setValue(0);
            EXPECT_EQ(stale.count(), 1);
        }
        // With the from space now 0, the first argument must read "current", which shows that the
        // code follows the loaded selector and not a stored text.
        EXPECT_TRUE(oxtest::emittedCall(*brick).contains(QLatin1String("(\"current\",")))
            << oxtest::emittedCall(*brick).toStdString();
    }
    // A damaged copy may load with fewer bricks or other kinds, so only transform bricks are
    // looked at. The text searched for is also part of "ntransform", so one check covers all four
    // kinds.
    oxtest::loadDamagedCopies(path, 150, [](OxBrickMaterial& material) {
        for (OxShaderBrick* brick : material.getBricks())
            if (qobject_cast<OxTransformBrick*>(brick) || qobject_cast<OxMatrixTransformBrick*>(brick))
                EXPECT_TRUE(oxtest::emittedCall(*brick).contains(QLatin1String("transform(\"")));
    });
    oxScene->clear();
}

// Each brick feeds the next until one surface; every call compiles.
TEST(VectorTransformBricks, aNetworkOfEveryBrickCompiles)
{
    OxSimpleSurfaceBrick surface;
    OxDistanceBrick distance;
    OxLengthBrick length;
    OxNormalizeBrick normalize;
    OxFaceForwardBrick faceForward;
    OxReflectVectorBrick reflect;
    OxRefractVectorBrick refract;
    OxFresnelBrick fresnel;
    OxTransformBrick transform;
    OxNormalTransformBrick normalTransform;
    OxMatrixTransformBrick matrix;
    OxNormalMatrixTransformBrick normalMatrix;
    // World to shader here, and current to camera on the normal transform; the matrix bricks keep
    // "current".
    transform.getFromSpace()->setValue(3);
    transform.getToSpace()->setValue(2);
    normalTransform.getToSpace()->setValue(4);
    // The links run backwards from the surface. Many join different types, such as a float
    // distance into the surface colour or a float length into a point, so the compile also covers
    // the conversions between them.
    ASSERT_TRUE(oxtest::link(distance, "distance", surface, "c_in"));
    ASSERT_TRUE(oxtest::link(length, "length", distance, "point1"));
    ASSERT_TRUE(oxtest::link(transform, "outPoint", distance, "point2"));
    ASSERT_TRUE(oxtest::link(normalize, "unitVector", length, "vector"));
    ASSERT_TRUE(oxtest::link(faceForward, "outVector", normalize, "vector"));
    ASSERT_TRUE(oxtest::link(reflect, "outVector", faceForward, "vecN"));
    ASSERT_TRUE(oxtest::link(refract, "outVector", faceForward, "vecI"));
    // Fresnel feeds two bricks: its reflected vector goes straight to the face forward brick, and
    // its refraction coefficient reaches it by way of the refract brick's eta.
    ASSERT_TRUE(oxtest::link(fresnel, "reflectVec", faceForward, "vecNg"));
    ASSERT_TRUE(oxtest::link(fresnel, "coRefract", refract, "eta"));
    ASSERT_TRUE(oxtest::link(normalTransform, "outPoint", reflect, "vecNf"));
    // The matrix inputs stay unlinked on both matrix bricks, so their own default matrix has to
    // compile as well.
    ASSERT_TRUE(oxtest::link(matrix, "outPoint", transform, "inPoint"));
    ASSERT_TRUE(oxtest::link(normalMatrix, "outPoint", fresnel, "vecNf"));
    EXPECT_EQ(oxtest::compileFailure(surface, QStringLiteral("vectortransform")).toStdString(), "");
}

} // namespace
