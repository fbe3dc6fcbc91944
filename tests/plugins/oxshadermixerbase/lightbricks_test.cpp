// The light roots, the photon-map, caustic and indirect-light bricks and the
// shadow and light-decay bricks: the shader text each network generates, the
// render settings they give, their scene-file records and the description of
// a compiled spot light.
#include "brickcode.h"
#include "brickroundtrip.h"
#include "compiledshader.h"
#include "dlcalllog.h"
#include "lights/oxarealightbrick.h"
#include "lights/oxbaselightbrick.h"
#include "lights/oxcausticbrick.h"
#include "lights/oxcausticsurfacebrick.h"
#include "lights/oxdistancelightbrick.h"
#include "lights/oxgellightbrick.h"
#include "lights/oxindirectlightbrick.h"
#include "lights/oxlightdecaybrick.h"
#include "lights/oxphotonmapgenerator.h"
#include "lights/oxpointlightbrick.h"
#include "lights/oxshadowbrick.h"
#include "lights/oxshadowcatcherbrick.h"
#include "lights/oxspotlightbrick.h"
#include "misrecordedbrick.h"
#include "oxbricklight.h"
#include "oxbrickmaterial.h"
#include "oxbrickset.h"
#include "oxcolorproperty.h"
#include "oxenumproperty.h"
#include "oxfloatproperty.h"
#include "oxintproperty.h"
#include "oxnumericproperty.h"
#include "oxoutfile.h"
#include "oxplugin.h"
#include "oxpropertyparam.h"
#include "oxrendersettings.h"
#include "oxscene.h"
#include "oxshadercheck.h"
#include "oxshaderstring.h"
#include "oxtesthelpers.h"
#include "preparedrendercalls.h"
#include "slo.h"
#include "testbrickrenderer.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Declared with C linkage so that the name matches the plugin's entry point; lightRoundTrip
// registers the plugin it returns before it saves and loads.
extern "C" OxPlugin* getPluginDefinition();

namespace {

using LightBrickMaker = std::function<OxShaderBrick*()>;

// `name` serves both as the trace text and as the key into the golden file, so renaming a case
// means renaming its section there. `make` returns a new brick that the caller must own, and
// `hasDecay` tells ShadowedLight whether the root has a "decay" input to link.
struct LightRootCase {
    const char* name;
    LightBrickMaker make;
    bool hasDecay;
};

// The roots that take a shadow brick on "shad"; only the distant light has no "decay" input. The
// base light is not in this table, so the tests that cover it build it themselves.
const LightRootCase kLightRootCases[] = {
    {"point", [] { return new OxPointLightBrick; }, true}, {"distant", [] { return new OxDistanceLightBrick; }, false},
    {"spot", [] { return new OxSpotLightBrick; }, true},   {"gel", [] { return new OxGelLightBrick; }, true},
    {"area", [] { return new OxAreaLightBrick; }, true},
};

// The cases of the golden file: "=== <name>" lines, each followed by the
// shader source of that case up to the next such line.
QMap<QString, QString> lightGoldenSources()
{
    // The path is a macro that must expand to a string literal, because QStringLiteral accepts
    // nothing else. If the file can't be opened the map stays empty, which the caller has to
    // check.
    QFile file(QStringLiteral(LIGHT_BODIES_GOLDEN));
    QMap<QString, QString> cases;
    if (!file.open(QIODevice::ReadOnly))
        return cases;
    const QString text = QString::fromUtf8(file.readAll());
    // The separator is matched anywhere in the text, not just at the start of a line, so the
    // shader sources in the file must not contain it.
    const QStringList parts = text.split(QStringLiteral("=== "), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        // The first line of a part is the key and the rest the source: a part starting with "point
        // shadowed" and a newline is stored under "point shadowed", with its final newline kept.
        const int end = part.indexOf(QLatin1Char('\n'));
        cases.insert(part.left(end), part.mid(end + 1));
    }
    return cases;
}

// Returns the generated source, or the set's error behind "error: " when compile gives an empty
// string. The result is therefore never empty, and a failed comparison shows why the network gave
// no code.
QString lightShaderSource(OxShaderBrick& root)
{
    OxBrickSet set(&root);
    const QString source = set.compile(QStringLiteral("light"));
    return source.isEmpty() ? QStringLiteral("error: ") + set.getError() : source;
}

// A light root with a shadow brick on "shad" and, where it has one, a
// light-decay brick on "decay"; the root owns nothing, the caller all three.
struct ShadowedLight {
    // Declared first and so destroyed last: the shadow and decay bricks linked to the root go away
    // while it still exists.
    std::unique_ptr<OxShaderBrick> root;
    std::unique_ptr<OxShadowBrick> shadow = std::make_unique<OxShadowBrick>();
    std::unique_ptr<OxLightDecayBrick> decay = std::make_unique<OxLightDecayBrick>();

