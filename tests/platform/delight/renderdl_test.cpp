#include "delightfixture.h"
#include "dlshadowmap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace {

// One run of the staged command-line renderer over a RIB text written to scene.rib.
struct RenderRun {
    int exitCode = -1;
    QString out, err;
    QImage image; // out.png, when the scene wrote it
    QString dir;  // where the scene ran
};

// Runs the staged renderdl in a folder; the image is that folder's out.png.
RenderRun runRenderdl(const QString& folder, const QStringList& args)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QString::fromStdString(stageDir()) + "/utilities/renderdl", args);
    RenderRun run;
    run.dir = folder;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    run.image = QImage(QDir(folder).filePath("out.png"));
    return run;
}

void writeText(const QString& path, const std::string& text)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(text.c_str());
}

RenderRun renderRib(const QTemporaryDir& dir, const std::string& rib, const QStringList& options = {})
{
    writeText(dir.filePath("scene.rib"), rib);
    return runRenderdl(dir.path(), QStringList(options) << "scene.rib");
}

float luminance(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return (qRed(p) + qGreen(p) + qBlue(p)) / 3.0f;
}

// Pixels of the middle row that are neither empty nor fully covered: the width of the silhouette's edges.
int edgePixels(const QImage& image)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += qAlpha(image.pixel(x, image.height() / 2)) > 12 && qAlpha(image.pixel(x, image.height() / 2)) < 243;
    return count;
}

// A sphere 5 units away seen through a lens focused at the given distance.
std::string lensScene(float focalDistance)
{
    return "Format 32 32 1\nDisplay \"out.png\" \"png\" \"rgba\"\nProjection \"perspective\" \"fov\" [30]\n"
           "PixelSamples 8 8\nDepthOfField 1 1 " +
           std::to_string(focalDistance) + "\nWorldBegin\nSurface \"constant\"\nTranslate 0 0 5\nSphere 1 -1 1 360\nWorldEnd\n";
}

// A 32x32 frame looking down +z at a unit sphere 5 units away.
const std::string kCamera = "Format 32 32 1\nDisplay \"out.png\" \"png\" \"rgba\"\nProjection \"perspective\" \"fov\" [30]\n";
// Two representations of one unit-sphere model: red while it covers under 100 pixels, green above.
std::string detailModel(float distance)
{
    return "AttributeBegin\nSurface \"constant\"\nTranslate 0 0 " + std::to_string(distance) +
           "\nDetail [-1 1 -1 1 -1 1]\n"
           "AttributeBegin\nDetailRange [0 0 100 100]\nColor [1 0 0]\nSphere 1 -1 1 360\nAttributeEnd\n"
           "AttributeBegin\nDetailRange [100 100 1e30 1e30]\nColor [0 1 0]\nSphere 1 -1 1 360\nAttributeEnd\n"
           "AttributeEnd\n";
}

// Unit spheres 5 units away, the second one unit to the right, combined by a solid operation.
std::string twoSpheres(const std::string& operation)
{
    return "Surface \"constant\"\nTranslate 0 0 5\nSolidBegin \"" + operation +
           "\"\nSolidBegin \"primitive\"\nSphere 1 -1 1 360\nSolidEnd\n"
           "SolidBegin \"primitive\"\nTranslate 1 0 0\nSphere 1 -1 1 360\nSolidEnd\nSolidEnd\n";
}

// A plane 6 units away and a sphere above the view that shadows it from a spot
// light 2 units up, shining along +z. The first frame renders the light's depth
// with the given display line (and requests); the second frame reads the map.
std::string shadowScene(const std::string& depthDisplay, const std::string& afterDepth, const std::string& mapName)
{
    const std::string world = "Surface \"matte\"\nPolygon \"P\" [-10 -10 6 10 -10 6 10 10 6 -10 10 6]\n"
                              "TransformBegin\nTranslate 0 1.2 3\nSphere 0.5 -0.5 0.5 360\nTransformEnd\nWorldEnd\n";
    return "FrameBegin 1\nFormat 128 128 1\n" + depthDisplay + "Projection \"perspective\" \"fov\" [90]\nTranslate 0 -2 0\n" +
           "WorldBegin\n" + world + "FrameEnd\n" + afterDepth + "FrameBegin 2\n" + kCamera +
           "WorldBegin\nLightSource \"spotlight\" 1 \"from\" [0 2 0] \"to\" [0 2 6] \"coneangle\" [0.7] \"intensity\" [15] "
           "\"shadowname\" [\"" +
           mapName + "\"]\n" + world + "FrameEnd\n";
}

void expectShadowOnThePlane(const RenderRun& r)
{
    EXPECT_LT(luminance(r.image, 16, 14), 10); // in the sphere's shadow
    EXPECT_GT(luminance(r.image, 16, 29), 40); // lit, below the shadow
    EXPECT_GT(luminance(r.image, 2, 14), 40);  // lit, beside it
}

// A first frame renders a blue square into pic.png, which is then made into a texture.
const std::string kBluePicture = "FrameBegin 1\nFormat 8 8 1\nDisplay \"pic.png\" \"png\" \"rgb\"\nWorldBegin\n"
                                 "Surface \"constant\"\nColor [0 0 1]\nPolygon \"P\" [-9 -9 1 9 -9 1 9 9 1 -9 9 1]\n"
                                 "WorldEnd\nFrameEnd\n";

// A half-unit sphere 5 units away moving from x = -1 to x = 1 over the times 0 to 1.
const std::string kMovingSphere = "MotionBegin [0 1]\nTranslate -1 0 5\nTranslate 1 0 5\nMotionEnd\nSphere 0.5 -0.5 0.5 360\n";

// A cubic NURBS curve from x = -1 to x = 1 through the centre, 5 units away, drawn over [0, end] of its knots.
std::string nuCurve(float end)
{
    return "Surface \"constant\"\nNuCurves [4] [4] [0 0 0 0 1 1 1 1] [0] [" + std::to_string(end) +
           "] \"P\" [-1 0 5 -0.3 0.3 5 0.3 -0.3 5 1 0 5] \"constantwidth\" [0.2]\n";
}

// The summed alpha of one column of the image.
int columnCoverage(const QImage& image, int x)
{
    int sum = 0;
    for (int y = 0; y < image.height(); ++y)
        sum += qAlpha(image.pixel(x, y));
    return sum;
}

// Two unit ellipsoids 5 units away, offset either side of the centre, combined by the given instruction.
std::string twoBlobs(const std::string& combine, const std::string& offset)
{
    return "Surface \"constant\"\nBlobby 2 [1001 0 1001 16 " + combine + "]\n[1 0 0 0 0 1 0 0 0 0 1 0 -" + offset +
           " 0 5 1 1 0 0 0 0 1 0 0 0 0 1 0 " + offset + " 0 5 1] [\"\"]\n";
}

// A bilinear NURBS patch covering [-1, 1] x [-1, 1], 5 units away.
const std::string kSquarePatch = "NuPatch 2 2 [0 0 1 1] 0 1 2 2 [0 0 1 1] 0 1 \"P\" [-1 -1 5 1 -1 5 -1 1 5 1 1 5]\n";

const std::string kSphere = "Surface \"matte\"\nAttributeBegin\nTranslate 0 0 5\nSphere 1 -1 1 360\nAttributeEnd\n";

// A plane 10 units away lit from above by the given light, the edge of a shelf above the
// view (x < 0) throwing a shadow across the middle row.
std::string shelfShadowScene(const std::string& light)
{
    return "Format 64 64 1\nDisplay \"out.png\" \"png\" \"rgba\"\nProjection \"perspective\" \"fov\" [40]\nWorldBegin\n" + light +
           "Surface \"matte\"\nPolygon \"P\" [-20 2.6 7 0 2.6 7 0 20 7 -20 20 7]\n" +
           "Polygon \"P\" [-20 -20 10 20 -20 10 20 20 10 -20 20 10]\nWorldEnd\n";
}

// A four by two unit area light facing +z, 6.5 units up.
const std::string kWideAreaLight = "AttributeBegin\nAreaLightSource \"arealight\" 1 \"intensity\" [80]\nSurface \"constant\"\n"
                                   "Polygon \"P\" [2 5.5 4 2 7.5 4 -2 7.5 4 -2 5.5 4]\nAttributeEnd\nIlluminate 1 1\n";

// A small area light hidden from the camera, 2 units before a plane 6 units away, moving
// from the left of the view to its right over the times 0 to 1.
std::string movingAreaLight(const std::string& shutter)
{
    return kCamera + shutter +
           "PixelSamples 4 4\nWorldBegin\nAttributeBegin\nMotionBegin [0 1]\nTranslate -1 0 4\nTranslate 1 0 4\nMotionEnd\n"
           "AreaLightSource \"arealight\" 1 \"intensity\" [2]\nAttribute \"visibility\" \"int camera\" [0]\n"
           "Surface \"constant\"\nPolygon \"P\" [0.2 -0.2 0 0.2 0.2 0 -0.2 0.2 0 -0.2 -0.2 0]\nAttributeEnd\nIlluminate 1 1\n"
           "Surface \"matte\"\nPolygon \"P\" [-9 -9 6 9 -9 6 9 9 6 -9 9 6]\nWorldEnd\n";
}

