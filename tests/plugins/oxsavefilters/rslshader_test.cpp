/*
 * Exercises OxRSLShader from set-up to emission. Properties are bound to shader tokens, and
 * setShader() then turns the type, file and bindings into renderer calls, which a recording test
 * renderer keeps as text for comparison. A shader needs an owner, such as a material or a light,
 * before it accepts properties or a definition file. Further tests cover render-time scripts,
 * which share the application's script engine, the refusal of bad arguments with a warning, and
 * the lookup and removal of bindings.
 */
#include "oxapp.h"
#include "oxfloatproperty.h"
#include "oxintproperty.h"
#include "oxmainwindowtest.h"
#include "oxrendermgr.h"
#include "oxrendersettings.h"
#include "oxrslshader.h"
#include "oxshaderlight.h"
#include "oxshadermaterial.h"
#include "shadermaterialfixture.h"
#include "shaderobjecttestrenderer.h"

#include <QPointer>
#include <QScriptEngine>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A shader of `type` on a fresh material with one float binding.
struct RslShaderOnMaterial {
    // The shader must join the material before the property is added, because addShaderProperty()
    // refuses a shader without an owner. The value 2.0 is what appears as [2] in the expected
    // calls.
    explicit RslShaderOnMaterial(OxRSLShader::ShaderType type = OxRSLShader::Surface)
    {
        material.addShader(shader.get());
        shader->setShaderType(type);
        shader->setShaderFile(QStringLiteral("glow"));
        shader->addShaderProperty(new OxFloatProperty(QStringLiteral("Gain"), false, false, 2.0f), QStringLiteral("float gain"));
    }
    // Uses a new renderer for each call, so the returned list holds just the calls of this one
    // setShader().
    QStringList emitted()
    {
        OxShaderObjectTestRenderer renderer;
        renderer.startRecording();
        shader->setShader(OxRenderSettings(&renderer, nullptr));
        return renderer.issued();
    }
    OxShaderMaterial material;
    OxTSharedPointer<OxRSLShader> shader{new OxRSLShader};
};

// What a render-time script reaches in these tests: the attribute forms
// that scripts cannot pick between themselves.
class RslShaderProbe : public QObject {
    Q_OBJECT
public:
    // Has to be set before colourForms() runs, since the slot uses it directly.
    OxRSLShader* shader = nullptr;
public Q_SLOTS:
    // The three forms differ in scale. The QColor form and the integer form ending in true pass
    // 255 through as 255, while the integer form ending in false scales to the unit range, so 255
    // becomes 1.
    void colourForms()
    {
        shader->setColorAttrib(QStringLiteral("user"), QStringLiteral("color a"), QColor(255, 0, 0));
        shader->setColorAttrib(QStringLiteral("user"), QStringLiteral("color b"), 255, 0, 0, false);
        shader->setColorAttrib(QStringLiteral("user"), QStringLiteral("color c"), 255, 0, 0, true);
    }
};

} // namespace

TEST(RslShaderEmission, aLocalSpaceLightShaderIsPlacedAtItsDirectionalLight)
{
    OxShaderLight light;
    light.setLightType(OxShaderLight::DistantLight);
    light.setUseLocalShaderSpace(true);
    light.getYRotControl()->setValue(90.0f);
    // The x position is set to show that it does not matter here: 5 occurs in none of the six
    // expected calls, while the 90 degree rotation does.
    light.getXPosControl()->setValue(5.0f);
    OxRSLShader shader;
    shader.setOwner(&light);
    ASSERT_EQ(shader.getOwner(), &light);
    shader.setActiveInShadowPass(true);
    shader.setShaderType(OxRSLShader::Light);
    shader.setShaderFile(QStringLiteral("sun"));
    OxShaderObjectTestRenderer renderer;
    renderer.startRecording();
    shader.setShader(OxRenderSettings(&renderer, nullptr));
    QStringList calls = renderer.issued();
    // Asserted, not just expected, because takeAt(3) below needs that element to exist.
    ASSERT_EQ(calls.size(), 6) << calls.join('\n').toStdString();
    // The rotation, by the negated world angle about the world axis, to float precision.
    const QStringList rotate = calls.takeAt(3).split(QLatin1Char(' '));
    // One word for the call, one for the angle and three for the axis; the loop below reads up to
    // index 4.
    ASSERT_EQ(rotate.size(), 5);
    EXPECT_EQ(rotate[0], QStringLiteral("Rotate"));
    // The light's 90 degrees about y become -90 about the axis 0 1 0. The comparison is numeric
    // with a tolerance, since rounding in the matrix work could alter the printed digits.
    const float expected[] = {-90.0f, 0.0f, 1.0f, 0.0f};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(rotate[i + 1].toFloat(), expected[i], 1e-4f) << i;
    // takeAt() has removed the rotation, so five calls remain, in their order: the transform is
    // opened, reset and moved before the light is made, then closed.
    EXPECT_EQ(calls, (QStringList{"TransformBegin", "Identity", "Translate 0 0 -200", "LightSource \"sun\" 1", "TransformEnd"}));
}

