// The lighting-model and toon bricks: their parameters, the lightingStatement each
// emits and their class code; translucence and Dead End beside the diffuse
// brick; the translucence brick as scripts see it.
#include "BasicBricks/oxareabrick.h"
#include "BasicBricks/oxendbrick.h"
#include "BasicBricks/oxtranslucencebrick.h"
#include "brickcode.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxclassfactory.h"
#include "oxenumproperty.h"
#include "oxnumericproperty.h"
#include "oxplugin.h"
#include "oxpropertyparam.h"
#include "oxshaderfragments.h"
#include "oxshaderstring.h"
#include "surface/oxambientbrick.h"
#include "surface/oxclaybrick.h"
#include "surface/oxdiffusebrick.h"
#include "surface/oxglossybrick.h"
#include "surface/oxskinbrick.h"
#include "surface/oxspecularbrick.h"
#include "surface/oxtoonbrick.h"
#include "surface/oxtoonoutlinebrick.h"
#include "surface/oxvelvetbrick.h"

#include <QMetaMethod>
#include <QScriptEngine>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Compares what single bricks report with exact strings. Helper functions flatten a brick into
// text, its statement in one and its parameters in another, and the table-driven tests build a
// fresh brick per row to compare. The statement helper supplies the argument expressions itself,
// so the expected lines hold placeholders such as v_color in place of connected values. The Dead
// End checks go further and compile a small network through OxBrickSet. The last test reaches the
// bricks through the plugin's class factories, which have to be registered with the script engine
// before a script can construct one.
extern "C" OxPlugin* getPluginDefinition();

