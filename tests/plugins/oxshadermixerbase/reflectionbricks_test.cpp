// The trace, reflect-and-refract, indirect-diffuse and environment-map bricks:
// their parameters, emitted code and class code, networks that compile, and
// the trace brick's R input across scene files.
#include "brickroundtrip.h"
#include "codelines.h"
#include "oxbrickset.h"
#include "oxcolorproperty.h"
#include "oxfileproperty.h"
#include "oximagemgr.h"
#include "oxnumericproperty.h"
#include "oxpropertyparam.h"
#include "oxscene.h"
#include "oxshadercheck.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "surface/oxdefaultenvironmentmapbrick.h"
#include "surface/oxdefaultmaterialbrick.h"
#include "surface/oxenvironmentmapbrick.h"
#include "surface/oxindirectdiffusebrick.h"
#include "surface/oxmappedindirectdiffusebrick.h"
#include "surface/oxrefractreflectbrick.h"
#include "surface/oxsimplesurfacebrick.h"
#include "surface/oxtracebrick.h"

#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

// Every parameter's expression is its argument name with "v_" in front; a
// colour's map comes after it under its map variable.
QString reflectionCall(const OxShaderBrick& brick)
{
    // The two lists run side by side: the expression at a position belongs to the argument name at
    // the same position. Whatever is added to one must be added to the other, or the later
    // arguments shift.
    QStringList callNames;
    QStringList argNames;
    for (int i = 0; i < brick.getNumParameters(); ++i) {
        const OxBrickParam* param = brick.getParameter(i);
        argNames << param->getArgName();
        callNames << QStringLiteral("v_") + argNames.last();
        const auto* valued = qobject_cast<const OxPropertyParam*>(param);
        // A default environment map's "mapColor" adds two entries, "mapColor" and then "envmap".
        // That is where the v_envmap in its expected code comes from, as the brick has no
        // parameter of that name.
        if (valued && valued->hasMapArgument()) {
            argNames << valued->getMapVariable();
            callNames << QStringLiteral("v_") + argNames.last();
        }
    }
    // The brick hands over a new string object that the caller must delete. A null result is read
    // as no code.
    std::unique_ptr<OxShaderString> code(brick.getShaderCodeCall(callNames, argNames));
    return code ? code->getString() : QString();
}

QString classCodeOf(const OxShaderBrick& brick)
{
    std::unique_ptr<OxShaderString> code(brick.getBrickClassShaderCode());
    return code ? code->getString() : QStringLiteral("<none>");
}

// The expected text of a map brick's helper function. It mirrors the x axis and swaps y and z, so
// (1, 2, 3) becomes (-1, 3, 2). Each map class has the same body under its own name.
QString transformFunctionText(const char* name)
{
    return QStringLiteral("vector %1(vector v){\n").arg(QLatin1String(name)) +
           oxtest::codeLines({"return vector(-xcomp(v), zcomp(v), ycomp(v));", "}"});
}

// Links `input` of `brick` to the average-direction output of `feeder`.
void feed(OxShaderBrick& brick, const char* input, OxIndirectDiffuseBrick& feeder)
{
    // A failed link returns from this helper alone, so the calling test goes on and its comparison
    // of the emitted code fails as well.
    ASSERT_TRUE(brick.addConnection(brick.findParameterIndexByArg(QLatin1String(input)), &feeder,
                                    feeder.findParameterIndexByArg(QStringLiteral("environmentdir"))))
        << input;
}

// One brick in one state of its direction input. The brick comes from a function, so each row
// starts with a new one that carries no links from another row.
struct EmissionCase {
    const char* name;
    std::function<OxShaderBrick*()> make;
    const char* fedInput; // null: nothing connected
    QString code;
    QString classCode;
};

