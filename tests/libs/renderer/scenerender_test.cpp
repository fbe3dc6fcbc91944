// The scene model's own renderer calls: the stream each kind of item issues,
// and whole scenes rendered through them into images.
#include "dlcalllog.h"
#include "oxapp.h"
#include "oxbackdrop.h"
#include "oxbasiccamera.h"
#include "oxboolproperty.h"
#include "oxdefaultmaterial.h"
#include "oxfloatproperty.h"
#include "oximagerenderhandler.h"
#include "oxmap.h"
#include "oxobject.h"
#include "oxpointlight.h"
#include "oxpolyshape.h"
#include "oxrendermgr.h"
#include "oxrendersettings.h"
#include "oxscene.h"
#include "oxspotlight.h"
#include "oxsubdmesh.h"
#include "oxsubdshape.h"
#include "oxtestenvironment.h"
#include "oxtesthelpers.h"
#include "oxtestpassrenderer.h"
#include "oxtexture.h"
#include "oxtextureconvertorsettings.h"
#include "smalldisk.h"

#include <QFileInfo>
#include <QImage>
#include <QScriptEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtMath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Adds a facet, turning its corners round when their winding faces away from `outward`.
void addFacet(OxPolyMesh* mesh, std::vector<int> corners, const OxVec3& outward)
{
    // The first three corners decide the winding, so they must not lie on one line. For the ground
    // with half = 1 the edges from corner 0 are (2, 0, 0) and (2, 0, -2); their cross product is
    // (0, 4, 0), which agrees with +Y, and the order stays.
    const OxVec3 a = mesh->getVertex(corners[0]);
    const OxVec3 normal = (mesh->getVertex(corners[1]) - a).cross(mesh->getVertex(corners[2]) - a);
    if (normal.dot(outward) < 0.0f)
        std::reverse(corners.begin(), corners.end());
    mesh->startFace();
    // One number serves as vertex, UV and normal index, so a mesh needs its UVs, and any normals,
    // in vertex order. A mesh without normals gets -1 instead.
    for (int corner : corners)
        mesh->addFaceEdge(corner, corner, mesh->getNumNormals() > 0 ? corner : -1);
    mesh->finishFace();
}

// A square of side 2 * half in the XZ plane, facing +Y, UVs over the unit square.
OxPolyMesh* makeGround(float half)
{
    auto* mesh = new OxPolyMesh;
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    const float corners[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    for (const auto& c : corners) {
        mesh->addVertex(OxVec3(c[0] * half, 0.0f, c[1] * half));
        // The second coordinate runs against Z: the corner (-1, 1) gets UV (0, 0) and the corner
        // (1, -1) gets (1, 1). The tests on texture coordinates and texture space count on this
        // order.
        uvs->appendPnt2Value(OxPnt2(0.5f + 0.5f * c[0], 0.5f - 0.5f * c[1]));
    }
    mesh->setUVList(uvs);
    mesh->beginEdit(true);
    addFacet(mesh, {0, 1, 2, 3}, OxVec3(0, 1, 0));
    mesh->finishEdit();
    return mesh;
}

// A unit sphere of quads and smooth normals, its lower half in material 1.
OxPolyMesh* makeSphere(int rings, int segments)
{
    auto* mesh = new OxPolyMesh;
    auto* uvs = new OxMap(OxMap::Pnt2Map);
    // Both loops include their end value. The last column repeats the first one's positions with u
    // = 1 instead of 0, so the texture does not run backwards across the seam. 12 rings and 24
    // segments make 13 * 25 = 325 vertices.
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s <= segments; ++s) {
            const float phi = float(M_PI) * float(r) / float(rings);
            const float theta = 2.0f * float(M_PI) * float(s) / float(segments);
            mesh->addVertex(OxVec3(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)));
            uvs->appendPnt2Value(OxPnt2(float(s) / float(segments), 1.0f - float(r) / float(rings)));
        }
    // On a unit sphere around the origin a vertex is its own normal. The normals have to be in
    // place before the facets are added, because addFacet() looks at their number to decide
    // whether corners refer to them.
    mesh->setNormalArray(mesh->getNumVertices());
    for (int v = 0; v < mesh->getNumVertices(); ++v)
        mesh->getNormalsPtr()[v] = mesh->getVertex(v);
    mesh->setUVList(uvs);
    mesh->beginEdit(true);
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // A row holds segments + 1 vertices. With 24 segments, r = 1 and s = 0 give a = 25, b
            // = 26, c = 51 and d = 50, going round the quad.
            const int a = r * (segments + 1) + s, b = a + 1, c = a + segments + 2, d = a + segments + 1;
            // The midpoint of a diagonal points away from the origin, which makes it the outward
            // direction for this facet.
            const OxVec3 middle = (mesh->getVertex(a) + mesh->getVertex(c)) * 0.5f;
            // Rows count down from the top, so with 12 rings rows 0 to 5 get material 0 and rows 6
            // to 11 get material 1.
            mesh->activateMaterial(r < rings / 2 ? 0 : 1);
            // At the poles two corners of the quad fall on the same point, a and b at the top, c
            // and d at the bottom. Leaving one out gives a triangle and keeps addFacet() from
            // measuring an edge without length.
            if (r == 0)
                addFacet(mesh, {a, c, d}, middle);
            else if (r == rings - 1)
                addFacet(mesh, {a, b, c}, middle);
            else
                addFacet(mesh, {a, b, c, d}, middle);
        }
    mesh->finishEdit();
    return mesh;
}