// Pixels of the middle row between a tenth and seven tenths of its brightest (the lit
// side dims by less than that towards the edge of the frame).
int penumbraPixels(const QImage& image)
{
    float lit = 0;
    for (int x = 0; x < image.width(); ++x)
        lit = std::max(lit, luminance(image, x, image.height() / 2));
    int count = 0;
    for (int x = 0; x < image.width(); ++x) {
        const float l = luminance(image, x, image.height() / 2);
        count += l > 0.1f * lit && l < 0.7f * lit;
    }
    return count;
}

// One frame rendering an 8x8 picture of the given colour, its top half in another when given.
std::string facePicture(const std::string& name, const std::string& color, const std::string& topColor = "")
{
    return "FrameBegin 1\nFormat 8 8 1\nDisplay \"" + name + "\" \"png\" \"rgb\"\nWorldBegin\nSurface \"constant\"\nColor [" +
           color + "]\nPolygon \"P\" [-9 -9 1 9 -9 1 9 9 1 -9 9 1]\n" +
           (topColor.empty() ? "" : "Color [" + topColor + "]\nPolygon \"P\" [-9 0 0.9 9 0 0.9 9 9 0.9 -9 9 0.9]\n") +
           "WorldEnd\nFrameEnd\n";
}

// The pixel of a latitude-longitude map that environment() reads for a direction.
QRgb latLongPixel(const QImage& map, float x, float y, float z)
{
    const float length = std::sqrt(x * x + y * y + z * z);
    const float s = float((std::atan2(y, x) + M_PI) / (2 * M_PI)), t = float(std::acos(z / length) / M_PI);
    return map.pixel(std::min(int(s * map.width()), map.width() - 1), std::min(int(t * map.height()), map.height() - 1));
}

// Compiles shading-language source into name.sdl in the folder with the staged compiler.
void compileRenderdlShader(const QString& folder, const QString& name, const QString& source)
{
    const QString file = QDir(folder).filePath(name + ".sl");
    writeText(file, source.toStdString());
    QProcess process;
    process.start(QStringLiteral(SHADERDL_PATH), {"-d", folder, file});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// Checks the alpha of each pixel, given as column, row and alpha.
std::function<void(const RenderRun&)> alphasAt(std::vector<std::array<int, 3>> pixels)
{
    return [pixels](const RenderRun& r) {
        for (const auto& [column, row, alpha] : pixels)
            EXPECT_EQ(qAlpha(r.image.pixel(column, row)), alpha) << "column " << column << ", row " << row;
    };
}

struct SceneCase {
    const char* what;
    std::string rib;
    std::function<void(const RenderRun&)> check;
};

// Renders one case in a folder of its own, after `prepare` has put what it needs there, and checks it.
void renderAndCheck(const SceneCase& c, const std::function<void(const QTemporaryDir&)>& prepare = {})
{
    SCOPED_TRACE(c.what);
    QTemporaryDir dir;
    if (prepare)
        prepare(dir);
    const RenderRun run = renderRib(dir, c.rib);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_FALSE(run.image.isNull()) << run.err.toStdString();
    c.check(run);
}

} // namespace