TEST(ReflectionBricks, eachBrickEmitsItsBlockAndClassCode)
{
    // The outputs are set ahead of the guard, so they hold a defined value when the strength or
    // the tint is 0 and no ray is traced: full transmission, a black colour and the maximum
    // distance.
    const QString traceHead = oxtest::codeLines(
        {"v_transmission = color(1,1,1);", "v_raycolor = 0;", "v_hitdist = v_maxdist;", "if( v_strength > 0 && v_tint !=0 ){"});
    // The place left open is the ray's direction. It is filled in per row, with the reflection of
    // In when nothing is linked to R and with the linked expression otherwise.
    const QString traceLine = QStringLiteral("v_raycolor = v_tint * v_strength * trace( v_p, %1, v_hitdist,\"bias\", "
                                             "v_bias,\"samples\", v_samples,\"samplecone\", radians(v_samplecone),"
                                             "\"transmission\", v_transmission );\n}\n");
    // This block is the same whether or not the vector is linked, so two rows share it. The
    // average direction starts at Nf, which is also what remains if the guard skips the call.
    const QString indirect = oxtest::codeLines(
        {"v_indirectDiffuse = 0;", "v_occlusion = 0;", "v_environmentdir = Nf;", "if( v_strength > 0 ){",
         "v_indirectDiffuse = v_strength * indirectdiffuse( v_p, v_indirVector, v_samples,\"bias\", v_bias,\"maxdist\", "
         "v_maxdist,\"coneangle\", radians(v_coneangle),\"environmentdir\", v_environmentdir,\"occlusion\", v_occlusion,"
         "\"axis\", v_axis,\"hitmode\",\"shader\");",
         "}"});
    // An unlinked vector is turned to world space before the axes are changed, while a linked one
    // is passed on as it comes. The guard also skips the lookup when no map is named.
    const auto mapped = [](const char* direction) {
        return oxtest::codeLines({"v_indirectDiffuse = 0;", "if( v_strength > 0 && v_envmap !=\"\"){"}) +
               QStringLiteral("v_indirectDiffuse = v_strength * indirectdiffuse( v_envmap, ox_indir_dif_transform(%1));\n}\n")
                   .arg(QLatin1String(direction));
    };
    const auto environment = [](const char* direction) {
        return oxtest::codeLines({"v_envColor = 0;", "if( v_strength > 0 && v_envmap !=\"\"){"}) +
               QStringLiteral("v_envColor = v_strength * environment( v_envmap, ox_env_map_transform(%1));\n}\n")
                   .arg(QLatin1String(direction));
    };
    // Unlike the other map bricks, this one starts from its colour and multiplies the map in, so
    // without a map the plain colour remains: a strength of 0.5 and a colour of 0.8 give 0.4. The
    // guard tests that product, so a black result does no lookup.
    const auto defaultEnvironment = [](const char* direction) {
        return oxtest::codeLines({"v_envColor = v_strength * v_mapColor;", "if( v_envColor != 0 && v_envmap !=\"\"){"}) +
               QStringLiteral("v_envColor *= environment( v_envmap, ox_default_env_map_transform(%1));\n}\n")
                   .arg(QLatin1String(direction));
    };
    const QString none = QStringLiteral("<none>");
    // The bricks whose direction can be linked appear twice, unlinked and linked, because that is
    // the state on which the emitted code may depend. The reflect and refract brick passes its
    // vectors straight to its function and needs one row.
    const EmissionCase cases[] = {
        {"trace, R unconnected", [] { return new OxTraceBrick; }, nullptr,
         traceHead + traceLine.arg(QLatin1String(" reflect( In, Nf )")), none},
        {"trace, R connected", [] { return new OxTraceBrick; }, "reflectVector",
         traceHead + traceLine.arg(QLatin1String("v_reflectVector")), none},
        {"reflect and refract", [] { return new OxRefractReflectBrick; }, nullptr,
         QStringLiteral("oxRefractAndReflectFunc(v_reflectStrength,v_reflectTint,v_refractStrength,v_refractTint,v_eta,"
                        "v_samplecone,v_maxdist,v_samples,v_bias,v_p,v_norm,v_inVec,v_reflectColor,v_reflectTransmision,"
                        "v_refractColor,v_refractTransmission);"),
         lookupShaderFragment("refractfun")},
        {"indirect diffuse, vector unconnected", [] { return new OxIndirectDiffuseBrick; }, nullptr, indirect, none},
        {"indirect diffuse, vector connected", [] { return new OxIndirectDiffuseBrick; }, "indirVector", indirect, none},
        {"mapped indirect diffuse, vector unconnected", [] { return new OxMappedIndirectDiffuseBrick; }, nullptr,
         mapped("vtransform(\"world\",v_indirVector)"), transformFunctionText("ox_indir_dif_transform")},
        {"mapped indirect diffuse, vector connected", [] { return new OxMappedIndirectDiffuseBrick; }, "indirVector",
         mapped("v_indirVector"), transformFunctionText("ox_indir_dif_transform")},
        {"environment map, vector unconnected", [] { return new OxEnvironmentMapBrick; }, nullptr,
         environment("vtransform(\"world\",v_indirVector)"), transformFunctionText("ox_env_map_transform")},
        {"environment map, vector connected", [] { return new OxEnvironmentMapBrick; }, "indirVector",
         environment("v_indirVector"), transformFunctionText("ox_env_map_transform")},
        {"default environment map, vector unconnected", [] { return new OxDefaultEnvironmentMapBrick; }, nullptr,
         defaultEnvironment("vtransform(\"world\",v_indirVector)"), transformFunctionText("ox_default_env_map_transform")},
        {"default environment map, vector connected", [] { return new OxDefaultEnvironmentMapBrick; }, "indirVector",
         defaultEnvironment("v_indirVector"), transformFunctionText("ox_default_env_map_transform")},
    };
    for (const EmissionCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<OxShaderBrick> brick(c.make());
        OxIndirectDiffuseBrick feeder;
        // The feeder exists in each round but is linked when the row names an input, so an
        // unlinked row really tests the unlinked form.
        if (c.fedInput)
            feed(*brick, c.fedInput, feeder);
        EXPECT_EQ(reflectionCall(*brick).toStdString(), c.code.toStdString());
        EXPECT_EQ(classCodeOf(*brick).toStdString(), c.classCode.toStdString());
        EXPECT_EQ(brick->type(), 0);
        EXPECT_EQ(brick->getDefaultCategory(), QStringLiteral("Lighting/"));
    }
}