OxDefaultMaterial* makeMaterial(const QString& name, const QColor& color)
{
    auto* material = new OxDefaultMaterial(name);
    material->setDiffuseColor(color);
    material->setSpecularStrength(0.2f);
    return material;
}

OxNode* makeNode(const QString& name, OxShape* shape, const QList<OxMaterial*>& materials)
{
    // The order of the list matters: the first material added is number 0, the number that facets
    // and getMaterial() use.
    for (OxMaterial* material : materials)
        shape->addMaterial(material);
    auto* object = new OxObject(name);
    object->addShape(shape);
    auto* node = new OxNode(name);
    node->setObject(object);
    return node;
}

OxNode* makePolyNode(const QString& name, OxPolyMesh* mesh, const QList<OxMaterial*>& materials)
{
    auto* shape = new OxPolyShape(name);
    shape->setPolyMesh(mesh);
    return makeNode(name, shape, materials);
}

void place(OxNode* node, const OxVec3& position)
{
    node->getXPosControl()->setValue(position.x);
    node->getYPosControl()->setValue(position.y);
    node->getZPosControl()->setValue(position.z);
}

// Turns a node so that its -Z axis points at `target`, Y staying up.
void aim(OxNode* node, const OxVec3& target)
{
    // The node looks along -Z, so its +Z axis is the direction from the target back to the node.
    // The node must already be in its place, since its world position is read here.
    OxVec3 back = node->getWSPos() - target;
    back.normalize();
    // This fails for a node straight above or below its target, where the cross product is zero
    // and there is no sideways direction.
    OxVec3 right = OxVec3(0, 1, 0).cross(back);
    right.normalize();
    OxMatrix3 rotation;
    // The rows are the node's X, Y and Z axes. For the camera at (0, 3, 8) aimed at (0, 1, 0) they
    // are (1, 0, 0), (0, 0.970, -0.243) and (0, 0.243, 0.970).
    rotation.setRow(0, right);
    rotation.setRow(1, back.cross(right));
    rotation.setRow(2, back);
    OxQuat quat;
    quat.setValue(rotation);
    node->setWSRot(quat);
}

// Leaves out the calls that open and close the frame and the world, which record() issues for
// every stream, so expected lists hold only what the item itself sent.
std::vector<std::string> requestNames()
{
    std::vector<std::string> names;
    for (const DlRequest& request : DlCallLog::entries())
        if (request.name != "Begin" && request.name != "End" && request.name != "WorldBegin" && request.name != "WorldEnd")
            names.push_back(request.name);
    return names;
}

// The first logged request of that name; one without a name when there is none.
DlRequest findRequest(const std::string& name)
{
    for (const DlRequest& request : DlCallLog::entries())
        if (request.name == name)
            return request;
    // Looking up a missing request does not fail by itself, so tests check the number of arguments
    // or values before they index into them.
    return DlRequest();
}

// The parameter of that name; a parameter without values when there is none.
DlParam findParam(const DlRequest& request, const std::string& name)
{
    for (const DlParam& param : request.params)
        if (param.name == name)
            return param;
    return DlParam();
}

// A scene of the application's scene: a ground square, a red and blue
// sphere above it, a camera looking at the sphere and, when asked, a spot
// light shining down past the sphere with a shadow map.
class SceneRender : public ::testing::Test {
public:
    void SetUp() override
    {
        // Clearing first lets the table tests call SetUp() again for each case, on top of the call
        // the test framework has already made.
        oxScene->clear();
        ground = makePolyNode(QStringLiteral("Ground"), makeGround(5.0f),
                              {makeMaterial(QStringLiteral("Floor"), QColor(200, 200, 200))});
        sphere = makePolyNode(QStringLiteral("Ball"), makeSphere(12, 24),
                              {makeMaterial(QStringLiteral("Red"), QColor(230, 20, 20)),
                               makeMaterial(QStringLiteral("Blue"), QColor(20, 20, 230))});
        place(sphere, OxVec3(0, 1, 0));
        camera = new OxBasicCamera(OxCamera::Perspective);
        camera->setName(QStringLiteral("Camera"));
        camera->getFocalLengthChannel()->setValue(35.0f);
        oxScene->addNode(ground);
        oxScene->addNode(sphere);
        oxScene->addNode(camera);
        // The camera is moved before it is turned, because aim() works from the position the node
        // has at that moment.
        place(camera, OxVec3(0, 3, 8));
        aim(camera, OxVec3(0, 1, 0));
        // The log starts only now, so a test sees no calls from before its scene was ready.
        DlCallLog::clear();
        DlCallLog::enable();
    }
    void TearDown() override
    {
        DlCallLog::disable();
        oxScene->clear();
    }