TEST(RenderdlTest, SmallScenesRenderWithTheirEffect)
{
    const SceneCase cases[] = {
        {"a light declared before the world sits at the camera and lights the sphere",
         kCamera + "LightSource \"pointlight\" 1 \"from\" [0 0 0] \"intensity\" [40]\nWorldBegin\n" + kSphere + "WorldEnd\n",
         [](const RenderRun& r) { EXPECT_GT(luminance(r.image, 16, 16), 100); }},
        {"a light declared before the world and turned off leaves the sphere dark",
         kCamera + "LightSource \"pointlight\" 1 \"from\" [0 0 0] \"intensity\" [40]\nIlluminate 1 0\nWorldBegin\n" + kSphere +
             "WorldEnd\n",
         [](const RenderRun& r) {
             EXPECT_EQ(qAlpha(r.image.pixel(16, 16)), 255);
             EXPECT_LT(luminance(r.image, 16, 16), 5);
         }},
        {"a subdivision mesh without tag arrays is drawn",
         kCamera + "WorldBegin\nSurface \"constant\"\nTranslate 0 0 5\n"
                   "SubdivisionMesh \"catmull-clark\" [4 4 4 4] [0 1 4 3 1 2 5 4 3 4 7 6 4 5 8 7]\n"
                   "\"P\" [-1 -1 0 0 -1 0 1 -1 0 -1 0 0 0 0 0 1 0 0 -1 1 0 0 1 0 1 1 0]\nWorldEnd\n",
         alphasAt({{16, 16, 255}, {1, 1, 0}})},
        {"an unknown display type is skipped with one warning and the secondary display is written",
         "Format 32 32 1\nDisplay \"window\" \"nosuchdisplay\" \"rgb\"\nDisplay \"+out.png\" \"png\" \"rgba\"\n"
         "Projection \"perspective\" \"fov\" [30]\nWorldBegin\nSurface \"constant\"\nTranslate 0 0 5\nSphere 1 -1 1 360\n"
         "WorldEnd\n",
         [](const RenderRun& r) {
             EXPECT_EQ(r.err.count("nosuchdisplay"), 1) << r.err.toStdString();
             EXPECT_TRUE(r.err.contains("warning")) << r.err.toStdString();
             EXPECT_EQ(qAlpha(r.image.pixel(16, 16)), 255);
         }},
        {"a near model shows only its detailed representation", kCamera + "WorldBegin\n" + detailModel(5) + "WorldEnd\n",
         [](const RenderRun& r) {
             const QRgb p = r.image.pixel(16, 16);
             EXPECT_GT(qGreen(p), 200);
             EXPECT_LT(qRed(p), 20);
         }},
        {"a far model shows only its coarse representation", kCamera + "WorldBegin\n" + detailModel(60) + "WorldEnd\n",
         [](const RenderRun& r) {
             const QRgb p = r.image.pixel(16, 16);
             EXPECT_GT(qRed(p), 100);
             EXPECT_LT(qGreen(p), 20);
         }},
        {"a relative detail of a hundred makes the far model detailed",
         kCamera + "RelativeDetail 100\nWorldBegin\n" + detailModel(60) + "WorldEnd\n",
         [](const RenderRun& r) {
             const QRgb p = r.image.pixel(16, 16);
             EXPECT_GT(qGreen(p), 100);
             EXPECT_LT(qRed(p), 20);
         }},
        {"a sphere on the focal plane stays sharp", lensScene(5), [](const RenderRun& r) { EXPECT_LE(edgePixels(r.image), 4); }},
        {"a sphere off the focal plane is blurred", lensScene(20),
         [](const RenderRun& r) {
             EXPECT_GE(edgePixels(r.image), 8);
             EXPECT_EQ(qAlpha(r.image.pixel(16, 16)), 255);
         }},
        {"a solid difference cuts a hole where the other sphere holds the first one's depth",
         kCamera + "WorldBegin\n" + twoSpheres("difference") + "WorldEnd\n", alphasAt({{26, 16, 0}, {10, 16, 255}, {29, 16, 0}})},
        {"a solid union covers both spheres", kCamera + "WorldBegin\n" + twoSpheres("union") + "WorldEnd\n",
         alphasAt({{26, 16, 255}, {10, 16, 255}, {29, 16, 255}})},
        {"a solid intersection keeps only the lens both spheres share",
         kCamera + "WorldBegin\n" + twoSpheres("intersection") + "WorldEnd\n",
         alphasAt({{22, 16, 255}, {10, 16, 0}, {29, 16, 0}})},
        {"a depth file made into a shadow map shadows the plane",
         shadowScene("Display \"light.z\" \"zfile\" \"z\"\n", "MakeShadow \"light.z\" \"light.shd\"\n", "light.shd"),
         expectShadowOnThePlane},
        {"a shadow display writes a map the light reads",
         shadowScene("Display \"light.shd\" \"shadow\" \"z\"\n", "", "light.shd"), expectShadowOnThePlane},
        {"a made texture colours the sphere",
         kBluePicture + "MakeTexture \"pic.png\" \"pic.tdl\" \"periodic\" \"periodic\" \"box\" 1 1\nFrameBegin 2\n" + kCamera +
             "WorldBegin\nLightSource \"ambientlight\" 1 \"intensity\" [1]\n"
             "Surface \"paintedplastic\" \"texturename\" \"pic.tdl\" \"Ka\" [1] \"Kd\" [0] \"Ks\" [0]\n"
             "Translate 0 0 5\nSphere 1 -1 1 360\n"
             "WorldEnd\nFrameEnd\n",
         [](const RenderRun& r) {
             const QRgb p = r.image.pixel(16, 16);
             EXPECT_GT(qBlue(p), 200);
             EXPECT_LT(qRed(p) + qGreen(p), 30);
         }},
        {"bump and environment textures are made as texture files",
         kBluePicture +
             "MakeBump \"pic.png\" \"bump.tdl\" \"clamp\" \"clamp\" \"box\" 1 1\n"
             "MakeLatLongEnvironment \"pic.png\" \"env.tdl\" \"box\" 1 1\n" +
             kCamera + "WorldBegin\nWorldEnd\n",
         [](const RenderRun& r) {
             for (const char* made : {"bump.tdl", "env.tdl"}) {
                 const QImage texture(QDir(r.dir).filePath(made));
                 ASSERT_FALSE(texture.isNull()) << made;
                 EXPECT_GT(qBlue(texture.pixel(0, 0)), 200) << made;
             }
         }},
        {"the background imager stretches its texture behind the empty frame",
         kBluePicture + "FrameBegin 2\n" + kCamera +
             "Imager \"background\" \"texturename\" \"pic.png\"\nWorldBegin\nWorldEnd\nFrameEnd\n",
         [](const RenderRun& r) {
             for (const QPoint& at : {QPoint(0, 0), QPoint(16, 16), QPoint(31, 31)}) {
                 const QRgb p = r.image.pixel(at);
                 EXPECT_GT(qBlue(p), 200);
                 EXPECT_LT(qRed(p) + qGreen(p), 30);
                 EXPECT_EQ(qAlpha(p), 255);
             }
         }},
        {"a background texture that cannot be read falls back to the colour with a warning",
         kCamera + "Imager \"background\" \"bgcolor\" [1 0 0] \"texturename\" \"missing.png\"\nWorldBegin\nWorldEnd\n",
         [](const RenderRun& r) {
             EXPECT_TRUE(r.err.contains("missing.png")) << r.err.toStdString();
             EXPECT_GT(qRed(r.image.pixel(16, 16)), 200);
         }},
        {"a sphere moving across the open shutter leaves a streak",
         kCamera + "Shutter 0 1\nPixelSamples 4 4\nWorldBegin\nSurface \"constant\"\n" + kMovingSphere + "WorldEnd\n",
         [](const RenderRun& r) {
             EXPECT_GT(qAlpha(r.image.pixel(16, 16)), 60);
             EXPECT_LT(qAlpha(r.image.pixel(16, 16)), 200);
             EXPECT_GT(qAlpha(r.image.pixel(4, 16)), 0);
             EXPECT_LT(qAlpha(r.image.pixel(4, 16)), 200);
             EXPECT_GT(qAlpha(r.image.pixel(27, 16)), 0);
         }},
        {"a closed shutter shows the moving sphere sharp where it starts",
         kCamera + "PixelSamples 4 4\nWorldBegin\nSurface \"constant\"\n" + kMovingSphere + "WorldEnd\n",
         alphasAt({{4, 16, 255}, {16, 16, 0}})},
        {"a deforming square smears across the frame",
         kCamera + "Shutter 0 1\nPixelSamples 4 4\nWorldBegin\nSurface \"constant\"\nMotionBegin [0 1]\n"
                   "Polygon \"P\" [-2 -0.3 5 -1 -0.3 5 -1 0.3 5 -2 0.3 5]\nPolygon \"P\" [1 -0.3 5 2 -0.3 5 2 0.3 5 1 0.3 5]\n"
                   "MotionEnd\nWorldEnd\n",
         [](const RenderRun& r) {
             EXPECT_GT(qAlpha(r.image.pixel(16, 16)), 30);
             EXPECT_LT(qAlpha(r.image.pixel(16, 16)), 160);
             EXPECT_EQ(qAlpha(r.image.pixel(16, 4)), 0);
         }},
        {"a point light casts a hard shadow edge",
         shelfShadowScene("LightSource \"pointlight\" 1 \"from\" [0 6.5 4] \"intensity\" [80] \"shadowname\" \"raytrace\"\n"),
         [](const RenderRun& r) {
             EXPECT_GT(luminance(r.image, 63, 32), 100);
             EXPECT_LT(luminance(r.image, 0, 32), 5);
             EXPECT_LE(penumbraPixels(r.image), 2);
         }},
        {"a rectangular area light casts a soft shadow edge", shelfShadowScene(kWideAreaLight),
         [](const RenderRun& r) {
             EXPECT_GT(luminance(r.image, 63, 32), 100);
             EXPECT_LT(luminance(r.image, 0, 32), 5);
             EXPECT_GE(penumbraPixels(r.image), 10);
         }},
        {"an area light hidden from the camera still lights the plane behind it",
         kCamera + "WorldBegin\nAttributeBegin\nAreaLightSource \"arealight\" 1 \"intensity\" [8]\n"
                   "Attribute \"visibility\" \"int camera\" [0]\nSurface \"constant\"\nColor [1 0 0]\n"
                   "Polygon \"P\" [0.5 -0.5 3 0.5 0.5 3 -0.5 0.5 3 -0.5 -0.5 3]\nAttributeEnd\nIlluminate 1 1\n"
                   "Surface \"matte\"\nPolygon \"P\" [-9 -9 6 9 -9 6 9 9 6 -9 9 6]\nWorldEnd\n",
         [](const RenderRun& r) {
             const QRgb p = r.image.pixel(16, 16);
             EXPECT_GT(qGreen(p), 100);
             EXPECT_NEAR(qRed(p), qGreen(p), 2);
         }},
        {"an area light before the world has no geometry: one warning and no light",
         kCamera + "AreaLightSource \"arealight\" 1 \"intensity\" [80]\nAreaLightSource \"arealight\" 2\nWorldBegin\n" + kSphere +
             "WorldEnd\n",
         [](const RenderRun& r) {
             EXPECT_EQ(qAlpha(r.image.pixel(16, 16)), 255);
             EXPECT_LT(luminance(r.image, 16, 16), 2);
             EXPECT_EQ(r.err.count("no geometry"), 1) << r.err.toStdString();
         }},
        {"an area light moving across the open shutter lights the plane along its way", movingAreaLight("Shutter 0 1\n"),
         [](const RenderRun& r) {
             EXPECT_GT(luminance(r.image, 6, 16), 20);
             EXPECT_GT(luminance(r.image, 25, 16), 20);
             EXPECT_NEAR(luminance(r.image, 6, 16), luminance(r.image, 25, 16), 25);
         }},
        {"a moving area light under a closed shutter lights the plane where it starts", movingAreaLight(""),
         [](const RenderRun& r) {
             EXPECT_GT(luminance(r.image, 6, 16), 40);
             EXPECT_LT(luminance(r.image, 25, 16), luminance(r.image, 6, 16) / 2);
         }},
        {"six cube faces make an environment map read by direction",
         facePicture("px.png", "1 0 0") + facePicture("nx.png", "0 1 1") + facePicture("py.png", "0 1 0") +
             facePicture("ny.png", "1 0 1") + facePicture("pz.png", "0 0 1", "1 1 0") + facePicture("nz.png", "1 1 1") +
             "MakeCubeFaceEnvironment \"px.png\" \"nx.png\" \"py.png\" \"ny.png\" \"pz.png\" \"nz.png\" \"cube.tdl\" 90 "
             "\"box\" 1 1\n" +
             kCamera + "WorldBegin\nWorldEnd\n",
         [](const RenderRun& r) {
             const QImage map(QDir(r.dir).filePath("cube.tdl"));
             ASSERT_FALSE(map.isNull());
             const struct {
                 float x, y, z;
                 QRgb color;
             } looks[] = {{1, 0.2f, 0.1f, qRgb(255, 0, 0)},     {-1, 0.1f, -0.2f, qRgb(0, 255, 255)},
                          {0.2f, 1, 0.1f, qRgb(0, 255, 0)},     {-0.1f, -1, 0.2f, qRgb(255, 0, 255)},
                          {0.1f, 0.4f, 1, qRgb(255, 255, 0)},   {0.1f, -0.4f, 1, qRgb(0, 0, 255)},
                          {0.2f, 0.1f, -1, qRgb(255, 255, 255)}};
             for (const auto& look : looks) {
                 // Filtering blends a little of the neighbouring colours in.
                 const QRgb seen = latLongPixel(map, look.x, look.y, look.z);
                 EXPECT_NEAR(qRed(seen), qRed(look.color), 40) << look.x << " " << look.y << " " << look.z;
                 EXPECT_NEAR(qGreen(seen), qGreen(look.color), 40) << look.x << " " << look.y << " " << look.z;
                 EXPECT_NEAR(qBlue(seen), qBlue(look.color), 40) << look.x << " " << look.y << " " << look.z;
             }
         }},
        {"a NURBS curve is drawn as a ribbon across the frame", kCamera + "WorldBegin\n" + nuCurve(1) + "WorldEnd\n",
         [](const RenderRun& r) {
             EXPECT_GT(qAlpha(r.image.pixel(16, 16)), 200);
             EXPECT_EQ(qAlpha(r.image.pixel(16, 4)), 0);
             EXPECT_GT(columnCoverage(r.image, 26), 0);
         }},
        {"a NURBS curve drawn over half its range stops in the middle", kCamera + "WorldBegin\n" + nuCurve(0.5f) + "WorldEnd\n",
         [](const RenderRun& r) {
             EXPECT_GT(qAlpha(r.image.pixel(14, 16)), 0);
             EXPECT_EQ(columnCoverage(r.image, 26), 0);
         }},
        {"added blobs blend into one body with a bridge between them",
         kCamera + "WorldBegin\n" + twoBlobs("0 2 0 1", "0.5") + "WorldEnd\n",
         alphasAt({{16, 16, 255}, {10, 16, 255}, {30, 16, 0}, {16, 4, 0}})},
        {"the maximum of two blobs leaves them apart", kCamera + "WorldBegin\n" + twoBlobs("2 2 0 1", "0.7") + "WorldEnd\n",
         alphasAt({{16, 16, 0}, {8, 16, 255}})},
        {"a trim loop cuts a hole in a NURBS patch and ends with its attribute block",
         kCamera +
             "WorldBegin\nSurface \"constant\"\nAttributeBegin\n"
             "TrimCurve [1] [2] [0 0 1 2 3 4 4] [0] [4] [5] [0.3 0.7 0.7 0.3 0.3] [0.3 0.3 0.7 0.7 0.3] [1 1 1 1 1]\n" +
             kSquarePatch + "AttributeEnd\nTranslate 0 0 -2\nScale 0.1 0.1 1\n" + kSquarePatch + "WorldEnd\n",
         [](const RenderRun& r) {
             EXPECT_EQ(qAlpha(r.image.pixel(12, 16)), 0);
             EXPECT_EQ(qAlpha(r.image.pixel(16, 16)), 255); // the small patch in front is whole
             EXPECT_EQ(qAlpha(r.image.pixel(24, 16)), 255);
         }},
        {"a depth of field request without arguments is a pinhole camera",
         kCamera + "DepthOfField\nWorldBegin\nSurface \"constant\"\nTranslate 0 0 5\nSphere 1 -1 1 360\nWorldEnd\n",
         [](const RenderRun& r) { EXPECT_EQ(qAlpha(r.image.pixel(16, 16)), 255); }},
    };
    for (const SceneCase& c : cases)
        renderAndCheck(c);
}

