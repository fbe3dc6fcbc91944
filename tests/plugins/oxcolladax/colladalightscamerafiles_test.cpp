// Lights and cameras through files of other programs: what this program
// writes is read by assimp with the cone, colour, view and clipping planes
// set, and cameras of other programs come in with theirs.
#include "colladaimportfixture.h"
#include "oxapp.h"
#include "oxbasiccamera.h"
#include "oxfloatproperty.h"
#include "oxpointlight.h"
#include "oxrendermgr.h"
#include "oxrenderoptions.h"
#include "oxscenekeys.h"
#include "oxspotlight.h"
#include "oxtestfigure.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtMath>

#include <cmath>

namespace {

// With the 12 that the tests below take as half the height of the view, 35 gives a vertical view
// of 2 * atan(12 / 35), about 37.8 degrees.
constexpr float kFocalLength = 35.0f;
constexpr float kNearPlane = 2.0f;
// Neighbouring floats near 5000 lie about 0.0005 apart, so the far plane is compared to 1e-2 while
// the near plane can be held to 1e-4.
constexpr float kFarPlane = 5000.0f;

// Serves both directions: buildScene makes what is exported, cameraDocument makes a file to
// import, and the two readers below fetch a camera and its zoom from the scene afterwards.
class ColladaLightsCamerasFilesTest : public ColladaImportFixture {
protected:
    // A spot light of spread 60 in orange, a point and a distant light, a camera and a box.
    static void buildScene()
    {
        auto* spot = new OxSpotLight(QStringLiteral("Spot"));
        spot->getSpreadAngleControl()->setValue(60.0f);
        // Three different channel values, so that swapped channels would show.
        spot->setDiffuseColor(QColor(255, 128, 64));
        auto* camera = new OxBasicCamera(OxCamera::Perspective, false);
        camera->setName(QStringLiteral("View"));
        camera->getFocalLengthChannel()->setValue(kFocalLength);
        camera->setClippingPlanes(kNearPlane, kFarPlane);
        auto* crate = new OxNode(QStringLiteral("Crate"));
        // The one mesh of the scene, which assimp is expected to count.
        crate->setObject(oxtest::makeBoxObject(QStringLiteral("Crate"), OxVec3(0, 0, 0), OxVec3(10, 10, 10)));
        // A braced list in a range-based for needs a single element type, so the pointers to
        // derived classes are cast; crate is already an OxNode pointer.
        for (OxNode* node :
             {static_cast<OxNode*>(spot), static_cast<OxNode*>(new OxPointLight(QStringLiteral("Bulb"))),
              static_cast<OxNode*>(new OxDistantLight(QStringLiteral("Sun"))), static_cast<OxNode*>(camera), crate})
            oxScene->addNode(node);
    }
    // A document in `unit` whose node "eye" instances a camera of `optics`.
    static QByteArray cameraDocument(const QByteArray& unit, const QByteArray& optics)
    {
        // The unit is left to the caller because the import converts lengths by it. The node's
        // name "eye" is what the test looks up after the import.
        return documentText("<node id=\"eye\" name=\"eye\"><instance_camera url=\"#cam\"/></node>",
                            "<asset>" + unit + "<up_axis>Y_UP</up_axis></asset>\n",
                            "<library_cameras><camera id=\"cam\" name=\"cam\"><optics><technique_common>" + optics +
                                "</technique_common></optics></camera></library_cameras>\n");
    }
    // Null if there is no such node or it is not a camera, so callers assert the result before
    // using it.
    static OxCamera* camera(const QString& name) { return qobject_cast<OxCamera*>(oxScene->findNode(name)); }
    static float orthoZoom(OxCamera* camera)
    {
        // Meant for orthographic cameras that have this float property, as the result of the cast
        // is dereferenced at once.
        return qobject_cast<OxFloatProperty*>(camera->findProperty(OxSceneKeys::kOrthoZoom))->getValue();
    }
};

// The written camera's aspect ratio is the scene's render size's.
TEST_F(ColladaLightsCamerasFilesTest, TheCamerasAspectRatioIsTheRenderSizes)
{
    buildScene();
    OxRenderOptions* render = oxApp->getRenderMgr()->getRenderOptions();
    // The render size belongs to the application and not to the scene, so it is kept here and put
    // back at the end for the tests that follow.
    const QSize saved = render->getImageSize();
    // One landscape and one portrait size: 640 / 480 is 1.3333 and 1080 / 1920 is 0.5625, so a
    // ratio of the longer to the shorter side would fail the second pass.
    for (const QSize& size : {QSize(640, 480), QSize(1080, 1920)}) {
        SCOPED_TRACE(size.width());
        render->setImageSize(size);
        const QString file = filePath(QStringLiteral("aspect.dae"));
        OxFileIOSettings options = profileOptions(OxOXACOLLADAExporter::GenericCollada);
        ASSERT_EQ(OxOXACOLLADAExporter().write(file, &options), 0U);
        // Without an aspect_ratio element, number() gives NaN, which is near no value, so a
        // missing ratio fails as well.
        EXPECT_NEAR(xpathText(file, QStringLiteral("number(//*[local-name()='aspect_ratio'])")).toDouble(),
                    double(size.width()) / size.height(), 1e-4);
    }
    render->setImageSize(saved);
}

TEST_F(ColladaLightsCamerasFilesTest, AssimpReadsTheConeColourViewAndPlanesOfEitherProfile)
{
    // Skips before the scene and the render size are touched, so there is nothing to put back.
    if (!OxColladaTools::hasAssimp())
        GTEST_SKIP() << "assimp is not installed";
    buildScene();
    OxRenderOptions* render = oxApp->getRenderMgr()->getRenderOptions();
    const QSize saved = render->getImageSize();
    // The 4 / 3 in the expected horizontal view below is this size's ratio; the two have to change
    // together.
    render->setImageSize(QSize(400, 300));
    const float verticalHalf = std::atan(12.0f / kFocalLength);
    // The aspect ratio widens the tangent of the half angle, not the angle itself: 12 / 35 =
    // 0.3429, times 4 / 3 is 0.4571, whose arc tangent is about 24.57 degrees, so the full view is
    // about 49.13.
    const double horizontalFov = qRadiansToDegrees(2.0 * std::atan(std::tan(verticalHalf) * 4.0 / 3.0));
    for (const int profile : {int(OxOXACOLLADAExporter::OXACollada), int(OxOXACOLLADAExporter::GenericCollada)}) {
        SCOPED_TRACE(profile);
        const QString file = filePath(QStringLiteral("lights-%1.dae").arg(profile));
        OxFileIOSettings options = profileOptions(profile);
        ASSERT_EQ(OxOXACOLLADAExporter().write(file, &options), 0U);
        const OxColladaTools::Result info = OxColladaTools::assimpInfo(file);
        ASSERT_TRUE(info.ok()) << info.output.toStdString();
        // The word boundary keeps 10 or 12 meshes from passing as 1.
        EXPECT_TRUE(info.output.contains(QRegularExpression(QStringLiteral("Meshes:\\s+1\\b")))) << info.output.toStdString();

        const QString copy = filePath(QStringLiteral("assimp-%1.dae").arg(profile));
        // The entities are read from the copy assimp writes, not from our file, so the values
        // checked below have passed through assimp's own reading.
        const OxColladaTools::Result written = OxColladaTools::assimpReexport(file, copy);
        ASSERT_TRUE(written.ok()) << written.output.toStdString();
        const QJsonObject read = OxColladaTools::pyColladaEntities(copy);
        QJsonObject spot, camera;
        QStringList types;
        // No order of the lights is assumed: the types are collected and sorted before the
        // comparison, and the spot light is picked out by its type.
        for (const QJsonValue& light : read.value("lights").toObject()) {
            types << light.toObject().value("type").toString();
            if (types.last() == QLatin1String("SpotLight"))
                spot = light.toObject();
        }
        types.sort();
        EXPECT_EQ(types, QStringList({"DirectionalLight", "PointLight", "SpotLight"}))
            << QJsonDocument(read).toJson().toStdString();
        // The cone is given here from its axis to its edge, half of the spread of 60.
        EXPECT_NEAR(spot.value("falloff_ang").toDouble(), 30.0, 1e-3);
        const QJsonArray colour = spot.value("color").toArray();
        ASSERT_EQ(colour.size(), 3);
        EXPECT_NEAR(colour.at(0).toDouble(), 1.0, 1e-3);
        // Colours come as fractions of 1, so 128 is expected as about 0.502.
        EXPECT_NEAR(colour.at(1).toDouble(), 128 / 255.0, 1e-3);
        EXPECT_NEAR(colour.at(2).toDouble(), 64 / 255.0, 1e-3);
        const QJsonObject cameras = read.value("cameras").toObject();
        ASSERT_EQ(cameras.size(), 1) << QJsonDocument(read).toJson().toStdString();
        // There is exactly one camera at this point, so it is taken without knowing its key.
        camera = cameras.begin().value().toObject();
        EXPECT_NEAR(camera.value("xfov").toDouble(), horizontalFov, 1e-2);
        EXPECT_NEAR(camera.value("znear").toDouble(), kNearPlane, 1e-4);
        EXPECT_NEAR(camera.value("zfar").toDouble(), kFarPlane, 1e-2);

        // Without the own profile's properties the camera comes back from its view.
        oxScene->clear();
        // The log may already hold warnings from earlier work, so only what is added after this
        // length is searched.
        const int logged = oxtest::readLog().size();
        // This reads the file written by our export, not assimp's copy.
        ASSERT_EQ(importFile(file), 0U);
        EXPECT_FALSE(oxtest::readLog().mid(logged).contains(QStringLiteral("Warning: "))) << "nothing of our own is left out";
        OxCamera* back = this->camera(QStringLiteral("View"));
        ASSERT_TRUE(back);
        EXPECT_NEAR(back->getFocalLength(), kFocalLength, 1e-3);
        EXPECT_NEAR(back->getNearPlane(), kNearPlane, 1e-4);
        EXPECT_NEAR(back->getFarPlane(), kFarPlane, 1e-2);
        auto* spotBack = qobject_cast<OxSpotLight*>(oxScene->findNode(QStringLiteral("Spot")));
        ASSERT_TRUE(spotBack);
        EXPECT_NEAR(spotBack->getSpreadAngleControl()->getValue(), 60.0f, 1e-3);
        oxScene->clear();
        // The next pass has to export the scene as built, not the one that came back from the
        // file.
        buildScene();
    }
    render->setImageSize(saved);
}

TEST_F(ColladaLightsCamerasFilesTest, CamerasOfOtherProgramsComeInWithTheirViewsAndPlanes)
{
    const QByteArray centimetres = "<unit name=\"cm\" meter=\"0.01\"/>";
    const QByteArray metres = "<unit name=\"meter\" meter=\"1\"/>";
    // Expected values are in the scene's centimetres. Lengths of the metre file are multiplied by
    // 100, so its planes at 0.1 and 20 become 10 and 2000.
    const struct {
        const char* label;
        QByteArray document;
        bool perspective;
        // 12 over the tangent of half the vertical view. A yfov of 40 gives 12 / tan(20), about
        // 32.97; an xfov of 60 with aspect 2 gives 12 / (0.5774 / 2), about 41.57.
        float focalLength; // perspective cameras
        // Corresponds to half the height of the view: an xmag of 0.5 with aspect 2 is 0.25 m
        // vertically, or 25 units.
        float zoom;        // orthographic cameras
        float nearPlane, farPlane;
    } cases[] = {
        {"vertical view",
         cameraDocument(
             centimetres,
             "<perspective><yfov>40</yfov><aspect_ratio>1.5</aspect_ratio><znear>2</znear><zfar>5000</zfar></perspective>"),
         true, float(12.0 / std::tan(qDegreesToRadians(20.0))), 0.0f, 2.0f, 5000.0f},
        // tan(30) / 2 is the tangent of half the vertical view.
        {"horizontal view and aspect",
         cameraDocument(
             centimetres,
             "<perspective><xfov>60</xfov><aspect_ratio>2</aspect_ratio><znear>0.5</znear><zfar>800</zfar></perspective>"),
         true, float(12.0 / (std::tan(qDegreesToRadians(30.0)) / 2.0)), 0.0f, 0.5f, 800.0f},
        {"magnification in metres",
         cameraDocument(
             metres,
             "<orthographic><xmag>0.5</xmag><aspect_ratio>2</aspect_ratio><znear>0.1</znear><zfar>20</zfar></orthographic>"),
         false, 0.0f, 25.0f, 10.0f, 2000.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each document names its camera "eye", so the one from the case before has to go first.
        oxScene->clear();
        ASSERT_EQ(importFile(writeFile(QStringLiteral("camera.dae"), c.document)), 0U);
        OxCamera* made = camera(QStringLiteral("eye"));
        ASSERT_TRUE(made);
        EXPECT_EQ(made->isPerspective(), c.perspective);
        if (c.perspective)
            EXPECT_NEAR(made->getFocalLength(), c.focalLength, 1e-3);
        else
            EXPECT_NEAR(orthoZoom(made), c.zoom, 1e-3);
        EXPECT_NEAR(made->getNearPlane(), c.nearPlane, 1e-4);
        EXPECT_NEAR(made->getFarPlane(), c.farPlane, 1e-2);
    }
}

// A Z-up file's camera and light look where they looked in the file: a
// camera looking down the file's -Z looks down -Y, one turned to the file's
// +Y looks down -Z, and what hangs below a camera stays where it hung.
TEST_F(ColladaLightsCamerasFilesTest, ZUpCamerasAndLightsKeepTheirDirections)
{
    // The node "tag" hangs 4 below the camera at height 10, so it stands at (2, 0, 6) in the file.
    // The node "sun" gets its place from a matrix written row by row, with the 3 as its x
    // translation.
    const QByteArray nodes = "<node id=\"down\" name=\"down\"><translate>0 0 10</translate><instance_camera url=\"#cam\"/>"
                             "<node id=\"tag\" name=\"tag\"><translate>2 0 -4</translate></node></node>"
                             "<node id=\"ahead\" name=\"ahead\"><translate>0 -5 1</translate><rotate>1 0 0 90</rotate>"
                             "<instance_camera url=\"#cam\"/></node>"
                             "<node id=\"sun\" name=\"sun\"><matrix>1 0 0 3 0 1 0 0 0 0 1 0 0 0 0 1</matrix>"
                             "<instance_light url=\"#sunlight\"/></node>";
    const QByteArray libraries = "<library_cameras><camera id=\"cam\"><optics><technique_common><perspective><yfov>40</yfov>"
                                 "<znear>1</znear><zfar>100</zfar></perspective></technique_common></optics></camera>"
                                 "</library_cameras><library_lights><light id=\"sunlight\"><technique_common><directional>"
                                 "<color>1 1 1</color></directional></technique_common></light></library_lights>";
    // Centimetres keep the numbers as they are, so that the change of axes alone accounts for the
    // expected positions.
    const QByteArray asset = "<asset><unit name=\"cm\" meter=\"0.01\"/><up_axis>Z_UP</up_axis></asset>\n";
    ASSERT_EQ(importFile(writeFile(QStringLiteral("zup.dae"), documentText(nodes, asset, libraries))), 0U);
    const struct {
        const char* node;
        // A file point (x, y, z) becomes (x, z, -y) in the scene: "ahead" at (0, -5, 1) is
        // expected at (0, 1, 5), and "tag" at (2, 0, 6) lands on (2, 6, 0).
        OxVec3 position;
        OxVec3 looking; // the node's -Z in the scene; zero: not checked
    } cases[] = {
        {"down", OxVec3(0, 10, 0), OxVec3(0, -1, 0)},
        {"tag", OxVec3(2, 6, 0), OxVec3()},
        {"ahead", OxVec3(0, 1, 5), OxVec3(0, 0, -1)},
        {"sun", OxVec3(3, 0, 0), OxVec3(0, -1, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        OxNode* made = node(QString::fromLatin1(c.node));
        ASSERT_TRUE(made);
        const OxMatrix3 world = made->getWSTransform();
        const OxVec3 at = world * OxVec3(0, 0, 0);
        EXPECT_LT((at - c.position).length(), 1e-4f) << at.x << " " << at.y << " " << at.z;
        if (c.looking == OxVec3())
            continue;
        // Subtracting the transformed origin removes the translation and leaves the direction;
        // normalizing makes the comparison independent of scale.
        const OxVec3 looking = (world * OxVec3(0, 0, -1) - at).normalized();
        EXPECT_LT((looking - c.looking).length(), 1e-4f) << looking.x << " " << looking.y << " " << looking.z;
    }
}

} // namespace