// One row per parameter: what files, the mixer and the conversion see.
struct ParameterRow {
    // The numeric fields count when the value is not NaN, and the uniform flag when the direction
    // is a value input. In other rows they are fillers that the test does not compare.
    const char* name;
    const char* label;
    int type;
    int direction;
    bool uniform;
    double value; // NaN: no numeric property
    double min;
    double max;
    bool clamped;
};

// NaN marks a row without numbers to check, because any ordinary number, 0 included, could be a
// real default. It is unequal even to itself, so it has to be tested with isnan.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
// Stands for a range without a practical limit. It still fits in a float, whose largest value is
// about 3.4e38, so the comparison in single precision below stays finite.
constexpr double kOpen = 1e38;
const int I = OxBrickParam::ValueInput;
const int E = OxBrickParam::ExpressionInput;
const int O = OxBrickParam::LocalOutput;

// The rows stand in connector order and the test compares them by position, so moving a parameter
// in a brick fails here even if its name and range are unchanged.
struct BrickRows {
    std::function<OxShaderBrick*()> make;
    const char* preferredName;
    std::vector<ParameterRow> rows;
};

TEST(ReflectionBricks, parametersAreInConnectorOrderWithTheirLabelsAndRanges)
{
    // Rows shared by several bricks. A brick whose default differs writes its own row: the
    // indirect diffuse brick has 32 samples where this shared row has 1.
    const ParameterRow strength{"strength", "Strength", OxBrickParam::Float, I, false, 1, 0, 1, true};
    const ParameterRow maxdist{"maxdist", "Max Distance", OxBrickParam::Float, I, true, 1e30, -kOpen, kOpen, false};
    const ParameterRow samples{"samples", "Samples", OxBrickParam::Float, I, true, 1, 1, 512, true};
    const ParameterRow bias{"bias", "Bias", OxBrickParam::Float, I, true, -1, -kOpen, kOpen, false};
    // The cone is varying, unlike the distance, samples and bias around it, so a network may drive
    // it per point.
    const ParameterRow samplecone{"samplecone", "Sample Cone", OxBrickParam::Float, I, false, 0, 0, 180, true};
    const ParameterRow envmap{"envmap", "Enviromental Map", OxBrickParam::String, I, true, kNone, 0, 0, false};
    // Short forms for rows without a numeric check, one for each direction: a computed output, an
    // input that takes an expression, and an input with a value of its own.
    const auto out = [](const char* name, const char* label, int type) {
        return ParameterRow{name, label, type, O, false, kNone, 0, 0, false};
    };
    const auto in = [](const char* name, const char* label, int type) {
        return ParameterRow{name, label, type, E, false, kNone, 0, 0, false};
    };
    const auto value = [](const char* name, const char* label, int type, bool uniform = false) {
        return ParameterRow{name, label, type, I, uniform, kNone, 0, 0, false};
    };
    // The same numbers as the shared strength row, a default of 1 clamped to 0..1, under another
    // name and label.
    const auto unit = [&](const char* name, const char* label) {
        return ParameterRow{name, label, OxBrickParam::Float, I, false, 1, 0, 1, true};
    };
    const BrickRows bricks[] = {
        {[] { return new OxTraceBrick; },
         "Trace",
         {out("raycolor", "Ray Color", OxBrickParam::Color), out("transmission", "Ray Transmission", OxBrickParam::Color),
          out("hitdist", "Hit Distance", OxBrickParam::Float), value("tint", "Tint", OxBrickParam::Color), strength, maxdist,
          samplecone, samples, bias, in("reflectVector", "R", OxBrickParam::Vector), in("p", "P", OxBrickParam::Point)}},
        {[] { return new OxRefractReflectBrick; },
         "Reflect And Refract",
         {unit("reflectStrength", "Reflection Strength"),
          value("reflectTint", "Reflection Tint", OxBrickParam::Color),
          unit("refractStrength", "Refraction Strength"),
          value("refractTint", "Refract Tint", OxBrickParam::Color),
          {"eta", "Index of Refraction", OxBrickParam::Float, I, false, 1.3, -kOpen, kOpen, false},
          samplecone,
          maxdist,
          samples,
          bias,
          in("p", "P", OxBrickParam::Point),
          in("norm", "Nn", OxBrickParam::Normal),
          in("inVec", "In", OxBrickParam::Vector),
          out("reflectColor", "Reflection Color", OxBrickParam::Color),
          out("reflectTransmision", "Reflection Transmission", OxBrickParam::Color),
          out("refractColor", "Refraction Color", OxBrickParam::Color),
          out("refractTransmission", "Refraction Transmission", OxBrickParam::Color)}},
        {[] { return new OxIndirectDiffuseBrick; },
         "Indirect Diffuse",
         {out("indirectDiffuse", "Indirect Diffuse", OxBrickParam::Color),
          out("occlusion", "Occlusion", OxBrickParam::Float),
          out("environmentdir", "Avg Environmental Direction", OxBrickParam::Vector),
          in("indirVector", "Vector", OxBrickParam::Normal),
          in("p", "P", OxBrickParam::Point),
          strength,
          maxdist,
          {"coneangle", "Cone Angle", OxBrickParam::Float, I, true, 90, 0, 180, true},
          value("axis", "Axis", OxBrickParam::Vector),
          {"samples", "Samples", OxBrickParam::Float, I, true, 32, 1, 512, true},
          bias}},
        {[] { return new OxMappedIndirectDiffuseBrick; },
         "Mapped Indirect Diffuse",
         {out("indirectDiffuse", "Indirect Diffuse", OxBrickParam::Color), in("indirVector", "Vector", OxBrickParam::Normal),
          envmap, strength}},
        {[] { return new OxEnvironmentMapBrick; },
         "Environment Map",
         {out("envColor", "Color", OxBrickParam::Color), in("indirVector", "Vector", OxBrickParam::Normal), envmap, strength}},
        {[] { return new OxDefaultEnvironmentMapBrick; },
         "Default Environment Map",
         {out("envColor", "Color", OxBrickParam::Color), value("mapColor", "Enviromental Map", OxBrickParam::Color, true),
          strength, in("indirVector", "Vector", OxBrickParam::Normal)}},
    };
    for (const BrickRows& b : bricks) {
        SCOPED_TRACE(b.preferredName);
        std::unique_ptr<OxShaderBrick> brick(b.make());
        EXPECT_EQ(brick->getPreferredName(), QLatin1String(b.preferredName));
        // The count has to match before the loop, which uses the brick's index to read the rows.
        ASSERT_EQ(brick->getNumParameters(), int(b.rows.size()));
        for (int i = 0; i < brick->getNumParameters(); ++i) {
            const ParameterRow& row = b.rows[i];
            SCOPED_TRACE(row.name);
            const OxBrickParam* param = brick->getParameter(i);
            EXPECT_EQ(param->getArgName(), QLatin1String(row.name));
            EXPECT_EQ(param->getLabel(), QLatin1String(row.label));
            EXPECT_EQ(param->getType(), row.type);
            EXPECT_EQ(param->getDirection(), row.direction);
            // Whether a parameter varies is compared for value inputs alone; the helper rows for
            // outputs and expressions carry a plain false there.
            if (row.direction == I) {
                EXPECT_EQ(param->isVarying(), !row.uniform);
            }
            // Has to come before the casts below: an output or an expression input need not be a
            // property parameter, and the inner cast would then give a null pointer that is used
            // at once.
            if (std::isnan(row.value))
                continue;
            const auto* property =
                qobject_cast<const OxNumericProperty*>(qobject_cast<const OxPropertyParam*>(param)->getParamProperty());
            ASSERT_NE(property, nullptr);
            // Both sides are narrowed to float first. A value such as 1.3 has no exact binary
            // form, so its float and double versions differ, and a comparison in double would fail
            // although the brick holds the right number.
            EXPECT_FLOAT_EQ(float(property->getDoubleValue()), float(row.value));
            // Value and default are checked separately, since a new brick must start at its
            // default and a reset must lead back to the same number.
            EXPECT_FLOAT_EQ(float(property->getDefaultDoubleValue()), float(row.value));
            EXPECT_FLOAT_EQ(float(property->getMinDouble()), float(row.min));
            EXPECT_FLOAT_EQ(float(property->getMaxDouble()), float(row.max));
            EXPECT_EQ(property->isClamped(), row.clamped);
        }
    }

    // The map parameters: a file of environment maps, and a colour whose map is "envmap".
    OxEnvironmentMapBrick environment;
    const auto* file = qobject_cast<const OxFileProperty*>(
        qobject_cast<OxPropertyParam*>(environment.findParameterByArg(QStringLiteral("envmap")))->getParamProperty());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getFilter(), QStringLiteral("Enviromental Maps(*.tdl)"));
    EXPECT_EQ(file->getType(), 1);
    OxDefaultEnvironmentMapBrick defaultEnvironment;
    // The map has no connector of its own. It hangs on the colour parameter, which names the
    // shader variable through which the map reaches the emitted code.
    const auto* mapColor = qobject_cast<OxPropertyParam*>(defaultEnvironment.findParameterByArg(QStringLiteral("mapColor")));
    EXPECT_EQ(mapColor->getMapVariable(), QStringLiteral("envmap"));
    const auto* color = qobject_cast<const OxColorProperty*>(mapColor->getParamProperty());
    ASSERT_NE(color, nullptr);
    EXPECT_TRUE(color->isMappable());
    // White leaves the map's colours unchanged when the brick multiplies the two.
    EXPECT_EQ(color->getColorValue(), QColor(255, 255, 255));
    // The axis is three properties under "/Axis".
    OxIndirectDiffuseBrick indirect;
    const auto* axis = qobject_cast<OxPropertyParam*>(indirect.findParameterByArg(QStringLiteral("axis")));
    EXPECT_EQ(axis->getNumParamProperties(), 3);
}