    OxSpotLight* addSpot()
    {
        auto* spot = new OxSpotLight(QStringLiteral("Spot"));
        // The angle is the full spread; the shader is given half of it, as the test of the light's
        // parameters shows.
        spot->getSpreadAngleControl()->setValue(80.0f);
        addLight(spot, OxLight::ShadowMap);
        return spot;
    }

    // Puts the light up at the right, shining at the sphere.
    void addLight(OxLight* light, int shadowType)
    {
        light->setShadowType(shadowType);
        oxScene->addNode(light);
        // From here the light shines along (-5, -4, 0), so the sphere's shadow falls on the
        // ground's negative X side.
        place(light, OxVec3(5, 5, 0));
        aim(light, OxVec3(0, 1, 0));
    }

    // Runs `issue` in a context that writes RIB, inside the world block
    // unless it belongs before it, and leaves the calls in the call log.
    void record(const std::function<void(const OxRenderSettings&)>& issue, bool beforeWorld = false)
    {
        // The byte array is kept in a variable because begin() is given a pointer into it.
        const QByteArray rib = dir.filePath(QStringLiteral("calls.rib")).toUtf8();
        // The settings point at the fixture's options, so a test changes those before it calls
        // record().
        OxRenderSettings settings(&renderer, &options);
        renderer.begin(rib.constData());
        if (beforeWorld)
            issue(settings);
        // Camera, shadow view and backdrop calls belong ahead of this line, while lights,
        // attributes and geometry belong after it. Each caller picks the side with beforeWorld.
        renderer.DiWorldBegin();
        if (!beforeWorld)
            issue(settings);
        renderer.DiWorldEnd();
        renderer.end();
    }

    // The image seen by the camera, through the application's render manager.
    QImage renderImage(int width, int height)
    {
        const QString path = dir.filePath(QStringLiteral("render.png"));
        // A failed render is reported but does not end the test, so callers still check the image
        // they get.
        EXPECT_TRUE(oxApp->getRenderMgr()->renderToFile(path, width, height, camera));
        return QImage(path);
    }

    // Where a world point lands in an image of the camera's, in pixels.
    QPoint project(const OxVec3& point, const QSize& size) const
    {
        // The point is taken into the camera's space, where things in front have a negative z,
        // hence the division by -view.z. Points level with the camera or behind it cannot be
        // projected.
        const OxVec3 view = camera->getWSTransform().inverse() * point;
        // The field of view spans the shorter side of the image. For 96 by 64 pixels and a lens
        // whose half angle has the tangent 12/35, scale is 32 / (12/35) = 93.3 pixels per unit at
        // distance 1. The point the camera aims at lands in the middle, at (48, 32).
        const float scale = 0.5f * float(qMin(size.width(), size.height())) / std::tan(camera->getFieldOfView() * 0.5f);
        return QPoint(qRound(0.5f * size.width() + scale * view.x / -view.z),
                      qRound(0.5f * size.height() - scale * view.y / -view.z));
    }

    // Mean brightness (0-255) and colour around a world point.
    QColor sample(const QImage& image, const OxVec3& point) const
    {
        // Averages the 3 by 3 pixels around the point, which evens out single noisy pixels. The
        // point has to land at least one pixel inside the image's edge.
        const QPoint centre = project(point, image.size());
        int r = 0, g = 0, b = 0, n = 0;
        for (int y = centre.y() - 1; y <= centre.y() + 1; ++y)
            for (int x = centre.x() - 1; x <= centre.x() + 1; ++x) {
                const QColor c = image.pixelColor(x, y);
                r += c.red();
                g += c.green();
                b += c.blue();
                ++n;
            }
        return QColor(r / n, g / n, b / n);
    }

    QTemporaryDir dir;
    // The tests that record streams or call the renderer directly use this one; renderImage() goes
    // through the render manager and the renderer added there.
    OxTestPassRenderer renderer;
    OxRenderOptions options;
    OxNode* ground = nullptr;
    OxNode* sphere = nullptr;
    OxCamera* camera = nullptr;
};

using Names = std::vector<std::string>;

// One row of the stream table. issue gets the fixture as an argument because the rows are plain
// functions that capture nothing, and it may change the scene before it makes its calls. expected
// is compared with requestNames(), so it leaves out the frame and world calls.
struct StreamCase {
    const char* what;
    std::function<void(SceneRender&, const OxRenderSettings&)> issue;
    bool beforeWorld;
    Names expected;
};