TEST(RslShaderEmission, eachTypeMakesItsShaderCallWithTheBoundTokens)
{
    // A null call means that nothing may be issued, as for type None. In each other row the bound
    // token and its value follow the shader name, and the two light calls also carry a light
    // number before them.
    const struct {
        OxRSLShader::ShaderType type;
        const char* call;
    } cases[] = {
        {OxRSLShader::None, nullptr},
        {OxRSLShader::Surface, "Surface \"glow\" \"float gain\" [2]"},
        {OxRSLShader::Light, "LightSource \"glow\" 1 \"float gain\" [2]"},
        {OxRSLShader::LightArea, "AreaLightSource \"glow\" 1 \"float gain\" [2]"},
        {OxRSLShader::VolumeAtmosphere, "Atmosphere \"glow\" \"float gain\" [2]"},
        {OxRSLShader::VolumeInterior, "Interior \"glow\" \"float gain\" [2]"},
        {OxRSLShader::VolumeExterior, "Exterior \"glow\" \"float gain\" [2]"},
        {OxRSLShader::Displacement, "Displacement \"glow\" \"float gain\" [2]"},
        {OxRSLShader::Imager, "Imager \"glow\" \"float gain\" [2]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        RslShaderOnMaterial fixture(c.type);
        EXPECT_EQ(fixture.emitted(), c.call ? QStringList{QLatin1String(c.call)} : QStringList());
        // Only the area light leaves a handle on the shader. The plain Light call is numbered 1 as
        // well, yet getLightHandle() stays null for it.
        EXPECT_EQ(fixture.shader->getLightHandle() != nullptr, c.type == OxRSLShader::LightArea);
    }
}

TEST(RslShaderEmission, theRenderTimeScriptAddsTokensAndAttributesToItsEmissionOnly)
{
    QTemporaryDir dir;
    RslShaderProbe probe;
    // This engine belongs to the application and outlives the test, so the probe put into its
    // global object has to be taken out again at the end.
    QScriptEngine* engine = oxApp->getScriptEngine();
    engine->globalObject().setProperty(QStringLiteral("rslShaderProbe"), engine->newQObject(&probe));
    RslShaderOnMaterial fixture;
    probe.shader = fixture.shader.get();
    ASSERT_TRUE(fixture.shader->setRenderTimeFile(oxtest::writeScript(
        dir, "rendertime.kya", "rslShaderProbe.colourForms();\nShader.setFloatToken(\"float extra\", 0.5);\n")));
    // The attributes come out while the script runs, ahead of the Surface call. The script's own
    // token joins that call after the bound one, so "float extra" follows "float gain".
    EXPECT_EQ(
        fixture.emitted(),
        (QStringList{"Attribute \"user\" \"color a\" [255 0 0]", "Attribute \"user\" \"color b\" [1 0 0]",
                     "Attribute \"user\" \"color c\" [255 0 0]", "Surface \"glow\" \"float gain\" [2] \"float extra\" [0.5]"}));

    // Outside an emission the attributes go nowhere.
    OxShaderObjectTestRenderer renderer;
    // Recording starts on a renderer that no setShader() call has been given. The probe then makes
    // the same three attribute calls as before, and the list stays empty.
    renderer.startRecording();
    probe.colourForms();
    EXPECT_EQ(renderer.issued(), QStringList());
    // Assigning an invalid QScriptValue deletes the property. Without this the engine would keep a
    // wrapper for a probe that dies with this scope.
    engine->globalObject().setProperty(QStringLiteral("rslShaderProbe"), QScriptValue());
}

TEST(RslShaderEmission, aFailingRenderTimeScriptWarnsAndTheShaderIsStillCalled)
{
    QTemporaryDir dir;
    RslShaderOnMaterial fixture;
    // Setting the file succeeds although the script throws: the error surfaces only when
    // setShader() runs it.
    ASSERT_TRUE(fixture.shader->setRenderTimeFile(oxtest::writeScript(dir, "broken.kya", "throw new Error('no');\n")));
    oxtest::WarningCatcher warnings;
    // The bound token is still there, so a failing script costs its own additions but not the
    // shader call.
    EXPECT_EQ(fixture.emitted(), QStringList{"Surface \"glow\" \"float gain\" [2]"});
    EXPECT_TRUE(warnings.warnings().contains("Error executing render time file in OxRSLShader::setShader()."))
        << warnings.warnings().join('\n').toStdString();
}

TEST(RslShaderMisuse, isWarnedAboutAndRefused)
{
    // Every case is refused, and a refused property without an owner is the
    // shader's to free.
    std::vector<QPointer<OxProperty>> offered;
    // Keeps a QPointer to each property handed over and returns the raw pointer with its own type.
    // A QPointer turns null when its object is deleted, which is how the loop below sees that a
    // refused property was freed.
    const auto offer = [&offered](auto* property) {
        offered.emplace_back(property);
        return property;
    };
    const auto addFloat = [&offer](OxRSLShader& shader, const char* name) {
        return shader.addShaderProperty(offer(new OxFloatProperty(QLatin1String(name))), QStringLiteral("float x"));
    };
    // The field owned says whether the shader is put on a material first. It picks which check is
    // reached: "a.kya" without an owner draws the owner warning, and "/no/such.kya" with one draws
    // the missing file warning.
    const struct {
        const char* what;
        bool owned;
        std::function<bool(OxRSLShader&)> call;
        const char* warning;
    } cases[] = {
        {"type 9", false, [](OxRSLShader& s) { return s.setShaderType(OxRSLShader::ShaderType(9)); },
         "Invalid shader type passed to OxRSLShader::setShaderType()"},
        {"empty shader file", false, [](OxRSLShader& s) { return s.setShaderFile(QString()); },
         "Empty shader file name passed to OxRSLShader::setShaderFile()"},
        {"empty definition", true, [](OxRSLShader& s) { return s.setDefinitionFile(QString()); },
         "Empty definition file name passed to OxRSLShader::setDefinitionFile(), shader object can not be defined!"},
        {"second definition", true,
         [](OxRSLShader& s) {
             // With both flags false the first definition is taken although no such file exists,
             // and it must not warn: the loop compares the first warning caught, which has to come
             // from the second call.
             s.setDefinitionFile(QStringLiteral("a.kya"), false, false);
             return s.setDefinitionFile(QStringLiteral("b.kya"), false, false);
         },
         "Shader object already has definition in OxRSLShader::setDefinitionFile()!"},
        {"definition without owner", false, [](OxRSLShader& s) { return s.setDefinitionFile(QStringLiteral("a.kya")); },
         "Shader object has no owner. An owner must be specified prior to calling OxRSLShader::setDefinitionFile()!"},
        {"missing definition", true, [](OxRSLShader& s) { return s.setDefinitionFile(QStringLiteral("/no/such.kya")); },
         "Could not find file for Shader Definition: /no/such.kya"},
        {"empty render time file", false, [](OxRSLShader& s) { return s.setRenderTimeFile(QString()); },
         "Empty render time file name passed to OxRSLShader::setRenderTimeFile()"},
        {"missing render time file", false, [](OxRSLShader& s) { return s.setRenderTimeFile(QStringLiteral("/no/rt.kya")); },
         "Could not find file for Render-Time Script: /no/rt.kya"},
        {"null general", true, [](OxRSLShader& s) { return s.addShaderProperty(nullptr, QStringLiteral("t")); },
         "NULL property passed to OxRSLShader::addShaderProperty()"},
        {"null mappable", true,
         [](OxRSLShader& s) { return s.addMappableProperty(nullptr, QStringLiteral("t"), QStringLiteral("m")); },
         "NULL property passed to OxRSLShader::addMappableProperty()"},
        {"null map", true, [](OxRSLShader& s) { return s.addMapProperty(nullptr, QStringLiteral("m")); },
         "NULL property passed to OxRSLShader::addMapProperty()"},
        {"empty token", true,
         [&offer](OxRSLShader& s) { return s.addShaderProperty(offer(new OxFloatProperty("A")), QString()); },
         "Empty parameter name passed to OxRSLShader::addShaderProperty()"},
        {"empty map token", true,
         [&offer](OxRSLShader& s) {
             // The ordinary token "t" is valid here; the empty map token alone is enough for the
             // refusal.
             return s.addMappableProperty(offer(new OxFloatProperty("A")), QStringLiteral("t"), QString());
         },
         "Empty parameter name passed to OxRSLShader::addMappableProperty()"},
        {"empty map-only token", true,
         [&offer](OxRSLShader& s) { return s.addMapProperty(offer(new OxFloatProperty("A")), QString()); },
         "Empty parameter name passed to OxRSLShader::addMapProperty()"},
        {"general without owner", false, [&](OxRSLShader& s) { return addFloat(s, "A"); },
         "Shader object has no owner. An owner must be specified prior to adding properties via "
         "OxRSLShader::addShaderProperty()!"},
        {"mappable without owner", false,
         [&offer](OxRSLShader& s) {
             return s.addMappableProperty(offer(new OxFloatProperty("A")), QStringLiteral("t"), QStringLiteral("m"));
         },
         "Shader object has no owner. An owner must be specified prior to adding properties via "
         "OxRSLShader::addMappableProperty()!"},
        {"map without owner", false,
         [&offer](OxRSLShader& s) { return s.addMapProperty(offer(new OxFloatProperty("A")), QStringLiteral("m")); },
         "RSLShader object has no owner. An owner must be specified prior to adding properties via "
         "OxRSLShader::addMapProperty()!"},
        {"name taken by another class", true,
         [&offer](OxRSLShader& s) { return s.addShaderProperty(offer(new OxIntProperty("Diffuse Color")), QStringLiteral("t")); },
         "A property named \"Diffuse Color\" already exists as a OxColorProperty, for the OxShaderMaterial; "
         "OxRSLShader::addShaderProperty()"},
        {"remove null", true, [](OxRSLShader& s) { return s.removeProperty(static_cast<OxProperty*>(nullptr)); },
         "NULL property passed to OxRSLShader::removeProperty()"},
        {"remove empty name", true, [](OxRSLShader& s) { return s.removeProperty(QString()); },
         "Empty string passed to OxRSLShader::removeProperty()"},
    };
    // Each case gets its own material and shader, so no binding or definition carries over. The
    // case with the taken name relies on the material already having a "Diffuse Color" of class
    // OxColorProperty, which an OxIntProperty of that name cannot replace.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OxShaderMaterial material;
        OxTSharedPointer<OxRSLShader> shader(new OxRSLShader);
        if (c.owned)
            material.addShader(shader.get());
        oxtest::WarningCatcher warnings;
        EXPECT_FALSE(c.call(*shader));
        // value(0) gives an empty string when nothing was caught, so a missing warning fails the
        // comparison instead of reading past the end of the list.
        EXPECT_EQ(warnings.warnings().value(0), QLatin1String(c.warning));
        EXPECT_EQ(shader->getNumProperties(), 0);
        // The list grows over the cases, so earlier properties are looked at again. No event loop
        // runs in between, so the property must be deleted within the call itself; a deferred
        // deletion would fail here.
        for (const QPointer<OxProperty>& property : offered)
            EXPECT_TRUE(property.isNull()) << "a refused property is freed";
    }
}