// The names that turning a default material into bricks looks up.
TEST(ReflectionBricks, theConversionFindsItsParametersByName)
{
    // Looks parameters up by name alone, with no regard to their position, so a renamed argument
    // fails here even where the connector order still holds.
    struct Lookup {
        std::function<OxShaderBrick*()> make;
        const char* name;
        bool output;
    };
    const Lookup lookups[] = {
        {[] { return new OxDefaultEnvironmentMapBrick; }, "mapColor", false},
        {[] { return new OxDefaultEnvironmentMapBrick; }, "strength", false},
        {[] { return new OxDefaultEnvironmentMapBrick; }, "envColor", true},
        {[] { return new OxRefractReflectBrick; }, "reflectStrength", false},
        {[] { return new OxRefractReflectBrick; }, "refractStrength", false},
        {[] { return new OxRefractReflectBrick; }, "refractTint", false},
        {[] { return new OxRefractReflectBrick; }, "eta", false},
        {[] { return new OxRefractReflectBrick; }, "refractColor", true},
        {[] { return new OxRefractReflectBrick; }, "reflectTint", false},
        {[] { return new OxRefractReflectBrick; }, "reflectColor", true},
        {[] { return new OxTraceBrick; }, "strength", false},
        {[] { return new OxTraceBrick; }, "tint", false},
        {[] { return new OxTraceBrick; }, "raycolor", true},
    };
    for (const Lookup& lookup : lookups) {
        std::unique_ptr<OxShaderBrick> brick(lookup.make());
        SCOPED_TRACE(brick->getPreferredName().toStdString() + " " + lookup.name);
        const OxBrickParam* param = brick->findParameterByArg(QLatin1String(lookup.name));
        ASSERT_NE(param, nullptr);
        // The direction matters as much as the name: the inputs take over values, while the
        // outputs are the ends that get linked onwards.
        EXPECT_EQ(param->isOutput(), lookup.output);
        // Material values are copied onto numeric properties.
        if (!lookup.output) {
            // The colours in the table, "mapColor" and the tints, go through this cast as well as
            // the plain floats, so a colour's property has to count as numeric too.
            const auto* valued = qobject_cast<const OxPropertyParam*>(param);
            ASSERT_NE(valued, nullptr);
            EXPECT_NE(qobject_cast<const OxNumericProperty*>(valued->getParamProperty()), nullptr);
        }
    }
}