// What a shape sends ahead of the geometry of one material. The block stays open here;
// materialBlock() adds the geometry and the closing AttributeEnd.
const Names kMaterialBlock = {"AttributeBegin", "Attribute", "Attribute", "Color", "Opacity", "Surface"};

Names materialBlock(const char* geometry)
{
    Names names = kMaterialBlock;
    names.push_back(geometry);
    names.push_back("AttributeEnd");
    return names;
}

Names withDisplacement(Names names)
{
    // The insert position is 6, the length of the opening block, which puts the displacement
    // straight after Surface and before the geometry.
    names.insert(names.begin() + kMaterialBlock.size(), "Displacement");
    return names;
}

Names twice(const Names& names)
{
    // The copy is what grows; inserting a list's own elements into itself would read from storage
    // that may have moved.
    Names doubled = names;
    doubled.insert(doubled.end(), names.begin(), names.end());
    return doubled;
}

} // namespace

TEST_F(SceneRender, eachItemIssuesItsOwnCallStream)
{
    const Names light = {"TransformBegin", "ConcatTransform", "LightSource", "TransformEnd", "Illuminate"};
    const Names perspective = {"Format", "Projection", "Clipping", "Scale", "ConcatTransform"};
    const StreamCase cases[] = {
        {"perspective camera", [](SceneRender& t, const OxRenderSettings& s) { t.camera->setProjection(s, 64, 48); }, true,
         perspective},
        {"orthographic camera",
         [](SceneRender& t, const OxRenderSettings& s) {
             // The change of type stays within this row, as SetUp() makes a new camera for the
             // next one.
             t.camera->setType(OxCamera::Orthographic);
             t.camera->setProjection(s, 64, 48);
         },
         true,
         {"Format", "Projection", "ScreenWindow", "Clipping", "Scale", "ConcatTransform"}},
        {"camera globals", [](SceneRender& t, const OxRenderSettings& s) { t.camera->setRenderGlobals(s); }, false, {}},
        {"spot light", [](SceneRender& t, const OxRenderSettings& s) { t.addSpot()->create(s, QString()); }, false, light},
        {"light switched off",
         [](SceneRender& t, const OxRenderSettings& s) {
             // A light that is off sends nothing at all, not even an empty transform block.
             OxSpotLight* spot = t.addSpot();
             spot->setOn(false);
             spot->create(s, QString());
         },
         false,
         {}},
        {"headlight", [](SceneRender& t, const OxRenderSettings& s) { t.camera->getHeadlight()->create(s, QString()); }, false,
         light},
        {"spot shadow view",
         [](SceneRender& t, const OxRenderSettings& s) { t.addSpot()->setShadowTransform(s, t.camera); },
         true,
         {"Projection", "Scale", "ConcatTransform"}},
        {"point light has no shadow view",
         [](SceneRender& t, const OxRenderSettings& s) {
             // The point light is in the scene and still sends no view, so the expected list is
             // empty rather than a shortened spot light stream.
             auto* point = new OxPointLight(QStringLiteral("Bulb"));
             oxScene->addNode(point);
             point->setShadowTransform(s, t.camera);
         },
         true,
         {}},
        {"distant shadow view",
         [](SceneRender& t, const OxRenderSettings& s) {
             auto* sun = new OxDistantLight(QStringLiteral("Sun"));
             oxScene->addNode(sun);
             sun->setShadowTransform(s, t.camera);
         },
         true,
         {"ScreenWindow", "Projection", "Clipping", "Scale", "ConcatTransform"}},
        {"one material", [](SceneRender& t, const OxRenderSettings& s) { t.ground->render(s); }, false,
         materialBlock("PointsPolygons")},
        {"two materials", [](SceneRender& t, const OxRenderSettings& s) { t.sphere->render(s); }, false,
         twice(materialBlock("PointsPolygons"))},
        {"subdivision shape",
         [](SceneRender& t, const OxRenderSettings& s) {
             auto* shape = new OxSubDShape(QStringLiteral("Smooth"));
             // The polygon mesh only serves as the source of the conversion and is freed at the
             // end of this function; the shape is given the converted mesh.
             const std::unique_ptr<OxPolyMesh> ground(makeGround(1.0f));
             shape->setSubDMesh(OxSubDMesh::fromPolyMesh(*ground));
             OxNode* node = makeNode(QStringLiteral("Smooth"), shape, {makeMaterial(QStringLiteral("S"), Qt::white)});
             oxScene->addNode(node);
             node->render(s);
         },
         false, materialBlock("SubdivisionMesh")},
        {"bump-mapped material",
         [](SceneRender& t, const OxRenderSettings& s) {
             // Material 0 is the "Floor" material from SetUp(). Giving it a bump map adds one
             // Displacement to the stream that the row "one material" expects.
             auto* material = qobject_cast<OxDefaultMaterial*>(t.ground->getObject()->getCurrentShape()->getMaterial(0));
             material->setBumpMap(new OxTexture(QStringLiteral("/maps/bump.png")));
             material->setBumpStrength(0.5f);
             t.ground->render(s);
         },
         false, withDisplacement(materialBlock("PointsPolygons"))},
        {"backdrop with an image",
         [](SceneRender&, const OxRenderSettings& s) {
             oxScene->getBackdrop()->setImage(new OxTexture(QStringLiteral("/backdrops/sky.png")));
             oxScene->getBackdrop()->render(s, 64, 48);
         },
         true,
         {"Imager"}},
        {"backdrop without an image",
         [](SceneRender&, const OxRenderSettings& s) { oxScene->getBackdrop()->render(s, 64, 48); },
         true,
         {}},
        {"hidden node",
         [](SceneRender& t, const OxRenderSettings& s) {
             t.ground->setVisibleInRender(false, false);
             t.ground->render(s);
         },
         false,
         {}},
        {"no shadow caster in a shadow pass",
         [](SceneRender& t, const OxRenderSettings& s) {
             // The settings passed in are const, so a second set is made on the same renderer and
             // options and switched to the shadow pass. The ground casts no shadow and drops out,
             // which leaves the sphere's two material blocks.
             OxRenderSettings shadow(s.getRenderer(), s.getRenderOptions());
             shadow.setShadowPass(true);
             t.ground->getShadowControl()->setBoolValue(false);
             t.ground->render(shadow);
             t.sphere->render(shadow);
         },
         false, twice(materialBlock("PointsPolygons"))},
    };
    // Each row gets a fresh scene and an empty log. The framework runs SetUp() before the first
    // row and TearDown() after the last one as well, so both have to bear being run twice in a
    // row.
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        record([&](const OxRenderSettings& s) { c.issue(*this, s); }, c.beforeWorld);
        EXPECT_EQ(requestNames(), c.expected);
        TearDown();
    }
}