    // Takes ownership of `made`. The links are checked with EXPECT because gtest's ASSERT macros
    // return from the function and can't be used in a constructor. With `withDecay` false the
    // decay brick is still made but stays unlinked.
    ShadowedLight(OxShaderBrick* made, bool withDecay) : root(made)
    {
        EXPECT_TRUE(oxtest::link(*shadow, "shadow", *root, "shad"));
        if (withDecay)
            EXPECT_TRUE(oxtest::link(*decay, "decay", *root, "decay"));
    }
};

TEST(LightRootBricks, generateTheGoldenShaderAloneAndWithShadowAndDecay)
{
    const QMap<QString, QString> golden = lightGoldenSources();
    // Without this stop an unreadable file would appear as one mismatch for every case instead of
    // a single clear message.
    ASSERT_FALSE(golden.isEmpty()) << "no golden file";
    OxBaseLightBrick base;
    EXPECT_EQ(lightShaderSource(base), golden.value(QStringLiteral("base")));
    for (const LightRootCase& lightCase : kLightRootCases) {
        SCOPED_TRACE(lightCase.name);
        std::unique_ptr<OxShaderBrick> alone(lightCase.make());
        // A name missing from the golden file yields an empty string, which can't equal the result
        // of lightShaderSource, so a forgotten section fails here rather than passing unnoticed.
        EXPECT_EQ(lightShaderSource(*alone), golden.value(QLatin1String(lightCase.name)));
        // A second brick is made for the shadowed network, so its links can't affect the source
        // compared above. Its section is found by the suffix: "spot" alone, "spot shadowed" with
        // the bricks linked.
        ShadowedLight shadowed(lightCase.make(), lightCase.hasDecay);
        EXPECT_EQ(lightShaderSource(*shadowed.root), golden.value(QLatin1String(lightCase.name) + QStringLiteral(" shadowed")));
    }
}

// Numbers to six digits, so a float 0.1 reads "0.1".
QString lightSettingValue(const QVariant& value)
{
    // Strings pass unchanged. With six digits 500000 stays as it is, while 1000000 would read
    // 1e+06, so an expected line has to use that form from there on.
    return value.type() == QVariant::String ? value.toString() : QString::number(value.toDouble(), 'g', 6);
}

// The renderer calls, brick-set attributes and tokens a network rooted at
// `root` gives in a beauty pass.
QStringList lightRenderSettings(OxShaderBrick& root)
{
    OxBrickSet set(&root);
    // Renderer calls come first, then attributes, then tokens. The expected lists are compared as
    // ordered text and rely on this sequence.
    QStringList lines = oxtest::preparedRenderCalls(set);
    for (const OxBrickSet::Setting& attribute : set.getAttributes())
        lines << QStringLiteral("attribute %1 %2 %3").arg(attribute.group, attribute.name, lightSettingValue(attribute.value));
    // A token line leaves out the group. The type is already part of the name, as in "float
    // __nonspecular", so a value of 1 gives "token float __nonspecular 1".
    for (const OxBrickSet::Setting& token : set.getTokens())
        lines << QStringLiteral("token %1 %2").arg(token.name, lightSettingValue(token.value));
    return lines;
}

// Finds a parameter by its argument name and returns its property as P. The result is null when
// there is no such parameter, when it holds no property, or when the property is of another kind;
// callers that skip the null check rely on the name and type being right.
template <class P> P* lightPropertyOf(OxShaderBrick& brick, const char* argName)
{
    auto* param = qobject_cast<OxPropertyParam*>(brick.findParameterByArg(QLatin1String(argName)));
    return param ? qobject_cast<P*>(param->getParamProperty()) : nullptr;
}

// Also sets list properties such as "sampleMode" by item index, because the cast to OxIntProperty
// accepts classes derived from it.
void setLightInt(OxShaderBrick& brick, const char* argName, int value)
{
    auto* property = lightPropertyOf<OxIntProperty>(brick, argName);
    // A failed ASSERT leaves only this helper: the test is marked as failed but goes on with the
    // old value, so later mismatches in the same case may follow from it.
    ASSERT_NE(property, nullptr) << argName;
    property->setValue(value);
}

void setLightFloat(OxShaderBrick& brick, const char* argName, float value)
{
    auto* property = lightPropertyOf<OxFloatProperty>(brick, argName);
    ASSERT_NE(property, nullptr) << argName;
    property->setValue(value);
}

// Written just as lightRenderSettings builds an attribute line: the word attribute, the group, the
// name with its type in front, and the value. A change of that format has to be made here as well.
const QString kLightOn = QStringLiteral("attribute light string emitphotons on");
const QString kLightSourceSampling = QStringLiteral("attribute light string samplingstrategy lightsource");
const QString kFullIllumination[] = {QStringLiteral("token float __nonspecular 0"), QStringLiteral("token float __nondiffuse 0")};
// Unlike the attribute lines above, this is the text of a renderer call, so it has quotes and
// brackets. The caustic surface test compares it with a single log entry.
const QString kVisibleToPhotons = QStringLiteral("Attribute \"visibility\" \"integer photon\" [1]");

// One network and the lines it must give. The order of `expected` counts, because the comparison
// joins both lists into one text.
struct LightSettingsCase {
    const char* name;
    std::function<OxShaderBrick*()> make;
    // Changes the network before the settings are taken; may add bricks it keeps.
    std::function<void(OxShaderBrick&, std::vector<std::unique_ptr<OxShaderBrick>>&)> change;
    QStringList expected;
};

// A photon-map generator on the base light's "rootSettings", changed by `change`.
std::function<void(OxShaderBrick&, std::vector<std::unique_ptr<OxShaderBrick>>&)>
withPhotonMapper(const std::function<void(OxShaderBrick&)>& change)
{
    // `change` is captured by copy, since the returned function is stored in the case table and
    // runs after the reference passed in may have ended.
    return [change](OxShaderBrick& root, std::vector<std::unique_ptr<OxShaderBrick>>& kept) {
        // The mapper goes into the caller's vector because a link doesn't keep it alive here: it
        // has to exist until the settings of the root have been read.
        kept.emplace_back(new OxPhotonMapGenerator);
        change(*kept.back());
        EXPECT_TRUE(oxtest::link(*kept.back(), "root", root, "rootSettings"));
    };
}

// Builds the two token lines in the order the light gives them. A 1 switches that part of the
// light off: "diffuse only" expects 1 for nonspecular and 0 for nondiffuse.
QStringList illuminationTokens(int nonspecular, int nondiffuse)
{
    return {QStringLiteral("token float __nonspecular %1").arg(nonspecular),
            QStringLiteral("token float __nondiffuse %1").arg(nondiffuse)};
}

// Makes the root of each case, applies its change and compares the complete list of settings. A
// line too many therefore fails just like a missing one, which is how the cases show that a bad
// value drops or replaces a setting.
TEST(LightRenderSettings, followTheParametersAndFallBackOnBadValues)
{
    const auto point = [] { return new OxPointLightBrick; };
    const auto base = [] { return new OxBaseLightBrick; };
    // Makes a change function for one parameter value. The value is captured by copy, and the
    // vector of kept bricks is ignored because no brick is added.
    const auto illumination = [](int value) {
        return [value](OxShaderBrick& root, std::vector<std::unique_ptr<OxShaderBrick>>&) {
            setLightInt(root, "Illumination", value);
        };
    };
    const auto sampleMode = [](int value) {
        return [value](OxShaderBrick& root, std::vector<std::unique_ptr<OxShaderBrick>>&) {
            setLightInt(root, "sampleMode", value);
        };
    };
    const auto unchanged = [](OxShaderBrick&, std::vector<std::unique_ptr<OxShaderBrick>>&) {};
    // What a mapper gives with its photon count untouched. With a count of 0 or -5 the cases below
    // expect just the visibility call of these five lines: both options and both map names are
    // gone.
    const QStringList photonPass = {QStringLiteral("Option \"photon\" \"integer emit\" [500000]"),
                                    QStringLiteral("Option \"user\" \"float photon_pass\" [1]"), kVisibleToPhotons,
                                    QStringLiteral("attribute photon string globalmap oxglobalmap"),
                                    QStringLiteral("attribute photon string causticmap oxcausticmap")};
    // The rates are passed as text in the form lightSettingValue prints. kLightOn closes the list
    // because the base light's own attribute follows those of the mapper linked to it.
    const auto irradiance = [](const char* rate, const char* error) {
        return QStringList{QStringLiteral("attribute irradiance float shadingrate %1").arg(rate),
                           QStringLiteral("attribute irradiance float maxerror %1").arg(error), kLightOn};
    };
    // The sequence within a list belongs to the brick and isn't uniform: the point light gives its
    // sampling strategy before emitphotons, the area light after it. Copying a list from one light
    // to another can therefore fail although the same lines are present.
    const LightSettingsCase cases[] = {
        {"illumination off", point, illumination(0), QStringList{kLightSourceSampling, kLightOn} + illuminationTokens(1, 1)},
        {"diffuse only", point, illumination(1), QStringList{kLightSourceSampling, kLightOn} + illuminationTokens(1, 0)},
        {"specular only", point, illumination(2), QStringList{kLightSourceSampling, kLightOn} + illuminationTokens(0, 1)},
        {"illumination on", point, illumination(3), QStringList{kLightSourceSampling, kLightOn} + illuminationTokens(0, 0)},
        {"illuminance sampling", point, sampleMode(1),
         QStringList{QStringLiteral("attribute light string samplingstrategy illuminance"), kLightOn} + illuminationTokens(0, 0)},
        {"unknown sampling", point,
         [](OxShaderBrick& root, std::vector<std::unique_ptr<OxShaderBrick>>&) {
             // The new item is added before it is selected, so that 2 stands for an entry of the
             // list. The light knows no strategy for it, and the expected list has no
             // samplingstrategy line at all.
             lightPropertyOf<OxEnumProperty>(root, "sampleMode")->addItem(QStringLiteral("Other"));
             setLightInt(root, "sampleMode", 2);
         },
         QStringList{kLightOn} + illuminationTokens(0, 0)},
        {"base light", base, unchanged, {kLightOn}},
        {"area light", [] { return new OxAreaLightBrick; }, unchanged,
         QStringList{QStringLiteral("attribute light integer samples 64"), kLightOn, kLightSourceSampling} +
             illuminationTokens(0, 0)},
        {"photon pass", base, withPhotonMapper([](OxShaderBrick&) {}), photonPass + irradiance("4", "0.1")},
        {"no photons", base, withPhotonMapper([](OxShaderBrick& mapper) { setLightInt(mapper, "photons", 0); }),
         QStringList{kVisibleToPhotons} + irradiance("4", "0.1")},
        {"negative photons", base, withPhotonMapper([](OxShaderBrick& mapper) { setLightInt(mapper, "photons", -5); }),
         QStringList{kVisibleToPhotons} + irradiance("4", "0.1")},
        {"shading rate 0, max error 0", base, withPhotonMapper([](OxShaderBrick& mapper) {
             // Zero photons removes the photon lines, which leaves the two irradiance values as
             // the point of this case.
             setLightInt(mapper, "photons", 0);
             // Expected as 1, not as the 4 an untouched mapper gives: zero is replaced by a
             // different number than the initial one.
             setLightFloat(mapper, "shadingrate", 0);
             // Zero is accepted as a maximum error and comes out as 0; the next case shows that
             // only a value below zero falls back to 0.1.
             setLightFloat(mapper, "maxerror", 0);
         }),
         QStringList{kVisibleToPhotons} + irradiance("1", "0")},
        {"negative max error", base, withPhotonMapper([](OxShaderBrick& mapper) {
             setLightInt(mapper, "photons", 0);
             // The property clamps to 0 … 1; a script may widen its range.
             lightPropertyOf<OxFloatProperty>(mapper, "maxerror")->setMinMax(-1, 1);
             // Has to come after the range is widened, or the property would clamp -0.5 to 0 and
             // the fallback to 0.1 would not be reached.
             setLightFloat(mapper, "maxerror", -0.5f);
         }),
         QStringList{kVisibleToPhotons} + irradiance("4", "0.1")},
        {"caustic light", [] { return new OxCausticBrick; }, sampleMode(1),
         QStringList{kVisibleToPhotons, QStringLiteral("attribute light string emitphotons off"),
                     QStringLiteral("attribute light string samplingstrategy illuminance")} +
             illuminationTokens(0, 0)},
        {"indirect light", [] { return new OxIndirectLightBrick; }, illumination(1),
         QStringList{kVisibleToPhotons, QStringLiteral("attribute light string emitphotons off"), kLightSourceSampling} +
             illuminationTokens(1, 0)},
    };
    for (const LightSettingsCase& settingsCase : cases) {
        SCOPED_TRACE(settingsCase.name);
        std::unique_ptr<OxShaderBrick> root(settingsCase.make());
        // Declared after `root`, so in each pass the added bricks are destroyed before the root
        // they are linked to.
        std::vector<std::unique_ptr<OxShaderBrick>> kept;
        settingsCase.change(*root, kept);
        // Joined into one text per side, so a failure prints both complete lists, and converted to
        // std::string, which gtest prints readably.
        EXPECT_EQ(lightRenderSettings(*root).join(QLatin1Char('\n')).toStdString(),
                  settingsCase.expected.join(QLatin1Char('\n')).toStdString());
    }
}

// The caustic surface is a function brick: it sits under a surface root's "rootSettings".
TEST(LightRenderSettings, causticSurfaceSendsItsMaterialAndEstimator)
{
    // `material` is an index into the brick's material list and `expectedModel` the name sent for
    // it; `samples` is what the estimator is derived from.
    struct Case {
        int material;
        int samples;
        const char* expectedModel;
        int expectedEstimator;
    };
    // A sample count of 0 gives an estimator of 1, while 50 and 512 pass unchanged, so the
    // estimator doesn't drop to zero.
    const Case cases[] = {{0, 50, "matte", 50}, {3, 0, "glass", 1}, {4, 512, "transparent", 512}};
    for (const Case& surfaceCase : cases) {
        SCOPED_TRACE(surfaceCase.expectedModel);
        OxCausticSurfaceBrick caustics;
        setLightInt(caustics, "matType", surfaceCase.material);
        setLightInt(caustics, "samples", surfaceCase.samples);
        // This set has no root brick. The test calls setBrickRenderSettings itself, so the
        // attributes found in the set afterwards come from this one brick.
        OxBrickSet set;
        oxtest::OxTestBrickRenderer renderer;
        // The log is shared by the process, so entries left by earlier work are cleared before
        // recording starts. Recording covers begin and end as well, which is why the brick's
        // single call is expected in the middle of three entries.
        DlCallLog::clear();
        DlCallLog::enable();
        renderer.begin();
        caustics.setBrickRenderSettings(&set, &renderer);
        renderer.end();
        DlCallLog::disable();
        // Guards the access to entry 1 below; a shorter log would otherwise be read out of bounds.
        // The size check on the attributes does the same for theirs.
        ASSERT_EQ(DlCallLog::entries().size(), 3u);
        EXPECT_EQ(QString::fromStdString(DlCallLog::entries()[1].toRib()), kVisibleToPhotons);
        ASSERT_EQ(set.getAttributes().size(), 2);
        EXPECT_EQ(set.getAttributes()[0].name, QStringLiteral("string shadingmodel"));
        EXPECT_EQ(set.getAttributes()[0].value.toString(), QLatin1String(surfaceCase.expectedModel));
        EXPECT_EQ(set.getAttributes()[1].name, QStringLiteral("int estimator"));
        EXPECT_EQ(set.getAttributes()[1].value.toInt(), surfaceCase.expectedEstimator);
    }
}

// The "oxshadowmap" token a shadow brick gives inside the light `root` heads,
// when the light is issued with `mapPath` and has `shadowType`.
QString lightShadowToken(OxShaderBrick* root, int shadowType, const QString& mapPath)
{
    QTemporaryDir folder;
    OxBrickLight light(QStringLiteral("key"));
    auto* shadow = new OxShadowBrick;
    // Both bricks join the light before they are linked. A result above 0 is what counts as
    // success here, as it does in lightRoundTrip.
    EXPECT_GT(light.addBrick(root), 0);
    EXPECT_GT(light.addBrick(shadow), 0);
    EXPECT_TRUE(oxtest::link(*shadow, "shadow", *root, "shad"));
    light.setShadowType(shadowType);
    // A compiled shader on disk that matches the network, so issuing it compiles nothing.
    OxBrickSet* set = light.getBrickSet(0);
    // The file is created and closed without content: it has to exist, but nothing in this test
    // reads a shader from it.
    const QString shaderFile = folder.filePath(QStringLiteral("shadowed.sdl"));
    QFile file(shaderFile);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The source is generated here, after the link and the shadow type are in place, so that the
    // recorded text belongs to the network as it will be issued. Compiling it earlier would record
    // a network without the shadow brick.
    set->setCompiledShader(shaderFile, set->compile(QStringLiteral("shadowed")));
    oxtest::OxTestBrickRenderer renderer;
    OxRenderSettings settings(&renderer, nullptr);
    renderer.begin();
    // Hands the map path to the light. It has to run between begin and end of the renderer, and
    // the tokens read below are the ones left in the set after it.
    light.create(settings, mapPath);
    renderer.end();
    // Compares the end of the name because the type stands in front of it, as in "string
    // oxshadowmap". The returned text keeps both, for example "string oxshadowmap=key.shd".
    for (const OxBrickSet::Setting& token : set->getTokens())
        if (token.name.endsWith(QStringLiteral("oxshadowmap")))
            return token.name + QLatin1Char('=') + token.value.toString();
    // A text of its own for a missing token, to tell it apart from a token with an empty value,
    // which the "no shadows" case expects.
    return QStringLiteral("<none>");
}

// The map path reaches the token in just one of the five cases: a spot light of type ShadowMap
// with a path. Taking away the path, the spot light or the type changes the value to "raytrace",
// and switching shadows off makes it empty.
TEST(ShadowBrick, takesTheShadowMapOfItsLightOnlyWhereOneApplies)
{
    struct Case {
        const char* name;
        std::function<OxShaderBrick*()> root;
        // One of the OxLight shadow types, held as an int because setShadowType is given it in
        // that form.
        int shadowType;
        const char* mapPath;
        const char* expected;
    };
    const auto spot = [] { return new OxSpotLightBrick; };
    const auto point = [] { return new OxPointLightBrick; };
    const Case cases[] = {
        {"spot with a map", spot, OxLight::ShadowMap, "key.shd", "string oxshadowmap=key.shd"},
        {"spot without a map path", spot, OxLight::ShadowMap, "", "string oxshadowmap=raytrace"},
        {"point light with a map", point, OxLight::ShadowMap, "key.shd", "string oxshadowmap=raytrace"},
        {"no shadows", spot, OxLight::None, "key.shd", "string oxshadowmap="},
        {"ray-traced", spot, OxLight::Raytraced, "key.shd", "string oxshadowmap=raytrace"},
    };
    for (const Case& shadowCase : cases) {
        SCOPED_TRACE(shadowCase.name);
        EXPECT_EQ(lightShadowToken(shadowCase.root(), shadowCase.shadowType, QLatin1String(shadowCase.mapPath)).toStdString(),
                  shadowCase.expected);
    }
    // Outside a light the shadow is ray traced.
    OxPointLightBrick root;
    // Declared after the root it is linked to, so it is destroyed first.
    OxShadowBrick shadow;
    ASSERT_TRUE(oxtest::link(shadow, "shadow", root, "shad"));
    EXPECT_TRUE(lightRenderSettings(root).contains(QStringLiteral("token string oxshadowmap raytrace")));
}

TEST(ShadowBrick, declaresItsMapTokenAndPassesTheBiasOnlyWhenSet)
{
    OxShadowBrick shadow;
    EXPECT_EQ(shadow.getNumOfClassTokens(), 1);
    EXPECT_EQ(shadow.getClassTokenName(0), QStringLiteral("oxshadowmap"));
    EXPECT_EQ(shadow.getClassTokenType(0), OxBrickParam::String);
    // The default is shader source and not a plain value: the expected string consists of two
    // quote characters, an empty string literal in the generated code.
    EXPECT_EQ(shadow.getClassTokenDefaultValue(0), QStringLiteral("\"\""));
    // The initial bias of -1 stands for "not set". The generated code compares against the same
    // number while the shader runs, so the two have to change together.
    EXPECT_EQ(lightPropertyOf<OxFloatProperty>(shadow, "bias")->getValue(), -1.0f);
    const QString code = oxtest::emittedCall(shadow);
    // Checked piece by piece: the local copy of the bias, the branch that passes it to shadow(),
    // and the assignment of the result at the very end. The else branch is only checked for its
    // start.
    EXPECT_TRUE(code.contains(QStringLiteral("float bias = v_bias;\n")));
    EXPECT_TRUE(code.contains(QStringLiteral("if ( bias != -1 ) {\nresult = shadow( oxshadowmap, Ps, \"samples\", samples, "
                                             "\"blur\", radians(blur), \"bias\", bias );\n}\nelse {\n")));
    EXPECT_TRUE(code.endsWith(QStringLiteral("v_shadow = result;\n}\n")));
}

TEST(LightRootBricks, answerTheirClassTokensScopesAndIntensities)
{
    OxPointLightBrick point;
    OxDistanceLightBrick distant;
    OxBaseLightBrick base;
    // The point light gives the same answer for index 0, 1 and 5, so it doesn't check the index.
    // The distant light below does distinguish: "to" at 0 and empty strings at 2.
    for (int index : {0, 1, 5}) {
        EXPECT_EQ(point.getClassTokenName(index), QStringLiteral("from"));
        EXPECT_EQ(point.getClassTokenDefaultValue(index), QStringLiteral("point \"shader\" ( 0, 0, 0 )"));
    }
    EXPECT_EQ(distant.getClassTokenName(0), QStringLiteral("to"));
    EXPECT_EQ(distant.getClassTokenDefaultValue(0), QStringLiteral("point \"shader\" ( 0, 0, -1 )"));
    EXPECT_EQ(base.getClassTokenName(1), QStringLiteral("from"));
    EXPECT_EQ(base.getClassTokenType(1), OxBrickParam::Point);
    EXPECT_TRUE(distant.getClassTokenName(2).isEmpty());
    EXPECT_TRUE(distant.getClassTokenDefaultValue(2).isEmpty());
    for (const LightRootCase& lightCase : kLightRootCases) {
        SCOPED_TRACE(lightCase.name);
        std::unique_ptr<OxShaderBrick> root(lightCase.make());
        EXPECT_TRUE(root->isScopedBrick());
        EXPECT_EQ(root->getNumScopesNeeded(), 2);
        // With two scopes the valid indexes are 0 and 1, so 2 is the first one beyond. The call
        // must then return an empty string object and not null; the caller owns it, hence the
        // unique_ptr.
        std::unique_ptr<OxShaderString> beyond(root->getScopedShaderCodeCall({}, {}, 2));
        ASSERT_NE(beyond, nullptr);
        EXPECT_TRUE(beyond->isEmpty());
    }
    OxSpotLightBrick spot;
    // Value and default are checked separately because they can differ: both are 100000 for the
    // spot light, while the gel light further down starts at 1 with a default of 100000.
    EXPECT_EQ(spot.getIntensityControl()->getValue(), 100000.0f);
    EXPECT_EQ(spot.getIntensityControl()->getDefaultValue(), 100000.0f);
    QStringList order;
    // Collects the argument names by index, so the comparison fixes the positions of the
    // parameters and not just their presence.
    for (int i = 0; i < spot.getNumParameters(); ++i)
        order << spot.getParameter(i)->getArgName();
    EXPECT_EQ(order.join(QLatin1Char(' ')).toStdString(), "tint coneoutside shad coneinside beamdistribution decay intensity "
                                                          "color sampleMode Illumination rootSettings");
    OxGelLightBrick gel;
    EXPECT_EQ(gel.getIntensityControl()->getValue(), 1.0f);
    EXPECT_EQ(gel.getIntensityControl()->getDefaultValue(), 100000.0f);
    order.clear();
    for (int i = 0; i < gel.getNumParameters(); ++i)
        order << gel.getParameter(i)->getArgName();
    EXPECT_EQ(order.join(QLatin1Char(' ')).toStdString(),
              "tint fieldofview shad intensity color decay sampleMode Illumination rootSettings xScale yScale");
    OxAreaLightBrick area;
    // The area light stays out of shadow passes and reports a brick-set type of its own.
    EXPECT_FALSE(area.isActiveInShadowPass());
    EXPECT_EQ(area.type(), OxBrickSet::AreaLight);
}

// Saves a scene whose one brick light holds `bricks` and loads it again; the
// loaded bricks in the same order, or an empty list.
QList<OxShaderBrick*> lightRoundTrip(const QList<OxShaderBrick*>& bricks, const QString& path)
{
    // Has to come before loading. The function can be called repeatedly, and does so for every
    // case of the scene test.
    oxtest::registerPlugin(getPluginDefinition());
    oxScene->clear();
    // From here on the bricks belong to a light in the scene. Callers shouldn't use the pointers
    // they passed in after this function returns, since the scene is cleared below.
    auto* light = new OxBrickLight(QStringLiteral("key"));
    for (OxShaderBrick* brick : bricks)
        EXPECT_GT(light->addBrick(brick), 0) << brick->getPreferredName().toStdString();
    oxScene->addNode(light);
    if (!oxScene->saveScene(path))
        return {};
    // Emptied between saving and loading, so that what is found afterwards comes from the file and
    // not from the bricks just saved.
    oxScene->clear();
    if (oxScene->loadScene(path) != OxScene::Ok)
        return {};
    // Takes the first brick light of the scene. If it holds a different number of bricks than were
    // saved the result is empty, so a caller that checks the size may index the list freely. The
    // pointers stay valid only as long as the loaded scene does.
    for (OxNode* node : oxScene->getNodeList())
        if (auto* loaded = qobject_cast<OxBrickLight*>(node))
            return loaded->getBricks().size() == bricks.size() ? loaded->getBricks().values() : QList<OxShaderBrick*>();
    return {};
}

// `make` gives the brick to save, `change` acts on the loaded copy, and `shows` is a text that
// must then appear in its settings or its shader source.
struct LightRoundTripCase {
    const char* name;
    std::function<OxShaderBrick*()> make;
    // Changes the loaded brick through what it remembers, and the line of
    // its render settings that shows the change.
    std::function<void(OxShaderBrick&)> change;
    const char* shows;
};

TEST(LightBrickScenes, everyBrickComesBackWithItsRememberedParameters)
{
    // Both captures are copies; `argName` is a pointer, so it has to be given a string literal or
    // something that lives as long as the table.
    const auto setInt = [](const char* argName, int value) {
        return [=](OxShaderBrick& brick) { setLightInt(brick, argName, value); };
    };
    const LightRoundTripCase cases[] = {
        {"base", [] { return new OxBaseLightBrick; },
         [](OxShaderBrick& brick) {
             // Goes through the pointer the brick holds to its color parameter instead of
             // searching by name. If loading had not restored that pointer, the change would not
             // reach the generated code.
             auto* color =
                 qobject_cast<OxColorProperty*>(static_cast<OxBaseLightBrick&>(brick).getLightColorParam()->getParamProperty());
             // Full red in the 0 to 255 range of QColor appears in the shader as color(1,0,0).
             color->setColorValue(QColor(255, 0, 0));
         },
         "varying color b0_lightColor = color(1,0,0)"},
        {"point", [] { return new OxPointLightBrick; }, setInt("Illumination", 1), "token float __nonspecular 1"},
        {"distant", [] { return new OxDistanceLightBrick; },
         [](OxShaderBrick& brick) { static_cast<OxDistanceLightBrick&>(brick).getIntensityControl()->setValue(7); },
         "varying float b0_intensity = 7"},
        {"spot", [] { return new OxSpotLightBrick; }, setInt("sampleMode", 1),
         "attribute light string samplingstrategy illuminance"},
        {"gel", [] { return new OxGelLightBrick; },
         [](OxShaderBrick& brick) { static_cast<OxGelLightBrick&>(brick).getIntensityControl()->setValue(3); },
         "varying float b0_intensity = 3"},
        {"area", [] { return new OxAreaLightBrick; }, setInt("samples", 9), "attribute light integer samples 9"},
        {"caustic", [] { return new OxCausticBrick; }, setInt("Illumination", 2), "token float __nondiffuse 1"},
        {"indirect", [] { return new OxIndirectLightBrick; }, setInt("sampleMode", 1),
         "attribute light string samplingstrategy illuminance"},
    };
    QTemporaryDir folder;
    for (const LightRoundTripCase& sceneCase : cases) {
        SCOPED_TRACE(sceneCase.name);
        OxShaderBrick* made = sceneCase.make();
        // Code and name are taken before the round trip, because `made` is handed to the scene
        // there and must not be used afterwards.
        const QString call = oxtest::emittedCall(*made);
        const QString name = made->getPreferredName();
        const QList<OxShaderBrick*> loaded = lightRoundTrip({made}, folder.filePath(QStringLiteral("light.kys")));
        ASSERT_EQ(loaded.size(), 1) << oxScene->getLastError().toStdString();
        OxShaderBrick& brick = *loaded.first();
        EXPECT_EQ(brick.getPreferredName(), name);
        // Compared before the change below, so it shows that the brick came back unaltered; the
        // change then shows that the restored parameters are connected to what the brick
        // generates.
        EXPECT_EQ(oxtest::emittedCall(brick), call);
        sceneCase.change(brick);
        const QString shown = QLatin1String(sceneCase.shows);
        const QStringList settings = lightRenderSettings(brick);
        // The two searches differ: in the list a complete line has to be equal, in the shader
        // source a part of the text is enough. This lets one table serve both render settings and
        // shader variables.
        EXPECT_TRUE(settings.contains(shown) || lightShaderSource(brick).contains(shown)) << settings.join('\n').toStdString();
    }
}

TEST(LightBrickScenes, settingsShadowAndDecayBricksComeBackWithTheirValues)
{
    QTemporaryDir folder;
    auto* mapper = new OxPhotonMapGenerator;
    auto* caustics = new OxCausticSurfaceBrick;
    auto* shadow = new OxShadowBrick;
    auto* catcher = new OxShadowCatcherBrick;
    auto* decay = new OxLightDecayBrick;
    setLightInt(*mapper, "photons", 700);
    setLightInt(*caustics, "matType", 2);
    setLightFloat(*shadow, "bias", 0.25f);
    setLightInt(*decay, "decayPower", 3);
    // The results are read by position, so the indexes 0 to 4 below follow the order of this list.
    const QList<OxShaderBrick*> loaded =
        lightRoundTrip({mapper, caustics, shadow, catcher, decay}, folder.filePath(QStringLiteral("settings.kys")));
    ASSERT_EQ(loaded.size(), 5) << oxScene->getLastError().toStdString();
    EXPECT_TRUE(lightRenderSettings(*loaded[0]).contains(QStringLiteral("Option \"photon\" \"integer emit\" [700]")));
    OxBrickSet set;
    // No renderer is passed, so only the attributes in the set are filled. The material index 2
    // saved above has to come out as "water".
    loaded[1]->setBrickRenderSettings(&set, nullptr);
    ASSERT_FALSE(set.getAttributes().isEmpty());
    EXPECT_EQ(set.getAttributes().first().value.toString(), QStringLiteral("water"));
    EXPECT_EQ(lightPropertyOf<OxFloatProperty>(*loaded[2], "bias")->getValue(), 0.25f);
    // Nothing was changed on the catcher, so its code is compared with that of a new brick.
    EXPECT_EQ(oxtest::emittedCall(*loaded[3]), oxtest::emittedCall(OxShadowCatcherBrick()));
    EXPECT_EQ(lightPropertyOf<OxIntProperty>(*loaded[4], "decayPower")->getValue(), 3);
}

// Saved as the point light it derives from, with its shadow record pointing
// at a default-in parameter.
OxShaderBrick* lightWrongRecordBrick()
{
    return new oxtest::MisrecordedBrick<OxPointLightBrick>(OxPointLightBrick::SectionMembers, {{"rootSettings", 0}});
}

// Saved as the caustic surface with an extra record at the unused index 2.
OxCausticSurfaceBrick* lightIndexTwoCausticSurface()
{
    // The material stays at index 0 and the samples at 3, so both can still be restored; only the
    // record at index 2 is extra.
    return new oxtest::MisrecordedBrick<OxCausticSurfaceBrick>(OxCausticSurfaceBrick::SectionMembers,
                                                               {{"matType", 0}, {"rootSettings", 2}, {"samples", 3}});
}

TEST(LightBrickScenes, aRecordOfTheWrongKindFailsTheLoadAndKeepsTheScene)
{
    QTemporaryDir folder;
    const QString wrongPath = folder.filePath(QStringLiteral("wrong.kys"));
    // An empty result alone doesn't tell whether saving or loading failed. The second load below
    // settles it by asking for the cast error, which needs the saved file.
    ASSERT_TRUE(lightRoundTrip({lightWrongRecordBrick()}, wrongPath).isEmpty());
    oxScene->clear();
    auto* kept = new OxBrickLight(QStringLiteral("kept"));
    // Gives the scene something to lose: a failed load has to leave this very node in place, so
    // the pointer is compared and not just the count.
    oxScene->addNode(kept);
    EXPECT_NE(oxScene->loadScene(wrongPath), int(OxScene::Ok));
    EXPECT_TRUE(oxScene->getLastError().contains(QStringLiteral("Failure to cast OxAssertCast")))
        << oxScene->getLastError().toStdString();
    ASSERT_EQ(oxScene->getNodeList().size(), 1);
    EXPECT_EQ(oxScene->getNodeList().first(), kept);

    auto* surface = lightIndexTwoCausticSurface();
    // Set before saving, while the material is set after loading. The estimator of 1 then depends
    // on the restored sample count of 0, and "glass" on the restored material parameter.
    setLightInt(*surface, "samples", 0);
    const QList<OxShaderBrick*> loaded = lightRoundTrip({surface}, folder.filePath(QStringLiteral("index2.kys")));
    ASSERT_EQ(loaded.size(), 1) << oxScene->getLastError().toStdString();
    setLightInt(*loaded.first(), "matType", 3);
    OxBrickSet set;
    loaded.first()->setBrickRenderSettings(&set, nullptr);
    ASSERT_EQ(set.getAttributes().size(), 2);
    EXPECT_EQ(set.getAttributes()[0].value.toString(), QStringLiteral("glass"));
    EXPECT_EQ(set.getAttributes()[1].value.toInt(), 1);
    oxScene->clear();
}

// The spot light with a shadow and a decay brick compiles; its description
// is a light shader with the class tokens as parameters and __inShadow as an output.
TEST(LightRootBricks, shadowedSpotCompilesToALightWithItsTokensAndShadowOutput)
{
    // Declared before the set that refers to its root, so the bricks outlive the set.
    ShadowedLight spot(new OxSpotLightBrick, true);
    OxBrickSet set(spot.root.get());
    const QString source = set.compile(QStringLiteral("shadowedspot"));
    ASSERT_FALSE(source.isEmpty()) << set.getError().toStdString();
    // openCompiledShader reports its failures through gtest, which would leave only that function.
    // The wrapper ends this test as well, so the Slo calls below don't run without an open shader.
    ASSERT_NO_FATAL_FAILURE(oxtest::openCompiledShader(source, QStringLiteral("shadowedspot")));
    EXPECT_EQ(Slo_GetType(), SLO_KIND_LIGHT);
    struct Expected {
        const char* name;
        SLO_TYPE type;
        SLO_STORAGE storage;
    };
    // "from" and "to" are class tokens of the light, "oxshadowmap" comes from the linked shadow
    // brick. Only __inShadow is an output, so its storage differs from the rest.
    const Expected expected[] = {{"from", SLO_TYPE_POINT, SLO_STOR_PARAMETER},
                                 {"to", SLO_TYPE_POINT, SLO_STOR_PARAMETER},
                                 {"oxshadowmap", SLO_TYPE_STRING, SLO_STOR_PARAMETER},
                                 {"__inShadow", SLO_TYPE_COLOR, SLO_STOR_OUTPUTPARAMETER}};
    for (const Expected& argument : expected) {
        SCOPED_TRACE(argument.name);
        const slovissymdef* symbol = Slo_GetArgByName(argument.name);
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(symbol->type, argument.type);
        EXPECT_EQ(symbol->storage, argument.storage);
    }
    // The open shader and the search path are global to the Slo library, so both are reset for the
    // tests that follow.
    Slo_EndShader();
    Slo_SetPath("");
}

// compileFailure returns an empty string on success; comparing it with "" instead of testing for
// emptiness prints the compiler's message on failure.
TEST(LightRootBricks, everyRootShaderCompiles)
{
    for (const LightRootCase& lightCase : kLightRootCases) {
        SCOPED_TRACE(lightCase.name);
        ShadowedLight shadowed(lightCase.make(), lightCase.hasDecay);
        EXPECT_EQ(oxtest::compileFailure(*shadowed.root, QStringLiteral("shadowed")).toStdString(), "");
    }
    OxBaseLightBrick base;
    EXPECT_EQ(oxtest::compileFailure(base, QStringLiteral("plain")).toStdString(), "");
    // These two read the normal of the surface being lit.
    OxCausticBrick caustic;
    EXPECT_EQ(oxtest::compileFailure(caustic, QStringLiteral("caustic")).toStdString(), "");
    OxIndirectLightBrick indirect;
    EXPECT_EQ(oxtest::compileFailure(indirect, QStringLiteral("indirect")).toStdString(), "");
}

// Damaged copies of a scene with the settings, shadow and decay bricks either
// fail to load or give bricks whose code and settings can still be asked for.
TEST(LightBrickScenes, damagedScenesFailOrLoadUsableBricks)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("damaged.kys"));
    const QList<OxShaderBrick*> bricks{new OxPhotonMapGenerator, new OxCausticSurfaceBrick, new OxShadowBrick,
                                       new OxShadowCatcherBrick, new OxLightDecayBrick};
    // Confirms that the undamaged scene loads, so that failures among the copies come from the
    // damage.
    ASSERT_EQ(oxtest::roundTrip(bricks, path).size(), bricks.size()) << oxScene->getLastError().toStdString();
    // The callback receives the material of a copy that did load. The generated code and settings
    // are discarded: the point is that asking for them doesn't crash, whatever values the damage
    // left.
    const int failed = oxtest::loadDamagedCopies(path, 200, [](OxBrickMaterial& material) {
        for (OxShaderBrick* brick : material.getBricks()) {
            oxtest::emittedCall(*brick);
            lightRenderSettings(*brick);
        }
    });
    // If no copy failed, the damage would not have touched anything the loader checks, and the
    // test would show little.
    EXPECT_GT(failed, 0);
    oxScene->clear();
}