// Compiles the network ending in `surface`; the source, checked by shaderdl.
QString compiledSource(OxSimpleSurfaceBrick& surface, const char* name)
{
    // The set starts at the surface and follows links back from it, so a brick that does not lead
    // to the surface adds nothing to the source.
    OxBrickSet set(&surface);
    const QString source = set.compile(QLatin1String(name));
    // Reported without stopping, so that a network error appears together with the shader
    // compiler's messages. The source is returned in either case, and the caller's own checks then
    // run on it.
    EXPECT_FALSE(source.isEmpty()) << set.getError().toStdString();
    const oxtest::ShaderCompileResult compiled = oxtest::compileShaderSource(source, QLatin1String(name));
    EXPECT_TRUE(compiled.ok) << compiled.messages.toStdString() << source.toStdString();
    return source;
}

// Takes the receiving brick first and the feeding one second, so each call reads from the surface
// backwards. Both ends are found by name; a failed link ends this helper but not the test that
// called it.
void linkBricks(OxShaderBrick& to, const char* input, OxShaderBrick& from, const char* output)
{
    ASSERT_TRUE(to.addConnection(to.findParameterIndexByArg(QLatin1String(input)), &from,
                                 from.findParameterIndexByArg(QLatin1String(output))))
        << output << " -> " << input;
}