TEST(RenderdlTest, DisplacementShadersMoveTheSurface)
{
    // A unit sphere 5 units away, its surface pushed out along its normal; and a square whose
    // top edge a shader bends upwards in its middle, diced at the given shading rate.
    const auto sphere = [](const std::string& attributes) {
        return kCamera + "Option \"searchpath\" \"shader\" [\".:&\"]\nWorldBegin\nSurface \"constant\"\n" + attributes +
               "Translate 0 0 5\nSphere 1 -1 1 360\nWorldEnd\n";
    };
    const auto square = [](const std::string& rate) {
        return kCamera + "Option \"searchpath\" \"shader\" [\".:&\"]\nWorldBegin\nSurface \"constant\"\nShadingRate " + rate +
               "\nDisplacement \"arch\"\nAttribute \"displacementbound\" \"sphere\" [0.3]\nTranslate 0 0 5\n"
               "Patch \"bilinear\" \"P\" [-1 -1 0 1 -1 0 -1 1 0 1 1 0]\nWorldEnd\n";
    };
    const auto inflated = [](float amount, float bound) {
        return "Displacement \"inflate\" \"float amount\" [" + std::to_string(amount) +
               "]\nAttribute \"displacementbound\" \"sphere\" [" + std::to_string(bound) + "]\n";
    };
    const SceneCase cases[] = {
        {"without displacement the sphere keeps its outline", sphere(""), alphasAt({{16, 16, 255}, {26, 16, 255}, {30, 16, 0}})},
        {"pushing the surface out widens the outline", sphere(inflated(0.3f, 0.3f)),
         [](const RenderRun& r) {
             EXPECT_GT(qAlpha(r.image.pixel(30, 16)), 200);
             EXPECT_GT(qAlpha(r.image.pixel(16, 1)), 200);
         }},
        {"pulling the surface in narrows the outline", sphere(inflated(-0.3f, 0.3f)), alphasAt({{16, 16, 255}, {26, 16, 0}})},
        {"the displacement bound holds the surface back, with a warning", sphere(inflated(0.3f, 0.05f)),
         [](const RenderRun& r) {
             EXPECT_EQ(qAlpha(r.image.pixel(30, 16)), 0);
             EXPECT_TRUE(r.err.contains("displacementbound")) << r.err.toStdString();
         }},
        {"a square diced at the shading rate bends where its shader says", square("1"),
         [](const RenderRun& r) {
             EXPECT_GT(qAlpha(r.image.pixel(16, 2)), 200); // the raised middle of the top edge
             EXPECT_LT(qAlpha(r.image.pixel(5, 1)), 10);   // its corners stay put
             EXPECT_EQ(qAlpha(r.image.pixel(16, 16)), 255);
         }},
        {"a shading rate coarser than the square leaves only its corners to move", square("100000"),
         alphasAt({{16, 2, 0}, {16, 16, 255}})},
    };
    for (const SceneCase& c : cases)
        renderAndCheck(c, [](const QTemporaryDir& dir) {
            compileRenderdlShader(dir.path(), "inflate",
                                  "displacement inflate(float amount = 0.3) { P += amount * normalize(N); }");
            compileRenderdlShader(dir.path(), "arch", "displacement arch() { P += vector(0, 0.3 * sin(3.14159 * s), 0); }");
        });
}