TEST_F(SceneRender, theCameraLooksThroughItsLensIntoTheRenderersSpace)
{
    record([&](const OxRenderSettings& s) { camera->setProjection(s, 64, 48); }, true);
    const DlRequest format = findRequest("Format");
    ASSERT_EQ(format.args.size(), 3u);
    EXPECT_EQ(format.args[0].ints, std::vector<int>{64});
    EXPECT_EQ(format.args[1].ints, std::vector<int>{48});
    const DlParam fov = findParam(findRequest("Projection"), "fov");
    ASSERT_EQ(fov.floats.size(), 1u);
    // The expected angle comes from the focal length of 35 set in SetUp() and a half aperture of
    // 12: 2 * atan(12/35) is about 37.85 degrees.
    EXPECT_NEAR(fov.floats[0], qRadiansToDegrees(2.0f * std::atan(12.0f / 35.0f)), 1e-3);
    const DlRequest scale = findRequest("Scale");
    ASSERT_EQ(scale.args.size(), 3u);
    // The scene's camera looks along -Z and the renderer's along +Z, so z is mirrored. Without it
    // the view would face away from the scene.
    EXPECT_EQ(scale.args[2].floats, std::vector<float>{-1.0f});
}

TEST_F(SceneRender, aLightDeclaresItsShaderWithTheParametersTheLibraryReads)
{
    OxSpotLight* spot = addSpot();
    spot->setDiffuseColor(QColor(255, 0, 0));
    record([&](const OxRenderSettings& s) { spot->create(s, QStringLiteral("/tmp/spot.shd")); });
    const DlRequest source = findRequest("LightSource");
    ASSERT_FALSE(source.args.empty());
    EXPECT_EQ(source.args[0].strings, std::vector<std::string>{"spotlight"});
    ASSERT_EQ(findParam(source, "coneangle").floats.size(), 1u);
    // Of the 80 degrees spread the shader gets the half angle, in radians: 40 degrees is about
    // 0.698.
    EXPECT_NEAR(findParam(source, "coneangle").floats[0], qDegreesToRadians(40.0f), 1e-5);
    EXPECT_EQ(findParam(source, "lightcolor").floats, std::vector<float>({1.0f, 0.0f, 0.0f}));
    // The light aims along its own -Z axis; the transform sent ahead of the shader turns that
    // towards the sphere, so this value does not depend on where the light points.
    EXPECT_EQ(findParam(source, "to").floats, std::vector<float>({0.0f, 0.0f, -1.0f}));
    EXPECT_EQ(findParam(source, "shadowname").strings, std::vector<std::string>{"/tmp/spot.shd"});
    // Falling off with distance, a spot light is scaled to full strength in the middle of the scene.
    ASSERT_EQ(findParam(source, "intensity").floats.size(), 1u);
    EXPECT_GT(findParam(source, "intensity").floats[0], 10.0f);

    spot->setShadowType(OxLight::Raytraced);
    // findRequest() returns the first match, so the light source of the earlier recording has to
    // go before the next one is looked up.
    DlCallLog::clear();
    record([&](const OxRenderSettings& s) { spot->create(s, QString()); });
    // A traced shadow needs no file: the light is created with an empty map name and puts the word
    // "raytrace" in its place.
    EXPECT_EQ(findParam(findRequest("LightSource"), "shadowname").strings, std::vector<std::string>{"raytrace"});
}