// Two bricks of each map class, the trace, reflect-and-refract and indirect
// diffuse bricks, some direction inputs fed, into one material.
TEST(ReflectionBricks, aNetworkOfEveryBrickCompilesWithEachTransformOnce)
{
    OxSimpleSurfaceBrick surface;
    OxDefaultMaterialBrick material;
    // Two bricks of each map class are needed to show that a class's function is written once
    // however many of its bricks are in the network; defining it twice would break the shader.
    OxMappedIndirectDiffuseBrick mapped[2];
    OxEnvironmentMapBrick environment[2];
    OxDefaultEnvironmentMapBrick defaults[2];
    OxTraceBrick trace;
    OxRefractReflectBrick refract;
    OxIndirectDiffuseBrick indirect;
    linkBricks(surface, "c_in", material, "ColorOut");
    linkBricks(surface, "o_in", material, "OpacityOut");
    linkBricks(material, "DiffuseColor", mapped[0], "indirectDiffuse");
    linkBricks(material, "SpecularColor", mapped[1], "indirectDiffuse");
    linkBricks(material, "AmbientColor", environment[0], "envColor");
    // The default maps form a chain through their colours: environment[1] feeds defaults[0], that
    // feeds defaults[1], and the last one tints the trace. In this way all of them reach the
    // material without needing a material input each.
    linkBricks(defaults[0], "mapColor", environment[1], "envColor");
    linkBricks(defaults[1], "mapColor", defaults[0], "envColor");
    linkBricks(trace, "tint", defaults[1], "envColor");
    linkBricks(material, "ReflectionColor", trace, "raycolor");
    linkBricks(material, "RefractionColor", refract, "refractColor");
    // The indirect diffuse brick serves five links from here on, one from its colour and four from
    // its average direction, so its code has to stand ahead of all the bricks that read it.
    linkBricks(refract, "refractTint", indirect, "indirectDiffuse");
    linkBricks(trace, "reflectVector", indirect, "environmentdir");
    // The second brick of each pair gets a linked direction and the first is left alone. The three
    // unlinked ones, one per class, are what the count of 3 world-space conversions below stands
    // for.
    linkBricks(mapped[1], "indirVector", indirect, "environmentdir");
    linkBricks(environment[1], "indirVector", indirect, "environmentdir");
    linkBricks(defaults[1], "indirVector", indirect, "environmentdir");
    const QString source = compiledSource(surface, "reflections");
    for (const char* function : {"ox_indir_dif_transform", "ox_env_map_transform", "ox_default_env_map_transform"})
        EXPECT_EQ(source.count(QStringLiteral("vector %1(vector v){").arg(QLatin1String(function))), 1) << function;
    // The function of the reflect and refract brick comes from its class code as well and must be
    // defined once.
    EXPECT_EQ(source.count(QStringLiteral("void oxRefractAndReflectFunc(")), 1);
    // Fed and unfed direction inputs of each map class.
    EXPECT_EQ(source.count(QStringLiteral("vtransform(\"world\",")), 3);
    // The trace's R is linked in this network, so the reflection that stands in for a missing link
    // must not appear.
    EXPECT_EQ(source.count(QStringLiteral(" reflect( In, Nf )")), 0);
}