TEST(RenderdlTest, BlobbyFieldsOfPlugInsAndRepellingPlanes)
{
    const std::string plugin = SPHERE_FIELD_PLUGIN;
    // A unit ellipsoid 5 units away; with a plane the depth map of a wall through its centre repels it.
    const std::string ellipsoid = "1 0 0 0 0 1 0 0 0 0 1 0 0 0 5 1";
    const std::string wallDepth = "FrameBegin 1\nFormat 32 32 1\nDisplay \"wall.z\" \"zfile\" \"z\"\n"
                                  "Projection \"perspective\" \"fov\" [30]\nWorldBegin\n"
                                  "Polygon \"P\" [-9 -9 5 9 -9 5 9 9 5 -9 9 5]\nWorldEnd\nFrameEnd\n";
    const auto world = [](const std::string& blobby) {
        return "FrameBegin 2\n" + kCamera + "WorldBegin\nSurface \"constant\"\n" + blobby + "WorldEnd\nFrameEnd\n";
    };
    const SceneCase cases[] = {
        {"a plug-in's ball is drawn where its arguments put it",
         world("Blobby 1 [1004 0 4 0 0 0] [0.5 0 5 1] [\"" + plugin + "\"]\n"), alphasAt({{22, 16, 255}, {10, 16, 0}})},
        {"a plug-in named without its folder is found along the procedural search path",
         "FrameBegin 2\n" + kCamera + "Option \"searchpath\" \"procedural\" [\"" +
             QFileInfo(QString::fromStdString(plugin)).path().toStdString() + ":&\"]\nWorldBegin\nSurface \"constant\"\n" +
             "Blobby 1 [1004 0 4 0 0 0] [0.5 0 5 1] [\"" + QFileInfo(QString::fromStdString(plugin)).fileName().toStdString() +
             "\"]\nWorldEnd\nFrameEnd\n",
         [](const RenderRun& r) { EXPECT_EQ(qAlpha(r.image.pixel(22, 16)), 255); }},
        {"a plug-in's field blends with an ellipsoid",
         world("Blobby 2 [1004 0 4 0 0 0 1001 4 0 2 0 1] [0.5 0 5 1 1 0 0 0 0 1 0 0 0 0 1 0 -0.5 0 5 1] [\"" + plugin + "\"]\n"),
         alphasAt({{16, 16, 255}, {10, 16, 255}, {30, 16, 0}})},
        {"an ellipsoid alone reaches beside its centre", wallDepth + world("Blobby 1 [1001 0] [" + ellipsoid + "] [\"\"]\n"),
         [](const RenderRun& r) { EXPECT_GT(qAlpha(r.image.pixel(20, 16)), 200); }},
        {"a repelling plane through the ellipsoid's centre pushes it back to a small knob",
         wallDepth + world("Blobby 2 [1001 0 1003 0 16 0 2 0 1] [" + ellipsoid + " 1 0.2 0 1] [\"wall.z\"]\n"),
         alphasAt({{20, 16, 0}, {12, 16, 0}})},
    };
    for (const SceneCase& c : cases)
        renderAndCheck(c);
    // A missing plug-in, a file that is no library, a plug-in refusing its arguments, a plug-in's
    // file out of the strings, a missing depth map and a plane with a reach of zero: each a located
    // error, the rest of the file still read.
    QTemporaryDir dir;
    QFile broken(dir.filePath("broken.so"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a library");
    broken.close();
    const RenderRun refused =
        renderRib(dir, kCamera + "WorldBegin\nBlobby 1 [1004 0 4 0 0 0] [0 0 5 1] [\"missing-field.so\"]\n" +
                           "Blobby 1 [1004 0 4 0 0 0] [0 0 5 1] [\"" + dir.filePath("broken.so").toStdString() + "\"]\n" +
                           "Blobby 1 [1004 0 4 0 0 0] [0 0 5 0] [\"" + plugin + "\"]\n" +
                           "Blobby 1 [1004 3 4 0 0 0] [0 0 5 1] [\"" + plugin + "\"]\n" +
                           "Blobby 1 [1003 0 0] [1 1 1 1] [\"missing.z\"]\n"
                           "Blobby 1 [1003 0 0] [1 0 1 1] [\"missing.z\"]\nSurface \"constant\"\nTranslate 0 0 5\n"
                           "Sphere 1 -1 1 360\nWorldEnd\n");
    EXPECT_EQ(refused.exitCode, 1);
    for (const char* what : {"scene.rib:5:", "cannot load field plug-in \"missing-field.so\"", "scene.rib:6:", "broken.so",
                             "scene.rib:7:", "refuses its arguments", "scene.rib:8:", "scene.rib:9:", "missing.z",
                             "scene.rib:10:", "positive reaches"})
        EXPECT_TRUE(refused.err.contains(what)) << what << " in " << refused.err.toStdString();
    ASSERT_FALSE(refused.image.isNull());
    EXPECT_EQ(qAlpha(refused.image.pixel(16, 16)), 255);
}

namespace {

// How far the outline of a shape centred in the picture strays from a circle: the spread, in
// pixels, of where rays from the middle leave it.
float outlineSpread(const QImage& image)
{
    const float cx = image.width() / 2.0f, cy = image.height() / 2.0f;
    float nearest = image.width(), farthest = 0;
    for (int k = 0; k < 90; ++k) {
        const float angle = float(k) * 2 * float(M_PI) / 90;
        float r = 0;
        while (r < cx && qAlpha(image.pixel(int(cx + r * std::cos(angle)), int(cy + r * std::sin(angle)))) >= 128)
            r += 0.25f;
        nearest = std::min(nearest, r), farthest = std::max(farthest, r);
    }
    return farthest - nearest;
}

} // namespace

TEST(RenderdlTest, FlatnessDecidesHowRoundCurvedSurfacesAre)
{
    // A unit sphere about 48 pixels in radius, its outline the circle the dicing sweeps.
    const auto sphere = [](const std::string& approximation) {
        return "Format 128 128 1\nDisplay \"out.png\" \"png\" \"rgba\"\nProjection \"perspective\" \"fov\" [30]\n"
               "WorldBegin\nSurface \"constant\"\n" +
               approximation + "Translate 0 0 5\nSphere 1 -1 1 360\nWorldEnd\n";
    };
    const SceneCase cases[] = {
        {"a fine flatness keeps the outline round", sphere("GeometricApproximation \"flatness\" 0.1\n"),
         [](const RenderRun& r) { EXPECT_LT(outlineSpread(r.image), 1.6f); }},
        {"a coarse flatness shows the facets", sphere("GeometricApproximation \"flatness\" 8\n"),
         [](const RenderRun& r) { EXPECT_GT(outlineSpread(r.image), 4); }},
        {"a motion factor changes nothing and an unknown type is ignored with a warning",
         sphere("GeometricApproximation \"motionfactor\" 1\nGeometricApproximation \"bumpiness\" 8\n"),
         [](const RenderRun& r) {
             EXPECT_LT(outlineSpread(r.image), 1.6f);
             EXPECT_EQ(r.err.count("bumpiness"), 1) << r.err.toStdString();
             EXPECT_TRUE(r.err.contains("warning")) << r.err.toStdString();
         }},
        {"two spheres close to the eye, too big to dice to a zero flatness, are diced coarser with one warning",
         sphere("GeometricApproximation \"flatness\" 0\nAttributeBegin\nTranslate 0 0 1.2\nSphere 1 -1 1 360\n"
                "Sphere 0.9 -0.9 0.9 360\nAttributeEnd\n"),
         [](const RenderRun& r) {
             EXPECT_EQ(r.err.count("diced coarser"), 1) << r.err.toStdString();
             EXPECT_EQ(qAlpha(r.image.pixel(64, 64)), 255);
         }},
    };
    for (const SceneCase& c : cases)
        renderAndCheck(c);
    // A negative flatness is refused where it stands.
    QTemporaryDir dir;
    const RenderRun refused = renderRib(dir, sphere("GeometricApproximation \"flatness\" -1\n"));
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("scene.rib:6:")) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("GeometricApproximation")) << refused.err.toStdString();
}

TEST(RenderdlTest, RefusedFileExitsWithOneAndTheLocatedMessage)
{
    QTemporaryDir dir;
    // Line 4 names a light handle that was never declared, line 5 lacks Sphere's arguments,
    // line 6 has its detail ranges out of order, line 7 an unknown solid operation, line 9 a zero f-stop,
    // line 10 a depth file that is not there, line 11 an unknown wrap mode, line 12 a zero filter width,
    // line 13 a shutter closing before it opens, line 14 times that do not increase, line 19 one key for two times,
    // line 22 cube faces too narrow to meet, line 23 a missing face name.
    const RenderRun run = renderRib(dir, "Format 32 32 1\nWorldBegin\nSurface \"constant\"\nIlluminate 7 1\n"
                                         "Sphere 1 -1\nDetailRange [5 1 2 3]\nSolidBegin \"xor\"\nWorldEnd\nDepthOfField 0 1 1\n"
                                         "MakeShadow \"missing.z\" \"out.shd\"\n"
                                         "MakeTexture \"a.png\" \"a.tdl\" \"sideways\" \"clamp\" \"box\" 1 1\n"
                                         "MakeLatLongEnvironment \"a.png\" \"a.tdl\" \"box\" 0 1\n"
                                         "Shutter 1 0\nMotionBegin [1 0]\nFrameBegin 1\nWorldBegin\n"
                                         "MotionBegin [0 1]\nTranslate 1 0 0\nMotionEnd\nWorldEnd\nFrameEnd\n"
                                         "MakeCubeFaceEnvironment \"a\" \"a\" \"a\" \"a\" \"a\" \"a\" \"c.tdl\" 60 \"box\" 1 1\n"
                                         "MakeCubeFaceEnvironment \"a\" \"a\" \"\" \"a\" \"a\" \"a\" \"c.tdl\" 90 \"box\" 1 1\n");
    EXPECT_EQ(run.exitCode, 1);
    // Blobbies reading floats past the end, with an unknown opcode, with a result named before it is computed
    // and with fewer leaves than declared; a trim curve of order one.
    const RenderRun blobs = renderRib(dir, "Format 32 32 1\nWorldBegin\nBlobby 1 [1001 5] [1 0 0] [\"\"]\n"
                                           "Blobby 1 [1001 0 77] [1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1] [\"\"]\n"
                                           "Blobby 1 [1001 0 0 2 0 3] [1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1] [\"\"]\n"
                                           "Blobby 2 [1001 0] [1 0 0 0 0 1 0 0 0 0 1 0 0 0 0 1] [\"\"]\n"
                                           "TrimCurve [1] [1] [0 1] [0] [1] [1] [0] [0] [1]\nWorldEnd\n");
    EXPECT_EQ(blobs.exitCode, 1);
    for (const char* where : {"scene.rib:3:", "scene.rib:4:", "scene.rib:5:", "scene.rib:6:", "scene.rib:7:"})
        EXPECT_TRUE(blobs.err.contains(where)) << where << " in " << blobs.err.toStdString();
    for (const char* where :
         {"scene.rib:4:", "scene.rib:5:", "scene.rib:6:", "scene.rib:7:", "scene.rib:9:", "scene.rib:10:", "scene.rib:11:",
          "scene.rib:12:", "scene.rib:13:", "scene.rib:14:", "scene.rib:19:", "scene.rib:22:", "scene.rib:23:"})
        EXPECT_TRUE(run.err.contains(where)) << where << " in " << run.err.toStdString();
}

TEST(RenderdlTest, ProgressCountsUpToOneHundredPercent)
{
    QTemporaryDir dir;
    const RenderRun run = renderRib(
        dir, kCamera + "WorldBegin\nSurface \"constant\"\nTranslate 0 0 5\nSphere 1 -1 1 360\nWorldEnd\n", {"-progress"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.last(), "100%");
    EXPECT_FALSE(run.image.isNull());
}

TEST(RenderdlTest, CommandLineFaultsExitWithOne)
{
    for (const QStringList& args : {QStringList{}, QStringList{"-bogus", "x.rib"}, QStringList{"missing.rib"}}) {
        QProcess process;
        process.start(QString::fromStdString(stageDir()) + "/utilities/renderdl", args);
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), 1) << args.join(' ').toStdString();
        EXPECT_FALSE(process.readAllStandardError().isEmpty());
    }
}

