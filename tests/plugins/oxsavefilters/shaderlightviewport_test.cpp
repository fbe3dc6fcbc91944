/*
 * Tests shader lights through the main window's 3D viewport: how they light the view, how the view
 * looks through one, how clicks pick them and what is drawn of them. The fixture sets a fixed
 * front camera on one white figure, and each test adds its lights and hides the figure when it
 * would get in the way. Most checks render an image and judge pixels by colour and place, with
 * onImage() turning world points into image points. It uses the viewport's own camera, so it holds
 * while the view is not bound to a light.
 */
#include "frontview.h"
#include "ox3dviewport.h"
#include "oxboolproperty.h"
#include "oxcolorproperty.h"
#include "oxdrawstyle.h"
#include "oxfloatproperty.h"
#include "oximagerenderhandler.h"
#include "oxmainwindow.h"
#include "oxmainwindowtest.h"
#include "oxnode.h"
#include "oxscene.h"
#include "oxscenedrawer.h"
#include "oxshaderlight.h"
#include "oxtestfigure.h"
#include "oxtesthelpers.h"
#include "oxviewport.h"
#include "oxviewportmgr.h"
#include "shadermaterialfixture.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QSize kLitViewSize(320, 240);

// The main window's viewport looking at a white figure from the front,
// ground hidden, and shader lights added to the scene as a definition script
// would have made them.
class ShaderLightViewport : public oxtest::MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone. Without this check
        // the code below would go on to use a window that may not exist.
        if (HasFatalFailure())
            return;
        manager = window->getViewportMgr();
        viewport = manager->getActiveViewport()->get3DViewport();
        manager->getSceneDrawer()->setGroundVisible(false);
        figure = oxtest::addTestFigure(QStringLiteral("Figure"), 100.0f, Qt::white, Qt::white);
        OxViewCamera camera = OxViewCamera::forType(OxViewCamera::Perspective);
        camera.setAngles(0.0f, 0.0f);
        camera.setTarget(QVector3D(0.0f, 50.0f, 0.0f));
        camera.setDistance(300.0f);
        viewport->setCamera(camera);
    }

    // With `floatName`, the light has a float property of that name and `value`.
    OxShaderLight* addLight(OxShaderLight::LightType type, const QColor& colour, const char* floatName = nullptr,
                            float value = 0.0f)
    {
        auto* light = new OxShaderLight;
        // Without a name the light keeps just the properties it makes itself, as for tests where
        // the cone's spread does not matter.
        if (floatName)
            light->addProperty(new OxFloatProperty(QLatin1String(floatName), false, false, value));
        light->setDefinitionFile(oxtest::writeEmptyDefinition(dir));
        light->setLightType(type);
        light->getColorControl()->setColorValue(colour);
        oxScene->addNode(light);
        return light;
    }

    QImage renderView()
    {
        OxImageRenderHandler handler(kLitViewSize, 0, QString());
        // Pixels that nothing covers get the viewport's own background, which lets a test compare
        // a pixel with getBackground() to see whether anything was drawn there.
        handler.setBackColor(viewport->getBackground());
        // Not fatal, because gtest's ASSERT macros cannot be used in a function that returns a
        // value. On failure the test goes on with whatever image the handler has.
        EXPECT_TRUE(viewport->renderHardware(&handler));
        return handler.getImage();
    }

    QColor centreOf(const QImage& image) const { return image.pixelColor(image.width() / 2, image.height() / 2); }

    // A world point in a rendered image (top-left origin).
    QPointF onImage(const QImage& image, const OxVec3& point) const
    {
        const OxViewCamera& camera = viewport->getCamera();
        // The aspect ratio is the image's, 320 / 240, not that of the widget on screen; with
        // another ratio the points would shift sideways.
        const QMatrix4x4 projection = camera.getProjectionMatrix(float(image.width()) / float(image.height()));
        const QVector3D window = QVector3D(point.x, point.y, point.z).project(camera.getViewMatrix(), projection, image.rect());
        // project() counts y upwards from the bottom edge and image rows count downwards from the
        // top, hence the flip.
        return QPointF(window.x(), image.height() - window.y());
    }

    QTemporaryDir dir;
    OxViewportMgr* manager = nullptr;
    Ox3DViewport* viewport = nullptr;
    OxNode* figure = nullptr;
};

} // namespace