// File and map names come from users and scene files: whatever they hold
// stays inside the string literal that reaches the shader.
TEST(ReflectionBricks, mapNamesWithQuotesStayOneStringLiteral)
{
    // The quotes are placed so that, if copied as they are, the first would close the string and
    // the text after it would be read as shader code, with an assignment to Ci as a statement of
    // its own.
    const QString hostile = QStringLiteral("sky \"dome\"); Ci = 1; (\".tdl");
    // The form expected in the shader: the same name with a backslash before each of its three
    // quotes, between one pair of plain quotes.
    const QString literal = QStringLiteral("\"sky \\\"dome\\\"); Ci = 1; (\\\".tdl\"");
    OxSimpleSurfaceBrick surface;
    OxDefaultMaterialBrick material;
    OxEnvironmentMapBrick environment;
    OxMappedIndirectDiffuseBrick mapped;
    OxDefaultEnvironmentMapBrick defaults;
    linkBricks(surface, "c_in", material, "ColorOut");
    linkBricks(material, "DiffuseColor", environment, "envColor");
    linkBricks(material, "AmbientColor", mapped, "indirectDiffuse");
    linkBricks(material, "SpecularColor", defaults, "envColor");
    // These two bricks keep the map's name in a file property. The list's type is written out
    // because the two pointers differ in class and no common type could be deduced.
    for (OxShaderBrick* brick : std::initializer_list<OxShaderBrick*>{&environment, &mapped}) {
        auto* file = qobject_cast<OxFileProperty*>(
            qobject_cast<OxPropertyParam*>(brick->findParameterByArg(QStringLiteral("envmap")))->getParamProperty());
        file->setValue(hostile);
    }
    // The third brick holds its map as an image on the colour, so the name takes another way into
    // the shader and has to be set and checked separately.
    auto* color = qobject_cast<OxColorProperty*>(
        qobject_cast<OxPropertyParam*>(defaults.findParameterByArg(QStringLiteral("mapColor")))->getParamProperty());
    color->setMap(OxImageMgr::sharedImage(hostile));
    const QString source = compiledSource(surface, "quotedmaps");
    // One literal for each of the three bricks at least; a name may well be written more than
    // once, so the count is a lower bound.
    EXPECT_GE(source.count(literal), 3) << source.toStdString();
    // The escaped form does not contain the raw one, as a backslash comes before each quote. A
    // match here would therefore mean that some place wrote the name unescaped.
    EXPECT_FALSE(source.contains(hostile)) << source.toStdString();
}