TEST(RslShaderSetUp, setShaderFileFallsBackToTheNameWithTheRendererExtension)
{
    QTemporaryDir dir;
    OxRenderMgr* mgr = oxApp->getRenderMgr();
    // The render manager is shared by the whole application, so the renderer is added only if it
    // is not registered yet.
    if (!mgr->findRenderer(QStringLiteral("OxShaderObjectTestRenderer")))
        mgr->addRenderer(new OxShaderObjectTestRenderer);
    ASSERT_TRUE(mgr->setActiveRenderer(QStringLiteral("OxShaderObjectTestRenderer")));
    OxRSLShader shader;
    // A file that cannot be found makes the call return false, but the path is stored all the same
    // and the shader is named after its last part, "nosuch".
    EXPECT_FALSE(shader.setShaderFile(dir.filePath(QStringLiteral("sub/nosuch"))));
    EXPECT_EQ(shader.getShaderFile(), dir.filePath(QStringLiteral("sub/nosuch")));
    EXPECT_EQ(shader.getName(), QStringLiteral("nosuch"));

    oxtest::writeScript(dir, "found.sdl", "compiled");
    // No file called "found" exists, only "found.sdl", which is reached by adding the active
    // renderer's extension. The stored path keeps the form it was given, without the extension.
    EXPECT_TRUE(shader.setShaderFile(dir.filePath(QStringLiteral("found"))));
    EXPECT_EQ(shader.getShaderFile(), dir.filePath(QStringLiteral("found")));
    EXPECT_EQ(shader.getName(), QStringLiteral("found"));
}