TEST_F(SceneRender, aMeshGoesOutWithItsPointsNormalsAndTextureCoordinates)
{
    record([&](const OxRenderSettings& s) { ground->render(s); });
    const DlRequest mesh = findRequest("PointsPolygons");
    // Four vertices with three coordinates each make 12 numbers.
    EXPECT_EQ(findParam(mesh, "P").floats.size(), 12u);
    // The ground has no normals of its own: its corners take the facet's, straight up.
    const std::vector<float> groundNormals = findParam(mesh, "N").floats;
    // The size is required, not just expected, because the loop reads three numbers at a time.
    ASSERT_EQ(groundNormals.size(), 12u);
    for (size_t i = 0; i < groundNormals.size(); i += 3)
        EXPECT_EQ(OxVec3(groundNormals[i], groundNormals[i + 1], groundNormals[i + 2]), OxVec3(0, 1, 0)) << i;
    // The first corner has UV (0, 0): t runs down the image, so it is 1.
    const std::vector<float> st = findParam(mesh, "st").floats;
    ASSERT_EQ(st.size(), 8u);
    // st holds two numbers per corner, so st[1] is the first corner's t: its v of 0 turned round
    // to 1 - 0 = 1.
    EXPECT_EQ(st[1], 1.0f);
    const DlRequest surface = findRequest("Surface");
    EXPECT_EQ(surface.args.at(0).strings, std::vector<std::string>{"oxdefault"});
    EXPECT_FALSE(findParam(surface, "Kd").floats.empty());
    EXPECT_FALSE(findParam(surface, "roughness").floats.empty());

    DlCallLog::clear();
    record([&](const OxRenderSettings& s) { sphere->render(s); });
    const DlParam normals = findParam(findRequest("PointsPolygons"), "N");
    // The sphere's normals are sent per corner of each face rather than per vertex.
    EXPECT_EQ(normals.decl.storage, DlClass::FaceVarying);
    EXPECT_FALSE(normals.floats.empty());
}

TEST_F(SceneRender, withMotionBlurAMovingNodeGoesOutAtBothEndsOfItsShutter)
{
    // Two keys move the ground from x = 0 at time 0 to x = 2 at time 160. With the scene at time 0
    // and a blur offset of 160 the shutter spans exactly this move, so the full distance of 2 must
    // show between the two meshes.
    ground->getXPosControl()->setValue(0, 0.0f);
    ground->getXPosControl()->setValue(160, 2.0f);
    oxScene->setTime(0);
    options.setMotionBlur(true);
    options.setMotionBlurOffset(160.0f);
    record([&](const OxRenderSettings& s) { ground->render(s); });
    Names expected = kMaterialBlock;
    // Only the geometry is repeated inside the motion block; attributes, colour and shader are
    // sent once, ahead of it.
    expected.insert(expected.end(), {"MotionBegin", "PointsPolygons", "PointsPolygons", "MotionEnd", "AttributeEnd"});
    EXPECT_EQ(requestNames(), expected);
    std::vector<std::vector<float>> points;
    for (const DlRequest& request : DlCallLog::entries())
        if (request.name == "PointsPolygons")
            points.push_back(findParam(request, "P").floats);
    ASSERT_EQ(points.size(), 2u);
    ASSERT_EQ(points[0].size(), points[1].size());
    // The points themselves carry the node's movement, which is why no transform appears in the
    // stream. Number 0 is the first vertex's x, and number 1 its y, which stays the same.
    EXPECT_FLOAT_EQ(points[1][0] - points[0][0], 2.0f);
    EXPECT_FLOAT_EQ(points[1][1], points[0][1]);

    // The keys are still there, so this shows that the option, not the animation, decides whether
    // the mesh is sent twice.
    options.setMotionBlur(false);
    DlCallLog::clear();
    record([&](const OxRenderSettings& s) { ground->render(s); });
    EXPECT_EQ(requestNames(), materialBlock("PointsPolygons"));
}

TEST_F(SceneRender, textureConversionLaysTheMeshFlatInTextureSpace)
{
    OxTextureConvertorSettings settings(&renderer, OxTextureConvertorOptions());
    // record() is used here only for its frame and log; its own settings are ignored in favour of
    // the convertor's.
    record([&](const OxRenderSettings&) { ground->textureConvert(settings); });
    // Each vertex is moved to (u, v, 0). The ground's UVs (0, 0), (1, 0), (1, 1) and (0, 1) appear
    // here in order, and its size of 5 no longer matters.
    const std::vector<float> expected = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
    EXPECT_EQ(findParam(findRequest("PointsPolygons"), "P").floats, expected);
}