namespace {

// The brick's lightingStatement, every parameter's expression its name behind "v_".
// The lists run backwards, so a brick that took its arguments by position
// instead of by name would show it.
QString lightingStatement(const OxShaderBrick& brick)
{
    // The two lists are paired by index: callNames[k] is the expression passed for the argument
    // called argNames[k].
    QStringList callNames;
    QStringList argNames;
    // With no parameters the index starts at -1, the loop is skipped and the brick gets two empty
    // lists.
    for (int i = brick.getNumParameters() - 1; i >= 0; --i) {
        argNames << brick.getParameter(i)->getArgName();
        // last() is the name appended just above, so the order of these two lines matters. For
        // "color" it adds "v_color", the form seen in the expected lines.
        callNames << QStringLiteral("v_") + argNames.last();
    }
    // The caller owns the returned string, hence the unique_ptr. The expressions go first and the
    // argument names second; both are QStringLists, so swapping them would still compile.
    std::unique_ptr<OxShaderString> code(brick.getShaderCodeCall(callNames, argNames));
    // A brick without a statement returns null. The marker keeps that apart from an empty
    // statement and lets Dead End be compared like the others.
    return code ? code->getString() : QStringLiteral("<null>");
}

// One parameter in a line: name, label, type, direction, its value's or
// default's expression, whether it is advanced, then for a
// property its name, range and clamping.
QString describeParam(const OxBrickParam* param)
{
    // The five-string form of arg() fills the places in one pass, so a percent sign in a label or
    // value is not expanded again. Where the expression is empty, as for the outputs in the tables
    // below, the line ends in "out " with its trailing space.
    QString text = QStringLiteral("%1 \"%2\" %3 %4 %5")
                       .arg(param->getArgName(), param->getLabel(), param->getTypeText(),
                            param->isInput() ? QStringLiteral("in") : QStringLiteral("out"), param->valueExpression());
    // None of the expected lines holds this word, so a parameter of these bricks that turned
    // advanced would fail its comparison.
    if (param->getIsAdvanced())
        text += QStringLiteral(" advanced");
    // The cast gives null for a parameter that is not backed by a property. Such a line ends here,
    // as in "Nf normal in Nf".
    const auto* valued = qobject_cast<const OxPropertyParam*>(param);
    if (!valued)
        return text;
    text += QStringLiteral(" property=") + valued->getParamProperty()->getName();
    // The range is added when the property is numeric and the parameter is a float, so a colour
    // line stops after its property name. arg() writes a double with six significant digits by
    // default, while the default value keeps the digits valueExpression() gives it, such as
    // 0.100000001.
    const auto* numeric = qobject_cast<const OxNumericProperty*>(valued->getParamProperty());
    if (numeric && param->getType() == OxBrickParam::Float)
        text += QStringLiteral(" [%1,%2]%3")
                    .arg(numeric->getMinDouble())
                    .arg(numeric->getMaxDouble())
                    .arg(numeric->isClamped() ? QStringLiteral(" clamped") : QString());
    return text;
}

// Lines follow the parameter index, so a comparison with a fixed list also pins the order of the
// parameters.
QStringList describeParams(const OxShaderBrick& brick)
{
    QStringList lines;
    for (int i = 0; i < brick.getNumParameters(); ++i)
        lines << describeParam(brick.getParameter(i));
    return lines;
}

// The published slots of the class itself, without those of its bases.
QStringList ownPublishedSlots(const OxShaderBrick& brick)
{
    QStringList names;
    // metaObject() is virtual: although the argument is an OxShaderBrick, this is the meta object
    // of the brick's actual class.
    const QMetaObject* meta = brick.metaObject();
    // methodOffset() is the number of methods inherited from the bases, so the loop starts at the
    // first one the class declares itself. A class that adds none yields an empty list.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).methodType() == QMetaMethod::Slot && meta->method(i).access() == QMetaMethod::Public)
            names << QString::fromLatin1(meta->method(i).name());
    return names;
}

// Builds a specular brick with its model already chosen, for use as a row's factory. The caller
// takes ownership of the raw pointer.
OxShaderBrick* specularWithModel(int model)
{
    auto* brick = new OxSpecularBrick;
    OxEnumProperty* selector = brick->getModelSelector();
    EXPECT_EQ(brick->findProperty(QStringLiteral("specModelProperty")), selector) << "the key scene files store";
    // A value beyond the items can only come from a stored scene.
    selector->setIsClamped(false);
    // Clamping has to be off before this call, or a value such as 7 could be pulled back among the
    // items and the fallback row would test nothing.
    selector->setValue(model);
    return brick;
}

// One row of the statement test. The brick comes from a factory function, so it is built when its
// row runs and not when the table is filled.
struct LightingCase {
    const char* name;
    std::function<OxShaderBrick*()> make;
    const char* preferredName;
    const char* category;
    const char* fragment; // null: no class code
    // Compared character by character, so the spaces around operators count too, as in the
    // specular lines' "* v_color ;".
    const char* expectedLine;
};

const char* const kLightingCategory = "Lighting/";

TEST(LightingBricks, eachBrickEmitsItsStatementAndClassCode)
{
    // The four specular rows follow the model selector: 0 gives specular(), 1 specularstd(), 2
    // phong() with the inverse of the roughness, and the unknown 7 falls back to the same line as
    // 0.
    const LightingCase cases[] = {
        {"diffuse", [] { return new OxDiffuseBrick; }, "Diffuse", kLightingCategory, nullptr,
         "v_diffColor=diffuse(v_vecNf)*v_color;"},
        {"translucence", [] { return new OxTranslucenceBrick; }, "Translucence", kLightingCategory, nullptr,
         "v_diffColor=diffuse(-v_vecNf)*v_color;"},
        {"ambient", [] { return new OxAmbientBrick; }, "Ambient", kLightingCategory, nullptr, "v_ambColor=ambient();"},
        {"specular, renderer's model", [] { return specularWithModel(0); }, "Specular", kLightingCategory, nullptr,
         "v_specular=specular(v_vecNf,-v_vecIn,v_roughness) * v_color ;"},
        {"specular, Blinn", [] { return specularWithModel(1); }, "Specular", kLightingCategory, nullptr,
         "v_specular=specularstd(v_vecNf,-v_vecIn,v_roughness) * v_color ;"},
        {"specular, Phong", [] { return specularWithModel(2); }, "Specular", kLightingCategory, nullptr,
         "v_specular=phong(v_vecNf,-v_vecIn,1/v_roughness) * v_color ;"},
        {"specular, a stored 7", [] { return specularWithModel(7); }, "Specular", kLightingCategory, nullptr,
         "v_specular=specular(v_vecNf,-v_vecIn,v_roughness) * v_color ;"},
        {"glossy", [] { return new OxGlossyBrick; }, "Glossy", kLightingCategory, "oxglossybrick",
         "OxGlossy_LocIllumGlossy(v_Nf,v_V,v_roughness,v_sharpness,v_colorIn,v_strength,v_colorOut);"},
        {"clay", [] { return new OxClayBrick; }, "Clay", kLightingCategory, "clay",
         "oxLocIllumClay(v_n,v_v,v_roughness,v_colorIn,v_strength,v_colorOut);"},
        {"velvet", [] { return new OxVelvetBrick; }, "Velvet", kLightingCategory, "velvet",
         "v_velvet = v_color * v_strength * ox_velvet_diff_velvet(v_nf,v_v,v_falloff,v_roughness,v_backscatter);"},
        {"skin", [] { return new OxSkinBrick; }, "Skin", kLightingCategory, "skin",
         "ox_subsurfaceSkin(v_In,v_Nn,v_skinColor,v_sheenColor,v_scatterColor,v_eta,v_thickness,v_colorOut);"},
        {"toon", [] { return new OxToonBrick; }, "Toon", "Toon/", "toon",
         "v_output = oxtoon(v_inputColor,v_clamps,v_clampBlend);"},
        {"toon outline", [] { return new OxToonOutlineBrick; }, "Toon Outline", "Toon/", "toonoutline",
         "v_output = oxtoonoutline(v_V,v_Nn,v_inputColor,v_outlineColor,v_outlineThreshold);"},
    };
    for (const LightingCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<OxShaderBrick> brick(c.make());
        EXPECT_EQ(lightingStatement(*brick), QLatin1String(c.expectedLine));
        EXPECT_EQ(brick->type(), 0);
        EXPECT_EQ(brick->getPreferredName(), QLatin1String(c.preferredName));
        EXPECT_EQ(brick->getDefaultCategory(), QLatin1String(c.category));
        std::unique_ptr<OxShaderString> classCode(brick->getBrickClassShaderCode());
        if (c.fragment) {
            // ASSERT leaves the whole test on failure, skipping the remaining rows, because the
            // next line would dereference the null pointer.
            ASSERT_NE(classCode, nullptr);
            // The class code must be the stored fragment and nothing more, so the table needs its
            // name but no copy of its text.
            EXPECT_EQ(classCode->getString(), lookupShaderFragment(c.fragment));
        } else {
            EXPECT_EQ(classCode, nullptr);
        }
    }
}

// The colour defaults are fractions of 255: clay's 0.215686275 is 55/255, and skin's scatter
// colour is 204/255, 36/255 and 15/255. Diffuse, translucence and Dead End are described in the
// next test.
TEST(LightingBricks, parametersComeInTheirOrderWithTheirDefaultsAndRanges)
{
    const struct {
        std::function<OxShaderBrick*()> make;
        QStringList parameters;
    } cases[] = {
        {[] { return new OxAmbientBrick; }, {"ambColor \"Ambient Color\" color out "}},
        {[] { return new OxSpecularBrick; },
         {"vecNf \"Nf\" normal in Nf", "vecIn \"In\" vector in In", "color \"Color\" color in color(1,1,1) property=color",
          "roughness \"Roughness\" float in 0.100000001 property=roughness [-1e+38,1e+38]",
          "specular \"Specular Color\" color out "}},
        {[] { return new OxGlossyBrick; },
         {"Nf \"Nf\" normal in Nf", "V \"V\" vector in V",
          "roughness \"Roughness\" float in 0.00999999978 property=roughness [0,2] clamped",
          "sharpness \"Sharpness\" float in 0.400000006 property=sharpness [0,2] clamped",
          "colorIn \"Color\" color in color(1,1,1) property=colorIn",
          "strength \"Strength\" float in 1 property=strength [0,100]", "colorOut \"Glossy\" color out "}},
        {[] { return new OxClayBrick; },
         {"n \"N\" normal in Nf", "v \"V\" vector in V",
          "roughness \"Roughness\" float in 0.100000001 property=roughness [0,2] clamped",
          "colorIn \"Color\" color in color(0.215686275,0.215686275,0) property=colorIn",
          "strength \"Strength\" float in 1 property=strength [0,100]", "colorOut \"Color Out\" color out "}},
        {[] { return new OxVelvetBrick; },
         {"velvet \"Velvet\" color out ", "color \"Color\" color in color(1,1,1) property=color",
          "strength \"Strength\" float in 1 property=strength [-1e+38,1e+38]",
          "falloff \"Fall Off\" float in 20 property=falloff [1,100] clamped",
          "backscatter \"Back Scatter\" float in 0.100000001 property=backscatter [0,1] clamped",
          "roughness \"Roughness\" float in 0.100000001 property=roughness [0,1] clamped", "nf \"Nf\" normal in Nf",
          "v \"V\" vector in V"}},
        {[] { return new OxSkinBrick; },
         {"In \"In\" vector in In", "Nn \"Nn\" normal in Nn", "skinColor \"Skin Color\" color in color(1,1,1) property=skinColor",
          "sheenColor \"Sheen Color\" color in color(0.4,0.4,0.4) property=sheenColor",
          "scatterColor \"Scatter Color\" color in color(0.8,0.141176471,0.0588235294) property=scatterColor",
          "eta \"ETA\" float in 1.39999998 property=eta [0,10] clamped",
          "thickness \"Thickness\" float in 0.25 property=thickness [-1e+38,1e+38]", "colorOut \"Color\" color out "}},
        {[] { return new OxToonBrick; },
         {"inputColor \"Input Color\" color in color(0,0,0) property=inputColor",
          "clamps \"Clamps\" float in 3 property=clamps [-1e+38,1e+38]",
          "clampBlend \"Clamp Blend\" float in 0.200000003 property=clampBlend [0,1] clamped", "output \"Output\" color out "}},
        {[] { return new OxToonOutlineBrick; },
         {"V \"V\" vector in V", "Nn \"Nn\" normal in Nn", "inputColor \"Input Color\" color in color(0,0,0) property=inputColor",
          "outlineColor \"Outline Color\" color in color(0,0,0) property=outlineColor",
          "outlineThreshold \"Outline Threshold\" float in 3 property=outlineThreshold [0,10] clamped",
          "output \"Output\" color out "}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<OxShaderBrick> brick(c.make());
        SCOPED_TRACE(brick->getPreferredName().toStdString());
        // Joined into one text per brick, a mismatch shows the whole parameter list, and a missing
        // or extra parameter fails as well as a changed one.
        EXPECT_EQ(describeParams(*brick).join(QLatin1Char('\n')).toStdString(),
                  c.parameters.join(QLatin1Char('\n')).toStdString());
        // These names come in the order the class declares them, and the comparison depends on
        // that order.
        EXPECT_EQ(ownPublishedSlots(*brick), QStringList({"type", "getPreferredName", "getDefaultCategory"}));
    }
}

// Translucence is the diffuse brick with the normal turned round; Dead End
// is a sink that adds no code.
TEST(LightingBricks, translucenceAndDeadEndBesideTheDiffuseBrick)
{
    OxDiffuseBrick diffuse;
    OxTranslucenceBrick translucence;
    const QStringList diffuseParameters{"color \"Color\" color in color(1,1,1) property=color", "vecNf \"Nf\" normal in Nf",
                                        "diffColor \"Diffuse Color\" color out "};
    EXPECT_EQ(describeParams(diffuse), diffuseParameters);
    EXPECT_EQ(describeParams(translucence), diffuseParameters);
    EXPECT_EQ(translucence.getPreferredName(), QStringLiteral("Translucence"));
    // Dropping the minus from "v_diffColor=diffuse(-v_vecNf)*v_color;" must leave the diffuse
    // line, so the sign is the whole difference.
    EXPECT_EQ(QString(lightingStatement(translucence)).remove(QLatin1Char('-')), lightingStatement(diffuse));
    // Needed beside the check above, which would also pass if the translucence line had lost its
    // minus.
    EXPECT_NE(lightingStatement(translucence), lightingStatement(diffuse));
    EXPECT_EQ(ownPublishedSlots(diffuse), QStringList({"type", "getPreferredName", "getDefaultCategory"}));
    EXPECT_TRUE(ownPublishedSlots(translucence).isEmpty());
    // The inherited slots answer for the translucence brick.
    QString name;
    // The slot is looked up by name and found in the diffuse class, yet the answer is the
    // translucence brick's own, since the call dispatches virtually. invokeMethod() returns false
    // if no slot matches the name and return type.
    ASSERT_TRUE(QMetaObject::invokeMethod(&translucence, "getPreferredName", Q_RETURN_ARG(QString, name)));
    EXPECT_EQ(name, QStringLiteral("Translucence"));
    QString category;
    ASSERT_TRUE(QMetaObject::invokeMethod(&translucence, "getDefaultCategory", Q_RETURN_ARG(QString, category)));
    EXPECT_EQ(category, QStringLiteral("Lighting/"));

    OxEndBrick end;
    EXPECT_EQ(describeParams(end), QStringList{"end \"End\" float in 0"});
    EXPECT_EQ(end.type(), 0);
    EXPECT_EQ(end.getPreferredName(), QStringLiteral("Dead End"));
    EXPECT_EQ(end.getDefaultCategory(), QStringLiteral("Constructed/Helpers"));
    EXPECT_EQ(ownPublishedSlots(end), QStringList({"type", "getPreferredName", "getDefaultCategory"}));
    // The sink hands back no code object at all, which the helper shows as this marker.
    EXPECT_EQ(lightingStatement(end), QStringLiteral("<null>"));

    // A network ending in the sink runs what feeds it and nothing for the sink.
    OxAreaBrick area;
    // Parameter 0 is the sink's sole input. Without this link the compiled network would not
    // contain the area brick, so the test stops here on failure.
    ASSERT_TRUE(end.addConnection(0, &area, area.findParameterIndexByArg(QStringLiteral("outArea"))));
    OxBrickSet set(&end);
    const QString source = set.compile(QStringLiteral("deadend"));
    // An empty source means that compile() failed; getError() then holds the reason.
    ASSERT_FALSE(source.isEmpty()) << set.getError().toStdString();
    EXPECT_TRUE(source.contains(QStringLiteral("area("))) << source.toStdString();
    EXPECT_FALSE(source.contains(QStringLiteral("_end"))) << source.toStdString();
    // The helper's text is compared with an empty string, so a failure prints its message in the
    // test output.
    EXPECT_EQ(oxtest::compileFailure(end, QStringLiteral("deadend")), QString());
}

TEST(LightingBricks, scriptsSeeATranslucenceBrickAsADiffuseBrick)
{
    QScriptEngine engine;
    OxPlugin* plugin = getPluginDefinition();
    // Registration makes the constructors known to the engine; the scripts below could not resolve
    // the class names without it.
    for (int i = 0; i < plugin->getNumClassFactories(); ++i)
        plugin->getClassFactory(i)->registerClass(&engine);
    const QScriptValue translucence = engine.evaluate(QStringLiteral("new OxTranslucenceBrick()"));
    const QScriptValue diffuse = engine.evaluate(QStringLiteral("new OxDiffuseBrick()"));
    ASSERT_FALSE(engine.hasUncaughtException()) << engine.uncaughtException().toString().toStdString();
    // The test deletes both objects itself, so the engine must not own them too. Being declared
    // after the engine, the pointers are released before it is destroyed.
    std::unique_ptr<QObject> translucenceObject(translucence.toQObject());
    std::unique_ptr<QObject> diffuseObject(diffuse.toQObject());
    auto* asDiffuse = qscriptvalue_cast<OxDiffuseBrick*>(translucence);
    ASSERT_NE(asDiffuse, nullptr);
    // The cast yields the wrapped object itself and not a copy.
    EXPECT_EQ(asDiffuse, translucenceObject.get());
    EXPECT_EQ(asDiffuse->getParameter(asDiffuse->getNumParameters() - 1)->getArgName(), QStringLiteral("diffColor"));
    // The relation runs one way: a diffuse brick is not a translucence brick, so the cast gives
    // null.
    EXPECT_EQ(qscriptvalue_cast<OxTranslucenceBrick*>(diffuse), nullptr);
    EXPECT_EQ(translucence.property(QStringLiteral("getPreferredName")).call(translucence).toString(),
              QStringLiteral("Translucence"));
}

} // namespace