namespace {

// A unit sphere resting 0.5 above a floor, under a spot light 6 up shining straight down.
// The first frame renders the light's shadow map (with the given requests before its
// world); the second shows the sphere from the side, lit by the light with the given
// parameters, after the given requests.
const std::string kSphereOverFloor = "Surface \"matte\"\nPolygon \"P\" [-10 0 -10 10 0 -10 10 0 10 -10 0 10]\n"
                                     "TransformBegin\nTranslate 0 1.5 0\nSphere 1 -1 1 360\nTransformEnd\nWorldEnd\n";

std::string shadowMapFrame(const std::string& requests)
{
    return "FrameBegin 1\nFormat 256 256 1\n" + requests +
           "Display \"spot.shd\" \"shadow\" \"z\"\nProjection \"perspective\" \"fov\" [40]\n"
           "Rotate -90 1 0 0\nTranslate 0 -6 0\nWorldBegin\n" +
           kSphereOverFloor + "FrameEnd\n";
}

std::string spotLitSphere(const std::string& mapRequests, const std::string& requests, const std::string& light)
{
    return shadowMapFrame(mapRequests) + "FrameBegin 2\nFormat 64 64 1\n" + requests +
           "Display \"out.png\" \"png\" \"rgba\"\nProjection \"perspective\" \"fov\" [40]\nTranslate 0 -1.5 6\nWorldBegin\n"
           "LightSource \"shadowspot\" 1 \"from\" [0 6 0] \"to\" [0 0 0] \"coneangle\" [0.6] \"intensity\" [40] " +
           light + "\n" + kSphereOverFloor + "FrameEnd\n";
}

// Pixels of the sphere (the rows above the floor) that its own shadow darkens where the
// unshadowed picture is lit.
int selfShadowedPixels(const QImage& shadowed, const QImage& unshadowed)
{
    int count = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < unshadowed.width(); ++x)
            count += luminance(unshadowed, x, y) > 30 && luminance(shadowed, x, y) + 8 < luminance(unshadowed, x, y);
    return count;
}

} // namespace

// The lit side of a sphere shows no self-shadowing rings when the map keeps the depth
// halfway into the sphere or the lookup is biased enough; the light's own "bias" wins over
// the option. Both the built-in light and the staged compiled one follow them.
TEST(RenderdlTest, ShadowMapsKeepTheLitSideClearOfItsOwnShadow)
{
    const std::string compiled = "Option \"searchpath\" \"shader\" [\"" + stageDir() + "/shaders\"]\n";
    const std::string map = "\"shadowname\" [\"spot.shd\"]";
    struct Case {
        const char* what;
        std::string mapRequests, requests, light;
        bool clear;
    };
    const Case cases[] = {
        {"a midpoint depth filter", "Hider \"hidden\" \"depthfilter\" \"midpoint\"\n", "", map, true},
        {"the shadow bias option", "", "Option \"shadow\" \"bias\" [0.3]\n", map, true},
        {"the light's bias", "", "", map + " \"bias\" [0.3]", true},
        {"no bias at all", "", "", map + " \"bias\" [0]", false},
        {"the light's bias over the option", "", "Option \"shadow\" \"bias\" [0.3]\n", map + " \"bias\" [0]", false},
    };
    for (const std::string& shaders : {std::string(), compiled}) {
        QTemporaryDir dir;
        const RenderRun unshadowed = renderRib(dir, spotLitSphere("", shaders, "\"shadowname\" [\"\"]"));
        ASSERT_FALSE(unshadowed.image.isNull()) << unshadowed.err.toStdString();
        for (const Case& c : cases) {
            const RenderRun run = renderRib(dir, spotLitSphere(c.mapRequests, shaders + c.requests, c.light));
            ASSERT_EQ(run.exitCode, 0) << c.what << ": " << run.err.toStdString();
            const int rings = selfShadowedPixels(run.image, unshadowed.image);
            const char* light = shaders.empty() ? " (built-in light)" : " (compiled light)";
            if (c.clear)
                EXPECT_EQ(rings, 0) << c.what << light;
            else
                EXPECT_GT(rings, 20) << c.what << light;
            // The floor stays in the sphere's shadow below it.
            EXPECT_LT(luminance(run.image, 32, 56), luminance(unshadowed.image, 32, 56) / 2) << c.what << light;
        }
    }
}

// Each depth filter takes a pixel's depth from its samples as it says: within the sphere the
// samples agree, on its outline max and average look past it, midpoint stops halfway to
// the sphere's far side and leaves the floor, with nothing behind it, out of the map.
TEST(RenderdlTest, HiderDepthFilterDecidesTheShadowMapDepths)
{
    QTemporaryDir dir;
    std::map<std::string, std::vector<float>> depths;
    for (const char* filter : {"min", "max", "average", "midpoint"}) {
        const RenderRun run = renderRib(
            dir, shadowMapFrame("PixelSamples 4 4\nHider \"hidden\" \"depthfilter\" \"" + std::string(filter) + "\"\n"));
        ASSERT_EQ(run.exitCode, 0) << filter << ": " << run.err.toStdString();
        std::string error;
        const auto map = DlShadowMap::read(dir.filePath("spot.shd").toStdString(), &error);
        ASSERT_TRUE(map) << error;
        depths[filter] = map->depth;
    }
    const size_t centre = 128 * 256 + 128, floor = 10 * 256 + 10;
    EXPECT_NEAR(depths["min"][centre], 3.5f, 0.05f);
    EXPECT_NEAR(depths["max"][centre], 3.5f, 0.05f);
    EXPECT_NEAR(depths["average"][centre], 3.5f, 0.05f);
    EXPECT_NEAR(depths["midpoint"][centre], 4.5f, 0.05f);
    EXPECT_NEAR(depths["min"][floor], 6.0f, 0.05f);
    EXPECT_GT(depths["midpoint"][floor], 1e29f);
    int outline = 0;
    for (size_t i = 0; i < depths["min"].size(); ++i) {
        EXPECT_LE(depths["min"][i], depths["average"][i] + 1e-3f) << i;
        EXPECT_LE(depths["average"][i], depths["max"][i] + 1e-3f) << i;
        outline += depths["min"][i] + 0.1f < depths["average"][i] && depths["average"][i] + 0.1f < depths["max"][i];
    }
    EXPECT_GT(outline, 20);
    // An unknown filter is named and the nearest depth kept.
    const RenderRun unknown = renderRib(dir, shadowMapFrame("Hider \"hidden\" \"depthfilter\" \"median\"\n"));
    EXPECT_EQ(unknown.exitCode, 0);
    EXPECT_TRUE(unknown.err.contains("unknown \"depthfilter\" \"median\"")) << unknown.err.toStdString();
}

// Quadrics whose size or sweep changes between the keys of a motion block are blurred
// from one shape to the next; keys that cannot be blended are named with their request,
// line and reason, and the first is drawn still.
TEST(RenderdlTest, DeformingQuadricsBlurBetweenTheirKeys)
{
    const std::string open = kCamera + "Shutter 0 1\nPixelSamples 4 4\nWorldBegin\nSurface \"constant\"\nTranslate 0 0 5\n";
    struct Case {
        const char* what;
        std::string keys;
        int fullX, partialX, emptyX; // along the middle row
    };
    // Radius 0.5 reaches about 6 pixels from the middle, radius 1 about 12.
    const Case blurred[] = {
        {"a sphere of growing radius", "Sphere 0.5 -0.5 0.5 360\nSphere 1 -1 1 360\n", 16, 25, 30},
        {"a disk of growing radius", "Disk 0 0.5 360\nDisk 0 1 360\n", 16, 7, 1},
        // Seen across its axis, a quarter sweep covers the right half only.
        {"a cylinder of growing sweep", "Cylinder 1 -1 1 90\nCylinder 1 -1 1 360\n", 22, 10, 1},
    };
    for (const Case& c : blurred) {
        QTemporaryDir dir;
        const std::string axis = std::string(c.what).find("cylinder") != std::string::npos ? "Rotate 90 1 0 0\n" : "";
        const RenderRun run = renderRib(dir, open + axis + "MotionBegin [0 1]\n" + c.keys + "MotionEnd\nWorldEnd\n");
        ASSERT_EQ(run.exitCode, 0) << c.what << ": " << run.err.toStdString();
        EXPECT_FALSE(run.err.contains("MotionEnd")) << run.err.toStdString();
        EXPECT_EQ(qAlpha(run.image.pixel(c.fullX, 16)), 255) << c.what;
        const int partial = qAlpha(run.image.pixel(c.partialX, 16));
        EXPECT_GT(partial, 10) << c.what;
        EXPECT_LT(partial, 245) << c.what;
        EXPECT_EQ(qAlpha(run.image.pixel(c.emptyX, 16)), 0) << c.what;
    }
    struct Refused {
        const char* keys;
        const char* message;
    };
    const Refused refused[] = {
        {"PointsPolygons [3] [0 1 3] \"P\" [-1 -1 0 1 -1 0 5 5 0 0 1 0]\n"
         "PointsPolygons [3 3] [0 1 2 1 3 2] \"P\" [-1 -1 0 1 -1 0 5 5 0 0 1 0]\n",
         "scene.rib:12: RiMotionEnd: the keys of PointsPolygons at scene.rib:10 cannot be blended: the keys differ in their "
         "face count"},
        {"Sphere 1 -1 1 360\nCylinder 1 -1 1 360\n",
         "scene.rib:12: RiMotionEnd: the keys of Sphere at scene.rib:10 cannot be blended: the keys are different requests "
         "(Sphere and Cylinder)"},
        {"Sphere 1 -1 1 360\n", "the keys of Sphere at scene.rib:10 cannot be blended: 1 keys for 2 times"},
    };
    for (const Refused& c : refused) {
        QTemporaryDir dir;
        const RenderRun run = renderRib(dir, open + "MotionBegin [0 1]\n" + c.keys + "MotionEnd\nWorldEnd\n");
        EXPECT_EQ(run.exitCode, 1) << c.keys;
        EXPECT_TRUE(run.err.contains(c.message)) << run.err.toStdString();
        EXPECT_EQ(qAlpha(run.image.pixel(16, 16)), 255) << c.keys << ": the first key is drawn";
    }
}