// The trace brick finds its R input again after a load: the connected
// expression while linked, the reflection once the link is gone. With the
// connectors rearranged in the mixer, the loaded R input is a new object in
// another place, which only the brick's own section leads back to.
TEST(ReflectionBricks, aLoadedTraceBrickStillFollowsItsRInput)
{
    QTemporaryDir folder;
    // The first round keeps R where the brick built it, so position alone could find it again. The
    // second moves it to the front, where a brick that went by its original position would pick
    // the wrong parameter.
    for (const bool rFirst : {false, true}) {
        SCOPED_TRACE(rFirst ? "R moved first" : "as built");
        auto* trace = new OxTraceBrick;
        auto* feeder = new OxIndirectDiffuseBrick;
        // Linked before the save, so the file has to carry both the link and the brick's hold on
        // its R input.
        feed(*trace, "reflectVector", *feeder);
        if (rFirst)
            ASSERT_TRUE(trace->changeParamIndex(trace->findParameterByArg(QStringLiteral("reflectVector")), 0));
        const QList<OxShaderBrick*> loaded =
            oxtest::roundTrip(QList<OxShaderBrick*>{trace, feeder}, folder.filePath(QStringLiteral("trace.kys")));
        // Checked before the list is indexed, as a failed load would leave nothing at 0; the
        // scene's last error then explains why.
        ASSERT_EQ(loaded.size(), 2) << oxScene->getLastError().toStdString();
        auto* loadedTrace = qobject_cast<OxTraceBrick*>(loaded[0]);
        ASSERT_NE(loadedTrace, nullptr);
        OxBrickParam* r = loadedTrace->findParameterByArg(QStringLiteral("reflectVector"));
        ASSERT_EQ(r->getNumConnections(), 1);
        // As built, nine parameters come before R, from "raycolor" to "bias", which puts it at 9.
        // The rearranged order has to survive the load too, hence 0 in the second round.
        EXPECT_EQ(loadedTrace->findParameterIndex(r), rFirst ? 0 : 9);
        EXPECT_TRUE(reflectionCall(*loadedTrace).contains(QStringLiteral("trace( v_p, v_reflectVector, v_hitdist,")));
        // Unlinked on the parameter itself, without telling the brick. The code must change all
        // the same, so the brick has to look at R's links each time it emits and can't keep the
        // answer from the load.
        r->removeAllConnections();
        // The two spaces after the comma are part of the emitted text: one belongs to the call and
        // the other to the reflection that is put in.
        EXPECT_TRUE(reflectionCall(*loadedTrace).contains(QStringLiteral("trace( v_p,  reflect( In, Nf ), v_hitdist,")));
        // Empties the scene so that the second round, which writes to the same file name, does not
        // find the bricks of the first.
        oxScene->clear();
    }
}

} // namespace
