/*
 * Checks the fixed-function OpenGL state that shader lights set and restore, the matrices for
 * looking through them, and the shapes they draw. The fixture makes the viewport's GL context
 * current first, since the light calls and the queries that read their effect back both work on
 * the current context. State tests call a light directly and then ask GL for the value; the
 * drawing test renders into an image and counts coloured pixels by region.
 */
#include "frontview.h"
#include "oxboolproperty.h"
#include "oxcolorproperty.h"
#include "oxdrawstyle.h"
#include "oxfloatproperty.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxscene.h"
#include "oxshaderlight.h"
#include "oxtesthelpers.h"
#include "shadermaterialfixture.h"

#include <QGLWidget>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A shader light in the scene, with float properties as its definition
// script would have made them, and the GL light state it sets.
class ShaderLightGL : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(makeViewportCurrent());
    }

    OxShaderLight* sceneLight(OxShaderLight::LightType type, const char* floatName, float value)
    {
        auto* light = new OxShaderLight;
        light->addProperty(new OxFloatProperty(QLatin1String(floatName), false, false, value));
        light->setDefinitionFile(oxtest::writeEmptyDefinition(dir));
        light->setLightType(type);
        // Being in the scene is what gives the light a GL light index. One that was never added
        // reports -1, which lightValue() could not query.
        oxScene->addNode(light);
        return light;
    }
    static float lightValue(const OxShaderLight* light, GLenum which)
    {
        // A failed query leaves the array untouched, so it shows up as -1, a value none of the
        // tests expect. Four floats leave room for the vector-valued parameters; the first one is
        // returned.
        GLfloat value[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
        glGetLightfv(GLenum(light->getLightIndex()), which, value);
        return value[0];
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(ShaderLightGL, aSpotLightsCutOffAndExponentFollowItsSpreadAndAreRestored)
{
    OxShaderLight* spot = sceneLight(OxShaderLight::SpotLight, "Spread Angle", 60.0f);
    ASSERT_GE(spot->getLightIndex(), GL_LIGHT0);
    spot->setGLLighting();
    // GL measures the cutoff from the axis to the edge of the cone, so a spread of 60 degrees
    // becomes 30.
    EXPECT_FLOAT_EQ(lightValue(spot, GL_SPOT_CUTOFF), 30.0f);
    // With the half angle of 30 this is 128 / (7.1505 + 0.2058), about 17.4.
    EXPECT_NEAR(lightValue(spot, GL_SPOT_EXPONENT), 128.0f / (30.0f * 30.0f * 0.007945f + 0.2058f), 1e-3f);
    spot->unsetGLLighting();
    // 180 is GL's default and means a light that shines in all directions.
    EXPECT_FLOAT_EQ(lightValue(spot, GL_SPOT_CUTOFF), 180.0f);
}

TEST_F(ShaderLightGL, aPointLightsAttenuationFollowsItsScaleAndStaysFiniteAtZero)
{
    OxShaderLight* point = sceneLight(OxShaderLight::PointLight, "Intensity Scale", 2.0f);
    point->setGLLighting();
    EXPECT_FLOAT_EQ(lightValue(point, GL_QUADRATIC_ATTENUATION), 0.0005f);
    EXPECT_FLOAT_EQ(lightValue(point, GL_CONSTANT_ATTENUATION), 0.0f);

    qobject_cast<OxFloatProperty*>(point->findProperty(QStringLiteral("Intensity Scale")))->setValue(0.0f);
    point->setGLLighting();
    // A scale of zero must not end in a division that gives infinity or NaN; isfinite() rejects
    // both.
    EXPECT_TRUE(std::isfinite(lightValue(point, GL_QUADRATIC_ATTENUATION)));

    point->unsetGLLighting();
    EXPECT_FLOAT_EQ(lightValue(point, GL_CONSTANT_ATTENUATION), 1.0f);
    EXPECT_FLOAT_EQ(lightValue(point, GL_QUADRATIC_ATTENUATION), 0.0f);
}

TEST_F(ShaderLightGL, aLightOutsideTheSceneOrSwitchedOffLeavesGLAlone)
{
    OxShaderLight loose;
    EXPECT_EQ(loose.getLightIndex(), -1);
    // Nothing to compare here: with an index of -1 the call just has to return without harm.
    loose.setGLLighting();
    OxShaderLight* spot = sceneLight(OxShaderLight::SpotLight, "Spread Angle", 60.0f);
    spot->getIntensityControl()->setValue(0.0f);
    spot->setGLLighting();
    // Had the dark light been set up, its spread of 60 would read back as 30.
    EXPECT_FLOAT_EQ(lightValue(spot, GL_SPOT_CUTOFF), 180.0f);
}

TEST_F(ShaderLightGL, lookingThroughASpotOrDistantLightSetsFiniteMatricesForEveryPass)
{
    for (const auto type : {OxShaderLight::SpotLight, OxShaderLight::DistantLight}) {
        SCOPED_TRACE(type);
        // A spread of 170 is close to 180 degrees, where the tangent of half the angle grows
        // without bound. Passes 0 to 40 are the 41 passes announced in the last argument.
        OxShaderLight* light = sceneLight(type, "Spread Angle", 170.0f);
        for (int pass = 0; pass <= 40; ++pass) {
            light->setGL(640, 480, QRect(0, 0, 640, 480), pass, 41);
            GLfloat projection[16];
            GLfloat modelview[16];
            glGetFloatv(GL_PROJECTION_MATRIX, projection);
            glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
            for (int i = 0; i < 16; ++i) {
                ASSERT_TRUE(std::isfinite(projection[i])) << pass;
                ASSERT_TRUE(std::isfinite(modelview[i])) << pass;
            }
        }
    }
}

TEST_F(ShaderLightGL, aSelectedSpotLightDrawsItsConeAndAnUnselectedPointLightNoSphere)
{
    OxShaderLight* spot = sceneLight(OxShaderLight::SpotLight, "Spread Angle", 40.0f);
    spot->getColorControl()->setColorValue(QColor(255, 0, 0));
    spot->getYRotControl()->setValue(-90.0f); // shining along +x
    spot->getXPosControl()->setValue(-100.0f);
    oxScene->selectNode(spot);
    OxShaderLight* point = sceneLight(OxShaderLight::PointLight, "Intensity Scale", 1.0f);
    point->getColorControl()->setColorValue(QColor(0, 255, 0));
    point->getYPosControl()->setValue(150.0f);

    const int size = 256;
    const OxDrawStyle style(OxDrawStyle::SmoothShadedStyle);
    // mirrored() flips the image top to bottom, so that rows count downwards as pixel() assumes.
    const QImage image = oxtest::drawnFrontView(size, 300.0, [&] {
                             spot->draw(style);
                             point->draw(style);
                         }).mirrored();
    oxtest::saveArtefact(image, QStringLiteral("shaderlight_cone_and_sphere.png"));

    // Scene (x, y) to pixel.
    const auto pixel = [size](float x, float y) {
        return QPoint(int((x + 300.0f) / 600.0f * size), int((300.0f - y) / 600.0f * size));
    };
    int conePixels = 0;
    for (int x = pixel(0.0f, 0.0f).x(); x < pixel(140.0f, 0.0f).x(); ++x)
        for (int y = pixel(0.0f, 50.0f).y(); y < pixel(0.0f, -50.0f).y(); ++y)
            conePixels += qRed(image.pixel(x, y)) > 0 && qGreen(image.pixel(x, y)) == 0;
    EXPECT_GT(conePixels, 0);

    // The default sphere has a radius of 125 around the point light.
    const QPoint centre = pixel(0.0f, 150.0f);
    const auto spherePixels = [&](const QImage& drawn) {
        int count = 0;
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y) {
                // Back from pixels to scene units, 600 / 256 or about 2.3 per pixel. The ring from
                // 60 to 140 takes in the sphere's outline at 125 and skips what the light draws
                // close to its own position.
                const double distance = std::hypot(x - centre.x(), y - centre.y()) * 600.0 / size;
                count += distance > 60.0 && distance < 140.0 && qGreen(drawn.pixel(x, y)) > 0;
            }
        return count;
    };
    EXPECT_EQ(spherePixels(image), 0);

    // Kept on display, the sphere is drawn.
    qobject_cast<OxBoolProperty*>(point->findProperty(QStringLiteral("Display Persistence")))->setBoolValue(true);
    const QImage kept = oxtest::drawnFrontView(size, 300.0, [&] { point->draw(style); });
    EXPECT_GT(spherePixels(kept.mirrored()), 0);
}