TEST_F(SceneRender, aTextureConvertedInTextureSpaceComesOutAsItsImage)
{
    // Top left red, top right green, bottom half blue.
    QImage texture(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            texture.setPixel(x, y, y >= 4 ? qRgb(0, 0, 255) : x < 4 ? qRgb(255, 0, 0) : qRgb(0, 255, 0));
    const QString file = dir.filePath(QStringLiteral("paint.png"));
    ASSERT_TRUE(texture.save(file));
    // White diffuse and no highlight leave the map as the only source of colour, so the image can
    // be compared with it.
    auto* paint = makeMaterial(QStringLiteral("Paint"), Qt::white);
    paint->setSpecularStrength(0.0f);
    paint->setColorMap(new OxTexture(file));
    OxNode* sheet = makePolyNode(QStringLiteral("Sheet"), makeGround(3.0f), {paint});
    oxScene->addNode(sheet);
    auto* light = new OxDistantLight(QStringLiteral("Above")); // shines along -Z, onto texture space
    oxScene->addNode(light);

    OxImageRenderHandler handler(QSize(32, 32), 0, QString());
    ASSERT_TRUE(renderer.renderTextureSpace(&handler, camera, {light}, {sheet}));
    const QImage& image = handler.getImage();
    // The pixels are the middles of the four quarters of the 32 by 32 image. One texel covers 4
    // pixels, so pixel 24 falls on texel 6, well away from the borders between colours. The wide
    // margin of 40 leaves room for filtering and lighting.
    const struct {
        QPoint pixel;
        QRgb colour;
    } expected[] = {
        {{8, 8}, qRgb(255, 0, 0)}, {{24, 8}, qRgb(0, 255, 0)}, {{8, 24}, qRgb(0, 0, 255)}, {{24, 24}, qRgb(0, 0, 255)}};
    for (const auto& e : expected) {
        const QColor seen = image.pixelColor(e.pixel);
        const QColor wanted(e.colour);
        EXPECT_NEAR(seen.red(), wanted.red(), 40) << e.pixel.x() << "," << e.pixel.y();
        EXPECT_NEAR(seen.green(), wanted.green(), 40) << e.pixel.x() << "," << e.pixel.y();
        EXPECT_NEAR(seen.blue(), wanted.blue(), 40) << e.pixel.x() << "," << e.pixel.y();
    }
}

TEST_F(SceneRender, aLitSphereCastsItsShadowOnTheGround)
{
    struct LightCase {
        const char* what;
        // Each light is made by a function rather than in the table, because SetUp() clears the
        // scene before a case adds its light.
        std::function<OxLight*()> make;
        int shadowType;
    };
    const LightCase cases[] = {
        {"spot light, shadow map",
         [] {
             auto* spot = new OxSpotLight(QStringLiteral("Spot"));
             spot->getSpreadAngleControl()->setValue(80.0f);
             return spot;
         },
         OxLight::ShadowMap},
        {"distant light, shadow map", [] { return new OxDistantLight(QStringLiteral("Sun")); }, OxLight::ShadowMap},
        {"distant light, traced shadow", [] { return new OxDistantLight(QStringLiteral("Sun")); }, OxLight::Raytraced},
    };
    // Added once, outside the loop, since SetUp() and TearDown() clear the scene and leave the
    // render manager alone.
    oxApp->getRenderMgr()->addRenderer(new OxTestPassRenderer);
    for (const LightCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        addLight(c.make(), c.shadowType);
        options.setDoubleSided(false); // wrong-facing geometry would vanish
        const QImage image = renderImage(96, 64);
        ASSERT_FALSE(image.isNull());

        // The upper half is red; this point of it faces both the camera and the light.
        const QColor top = sample(image, OxVec3(0.5f, 1.5f, 0.707f));
        // Measured from the sphere's centre the point is (0.5, 0.5, 0.707), and 0.25 + 0.25 + 0.5
        // = 1 puts it on the surface. Comparing red with blue shows that the upper half got
        // material 0 and not the lower half's.
        EXPECT_GT(top.red(), 100);
        EXPECT_GT(top.red(), 2 * top.blue());
        // The two points mirror each other across the sphere. The line from the light at (5, 5, 0)
        // to (1.8, 0, 0) passes the sphere's centre at a distance of about 2.1 and misses it; the
        // line to (-1.8, 0, 0) passes at about 0.26 and is blocked. The distant lights, shining
        // along (-5, -4, 0), give the same answer.
        const QColor lit = sample(image, OxVec3(1.8f, 0, 0));
        const QColor shaded = sample(image, OxVec3(-1.8f, 0, 0));
        EXPECT_GT(lit.value(), 80);
        EXPECT_LT(shaded.value(), lit.value() / 2) << "the sphere shades the ground away from the light";
        // The camera looks about 14 degrees down and sees about 19 degrees to either side of that,
        // so the top row looks a little above the horizon, where no ground can be.
        EXPECT_EQ(image.pixelColor(image.width() / 2, 0).value(), 0) << "above the ground the background shows";
        TearDown();
    }
}

TEST_F(SceneRender, aSceneWithoutLightsIsLitFromTheCamera)
{
    QList<OxLight*> lights;
    QList<OxNode*> nodes = {sphere};
    OxImageRenderHandler handler(QSize(48, 32), 0, QString());
    // The renderer is called directly with an empty light list, which is the case where it turns
    // to the camera's headlight. The log is still on from SetUp(), so the calls of this real
    // render can be counted.
    ASSERT_TRUE(renderer.customRender(&handler, camera, lights, nodes, options));
    int headlights = 0;
    for (const DlRequest& request : DlCallLog::entries())
        headlights += request.name == "LightSource" && request.args.at(0).strings.at(0) == "distantlight";
    EXPECT_EQ(headlights, 1);
    const QImage& image = handler.getImage();
    const QPoint centre = project(OxVec3(0, 1, 0), image.size());
    // The camera looks slightly down, so the surface seen at the centre lies at a height of about
    // 1.24, in the red upper half.
    EXPECT_GT(image.pixelColor(centre).red(), 100);
}

TEST_F(SceneRender, scriptsRenderTheSceneToAFileAndBadRequestsFail)
{
    oxApp->getRenderMgr()->addRenderer(new OxTestPassRenderer);
    const QString path = dir.filePath(QStringLiteral("scripted.png"));
    QScriptEngine* engine = oxApp->getScriptEngine();
    // The script names no camera, so this also covers the call that leaves the camera to the
    // manager.
    const QScriptValue result = engine->evaluate(QStringLiteral("oxApp.getRenderMgr().renderToFile('%1', 40, 30)").arg(path));
    // An exception has to be ruled out first: toBool() on an error object would give true and hide
    // it.
    ASSERT_FALSE(engine->hasUncaughtException()) << result.toString().toStdString();
    EXPECT_TRUE(result.toBool());
    EXPECT_EQ(QImage(path).size(), QSize(40, 30));

    OxRenderMgr* manager = oxApp->getRenderMgr();
    EXPECT_FALSE(manager->renderToFile(dir.filePath(QStringLiteral("empty.png")), 0, 30));
    EXPECT_FALSE(manager->renderToFile(dir.filePath(QStringLiteral("nowhere/x/y.png")), 40, 30));
    // Once taken out of the scene the camera is the test's to delete. The pointer is then cleared
    // so that nothing later in the test can use it, and the manager is left with no camera to
    // render from.
    oxScene->removeNode(camera);
    delete camera;
    camera = nullptr;
    EXPECT_FALSE(manager->renderToFile(dir.filePath(QStringLiteral("nocamera.png")), 40, 30));
    // A request refused for its size leaves no file behind.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("empty.png"))));
}

TEST_F(SceneRender, anImageFileThatCannotBeWrittenIsNamedWithItsCause)
{
    oxApp->getRenderMgr()->addRenderer(new OxTestPassRenderer);
    OxRenderMgr* manager = oxApp->getRenderMgr();
    struct Case {
        QString path;
        QString message;
    };
    // Refused before the render starts.
    const Case refused[] = {
        {dir.filePath(QStringLiteral("nowhere/x.png")),
         QStringLiteral("the folder %1 does not exist").arg(dir.filePath(QStringLiteral("nowhere")))},
        {dir.filePath(QStringLiteral("x.qqq")), QStringLiteral("no image format is known for the extension \"qqq\"")},
    };
    for (const Case& c : refused) {
        // The spy is made anew for each case, so its count covers this one call. Zero starts shows
        // that the path was refused before any rendering was done.
        QSignalSpy started(manager, &OxRenderMgr::renderStarted);
        EXPECT_FALSE(manager->renderToFile(c.path, 40, 30));
        // Both values go into one arg() call, which fills them in together, so a percent sign in
        // the path cannot be taken for a place marker.
        EXPECT_TRUE(oxtest::readLog().contains(QStringLiteral("Cannot render to %1: %2").arg(c.path, c.message)))
            << c.message.toStdString();
        EXPECT_EQ(started.count(), 0);
    }

    // A full disk shows only when the image is written; the old image stays.
    SmallDisk disk(256);
    SKIP_WITHOUT_SMALL_DISK(disk);
    // The file already has contents before the render, which lets the last check tell an untouched
    // file from one that was cut short or replaced.
    const QString path = disk.putAndFill(QStringLiteral("shot.png"), "old image", 0);
    EXPECT_FALSE(manager->renderToFile(path, 400, 300));
    EXPECT_TRUE(
        oxtest::readLog().contains(QStringLiteral("Could not write the rendered image: Not enough space to write %1").arg(path)));
    EXPECT_EQ(SmallDisk::contents(path), QByteArray("old image"));
}