// One line per parameter: argument name, label, type, direction, scope and
// the switches that differ from a new parameter's, then the expression or
// the property with its value, default, range and clamping.
QString lightParamLine(const OxBrickParam* param)
{
    // Direction and scope are written as numbers, so reordering those enumerations changes the
    // golden text even if the bricks stay the same.
    QString line = QStringLiteral("  %1 \"%2\" %3 %4 scope=%5")
                       .arg(param->getArgName(), param->getLabel(), param->getTypeText())
                       .arg(param->getDirection())
                       .arg(param->getScope());
    if (!param->isConnectable())
        line += QStringLiteral(" fixed");
    if (!param->isShaderParameter())
        line += QStringLiteral(" render-only");
    if (!param->isPublished())
        line += QStringLiteral(" unpublished");
    if (param->getIsAdvanced())
        line += QStringLiteral(" advanced");
    // A parameter without a property ends its line with its default expression; the rest go on to
    // the property's kind.
    const auto* valued = qobject_cast<const OxPropertyParam*>(param);
    if (!valued)
        return line + QStringLiteral(" expr=") + param->getDefaultExpression();
    const OxProperty* property = valued->getParamProperty();
    line += QStringLiteral(" property=\"%1\"").arg(property->getName());
    // Written with alpha first: opaque red reads #ffff0000.
    if (const auto* color = qobject_cast<const OxColorProperty*>(property))
        return line + QStringLiteral(" %1").arg(color->getColorValue().name(QColor::HexArgb));
    // Handled before the numeric case and returned at once, so a list shows its items joined by
    // commas and the selected index, without a range.
    if (const auto* list = qobject_cast<const OxEnumProperty*>(property)) {
        QStringList items;
        for (int i = 0; i < list->getNumItems(); ++i)
            items << list->getItem(i);
        return line + QStringLiteral(" list(%1)=%2 default %3")
                          .arg(items.join(QLatin1Char(',')))
                          .arg(list->getValue())
                          .arg(list->getDefaultValue());
    }
    if (const auto* number = qobject_cast<const OxNumericProperty*>(property))
        line += QStringLiteral(" %1 default %2 [%3,%4]%5")
                    .arg(number->getDoubleValue())
                    .arg(number->getDefaultDoubleValue())
                    .arg(number->getMinDouble())
                    .arg(number->getMaxDouble())
                    .arg(number->isClamped() ? QStringLiteral(" clamped") : QString());
    // The class name tells apart the numeric kinds, which all print as doubles above. A property
    // of some other kind reaches this line too and shows nothing but its class.
    return line + QLatin1Char(' ') + QString::fromLatin1(property->metaObject()->className());
}

