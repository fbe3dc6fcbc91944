/*
 * Tests OxShaderLight: its properties, the display settings that follow its type, when it counts
 * as on, what it issues to a renderer, and how it aims, frames and picks an icon. ShaderLightWith
 * builds a light with extra properties, while ShaderLightEmitting pairs a light with one shader
 * and records what rendering issues. Where a table or list of cases drives a test, each case gets
 * a new light, so no state carries over. The last test builds a small scene, because the shadow
 * view of a distant light depends on the casters around it.
 */
#include "oxboolproperty.h"
#include "oxcolorproperty.h"
#include "oxenumproperty.h"
#include "oxfloatproperty.h"
#include "oxintproperty.h"
#include "oxmeshface.h"
#include "oxnode.h"
#include "oxobject.h"
#include "oxpolymesh.h"
#include "oxpolyshape.h"
#include "oxrendersettings.h"
#include "oxrslshader.h"
#include "oxscene.h"
#include "oxshaderlight.h"
#include "shadermaterialfixture.h"
#include "shaderobjecttestrenderer.h"

#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace {

// The order matters: the default-light test expects the light's display properties to follow one
// another exactly like this.
const char* const kShaderLightDisplayProperties[] = {"Display Persistence", "Ray Length",   "Opacity Scale", "Ray Opacity",
                                                     "Show Base",           "Base Opacity", "Show Edge",     "Edge Opacity",
                                                     "Sphere Diameter",     "Opacity"};

// A light of `type` holding, as a definition script would have made them,
// float properties of the given names and values and, when `illumination`
// is 0 or more, an "Illumination" choice at that item.
class ShaderLightWith {
public:
    // The properties go in before the definition file and the light type are set, so both of those
    // steps find them in place. The default `illumination` of -1 adds no such property at all.
    ShaderLightWith(OxShaderLight::LightType type, const std::map<QString, float>& floats, int illumination = -1)
    {
        for (const auto& entry : floats) {
            auto* property = new OxFloatProperty(entry.first, false, false, entry.second);
            // A wide range, so that values the tests set later are not clamped.
            property->setMinMax(-1000.0f, 1000.0f);
            // The light takes the property over only when it was added; otherwise it is still ours
            // to delete. This happens with "Intensity": the value from `floats` is then dropped
            // and the light keeps its own 1.0.
            if (light.addProperty(property) != OxElement::PropertyAdded)
                delete property; // the light has its own of that name
        }
        if (illumination >= 0) {
            auto* choice = new OxEnumProperty(QStringLiteral("Illumination"), false, false);
            // The items' positions are the values used by the tests: 0 is "Off" and 1 is "On".
            // They are added before setValue picks one of them.
            for (const char* item : {"Off", "On", "Diffuse Only", "Specular Only"})
                choice->addItem(QLatin1String(item));
            choice->setValue(illumination);
            light.addProperty(choice);
        }
        light.setDefinitionFile(oxtest::writeEmptyDefinition(dir));
        light.setLightType(type);
    }
    // Declared before the light, so it is destroyed after it and the definition file exists for as
    // long as the light does.
    QTemporaryDir dir;
    OxShaderLight light;
};

OxFloatProperty* shaderLightFloat(const OxShaderLight& light, const char* name)
{
    // Gives null both when no property has that name and when it is not a float property; the
    // callers use the result unchecked, so they must ask for one that exists.
    return qobject_cast<OxFloatProperty*>(light.findProperty(QLatin1String(name)));
}

QStringList hiddenShaderLightDisplayProperties(const OxShaderLight& light)
{
    QStringList hidden;
    for (const char* name : kShaderLightDisplayProperties)
        if (light.findProperty(QLatin1String(name))->isHidden())
            hidden << QLatin1String(name);
    return hidden;
}

} // namespace