namespace {

// The lines of a run's messages that contain all the given texts.
int linesWith(const RenderRun& run, const QStringList& texts)
{
    int count = 0;
    for (const QString& line : run.err.split('\n', Qt::SkipEmptyParts)) {
        bool all = true;
        for (const QString& text : texts)
            all = all && line.contains(text);
        count += all;
    }
    return count;
}

// A unit sphere 5 units away filling the middle of the 32x32 frame, in the given surface.
std::string sphereIn(const std::string& surface, const std::string& options = std::string())
{
    return kCamera + options + "WorldBegin\nSurface \"" + surface + "\"\nTranslate 0 0 5\nSphere 1 -1 1 360\nWorldEnd\n";
}

} // namespace

TEST(RenderdlTest, StandardOptionsAndAttributesAreAcceptedAndNamedOnceWhenTheyChangeNothing)
{
    QTemporaryDir dir;
    // Each is given twice: the second time says nothing more.
    const std::string settings = "Attribute \"light\" \"shadows\" [\"on\"]\nAttribute \"visibility\" \"trace\" [1] "
                                 "\"transmission\" [1]\nAttribute \"shade\" \"transmissionhitmode\" [\"primitive\"]\n"
                                 "Attribute \"dice\" \"rasterorient\" [0]\nAttribute \"trimcurve\" \"sense\" [\"inside\"]\n";
    const std::string options = "Option \"limits\" \"eyesplits\" [10]\nOption \"limits\" \"gridsize\" [256] "
                                "\"texturememory\" [65536]\nOption \"trace\" \"specularthreshold\" [10]\n"
                                "Option \"shadow\" \"bias0\" [0.1]\nOption \"limits\" \"eyesplits\" [12]\n";
    const RenderRun run = renderRib(dir, kCamera + options + "WorldBegin\n" + settings + settings +
                                             "Surface \"constant\"\nTranslate 0 0 5\nSphere 1 -1 1 360\nWorldEnd\n");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_FALSE(run.image.isNull()) << run.err.toStdString();
    EXPECT_EQ(qAlpha(run.image.pixel(16, 16)), 255);
    for (const QString& named :
         {"RiOption: \"limits\" \"eyesplits\"", "RiOption: \"limits\" \"gridsize\"", "RiOption: \"limits\" \"texturememory\"",
          "RiOption: \"trace\" \"specularthreshold\"", "RiOption: \"shadow\" \"bias0\"", "RiAttribute: \"light\" \"shadows\"",
          "RiAttribute: \"visibility\" \"trace\"", "RiAttribute: \"visibility\" \"transmission\"",
          "RiAttribute: \"shade\" \"transmissionhitmode\"", "RiAttribute: \"dice\" \"rasterorient\"",
          "RiAttribute: \"trimcurve\" \"sense\""})
        EXPECT_EQ(linesWith(run, {"renderdl: info: ", named}), 1) << named.toStdString() << " in " << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("warning")) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains("error")) << run.err.toStdString();
}

TEST(RenderdlTest, AnUnknownParameterIsWarnedAboutAndTheFrameStillRenders)
{
    // Each scene and the texts of the one warning line it gives.
    const struct {
        const char* what;
        std::string rib;
        QStringList warning;
    } cases[] = {
        {"an unknown option parameter",
         sphereIn("constant", "Option \"limits\" \"nosuchlimit\" [3]\n"),
         {"warning", "scene.rib:4:", "\"nosuchlimit\""}},
        {"an unknown attribute parameter beside a known one",
         kCamera + "WorldBegin\nAttribute \"cull\" \"nosuchcull\" [1] \"backfacing\" [0]\nSurface \"constant\"\n"
                   "Translate 0 0 5\nSphere 1 -1 1 360\nWorldEnd\n",
         {"warning", "scene.rib:5:", "\"nosuchcull\""}},
        {"an unknown shader parameter",
         kCamera + "WorldBegin\nSurface \"constant\" \"nosuchknob\" [1 2 3]\n"
                   "Translate 0 0 5\nSphere 1 -1 1 360\nWorldEnd\n",
         {"warning", "scene.rib:5:", "\"nosuchknob\""}},
        {"an attribute given as another type than declared here, as other renderers declare it",
         kCamera + "WorldBegin\nAttribute \"visibility\" \"transmission\" [\"opaque\"] \"camera\" [1]\nSurface \"constant\"\n"
                   "Translate 0 0 5\nSphere 1 -1 1 360\nWorldEnd\n",
         {"warning", "scene.rib:5:", "\"transmission\" is an integer"}},
        {"a standard option's parameter under another option",
         sphereIn("constant", "Option \"render\" \"eyesplits\" [3]\n"),
         {"warning", "\"eyesplits\""}},
    };
    for (const auto& c : cases)
        renderAndCheck({c.what, c.rib, [&](const RenderRun& r) {
                            EXPECT_EQ(qAlpha(r.image.pixel(16, 16)), 255);
                            EXPECT_FALSE(r.err.contains("error")) << r.err.toStdString();
                            EXPECT_EQ(linesWith(r, c.warning), 1);
                        }});
}

TEST(RenderdlTest, ShadersAreFoundBesideTheRibFileThenInTheCurrentFolderThenAmongTheStagedOnes)
{
    // The RIB file is in scene/, renderdl runs in the folder above it.
    const QString red = "surface tint() { Oi = Os; Ci = color(1, 0, 0); }";
    const QString green = "surface tint() { Oi = Os; Ci = color(0, 1, 0); }";
    struct PathCase {
        const char* what;
        bool besideRib, inCurrentFolder;
        std::string searchPath; // empty: no searchpath option
        QRgb expected;
    };
    const PathCase cases[] = {
        {"a shader beside the RIB file, without any search-path option", true, false, "", qRgb(255, 0, 0)},
        {"a shader in the current folder", false, true, "", qRgb(0, 255, 0)},
        {"the RIB file's folder comes before the current one", true, true, "", qRgb(255, 0, 0)},
        {"'@' stands for the default folders", true, false, "elsewhere:@", qRgb(255, 0, 0)},
        {"'&' stands for the path as it was, here the default", false, true, "elsewhere;&", qRgb(0, 255, 0)},
        {"a path without '@' or '&' leaves the defaults out: the built-in matte model, black without lights", true, true,
         "elsewhere", qRgb(0, 0, 0)},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir("scene"));
        const QString scene = dir.filePath("scene");
        if (c.besideRib)
            compileRenderdlShader(scene, "tint", red);
        if (c.inCurrentFolder)
            compileRenderdlShader(dir.path(), "tint", green);
        const std::string option =
            c.searchPath.empty() ? std::string() : "Option \"searchpath\" \"shader\" [\"" + c.searchPath + "\"]\n";
        writeText(QDir(scene).filePath("scene.rib"), kCamera + option +
                                                         "WorldBegin\nColor [1 1 1]\nSurface \"tint\"\n"
                                                         "Translate 0 0 5\nSphere 1 -1 1 360\nWorldEnd\n");
        const RenderRun run = runRenderdl(dir.path(), {"scene/scene.rib"});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        ASSERT_FALSE(run.image.isNull()) << run.err.toStdString();
        EXPECT_EQ(run.image.pixel(16, 16) & 0xffffff, c.expected & 0xffffff) << run.err.toStdString();
    }
    // The standard shaders are staged: "matte" runs as compiled, without a warning naming it unknown.
    QTemporaryDir dir;
    const RenderRun staged = renderRib(dir, sphereIn("matte"));
    EXPECT_EQ(staged.exitCode, 0) << staged.err.toStdString();
    EXPECT_FALSE(staged.err.contains("unknown shader")) << staged.err.toStdString();
}