TEST_F(ShaderLightViewport, theSceneLightsLightTheViewAndTheHeadlightOnlyWhileNoneIsOn)
{
    OxShaderLight* green = addLight(OxShaderLight::DistantLight, QColor(0, 255, 0));
    const QImage lit = renderView();
    oxtest::saveArtefact(lit, QStringLiteral("shaderlight_lit_view.png"));
    const QColor litBody = centreOf(lit);
    // The figure is white, so its colour is the colour of the light. A headlight still burning
    // would raise red along with green and close the gap of 60.
    EXPECT_GT(litBody.green(), litBody.red() + 60) << qPrintable(litBody.name());

    green->getIntensityControl()->setValue(0.0f);
    const QColor headlit = centreOf(renderView());
    EXPECT_GT(headlit.red(), 150) << qPrintable(headlit.name());
    // Nearly equal red and green mean a colourless light, so the green one no longer contributes.
    EXPECT_NEAR(headlit.red(), headlit.green(), 3);

    // A light that lights nothing in the view (the default lights) leaves the headlight on.
    green->getIntensityControl()->setValue(1.0f);
    green->getVisibilityControl()->setBoolValue(false);
    EXPECT_NEAR(centreOf(renderView()).green(), headlit.green(), 3);
}

TEST_F(ShaderLightViewport, theViewLooksThroughASpotLightUntilTheUserNavigates)
{
    OxShaderLight* spot = addLight(OxShaderLight::SpotLight, Qt::white);
    spot->setLabel(QStringLiteral("Key"));
    spot->getYPosControl()->setValue(50.0f);
    // In front of the figure and level with its middle. An unrotated light shines along -z, from
    // here straight at the figure.
    spot->getZPosControl()->setValue(300.0f);
    OxShaderLight* point = addLight(OxShaderLight::PointLight, Qt::white);

    viewport->setLight(point);
    EXPECT_EQ(viewport->getBoundLight(), nullptr) << "a point light cannot be looked through";
    viewport->setLight(spot);
    ASSERT_EQ(viewport->getBoundLight(), spot);
    EXPECT_EQ(viewport->getLabel(), QStringLiteral("Key"));
    const QColor background = viewport->getBackground();
    EXPECT_NE(centreOf(renderView()), background) << "the figure fills the middle of the light's view";

    // The hit point under the middle lies on the figure's front.
    QVector3D hit;
    // Picking has to use the light's view as well: the ray starts at z = 300 and must stop on the
    // near side of the figure, at a z just above 0.
    ASSERT_TRUE(viewport->getHitPoint(viewport->rect().center(), hit));
    EXPECT_NEAR(hit.y(), 50.0f, 5.0f);
    EXPECT_GT(hit.z(), 0.0f);
    EXPECT_LT(hit.z(), 40.0f);

    // Turned away from the figure, the light sees nothing.
    spot->getYRotControl()->setValue(180.0f);
    EXPECT_EQ(centreOf(renderView()), background);

    QWheelEvent wheel(QPointF(10, 10), QPointF(viewport->mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent() delivers the event before it returns, so the binding can be checked at once. An
    // angle delta of 120 is one notch of a common mouse wheel.
    QCoreApplication::sendEvent(viewport, &wheel);
    EXPECT_EQ(viewport->getBoundLight(), nullptr);
}

TEST_F(ShaderLightViewport, aClickPicksASelectableShaderLight)
{
    figure->setHidden(true, false);
    OxShaderLight* point = addLight(OxShaderLight::PointLight, Qt::white);
    // The camera's target is (0, 50, 0), so the light sits exactly under the middle of the
    // viewport. With the figure hidden nothing else is there to be hit.
    point->getYPosControl()->setValue(50.0f);
    const QPoint middle = viewport->rect().center();
    ASSERT_TRUE(viewport->selectAt(middle));
    EXPECT_EQ(oxScene->getPrimarySelection(), point);

    // Clears the first pick, so the second click starts with nothing selected.
    oxScene->selectOnly(nullptr);
    point->getSelectabilityControl()->setBoolValue(false);
    EXPECT_FALSE(viewport->selectAt(middle));
}

TEST_F(ShaderLightViewport, aShaderLightIsLeftOutOfObjectsOnlyPassesAndOfOtherPickModes)
{
    figure->setHidden(true, false);
    OxShaderLight* point = addLight(OxShaderLight::PointLight, QColor(255, 0, 0));
    qobject_cast<OxBoolProperty*>(point->findProperty(QStringLiteral("Display Persistence")))->setBoolValue(true);
    viewport->makeCurrent();
    const int size = 64;
    const auto drawnPixels = [&](const OxDrawStyle& style) {
        // Goes through the scene drawer instead of light->draw(), because the choice to leave a
        // light out of a pass is what is tested here.
        const QImage image = oxtest::drawnFrontView(size, 200.0, [&] { manager->getSceneDrawer()->draw(style, viewport); });
        int count = 0;
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y)
                count += (image.pixel(x, y) & 0xffffff) != 0;
        return count;
    };
    OxDrawStyle shaded(OxDrawStyle::SmoothShadedStyle);
    EXPECT_GT(drawnPixels(shaded), 0);
    shaded.setObjectsOnly(true);
    EXPECT_EQ(drawnPixels(shaded), 0);

    OxDrawStyle pick(OxDrawStyle::PickStyle);
    EXPECT_EQ(drawnPixels(pick), 0) << "no node pick mode";
    pick.setPickMode(OxDrawStyle::NodePickMode);
    EXPECT_GT(drawnPixels(pick), 0);
    point->getSelectabilityControl()->setBoolValue(false);
    // The style still asks for node picking; the light alone has changed, so the selectability
    // control decides.
    EXPECT_EQ(drawnPixels(pick), 0);
}

TEST_F(ShaderLightViewport, theViewShowsASelectedSpotLightsConeAndNoSphereOfAnUnselectedPointLight)
{
    figure->setHidden(true, false);
    OxShaderLight* spot = addLight(OxShaderLight::SpotLight, QColor(255, 0, 0), "Spread Angle", 40.0f);
    spot->getYRotControl()->setValue(-90.0f); // shining along +x
    spot->getXPosControl()->setValue(-100.0f);
    spot->getYPosControl()->setValue(50.0f);
    oxScene->selectOnly(spot);
    OxShaderLight* point = addLight(OxShaderLight::PointLight, QColor(0, 255, 0));
    point->getXPosControl()->setValue(100.0f);
    point->getYPosControl()->setValue(50.0f);

    const QImage image = renderView();
    oxtest::saveArtefact(image, QStringLiteral("shaderlight_viewport_cone.png"));
    // The margin of 15 keeps grey or faintly tinted pixels from counting as the light's colour.
    const auto reddish = [](const QColor& c) { return c.red() > c.green() + 15 && c.red() > c.blue(); };
    const auto greenish = [](const QColor& c) { return c.green() > c.red() + 15 && c.green() > c.blue(); };

    // Inside the cone (250 long, 20 degrees about its axis) between 50 and 240 from the apex.
    const QRectF coneCore = QRectF(onImage(image, OxVec3(-50.0f, 60.0f, 0.0f)), onImage(image, OxVec3(140.0f, 40.0f, 0.0f)));
    int conePixels = 0;
    int strayPixels = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const bool red = reddish(image.pixelColor(x, y));
            conePixels += red && coneCore.contains(x, y);
            // The limit of x = -130 lies 30 units behind the apex at -100, which leaves room for
            // the light's own avatar.
            strayPixels += red && x < onImage(image, OxVec3(-130.0f, 0.0f, 0.0f)).x();
        }
    EXPECT_GT(conePixels, 20);
    EXPECT_EQ(strayPixels, 0) << "nothing red behind the light";

    // The sphere (radius 125) would cross the ring between 60 and 140 around the point light.
    const QPointF centre = onImage(image, point->getWSPos());
    // Pixels per world unit at the light's depth, measured over 100 units. Under perspective the
    // scale changes with depth, so it is taken where the sphere would be.
    const double perUnit = (onImage(image, point->getWSPos() + OxVec3(100.0f, 0.0f, 0.0f)).x() - centre.x()) / 100.0;
    int spherePixels = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const double distance = std::hypot(x - centre.x(), y - centre.y()) / perUnit;
            spherePixels += distance > 60.0 && distance < 140.0 && greenish(image.pixelColor(x, y));
        }
    EXPECT_EQ(spherePixels, 0);
    // Proves that the empty ring above is not just a point light missing from the view altogether.
    int avatarPixels = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            avatarPixels += greenish(image.pixelColor(x, y));
    EXPECT_GT(avatarPixels, 0) << "the point light's avatar is drawn";
}