TEST(ShaderLight, aDefaultLightIsACustomNullLightWithTwelvePropertiesTenHidden)
{
    OxShaderLight light;
    EXPECT_EQ(light.getLightType(), OxShaderLight::NullLight);
    EXPECT_EQ(light.getLightName(), QStringLiteral("Custom"));
    EXPECT_EQ(light.getEndPoint(), OxVec3(0.0f, 0.0f, -1.0f));
    // Subtracting a plain node's count leaves the light's own properties: colour, intensity and
    // the ten display properties.
    ASSERT_EQ(light.getNumProperties() - OxNode().getNumProperties(), 12);
    EXPECT_EQ(light.getColorControl()->getName(), QStringLiteral("Color"));
    EXPECT_EQ(light.getDiffuseColor(), QColor(255, 255, 255, 255));
    EXPECT_EQ(light.getIntensityControl()->getName(), QStringLiteral("Intensity"));
    EXPECT_FLOAT_EQ(light.getIntensity(), 1.0f);
    EXPECT_DOUBLE_EQ(light.getIntensityControl()->getMinDouble(), 0.0);
    EXPECT_DOUBLE_EQ(light.getIntensityControl()->getMaxDouble(), 2.0);
    // 5 lies above the maximum of 2, so the control clamps it and the light reports 2.
    light.getIntensityControl()->setValue(5.0f);
    EXPECT_FLOAT_EQ(light.getIntensity(), 2.0f);
    EXPECT_EQ(hiddenShaderLightDisplayProperties(light).size(), 10);
    EXPECT_FALSE(light.getColorControl()->isHidden());
    EXPECT_EQ(light.findProperty(QStringLiteral("Ray Length"))->getPath(), QStringLiteral("Display/Scene View/Light Cone"));
    // The light's own order: colour and intensity first, the display properties after.
    const int first = light.getNumProperties() - 12;
    // The inherited properties come before the light's own, so the last twelve start at `first`.
    EXPECT_EQ(light.getProperty(first), light.getColorControl());
    EXPECT_EQ(light.getProperty(first + 1), light.getIntensityControl());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(light.getProperty(first + 2 + i)->getName(), QLatin1String(kShaderLightDisplayProperties[i]));
}