TEST(RslShaderSetUp, bindingsAreFoundByNameTokenAndPropertyAndRemovedWithSignals)
{
    OxShaderMaterial material;
    OxTSharedPointer<OxRSLShader> shader(new OxRSLShader);
    material.addShader(shader.get());
    auto* gain = new OxFloatProperty(QStringLiteral("Gain"));
    gain->setIsMappable(true);
    ASSERT_TRUE(shader->addShaderProperty(gain, QStringLiteral("float gain")));
    // Held by QPointer so that the test can see it being deleted; the raw pointer in gain stays
    // usable because the material keeps that property.
    QPointer<OxFloatProperty> sameName = new OxFloatProperty(QStringLiteral("Gain"));
    ASSERT_TRUE(shader->addMappableProperty(sameName, QStringLiteral("float g2"), QStringLiteral("string gmap")));
    // The second binding took the owner's property of the same name and class,
    // and the one handed over was freed; one another element owns stays its.
    EXPECT_TRUE(sameName.isNull());
    OxShaderMaterial other;
    OxProperty* othersColour = other.findProperty(QStringLiteral("Diffuse Color"));
    ASSERT_NE(othersColour, nullptr);
    // The property passed in belongs to another material. The binding goes to the shader's own
    // material's property of the same name and class, as the lookup by token shows, and the other
    // material loses nothing.
    ASSERT_TRUE(shader->addShaderProperty(othersColour, QStringLiteral("color Cs")));
    EXPECT_EQ(other.findProperty(QStringLiteral("Diffuse Color")), othersColour);
    EXPECT_EQ(shader->findPropertyByToken(QStringLiteral("color Cs")), material.findProperty(QStringLiteral("Diffuse Color")));
    EXPECT_EQ(material.findProperty(QStringLiteral("Gain")), gain);
    EXPECT_EQ(shader->findProperty(QStringLiteral("Gain")), gain);
    EXPECT_EQ(shader->findPropertyByToken(QStringLiteral("string gmap")), gain);
    // Two bindings now point at gain, "float gain" first and "float g2" with its map second. A
    // lookup by property answers from the first, which is why the map token is not found yet.
    EXPECT_EQ(shader->findTokenByProperty(gain), QStringLiteral("float gain"));
    EXPECT_EQ(shader->findMapTokenByProperty(gain), QString()) << "the first binding is a general one";
    int removed = 0;
    // Adds 1 only when the signal carries gain, so signals for other properties would not be
    // counted.
    QObject::connect(shader.get(), &OxRSLShader::propertyRemoved, [&](OxProperty* p) { removed += p == gain; });
    // Removing by name drops one binding, the first. The second then becomes the one found, and
    // its map token appears.
    EXPECT_TRUE(shader->removeProperty(QStringLiteral("Gain")));
    EXPECT_EQ(shader->findMapTokenByProperty(gain), QStringLiteral("string gmap"));
    EXPECT_TRUE(shader->removeProperty(gain));
    // Both bindings are gone, so a third removal is refused and sends no signal: the count stays
    // at 2.
    EXPECT_FALSE(shader->removeProperty(gain));
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(material.findProperty(QStringLiteral("Gain")), gain) << "the owner keeps its property";
}

#include "rslshader_test.moc"