TEST(RenderdlTest, ThePoleOfASphereShadesAsItsNeighbours)
{
    // The sphere's lower pole faces the camera and the light at the centre of the frame; the
    // shading falls off smoothly from it, with no darker ring around the first row of the grid.
    for (const char* sphere : {"Sphere 1 -1 1 360", "Sphere 1 -1 0.5 360", "Sphere 2 -2 -1 360"}) {
        SCOPED_TRACE(sphere);
        QTemporaryDir dir;
        const RenderRun run =
            renderRib(dir, "Format 128 128 1\nDisplay \"out.png\" \"png\" \"rgba\"\n"
                           "Projection \"perspective\" \"fov\" [30]\nWorldBegin\n"
                           "LightSource \"distantlight\" 1 \"from\" [0 0 0] \"to\" [0 0 1] \"intensity\" [0.8]\n"
                           "Surface \"matte\"\nTranslate 0 0 5\n" +
                               std::string(sphere) + "\nWorldEnd\n");
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const float pole = luminance(run.image, 64, 64);
        EXPECT_GT(pole, 150);
        // Outwards in four directions the light's cosine falls slowly (under 5% in 12 pixels of
        // the sphere's 48), never by more than a level or two from one pixel to the next and never up.
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
            float previous = pole;
            for (int d = 1; d <= 12; ++d) {
                const float here = luminance(run.image, 64 + d * dx, 64 + d * dy);
                EXPECT_LE(here, previous + 1) << "at " << d << " pixels";
                EXPECT_GE(here, previous - 2) << "at " << d << " pixels";
                EXPECT_GT(here, pole * 0.95f) << "at " << d << " pixels";
                previous = here;
            }
        }
    }
}

TEST(RenderdlTest, InstancesTakeTheColourAndOpacityOfTheirObjectBlock)
{
    // Object 1 is red and half opaque in its block, object 2 has no colour of its own; the blue
    // given after the blocks is the instances' colour, and the block's red does not outlast it.
    const std::string rib =
        kCamera + "WorldBegin\nSurface \"constant\"\nObjectBegin 1\nColor [1 0 0]\nOpacity [0.5 0.5 0.5]\n"
                  "Sphere 0.4 -0.4 0.4 360\nObjectEnd\nObjectBegin 2\nSphere 0.4 -0.4 0.4 360\nObjectEnd\n"
                  "Translate 0 0 5\nAttributeBegin\nColor [0 0 1]\nTranslate -0.9 0 0\nObjectInstance 1\nTranslate 0.9 0 0\n"
                  "ObjectInstance 2\nAttributeEnd\nTranslate 0.9 0 0\nSphere 0.4 -0.4 0.4 360\nWorldEnd\n";
    renderAndCheck({"three spheres in a row", rib, [](const RenderRun& r) {
                        const QRgb left = r.image.pixel(7, 16), middle = r.image.pixel(16, 16), right = r.image.pixel(25, 16);
                        // Its front and back, half opaque each, cover three quarters.
                        EXPECT_NEAR(qAlpha(left), 191, 3);
                        EXPECT_EQ(left & 0xffffffu, qRgb(255, 0, 0) & 0xffffffu);
                        EXPECT_EQ(middle & 0xffffffu, qRgb(0, 0, 255) & 0xffffffu);
                        EXPECT_EQ(qAlpha(middle), 255);
                        EXPECT_EQ(right & 0xffffffu, qRgb(255, 255, 255) & 0xffffffu);
                    }});
}

TEST(RenderdlTest, AFramebufferDisplayIsWrittenToAFileNamedAfterIt)
{
    QTemporaryDir dir;
    const RenderRun run =
        renderRib(dir, "Format 32 32 1\nDisplay \"out.png\" \"png\" \"rgba\"\nDisplay \"+x\" \"framebuffer\" \"rgb\"\n"
                       "Projection \"perspective\" \"fov\" [30]\nWorldBegin\nSurface \"constant\"\nTranslate 0 0 5\n"
                       "Sphere 1 -1 1 360\nWorldEnd\n");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(linesWith(run, {"warning", "framebuffer", "\"x.tif\""}), 1) << run.err.toStdString();
    EXPECT_EQ(run.err.count("framebuffer"), 1) << run.err.toStdString();
    const QImage written(dir.filePath("x.tif"));
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), QSize(32, 32));
    EXPECT_EQ(written.pixel(16, 16) & 0xffffffu, run.image.pixel(16, 16) & 0xffffffu);
    EXPECT_EQ(qAlpha(run.image.pixel(16, 16)), 255);
}

TEST(RenderdlTest, AFramebufferLeavesTheFileOfAnotherDisplayOfTheSameName)
{
    // A file and a window of one name is a common pair; the window stands for nothing here.
    struct Case {
        const char* displays;
        const char* file;
    };
    for (const Case& c :
         {Case{"Display \"name.tif\" \"file\" \"rgba\"\nDisplay \"+name.tif\" \"framebuffer\" \"rgb\"\n", "name.tif"},
          Case{"Display \"+name.tif\" \"framebuffer\" \"rgb\"\nDisplay \"+./name.tif\" \"tiff\" \"rgba\"\n", "name.tif"},
          Case{"Display \"shot\" \"framebuffer\" \"rgb\"\nDisplay \"+shot.tif\" \"framebuffer\" \"rgb\"\n"
               "Display \"+out.png\" \"png\" \"rgba\"\n",
               "shot.tif"}}) {
        QTemporaryDir dir;
        const RenderRun run = renderRib(dir, std::string("Format 32 32 1\n") + c.displays +
                                                 "Projection \"perspective\" \"fov\" [30]\nWorldBegin\nSurface \"constant\"\n"
                                                 "Translate 0 0 5\nSphere 1 -1 1 360\nWorldEnd\n");
        ASSERT_EQ(run.exitCode, 0) << c.displays << run.err.toStdString();
        EXPECT_EQ(linesWith(run, {"renderdl: info: ", "framebuffer", "written by another display"}), 1)
            << c.displays << run.err.toStdString();
        const QImage written(dir.filePath(c.file));
        ASSERT_FALSE(written.isNull()) << c.displays;
        const bool fileHasAlpha = QString(c.file) == "name.tif";
        EXPECT_EQ(written.hasAlphaChannel(), fileHasAlpha) << c.displays;
        EXPECT_EQ(qAlpha(written.pixel(16, 16)), 255) << c.displays;
        if (fileHasAlpha)
            EXPECT_EQ(qAlpha(written.pixel(0, 0)), 0) << c.displays;
        EXPECT_GT(qRed(written.pixel(16, 16)), 200) << c.displays;
    }
}

TEST(RenderdlTest, MessagesGiveTheLineOfTheirOwnRequest)
{
    // Line 6 sets a flatness no sphere near the eye can be diced to: the set-up threads report
    // it for the sphere of line 8. The sphere of lines 9 and 10 has too few colours on its
    // second line; line 11's unknown parameter and line 12's unknown shader are reported there.
    QTemporaryDir dir;
    const RenderRun run = renderRib(
        dir, "Format 128 128 1\nDisplay \"out.png\" \"png\" \"rgba\"\nProjection \"perspective\" \"fov\" [30]\n"
             "WorldBegin\nSurface \"constant\"\nGeometricApproximation \"flatness\" 0\nTranslate 0 0 1.2\n"
             "Sphere 1 -1 1 360\nSphere 0.5 -0.5 0.5 360\n  \"Cs\" [1 0]\nPolygon \"P\" [0 0 0 1 0 0 1 1 0] \"nosuch\" [1]\n"
             "Surface \"nosuchshader\"\nWorldEnd\n");
    struct Located {
        const char* where;
        const char* what;
    };
    for (const Located& l : {Located{"scene.rib:8: ", "diced coarser"}, Located{"scene.rib:9: ", "\"Cs\""},
                             Located{"scene.rib:11: ", "\"nosuch\""}, Located{"scene.rib:12: ", "\"nosuchshader\""}})
        EXPECT_EQ(linesWith(run, {l.where, l.what}), 1) << l.where << l.what << " in " << run.err.toStdString();
}

TEST(RenderdlTest, ATubeCarvedFromACylinderIsOpenThroughItsCoincidentCaps)
{
    // The hole's caps lie in the planes of the cylinder's caps; seen along its axis the tube is a
    // ring around a hole that shows nothing, where the caps met at one place used to show speckles.
    QTemporaryDir dir;
    const RenderRun run = renderRib(
        dir, "Format 64 64 1\nDisplay \"out.png\" \"png\" \"rgba\"\nProjection \"perspective\" \"fov\" [40]\nWorldBegin\n"
             "Surface \"constant\"\nTranslate 0 0 5\nSolidBegin \"difference\"\nSolidBegin \"primitive\"\n"
             "Cylinder 1 -1 1 360\nDisk 1 1 360\nDisk -1 1 360\nSolidEnd\nSolidBegin \"primitive\"\n"
             "Cylinder 0.6 -1 1 360\nDisk 1 0.6 360\nDisk -1 0.6 360\nSolidEnd\nSolidEnd\nWorldEnd\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Through the hole the far opening is about 9 pixels across its radius.
    int shown = 0;
    for (int y = 26; y <= 38; ++y)
        for (int x = 26; x <= 38; ++x)
            shown += (x - 32) * (x - 32) + (y - 32) * (y - 32) <= 36 && qAlpha(run.image.pixel(x, y)) != 0;
    EXPECT_EQ(shown, 0);
    for (const auto& [x, y] : {std::pair{32 + 17, 32}, std::pair{32 - 17, 32}, std::pair{32, 32 + 17}, std::pair{32, 32 - 17}})
        EXPECT_EQ(qAlpha(run.image.pixel(x, y)), 255) << x << ", " << y;
}