TEST(ShaderLight, theDisplayPropertiesShownFollowTheLightType)
{
    const QStringList cone = {"Display Persistence", "Ray Length",   "Opacity Scale", "Ray Opacity",
                              "Show Base",           "Base Opacity", "Show Edge",     "Edge Opacity"};
    const QStringList sphere = {"Display Persistence", "Sphere Diameter", "Opacity"};
    const struct {
        const char* name;
        OxShaderLight::LightType type;
        // Whether the light has a "Spread Angle" property. It brings out the cone settings for a
        // spot light only; the distant and null rows have one too and still show nothing.
        bool spread;
        QStringList shown;
    } cases[] = {
        {"spot with spread", OxShaderLight::SpotLight, true, cone}, {"spot without spread", OxShaderLight::SpotLight, false, {}},
        {"point", OxShaderLight::PointLight, false, sphere},        {"distant", OxShaderLight::DistantLight, true, {}},
        {"ambient", OxShaderLight::AmbientLight, false, {}},        {"null", OxShaderLight::NullLight, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<QString, float> floats;
        if (c.spread)
            floats[QStringLiteral("Spread Angle")] = 40.0f;
        ShaderLightWith fixture(c.type, floats);
        QStringList shown;
        for (const char* name : kShaderLightDisplayProperties)
            if (!fixture.light.findProperty(QLatin1String(name))->isHidden())
                shown << QLatin1String(name);
        // Equal sizes together with every expected name being found mean the same set, whatever
        // the order.
        EXPECT_EQ(shown.size(), c.shown.size()) << shown.join(", ").toStdString();
        for (const QString& name : c.shown)
            EXPECT_TRUE(shown.contains(name)) << name.toStdString();
    }
}

TEST(ShaderLight, isOnNeedsVisibilityIntensityAndAnIlluminationChoiceAboveZero)
{
    const struct {
        const char* name;
        bool visible;
        float intensity;
        int illumination;
        // Adds a float property called "Illumination" with value 0. Since it is not a choice, it
        // must not switch the light off; that row leaves `illumination` at -1, so the two never
        // compete for the name.
        bool nonChoiceIllumination;
        bool on;
    } cases[] = {
        {"plain", true, 1.0f, -1, false, true},          {"hidden", false, 1.0f, -1, false, false},
        {"intensity 0", true, 0.0f, -1, false, false},   {"illumination off", true, 1.0f, 0, false, false},
        {"illumination on", true, 1.0f, 1, false, true}, {"illumination not a choice", true, 1.0f, -1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<QString, float> floats;
        if (c.nonChoiceIllumination)
            floats[QStringLiteral("Illumination")] = 0.0f;
        ShaderLightWith fixture(OxShaderLight::DistantLight, floats, c.illumination);
        fixture.light.getVisibilityControl()->setBoolValue(c.visible);
        // Intensity goes through the light's own control, because an "Intensity" entry in `floats`
        // would be refused as a duplicate.
        fixture.light.getIntensityControl()->setValue(c.intensity);
        EXPECT_EQ(fixture.light.isOn(), c.on);
    }
}

TEST(ShaderLight, onlyDistantAndSpotLightsKeepAFocalDistanceADistantOneAtLeastAHundredth)
{
    const struct {
        OxShaderLight::LightType type;
        double set;
        double kept;
    } cases[] = {
        {OxShaderLight::DistantLight, 0.001, 0.01}, {OxShaderLight::DistantLight, 7.0, 7.0},
        {OxShaderLight::SpotLight, 0.001, 0.001},   {OxShaderLight::PointLight, 7.0, 0.0},
        {OxShaderLight::NullLight, 7.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        OxShaderLight light;
        // The type comes first, since it decides what becomes of the distance: 0.001 is raised to
        // 0.01 for a distant light and kept as it is for a spot light, while a point or null light
        // stays at 0 even when given 7.
        light.setLightType(c.type);
        light.setFocalDistance(c.set);
        EXPECT_DOUBLE_EQ(light.getFocalDistance(), c.kept);
        // The types that keep a focal distance are also the ones a view can look through.
        EXPECT_EQ(light.canViewThrough(), c.type == OxShaderLight::DistantLight || c.type == OxShaderLight::SpotLight);
    }
}

TEST(ShaderLight, aDecayingPointLightsSphereAndSpotLightsRaysFollowTheFallOff)
{
    ShaderLightWith point(OxShaderLight::PointLight, {{"Decay", 1.0f}, {"Intensity", 1.0f}, {"Intensity Scale", 1.0f}});
    // A change of a fall-off property updates the display.
    shaderLightFloat(point.light, "Decay")->setValue(2.0f);
    auto* diameter = shaderLightFloat(point.light, "Sphere Diameter");
    // With intensity and scale both 1, this is 2 * sqrt(0.00676), about 0.164. A computed diameter
    // is also hidden, as it is no longer the user's to set.
    EXPECT_NEAR(diameter->getValue(), 2.0f * std::sqrt(1.0f / 1000.0f / 0.1479f), 1e-5f);
    EXPECT_TRUE(diameter->isHidden());
    EXPECT_TRUE(point.light.hasComputedSphereDiameter());
    // Without decay there is no fall-off to compute from, so the diameter is shown for editing
    // again.
    shaderLightFloat(point.light, "Decay")->setValue(0.0f);
    EXPECT_FALSE(diameter->isHidden());
    EXPECT_FALSE(point.light.hasComputedSphereDiameter());

    ShaderLightWith spot(OxShaderLight::SpotLight,
                         {{"Spread Angle", 40.0f}, {"Decay", 1.0f}, {"Intensity", 1.0f}, {"Intensity Scale", 1.0f}});
    // Raising the scale from 1 to 3 triggers the update; with a decay of 1 the rays become 3 /
    // 0.015 / 100 = 2 long.
    shaderLightFloat(spot.light, "Intensity Scale")->setValue(3.0f);
    auto* rays = shaderLightFloat(spot.light, "Ray Length");
    EXPECT_NEAR(rays->getValue(), 3.0f / 0.015f / 100.0f, 1e-4f);
    EXPECT_TRUE(rays->isHidden());
}

namespace {

// A light of `type` with one light shader whose render-time script hands
// the light's shadow-map path to the shader as a token.
struct ShaderLightEmitting {
    explicit ShaderLightEmitting(OxShaderLight::LightType type)
    {
        light.setLightType(type);
        // The shader must belong to the light, because the script below reaches the shadow-map
        // path through Shader.getOwner().
        light.addShader(shader.get());
        shader->setShaderType(OxRSLShader::Light);
        shader->setShaderFile(QStringLiteral("beam"));
        // The path is read when the script runs during create, not here, so one fixture can be
        // used with different shadow maps.
        shader->setRenderTimeFile(oxtest::writeScript(
            dir, "shadowpath.kya", "Shader.setStringToken(\"string shadowname\", Shader.getOwner().getShadowMapPath());\n"));
    }
    QStringList created(const QString& shadowMap)
    {
        // A new renderer for each call, so the list shows what this one create issued.
        OxShaderObjectTestRenderer renderer;
        renderer.startRecording();
        light.create(OxRenderSettings(&renderer, nullptr), shadowMap);
        return renderer.issued();
    }
    QStringList shadowTransform()
    {
        OxShaderObjectTestRenderer renderer;
        renderer.startRecording();
        light.setShadowTransform(OxRenderSettings(&renderer, nullptr), nullptr);
        return renderer.issued();
    }
    // Holds the shader's script, which is needed at each create; as the first member it outlives
    // both the light and the shader.
    QTemporaryDir dir;
    OxShaderLight light;
    OxTSharedPointer<OxRSLShader> shader{new OxRSLShader};
};

} // namespace

TEST(ShaderLightRender, createEmitsTheShadersOnlyWhenOnAndVisibleWithTheShadowMapPathMeanwhile)
{
    ShaderLightEmitting fixture(OxShaderLight::SpotLight);
    // The token carries the path given to create, which shows that the light already had it while
    // the shader's script ran.
    EXPECT_EQ(fixture.created(QStringLiteral("spot.shd")),
              QStringList{"LightSource \"beam\" 1 \"string shadowname\" [\"spot.shd\"]"});
    // The path is held only while create runs; afterwards the light reports none.
    EXPECT_EQ(fixture.light.getShadowMapPath(), QString());

    fixture.light.getIntensityControl()->setValue(0.0f);
    EXPECT_EQ(fixture.created(QStringLiteral("spot.shd")), QStringList());
    // Intensity is restored before the light is hidden, so that visibility alone explains the
    // second empty list.
    fixture.light.getIntensityControl()->setValue(1.0f);
    fixture.light.getVisibilityControl()->setBoolValue(false);
    EXPECT_EQ(fixture.created(QStringLiteral("spot.shd")), QStringList());
}

TEST(ShaderLightRender, theShadowMapViewOfSpotDistantAndOtherLights)
{
    ShaderLightEmitting spot(OxShaderLight::SpotLight);
    spot.light.getXPosControl()->setValue(1.0f);
    spot.light.getYPosControl()->setValue(2.0f);
    spot.light.getZPosControl()->setValue(3.0f);
    // Without a spread angle the view is 60 degrees wide.
    EXPECT_EQ(spot.shadowTransform(),
              (QStringList{"Projection \"perspective\" \"fov\" [60]", "Scale 1 1 -1", "Rotate 0 0 0 1", "Translate -1 -2 -3"}));

    ShaderLightWith spread(OxShaderLight::SpotLight, {{"Spread Angle", 40.0f}});
    OxShaderObjectTestRenderer renderer;
    renderer.startRecording();
    spread.light.setShadowTransform(OxRenderSettings(&renderer, nullptr), nullptr);
    // value(0) yields an empty string if nothing was issued, so the test fails cleanly instead of
    // indexing out of range.
    EXPECT_EQ(renderer.issued().value(0), QStringLiteral("Projection \"perspective\" \"fov\" [40]"));

    ShaderLightEmitting distant(OxShaderLight::DistantLight);
    // This light is in no scene and so has no casters to fit; the window then spans -1 to 1 both
    // ways.
    EXPECT_EQ(distant.shadowTransform(), (QStringList{"ScreenWindow -1 1 -1 1", "Projection \"orthographic\"", "Identity",
                                                      "Scale 1 1 -1", "Rotate 0 0 0 1", "Translate 0 0 0"}));

    ShaderLightEmitting point(OxShaderLight::PointLight);
    // A point light has no single direction to look in, so no shadow view is issued.
    EXPECT_EQ(point.shadowTransform(), QStringList());
}

TEST(ShaderLightView, aimingTurnsASpotOrDistantLightTowardsThePointAndFocusesThere)
{
    // Offsets from the light, not world positions. The last one has length 13, so its expected
    // direction is (-3/13, 4/13, 12/13) and its focal distance 13.
    const OxVec3 targets[] = {{0.0f, 0.0f, -10.0f}, {10.0f, 0.0f, 0.0f}, {0.0f, -10.0f, 5.0f}, {-3.0f, 4.0f, 12.0f}};
    for (const auto type : {OxShaderLight::SpotLight, OxShaderLight::DistantLight}) {
        for (const OxVec3& target : targets) {
            SCOPED_TRACE(testing::Message() << type << " " << target.x << " " << target.y << " " << target.z);
            OxShaderLight light;
            light.setLightType(type);
            light.getXPosControl()->setValue(1.0f);
            // The light stands at x = 1, so the same shift is added to the target; an aim that
            // ignored the light's position would miss the expected direction.
            light.aimAt(target + OxVec3(1.0f, 0.0f, 0.0f));
            OxVec3 expected = target;
            // normalize works in place, hence the copy: `target` keeps its length for the focal
            // distance check.
            expected.normalize();
            const OxVec3 direction = light.getWSDirection();
            EXPECT_NEAR(direction.x, expected.x, 1e-4f);
            EXPECT_NEAR(direction.y, expected.y, 1e-4f);
            EXPECT_NEAR(direction.z, expected.z, 1e-4f);
            EXPECT_NEAR(light.getFocalDistance(), target.length(), 1e-3f);
        }
    }
    OxShaderLight point;
    point.setLightType(OxShaderLight::PointLight);
    point.aimAt(OxVec3(10.0f, 0.0f, 0.0f));
    // Aiming leaves a point light's direction at the default, straight down -z.
    EXPECT_EQ(point.getWSDirection(), OxVec3(0.0f, 0.0f, -1.0f));
}

TEST(ShaderLightView, framingBacksTheLightAlongItsAxisAndStaysFiniteWithoutSpread)
{
    const OxBox3 box(OxVec3(-10.0f, -10.0f, -10.0f), OxVec3(10.0f, 10.0f, 10.0f));
    ShaderLightWith spot(OxShaderLight::SpotLight, {{"Spread Angle", 60.0f}});
    spot.light.frame(box, 1.0f);
    // Half of the 60 degree spread is 30 degrees, or 0.5236 radians, whose sine is 0.5. A half
    // size of 10 then needs a distance of 10 / 0.5 = 20, which is also the focal distance.
    EXPECT_NEAR(spot.light.getWSPos().z, 10.0f / std::sin(0.5236f), 1e-2f);
    EXPECT_NEAR(spot.light.getFocalDistance(), 20.0, 1e-2);

    // The sine of a zero spread is zero, so dividing by it would give an infinite distance.
    // Negative zero is tried too, because it would turn the sign of such a result.
    for (float spread : {0.0f, -0.0f}) {
        ShaderLightWith narrow(OxShaderLight::SpotLight, {{"Spread Angle", spread}});
        narrow.light.frame(box, 0.0f);
        EXPECT_TRUE(std::isfinite(narrow.light.getWSPos().z));
        EXPECT_TRUE(std::isfinite(narrow.light.getFocalDistance()));
    }

    OxShaderLight distant;
    distant.setLightType(OxShaderLight::DistantLight);
    distant.frame(OxBox3(OxVec3(-0.1f, -0.1f, -0.1f), OxVec3(0.1f, 0.1f, 0.1f)), 1.0f);
    // Close boxes are framed from at least 5 units beyond their size.
    EXPECT_NEAR(distant.getFocalDistance(), 0.125 + 5.0, 1e-4);
}

TEST(ShaderLightView, eachKindOfLightHasItsOwnIconAndNullAndAmbientLightsShareOne)
{
    QList<QImage> icons;
    // Walks the enum values from NullLight to SpotLight one by one, so icons[i] belongs to the
    // i-th type from NullLight on.
    for (int type = OxShaderLight::NullLight; type <= OxShaderLight::SpotLight; ++type) {
        OxShaderLight light;
        light.setLightType(OxShaderLight::LightType(type));
        // Converted to QImage, whose comparison looks at the picture's contents.
        icons << light.getIcon().toImage();
        EXPECT_FALSE(icons.last().isNull()) << type;
    }
    EXPECT_EQ(icons[0], icons[1]);
    // Starts at 1 because icon 0 equals icon 1, as just checked; from there on each pair must
    // differ.
    for (int i = 1; i < icons.size(); ++i)
        for (int j = i + 1; j < icons.size(); ++j)
            EXPECT_NE(icons[i], icons[j]) << i << " " << j;
}

TEST(ShaderLight, switchingIlluminationOffHidesAPointOrSpotLightOnly)
{
    for (const auto type : {OxShaderLight::PointLight, OxShaderLight::SpotLight, OxShaderLight::DistantLight}) {
        SCOPED_TRACE(type);
        // Starts with the choice at "On", so that the next line is a real change to "Off" and the
        // light reacts to it.
        ShaderLightWith fixture(type, {}, 1);
        qobject_cast<OxEnumProperty*>(fixture.light.findProperty(QStringLiteral("Illumination")))->setValue(0);
        // Point and spot lights lose their visibility with the change. A distant light stays
        // visible, yet isOn is false for it as well, because the choice itself is at 0.
        EXPECT_EQ(fixture.light.getVisibilityControl()->getBoolValue(), type == OxShaderLight::DistantLight);
        EXPECT_FALSE(fixture.light.isOn());
    }
}

namespace {

// A node whose mesh is one quad through the corners `low` and `high` in the
// plane z = `low.z`.
OxNode* shaderLightCaster(OxScene& scene, const QString& name, const OxVec3& low, const OxVec3& high)
{
    auto* mesh = new OxPolyMesh;
    // The corners go round the quad, so its outline does not cross itself. Only `low` supplies z;
    // `high.z` is ignored.
    mesh->addVertex(low);
    mesh->addVertex(OxVec3(high.x, low.y, low.z));
    mesh->addVertex(OxVec3(high.x, high.y, low.z));
    mesh->addVertex(OxVec3(low.x, high.y, low.z));
    // The vertices are already there when the edit begins, and the face that refers to them by
    // index is added before finishEdit closes it.
    mesh->beginEdit(true);
    oxtest::addFace(*mesh, {0, 1, 2, 3}, true);
    mesh->finishEdit();
    auto* shape = new OxPolyShape(name);
    shape->setPolyMesh(mesh);
    auto* object = new OxObject(name);
    object->addShape(shape);
    auto* node = new OxNode(name);
    node->setObject(object);
    scene.addNode(node);
    return node;
}

} // namespace

TEST(ShaderLightRender, aDistantLightsShadowViewHoldsTheShadowCastersOnly)
{
    // A scene of its own instead of the shared oxScene, so that only the casters made here can
    // count.
    OxScene scene;
    // 60 x 80 x 0 across: half its diagonal is 50.
    shaderLightCaster(scene, QStringLiteral("Wall"), OxVec3(-30.0f, 0.0f, 10.0f), OxVec3(30.0f, 80.0f, 10.0f));
    OxNode* far = shaderLightCaster(scene, QStringLiteral("Far"), OxVec3(500.0f, 0.0f, 0.0f), OxVec3(900.0f, 400.0f, 0.0f));
    // Far spans 400 x 400 and lies well away from Wall; if it were counted, the window would be
    // far larger than 50 each way.
    far->getShadowControl()->setBoolValue(false);
    auto* distant = new OxShaderLight;
    distant->setLightType(OxShaderLight::DistantLight);
    // The light must be in the same scene as the casters for its view to fit them.
    scene.addNode(distant);
    // The turn must show up in the Rotate call but leave the window alone, since half the diagonal
    // of Wall is the same from every side.
    distant->getYRotControl()->setValue(90.0f);
    // A shift that must not show: the expected translation below is still 0 0 0.
    distant->getXPosControl()->setValue(7.0f);
    OxShaderObjectTestRenderer renderer;
    renderer.startRecording();
    distant->setShadowTransform(OxRenderSettings(&renderer, nullptr), nullptr);
    QStringList issued = renderer.issued();
    // Fatal, since takeAt(4) below needs an entry at that index.
    ASSERT_EQ(issued.size(), 6) << issued.join('\n').toStdString();
    // The world rotation as angle and axis, to float precision.
    const QStringList rotate = issued.takeAt(4).split(QLatin1Char(' '));
    ASSERT_EQ(rotate.size(), 5);
    EXPECT_EQ(rotate[0], QStringLiteral("Rotate"));
    // The angle of 90 degrees, followed by the y axis it turns about.
    const float expected[] = {90.0f, 0.0f, 1.0f, 0.0f};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(rotate[i + 1].toFloat(), expected[i], 1e-4f) << i;
    EXPECT_EQ(issued, (QStringList{"ScreenWindow -50 50 -50 50", "Projection \"orthographic\"", "Identity", "Scale 1 1 -1",
                                   "Translate 0 0 0"}));
}
