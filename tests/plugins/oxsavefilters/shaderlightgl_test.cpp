#include "oxfloatproperty.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxscene.h"
#include "oxshaderlight.h"

#include <QFile>
#include <QGLWidget>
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
        showMainWindow();
        auto* widget = window->findChild<QGLWidget*>();
        ASSERT_NE(widget, nullptr);
        widget->makeCurrent();
    }

    OxShaderLight* sceneLight(OxShaderLight::LightType type, const char* floatName, float value)
    {
        auto* light = new OxShaderLight;
        light->addProperty(new OxFloatProperty(QLatin1String(floatName), false, false, value));
        const QString script = dir.filePath(QStringLiteral("empty.kya"));
        QFile file(script);
        file.open(QIODevice::WriteOnly);
        file.write("\n");
        file.close();
        light->setDefinitionFile(script);
        light->setLightType(type);
        oxScene->addNode(light);
        return light;
    }
    static float lightValue(const OxShaderLight* light, GLenum which)
    {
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
    EXPECT_FLOAT_EQ(lightValue(spot, GL_SPOT_CUTOFF), 30.0f);
    EXPECT_NEAR(lightValue(spot, GL_SPOT_EXPONENT), 128.0f / (30.0f * 30.0f * 0.007945f + 0.2058f), 1e-3f);
    spot->unsetGLLighting();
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
    EXPECT_TRUE(std::isfinite(lightValue(point, GL_QUADRATIC_ATTENUATION)));

    point->unsetGLLighting();
    EXPECT_FLOAT_EQ(lightValue(point, GL_CONSTANT_ATTENUATION), 1.0f);
    EXPECT_FLOAT_EQ(lightValue(point, GL_QUADRATIC_ATTENUATION), 0.0f);
}

TEST_F(ShaderLightGL, aLightOutsideTheSceneOrSwitchedOffLeavesGLAlone)
{
    OxShaderLight loose;
    EXPECT_EQ(loose.getLightIndex(), -1);
    loose.setGLLighting();
    OxShaderLight* spot = sceneLight(OxShaderLight::SpotLight, "Spread Angle", 60.0f);
    spot->getIntensityControl()->setValue(0.0f);
    spot->setGLLighting();
    EXPECT_FLOAT_EQ(lightValue(spot, GL_SPOT_CUTOFF), 180.0f);
}

TEST_F(ShaderLightGL, lookingThroughASpotOrDistantLightSetsFiniteMatricesForEveryPass)
{
    for (const auto type : {OxShaderLight::SpotLight, OxShaderLight::DistantLight}) {
        SCOPED_TRACE(type);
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
