/*
 * Covers a shader material from creation through definition, rendering and saving to copying. A
 * definition script gives the material its shaders and extra properties, and those shaders then
 * decide what each kind of pass sends to the renderer. The rendering tests use a renderer that
 * records its calls as text, so an expected pass is simply a list of strings. Call log contents
 * outlast a single step, so tests clear the log right before the call they examine. Plain TEST
 * cases start from a bare material, and ShaderMaterialDefined cases from one whose script has run.
 */
#include "oxbakersettings.h"
#include "oxcolorproperty.h"
#include "oxfloatproperty.h"
#include "oximageproperty.h"
#include "oxinfile.h"
#include "oxmainwindowtest.h"
#include "oxoutfile.h"
#include "oxrslshader.h"
#include "oxsettings.h"
#include "oxshadermaterial.h"
#include "oxtexture.h"
#include "oxtextureconvertorsettings.h"
#include "shadermaterialfixture.h"
#include "shaderobjecttestrenderer.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

class ShaderMaterialDefined : public ::testing::Test {
protected:
    void SetUp() override
    {
        oxtest::registerSaveFiltersClasses();
        definition = oxtest::writeShaderMaterialDefinition(dir);
        material.setDefinitionFile(definition);
        // getShader() returns null for an index out of range, so the count is checked before the
        // two pointers are taken.
        ASSERT_EQ(material.getNumShaders(), 2);
        surface = material.getShader(0);
        bumps = material.getShader(1);
    }

    QTemporaryDir dir;
    QString definition;
    OxShaderMaterial material;
    // Both point at shaders the material holds, and stay valid as long as it keeps them.
    OxRSLShader* surface = nullptr;
    OxRSLShader* bumps = nullptr;
};

// What the surface shader sends with untouched properties: the default diffuse colour of 210 as
// 210 / 255 = 0.8235, full opacity, and the script's roughness.
const char* const kSurfaceCall = "Surface \"brushed\" \"color Cs\" [0.823529422 0.823529422 0.823529422] \"float Kop\" [1] "
                                 "\"float roughness\" [0.25]";

} // namespace

TEST(ShaderMaterial, aNewMaterialIsCustomOpaqueWithItsTwoProperties)
{
    OxShaderMaterial material;
    EXPECT_EQ(material.getMaterialName(), QStringLiteral("Custom"));
    ASSERT_EQ(material.getNumProperties(), 2);
    EXPECT_EQ(material.getProperty(0)->getName(), QStringLiteral("Diffuse Color"));
    EXPECT_EQ(material.getDiffuseColor(), QColor(210, 210, 210, 255));
    EXPECT_EQ(material.getProperty(1)->getName(), QStringLiteral("Opacity Strength"));
    EXPECT_FLOAT_EQ(material.getBaseOpacity(), 1.0f);
    EXPECT_TRUE(material.isOpaque());
    EXPECT_EQ(material.getNumShaders(), 0);
    material.setBaseOpacity(0.5f);
    // Opacity alone decides here; there is no map yet that could make the material see-through.
    EXPECT_FALSE(material.isOpaque());
}