TEST_F(ShaderLightViewport, aSpotLightTheViewLooksThroughDrawsOnlyTheEdgesOfItsCone)
{
    figure->setHidden(true, false);
    OxShaderLight* spot = addLight(OxShaderLight::SpotLight, QColor(255, 0, 0), "Spread Angle", 40.0f);
    spot->getYRotControl()->setValue(-90.0f); // shining along +x
    spot->getXPosControl()->setValue(-100.0f);
    oxScene->selectOnly(spot);
    // Seen from the front: the rays run from x = -100 to 150, the edge circles stand at x = 150.
    const int size = 128;
    const auto pixelsBetweenApexAndBase = [&] {
        viewport->makeCurrent();
        const QImage image =
            oxtest::drawnFrontView(size, 200.0, [&] { spot->draw(OxDrawStyle(OxDrawStyle::SmoothShadedStyle)); });
        int count = 0;
        // World x from -50 to 100.
        for (int x = size * 150 / 400; x < size * 300 / 400; ++x)
            for (int y = 0; y < size; ++y)
                count += qRed(image.pixel(x, y)) > 0;
        return count;
    };
    EXPECT_GT(pixelsBetweenApexAndBase(), 0);
    // Nothing about the light itself changes between the two counts. Binding it to the view is
    // enough to drop the rays between apex and base, which would otherwise run through the picture
    // seen from the light.
    viewport->setLight(spot);
    EXPECT_EQ(pixelsBetweenApexAndBase(), 0);
}