// A heading line for the brick, then its parameters in index order, then the scoped ones. The last
// field of the heading prints a bool as 1 or 0.
QString lightBrickListing(const OxShaderBrick& brick)
{
    QString text =
        QStringLiteral("%1 \"%2\" category=\"%3\" type=%4 light=%5 scoped=%6\n")
            .arg(QString::fromLatin1(brick.metaObject()->className()), brick.getPreferredName(), brick.getDefaultCategory())
            .arg(brick.type())
            .arg(brick.lightType())
            .arg(brick.isScopedBrick());
    for (int i = 0; i < brick.getNumParameters(); ++i)
        text += lightParamLine(brick.getParameter(i)) + QLatin1Char('\n');
    for (const OxBrickParam* scoped : brick.getScopedParams())
        text +=
            QStringLiteral("  scoped %1 %2 scope=%3\n").arg(scoped->getArgName(), scoped->getTypeText()).arg(scoped->getScope());
    return text;
}

TEST(LightBrickParameters, everyBrickMakesItsParametersInOrder)
{
    QFile file(QStringLiteral(LIGHT_PARAMS_GOLDEN));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The listings are joined in this order and compared as one text, so the golden file has to
    // keep its bricks in the same sequence.
    const QList<std::function<OxShaderBrick*()>> makers = {
        [] { return new OxBaseLightBrick; },     [] { return new OxPointLightBrick; },
        [] { return new OxDistanceLightBrick; }, [] { return new OxSpotLightBrick; },
        [] { return new OxGelLightBrick; },      [] { return new OxAreaLightBrick; },
        [] { return new OxPhotonMapGenerator; }, [] { return new OxCausticSurfaceBrick; },
        [] { return new OxCausticBrick; },       [] { return new OxIndirectLightBrick; },
        [] { return new OxShadowBrick; },        [] { return new OxShadowCatcherBrick; },
        [] { return new OxLightDecayBrick; }};
    QString listing;
    for (const auto& make : makers) {
        std::unique_ptr<OxShaderBrick> brick(make());
        listing += lightBrickListing(*brick);
        // Without a set or a renderer there is nothing to set.
        brick->setGlobalBrickRenderSettings(nullptr, nullptr);
        // Runs after the listing was taken; with null for both arguments the calls just have to
        // return, so a brick that used either pointer unchecked would crash the test.
        brick->setBrickRenderSettings(nullptr, nullptr);
    }
    EXPECT_EQ(listing.toStdString(), QString::fromUtf8(file.readAll()).toStdString());
}

} // namespace