TEST(ShaderMaterial, misuseIsWarnedAboutAndChangesNothing)
{
    const struct {
        const char* what;
        std::function<void(OxShaderMaterial&)> call;
        const char* warning;
    } cases[] = {
        {"empty name", [](OxShaderMaterial& m) { m.setMaterialName(QString()); },
         "Empty name passed to OxShaderMaterial::setMaterialName()"},
        {"null shader", [](OxShaderMaterial& m) { EXPECT_FALSE(m.addShader(nullptr)); },
         "NULL pointer passed to OxShaderMaterial::addShader()!"},
        {"remove null shader", [](OxShaderMaterial& m) { EXPECT_FALSE(m.removeShader(nullptr)); },
         "NULL pointer passed to OxShaderMaterial::removeShader()!"},
        {"copy from null", [](OxShaderMaterial& m) { m.copyFrom(nullptr); },
         "NULL pointer passed to OxShaderMaterial::copyFrom()"},
        {"empty definition", [](OxShaderMaterial& m) { m.setDefinitionFile(QString()); },
         "Empty definition file name passed to OxShaderMaterial::setDefinitionFile(), material can not be defined!"},
        {"second definition",
         [](OxShaderMaterial& m) {
             // The table expects the second call's warning as the first one caught, so this call
             // has to pass silently, although no a.kya is created here. With the default flags a
             // missing file is warned about, as the next row shows.
             m.setDefinitionFile(QStringLiteral("a.kya"), false, false);
             m.setDefinitionFile(QStringLiteral("b.kya"), false, false);
         },
         "Material already has definition in OxShaderMaterial::setDefinitionFile()!"},
        {"missing definition", [](OxShaderMaterial& m) { m.setDefinitionFile(QStringLiteral("/no/such.kya")); },
         "Invalid render time file name passed to OxShaderMaterial::setDefinitionFile()."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OxShaderMaterial material;
        // Created after the material, so that it catches just what the call itself reports.
        oxtest::WarningCatcher warnings;
        c.call(material);
        // value(0) gives an empty string when nothing was caught, which fails the comparison
        // instead of reading past the end of the list.
        EXPECT_EQ(warnings.warnings().value(0), QLatin1String(c.warning));
        EXPECT_EQ(material.getMaterialName(), QStringLiteral("Custom"));
        EXPECT_EQ(material.getNumShaders(), 0);
    }
}

TEST(ShaderMaterial, holdsEachShaderOnceWithAReference)
{
    OxShaderMaterial material;
    auto* shader = new OxRSLShader;
    EXPECT_TRUE(material.addShader(shader));
    // A refused second add must not take another reference, or the count of 1 below would be 2 and
    // the shader would outlive its removal.
    EXPECT_FALSE(material.addShader(shader));
    EXPECT_EQ(material.getNumShaders(), 1);
    EXPECT_EQ(shader->getRefCount(), 1);
    EXPECT_EQ(shader->getOwner(), &material);
    EXPECT_EQ(material.getShader(1), nullptr);
    EXPECT_EQ(material.getShader(-1), nullptr);
    // Raises the count to 2. Without it removeShader() would drop the last reference, and the
    // lines after it would use a deleted shader.
    OxTSharedPointer<OxRSLShader> keep(shader);
    EXPECT_TRUE(material.removeShader(shader));
    EXPECT_FALSE(material.removeShader(shader));
    EXPECT_EQ(shader->getRefCount(), 1);
}

TEST_F(ShaderMaterialDefined, theDefinitionScriptSetsUpShadersAndProperties)
{
    EXPECT_EQ(material.getDefinitionFile(), definition);
    EXPECT_EQ(surface->getOwner(), &material);
    EXPECT_EQ(surface->getNumProperties(), 3);
    EXPECT_EQ(bumps->getShaderType(), OxRSLShader::Displacement);
    ASSERT_NE(material.findProperty(QStringLiteral("Roughness")), nullptr);
    EXPECT_TRUE(material.allowsAutoBake());
    OxSettings attributes;
    material.getAttributes(&attributes);
    EXPECT_EQ(attributes.getStringValue(QStringLiteral("DefinitionFile")), definition);

    // The attribute defines a new material by running the script.
    OxShaderMaterial fromAttributes;
    // Returning the material itself, not null, is how setAttributes() reports success.
    EXPECT_EQ(fromAttributes.setAttributes(&attributes), &fromAttributes);
    EXPECT_EQ(fromAttributes.getDefinitionFile(), definition);
    EXPECT_EQ(fromAttributes.getNumShaders(), 2);
}

TEST_F(ShaderMaterialDefined, passesEmitTheShadersTheirFlagsAllow)
{
    OxBakerOptions bakeOptions;
    bakeOptions.bakerType = 1;
    bakeOptions.bakerFileName = QStringLiteral("baked.tif");
    // Each row pairs a pass with the exact calls it may issue, in order. Render and bake passes
    // first clear the displacement with an empty name, while texture conversion does not. Shadow
    // passes leave out the surface shader, and a bake pass includes it when it is active for
    // baking. The dents displacement takes part in all of them.
    const struct {
        const char* what;
        bool surfaceBakes;
        std::function<void(OxShaderMaterial&, OxRenderer*)> pass;
        QStringList calls;
    } rows[] = {
        {"render, beauty",
         false,
         [](OxShaderMaterial& m, OxRenderer* r) { m.setShader(OxRenderSettings(r, nullptr)); },
         {"Displacement \"\"", kSurfaceCall, "Displacement \"dents\""}},
        {"render, shadow",
         false,
         [](OxShaderMaterial& m, OxRenderer* r) {
             // The pass is a shadow pass only once this flag is set; a fresh OxRenderSettings
             // stands for the beauty pass, as in the row above.
             OxRenderSettings settings(r, nullptr);
             settings.setShadowPass(true);
             m.setShader(settings);
         },
         {"Displacement \"\"", "Displacement \"dents\""}},
        {"bake, surface not baking",
         false,
         [&](OxShaderMaterial& m, OxRenderer* r) { m.setBakeShader(OxBakerSettings(r, bakeOptions)); },
         {"Displacement \"\"", "Displacement \"dents\""}},
        {"bake, surface baking",
         true,
         [&](OxShaderMaterial& m, OxRenderer* r) { m.setBakeShader(OxBakerSettings(r, bakeOptions)); },
         {"Displacement \"\"", QString(kSurfaceCall) + " \"BakeFileName\" [\"baked.tif\"] \"BakeType\" [\"Shader\"]",
          "Displacement \"dents\""}},
        {"texture conversion, beauty",
         false,
         [](OxShaderMaterial& m, OxRenderer* r) {
             m.setTextureConvertShader(OxTextureConvertorSettings(r, OxTextureConvertorOptions()));
         },
         {kSurfaceCall, "Displacement \"dents\""}},
        {"texture conversion, shadow",
         false,
         [](OxShaderMaterial& m, OxRenderer* r) {
             OxTextureConvertorSettings settings(r, OxTextureConvertorOptions());
             settings.setShadowPass(true);
             m.setTextureConvertShader(settings);
         },
         {"Displacement \"dents\""}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The fixture's surface shader is shared by all rows, so the flag is set for each one and
        // no row inherits it from the one before.
        surface->setActiveInBakePass(row.surfaceBakes);
        OxShaderObjectTestRenderer renderer;
        renderer.startRecording();
        // The bake tokens are parameters of the baking surface shaders.
        renderer.DiDeclare(oxDiToken("BakeFileName"), oxDiToken("string"));
        renderer.DiDeclare(oxDiToken("BakeType"), oxDiToken("string"));
        // The two declarations above would otherwise be listed along with the calls of the pass.
        DlCallLog::clear();
        row.pass(material, &renderer);
        EXPECT_EQ(renderer.issued(), row.calls);
    }
}

TEST_F(ShaderMaterialDefined, savesAndLoadsEqualWithoutRunningTheScript)
{
    material.setMaterialName(QStringLiteral("Brushed steel"));
    // Gives the surface shader a render time file, so that comparing it after loading is more than
    // comparing two unset values.
    surface->setRenderTimeFile(definition);
    const QString path = dir.filePath(QStringLiteral("material.kys"));
    OxOutFile out(path);
    ASSERT_TRUE(out.save(&material)) << out.getError().toStdString();

    // A script that ran would add a third shader.
    OxShaderMaterial loaded;
    OxInFile in(path);
    ASSERT_TRUE(in.load(&loaded)) << in.getError().toStdString();
    EXPECT_EQ(loaded.getMaterialName(), QStringLiteral("Brushed steel"));
    EXPECT_EQ(loaded.getDefinitionFile(), definition);
    ASSERT_EQ(loaded.getNumShaders(), 2);
    // Diffuse Color and Opacity Strength, which every material has, and Roughness from the script.
    EXPECT_EQ(loaded.getNumProperties(), 3);
    // The material's shortcuts must lead to the loaded properties in its list. If they still
    // pointed elsewhere, setting the diffuse colour would change something that is neither found
    // by name nor saved.
    EXPECT_EQ(loaded.getDiffuseProperty(), loaded.findProperty(QStringLiteral("Diffuse Color")));
    EXPECT_EQ(loaded.getOpacityProperty(), loaded.findProperty(QStringLiteral("Opacity Strength")));
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const OxRSLShader* before = material.getShader(i);
        const OxRSLShader* after = loaded.getShader(i);
        EXPECT_EQ(after->getOwner(), &loaded);
        EXPECT_EQ(after->getShaderType(), before->getShaderType());
        EXPECT_EQ(after->getShaderFile(), before->getShaderFile());
        EXPECT_EQ(after->getRenderTimeFile(), before->getRenderTimeFile());
        EXPECT_EQ(after->isActiveInBeautyPass(), before->isActiveInBeautyPass());
        EXPECT_EQ(after->isActiveInShadowPass(), before->isActiveInShadowPass());
        EXPECT_EQ(after->isActiveInBakePass(), before->isActiveInBakePass());
        // Fatal, because the loop below uses the same index for both binding lists and would run
        // past the shorter one.
        ASSERT_EQ(after->getNumProperties(), before->getNumProperties());
        for (int b = 0; b < before->getNumProperties(); ++b) {
            const OxShaderParam* was = before->bindings()[b];
            const OxShaderParam* is = after->bindings()[b];
            EXPECT_EQ(is->getParamType(), was->getParamType());
            EXPECT_EQ(is->getFloatToken(), was->getFloatToken());
            EXPECT_EQ(is->getStringToken(), was->getStringToken());
            EXPECT_EQ(is->getColorToken(), was->getColorToken());
            EXPECT_EQ(is->getColorValue(), was->getColorValue());
        }
    }
    // The shader and the material share one Roughness property. Two equal copies would pass the
    // value checks, but a change on the material would no longer reach the shader.
    EXPECT_EQ(loaded.getShader(0)->findProperty(QStringLiteral("Roughness")), loaded.findProperty(QStringLiteral("Roughness")));
}

TEST_F(ShaderMaterialDefined, copyingKeepsTheOwnDefinitionAndCopiesValues)
{
    OxShaderMaterial other;
    other.setDefinitionFile(definition);
    other.setDiffuseColor(QColor(10, 20, 30));
    OxShaderMaterial copy;
    // This material has no definition yet, so it takes over the other's, and running that script
    // creates the two shaders the values are copied into.
    copy.copyFrom(&other);
    EXPECT_EQ(copy.getNumShaders(), 2) << "the copy ran the other's definition";
    EXPECT_EQ(copy.getDiffuseColor(), QColor(10, 20, 30));

    oxtest::WarningCatcher warnings;
    // Here a definition already exists. Trying to set another one is refused with a warning, but
    // that does not end the copy: the shaders stay at two and the colour still comes across.
    material.copyFrom(&other);
    EXPECT_EQ(warnings.warnings().value(0),
              QStringLiteral("Material already has definition in OxShaderMaterial::setDefinitionFile()!"));
    EXPECT_EQ(material.getNumShaders(), 2);
    EXPECT_EQ(material.getDiffuseColor(), QColor(10, 20, 30));
}

TEST(ShaderMaterial, withoutShadersStillClearsTheDisplacementAndBakesNothing)
{
    OxShaderMaterial material;
    // Set by hand to show that setShader() resets it at the start of a pass. With no shader to ask
    // for it again, it has to end up false.
    material.setNeedsTangentSpaceParams(true);
    OxShaderObjectTestRenderer renderer;
    renderer.startRecording();
    material.setShader(OxRenderSettings(&renderer, nullptr));
    // A displacement set for something drawn earlier would otherwise stay current in the renderer
    // and be applied to this material too.
    EXPECT_EQ(renderer.issued(), QStringList{"Displacement \"\""});
    EXPECT_FALSE(material.needsTangentSpaceParams()) << "only a shader's emission may ask for it again";
    EXPECT_FALSE(material.allowsAutoBake());
}

TEST(ShaderMaterial, listsItsMapsAndImages)
{
    OxShaderMaterial material;
    OxTSharedPointer<OxTexture> colour(new OxTexture(QStringLiteral("colour.png")));
    OxTSharedPointer<OxTexture> picture(new OxTexture(QStringLiteral("picture.png")));
    material.setColorMap(colour.get());
    EXPECT_EQ(material.getColorMap(), nullptr) << "the diffuse colour is not mappable yet";
    // Until this is set, setColorMap() leaves the material without a map, as the check above
    // shows.
    material.getDiffuseProperty()->setIsMappable(true);
    material.setColorMap(colour.get());
    material.getOpacityProperty()->setIsMappable(true);
    material.setOpacityMap(colour.get());
    // The base opacity has not been touched; having an opacity map is enough, since the map may
    // hold see-through parts.
    EXPECT_FALSE(material.isOpaque());
    auto* image = new OxImageProperty(QStringLiteral("Picture"));
    image->setValue(picture.get());
    material.addProperty(image);

    QList<OxTexture*> maps;
    material.getAllMaps(maps);
    // One entry for each mapped property, so a texture used for both colour and opacity is listed
    // twice. The picture is missing because an image property is not a map.
    EXPECT_EQ(maps, (QList<OxTexture*>{colour.get(), colour.get()}));
    // Starts with the picture already in the list. getAllImages() adds to what it is given and
    // skips what is there, so the picture is not repeated and the colour texture, though used
    // twice, comes once.
    QList<OxTexture*> images{picture.get()};
    material.getAllImages(images);
    EXPECT_EQ(images, (QList<OxTexture*>{picture.get(), colour.get()}));
}

TEST_F(ShaderMaterialDefined, unsetRenderSwitchesOnTheAreaLightsItsShadersDeclared)
{
    surface->setShaderType(OxRSLShader::LightArea);
    OxShaderObjectTestRenderer renderer;
    renderer.startRecording();
    // Has to run first: emitting an area light shader is what creates the light handle that
    // unsetRender() needs.
    material.setShader(OxRenderSettings(&renderer, nullptr));
    ASSERT_NE(surface->getLightHandle(), nullptr);
    // Drops the calls of setShader(), so the single call counted below can only come from
    // unsetRender().
    DlCallLog::clear();
    material.unsetRender(OxRenderSettings(&renderer, nullptr));
    const QStringList calls = renderer.issued();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls.first().startsWith(QStringLiteral("Illuminate"))) << calls.first().toStdString();
}
