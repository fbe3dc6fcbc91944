/*
 * Renders tiny scenes through the Ri calls and reads single pixels back to see where geometry,
 * crops, textures, shadows, holes and culling end up; other tests call the mesh builders or
 * transform points directly. For a render, renderSmall empties the shared image, points the
 * display at smallBucket and runs the test's world, while that callback copies the arriving
 * buckets into the image. The renders share one image, so a test has to read its pixels before it
 * renders again. Builder tests compare triangles, points and error texts with values worked out
 * beforehand.
 */
#include "delightfixture.h"

#include "dlpolygonmesh.h"
#include "dlshadowmap.h"

#include <QImage>

#include <cmath>
#include <functional>

namespace {

// At file level because smallBucket is a plain function that ignores its last argument, so it has
// no other way to find the destination. It holds the latest render until renderSmall resets it.
BucketImage smallImage;

bool smallBucket(int x, int y, int w, int h, const unsigned char* rgba, void*)
{
    smallImage.add(x, y, w, h, rgba);
    return true;
}

// Renders a world with a constant surface through bitmap.dpy; options run before the world.
void renderSmall(int w, int h, const std::function<void()>& world, const std::function<void()>& options = {})
{
    // Uses the same w and h as the display below, and comes first so that pixels and hit counts
    // left by the previous render cannot satisfy a check on this one.
    smallImage.reset(w, h);
    RiBegin(nullptr);
    displayToBuckets("test", w, h, 2, &smallBucket);
    RtFloat fov = 40;
    RiProjection(RI_PERSPECTIVE, RI_FOV, &fov, RI_NULL);
    renderConstantWorld(world, options);
}

// The name labels a failed expectation; issue sends the primitive together with the transform that
// turns it towards the view, where one is needed.
struct PrimitiveCase {
    const char* name;
    std::function<void()> issue;
};

// Counter-clockwise from the lower left corner, in the plane z = 0. The order matters: the index
// lists below follow the outline, and the culling test depends on this winding.
RtPoint quad[4] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};

} // namespace

// Every primitive covers the centre of the frame and leaves the corner empty.
TEST(GeometryTest, EveryPrimitiveRendersWhereItIs)
{
    // Static because the bicubic patch case names it in a lambda that captures nothing, which a
    // plain local array would not allow.
    static RtPoint patch16[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            // Dividing by 1.5 and taking off 1 spreads the indices 0, 1, 2, 3 over -1, -0.33,
            // 0.33, 1.
            patch16[j * 4 + i][0] = i / 1.5f - 1;
            patch16[j * 4 + i][1] = j / 1.5f - 1;
            // Moves the four inner control points out of the plane and leaves the twelve on the
            // rim at z 0, so the patch is curved inside a flat outline.
            patch16[j * 4 + i][2] = (i == 1 || i == 2) && (j == 1 || j == 2) ? -0.5f : 0.0f;
        }
    const PrimitiveCase cases[] = {
        {"sphere", [] { RiSphere(1, -1, 1, 360, RI_NULL); }},
        {"cylinder",
         [] {
             // A cylinder runs along z and has no caps, so end on the view would pass straight
             // through it. The quarter turn brings its wall across the centre.
             RiRotate(90, 1, 0, 0);
             RiCylinder(0.5f, -1, 1, 360, RI_NULL);
         }},
        {"cone", [] { RiCone(1, 1, 360, RI_NULL); }},
        {"disk", [] { RiDisk(0, 1, 360, RI_NULL); }},
        {"torus",
         [] {
             // Face on, the hole of radius 0.7 - 0.35 = 0.35 would leave the centre empty. From
             // the side, the front of the tube crosses it.
             RiRotate(90, 1, 0, 0);
             RiTorus(0.7f, 0.35f, 0, 360, 360, RI_NULL);
             RiDisk(0, 0.4f, 360, RI_NULL);
         }},
        {"paraboloid",
         [] {
             // The half turn takes z to -z, so the rim goes from z 1 to z -1 while the tip stays
             // at 0.
             RiRotate(180, 1, 0, 0);
             RiParaboloid(1, 0, 1, 360, RI_NULL);
         }},
        {"hyperboloid",
         [] {
             RtPoint a = {1, 0, -0.5f}, b = {0, 1, 0.5f};
             // Sweeping the segment from a to b about z gives an open tube. Its midpoint (0.5,
             // 0.5, 0) lies 0.707 from the axis, so this too has to be turned on its side to cover
             // the centre.
             RiRotate(90, 1, 0, 0);
             RiHyperboloid(a, b, 360, RI_NULL);
             RiDisk(0, 0.8f, 360, RI_NULL);
         }},
        {"polygon", [] { RiPolygon(4, RI_P, quad, RI_NULL); }},
        {"general polygon",
         [] {
             RtInt n[1] = {4};
             RiGeneralPolygon(1, n, RI_P, quad, RI_NULL);
         }},
        {"points polygons",
         [] {
             // Two triangles that share the diagonal from vertex 0 to vertex 2.
             RtInt n[2] = {3, 3}, v[6] = {0, 1, 2, 0, 2, 3};
             RiPointsPolygons(2, n, v, RI_P, quad, RI_NULL);
         }},
        {"points general polygons",
         [] {
             // One polygon with one loop, the loop has four vertices, and v indexes them: the
             // three arrays nest in that order.
             RtInt l[1] = {1}, n[1] = {4}, v[4] = {0, 1, 2, 3};
             RiPointsGeneralPolygons(1, l, n, v, RI_P, quad, RI_NULL);
         }},
        {"subdivision mesh",
         [] {
             // A single face whose edges are all boundaries, sent with 0 tags and therefore null
             // tag arrays. It is still expected to cover the centre.
             RtInt n[1] = {4}, v[4] = {0, 1, 2, 3};
             RiSubdivisionMesh(RI_CATMULLCLARK, 1, n, v, 0, nullptr, nullptr, nullptr, nullptr, RI_P, quad, RI_NULL);
         }},
        {"bilinear patch",
         [] {
             // Patch points go row by row, not around the outline, so the last two are swapped
             // compared with quad. In quad's order the patch would cross over itself.
             RtPoint p[4] = {{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}};
             RiPatch(RI_BILINEAR, RI_P, p, RI_NULL);
         }},
        {"bicubic patch", [] { RiPatch(RI_BICUBIC, RI_P, patch16, RI_NULL); }},
        {"patch mesh",
         [] {
             // Two rows of three points make two patches that meet along x = 0, right beside the
             // pixel that is checked.
             RtPoint grid[6] = {{-1, -1, 0}, {0, -1, 0.2f}, {1, -1, 0}, {-1, 1, 0}, {0, 1, 0.2f}, {1, 1, 0}};
             RiPatchMesh(RI_BILINEAR, 3, RI_NONPERIODIC, 2, RI_NONPERIODIC, RI_P, grid, RI_NULL);
         }},
        {"nurbs patch",
         [] {
             RtPoint p[9] = {{-1, -1, 0}, {0, -1, 0}, {1, -1, 0}, {-1, 0, 0}, {0, 0, -1},
                             {1, 0, 0},   {-1, 1, 0}, {0, 1, 0},  {1, 1, 0}};
             // Three points of order 3 need 3 + 3 = 6 knots. With these end knots the patch is one
             // quadratic Bezier piece, and the middle point at z -1 pulls its centre to 0.5 * 0.5
             // * -1 = -0.25.
             RtFloat knots[6] = {0, 0, 0, 1, 1, 1};
             RiNuPatch(3, 3, knots, 0, 1, 3, 3, knots, 0, 1, RI_P, p, RI_NULL);
         }},
        {"points",
         [] {
             RtPoint p[1] = {{0, 0, 0}};
             RtFloat w = 0.5f;
             RiPoints(1, RI_P, p, RI_CONSTANTWIDTH, &w, RI_NULL);
         }},
        {"curves",
         [] {
             // Four points make exactly one cubic segment. They lie on a line, so the curve is a
             // straight band through the centre.
             RtPoint p[4] = {{-1, 0, 0}, {-0.3f, 0, 0}, {0.3f, 0, 0}, {1, 0, 0}};
             RtInt n[1] = {4};
             RtFloat w = 0.3f;
             RiCurves(RI_CUBIC, 1, n, RI_NONPERIODIC, RI_P, p, RI_CONSTANTWIDTH, &w, RI_NULL);
         }},
        {"object instance",
         [] {
             // Between begin and end the sphere is only retained; the instance call is what draws
             // it, so a covered centre shows that the instance works.
             RtObjectHandle h = RiObjectBegin();
             RiSphere(0.5f, -0.5f, 0.5f, 360, RI_NULL);
             RiObjectEnd();
             RiObjectInstance(h);
         }},
    };
    RiErrorHandler(RiErrorPrint);
    for (const PrimitiveCase& c : cases) {
        renderSmall(24, 24, c.issue);
        // With 24 pixels a side, pixel 12 is the first one right of and below the exact centre.
        EXPECT_EQ(smallImage.at(12, 12)[3], 255) << c.name;
        EXPECT_EQ(smallImage.at(0, 0)[3], 0) << c.name;
    }
}

TEST(GeometryTest, CropWindowDeliversCropRelativeBucketsWithExposure)
{
    renderSmall(
        40, 20,
        [] {
            RtColor grey = {0.25f, 0.25f, 0.25f};
            RiColor(grey);
            RiPolygon(4, RI_P, quad, RI_NULL);
        },
        [] {
            // Keeps x from 0.5 * 40 = 20 to 40 and y from 0 to 0.5 * 20 = 10, the upper right
            // quarter of the frame.
            RiCropWindow(0.5f, 1, 0, 0.5f);
            RiExposure(2, 2);
        });
    // The buckets arrive relative to the crop window: 20 x 10 pixels from (0, 0).
    int covered = 0;
    // Counts over the full 40 x 20 frame, so pixels delivered outside the crop's 20 x 10 area add
    // to the sum as well.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            covered += smallImage.hits[size_t(y) * 40 + x];
    EXPECT_EQ(covered, 20 * 10);
    // The sum alone would also fit buckets placed at frame positions. The first pixel must be hit,
    // and the first one of row 10, just below the crop, must not.
    EXPECT_EQ(smallImage.hits[0], 1);
    EXPECT_EQ(smallImage.hits[size_t(10) * 40], 0);
    // The quad's corner near the frame's centre is at the crop's lower left: (2 * 0.25)^(1/2) = 0.707.
    const unsigned char* p = smallImage.at(1, 9);
    EXPECT_EQ(p[3], 255);
    // 0.707 * 255 = 180.
    EXPECT_NEAR(p[0], 180, 2);
}

TEST(GeometryTest, MotionBlocksUseTheFirstSampleAndSpacesTransformPoints)
{
    RiBegin(nullptr);
    RiWorldBegin();
    RiTranslate(0, 0, 5);
    // Names the space as it is now, 5 along z; the translation in the motion block comes later and
    // does not move it.
    RiCoordinateSystem((RtToken) "ground");
    RtFloat times[2] = {0, 1};
    // The block gives one translation for time 0 and another for time 1. Using the first leaves x
    // at 1, where the second would give 7 and applying both 8.
    RiMotionBeginV(2, times);
    RiTranslate(1, 0, 0);
    RiTranslate(7, 0, 0);
    RiMotionEnd();
    RtPoint p[1] = {{0, 0, 0}};
    ASSERT_NE(RiTransformPoints(RI_OBJECT, RI_WORLD, 1, p), nullptr);
    EXPECT_FLOAT_EQ(p[0][0], 1);
    EXPECT_FLOAT_EQ(p[0][2], 5);
    RtPoint q[1] = {{0, 0, 0}};
    // No transform was set before the world began, so world and camera coincide and the origin of
    // "ground" comes out at z 5.
    ASSERT_NE(RiTransformPoints((RtToken) "ground", RI_CAMERA, 1, q), nullptr);
    EXPECT_FLOAT_EQ(q[0][2], 5);
    // An unknown space name is reported by a null result.
    EXPECT_EQ(RiTransformPoints((RtToken) "nowhere", RI_CAMERA, 1, q), nullptr);
    RiWorldEnd();
    RiEnd();
}

TEST(GeometryTest, TexturesAndShadowMapsReachTheShading)
{
    QTemporaryDir dir;
    const QString texture = dir.filePath("checker.png");
    QImage checker(2, 1, QImage::Format_RGB32);
    checker.setPixel(0, 0, qRgb(255, 0, 0));
    checker.setPixel(1, 0, qRgb(0, 0, 255));
    ASSERT_TRUE(checker.save(texture));
    // Has to outlive the render, because the world below passes a pointer into this string.
    const std::string texName = texture.toStdString();
    renderSmall(
        32, 16,
        [&] {
            RtLightHandle light = RiLightSource(RI_AMBIENTLIGHT, RI_NULL);
            (void)light;
            RtString tex = (RtString)texName.c_str();
            // Without the diffuse term the ambient light alone shows the texture, so the colours
            // do not depend on any light direction.
            RtFloat kd = 0;
            RiSurface(RI_MATTE, RI_TEXTURENAME, &tex, RI_KD, &kd, RI_NULL);
            // Matches the corners of big in order: s goes from 0 at the left edge to 1 at the
            // right, which puts red on the left half and blue on the right.
            RtFloat st[8] = {0, 0, 1, 0, 1, 1, 0, 1};
            RtPoint big[4] = {{-4, -4, 0}, {4, -4, 0}, {4, 4, 0}, {-4, 4, 0}};
            RiPolygon(4, RI_P, big, RI_ST, st, RI_NULL);
        },
        [] {
            // An empty shader path leaves the built-in model, which takes a texture; the staged
            // matte shader, found on the default path, has none.
            RtString none = (RtString) "";
            RiOption((RtToken) "searchpath", (RtToken) "shader", &none, RI_NULL);
        });
    // Columns 4 and 27 lie well to either side of the red and blue border at column 16, and the
    // loose limits leave room for blending between the two texels.
    EXPECT_GT(smallImage.at(4, 8)[0], 200);
    EXPECT_LT(smallImage.at(4, 8)[2], 50);
    EXPECT_GT(smallImage.at(27, 8)[2], 200);

    // A shadow map of a small sphere seen from the light darkens the wall behind it.
    const std::string map = dir.filePath("spot.shd").toStdString();
    const std::string dsm = stagedDriver("dsm.dpy");
    // Used for the map alone. From 5 units in front, the sphere of radius 0.5 throws a shadow of
    // radius about 0.5 * 8 / 5 = 0.8 on the wall, which is 8 units away.
    auto shadowScene = [] {
        RtPoint wall[4] = {{-4, -4, 3}, {4, -4, 3}, {4, 4, 3}, {-4, 4, 3}};
        RiPolygon(4, RI_P, wall, RI_NULL);
        RiSphere(0.5f, -0.5f, 0.5f, 360, RI_NULL);
    };
    // This pass writes the depth map and has to be finished before the lit render below opens the
    // file by name.
    RiBegin(nullptr);
    RiFormat(128, 128, 1);
    RiDisplay((RtToken)map.c_str(), (RtToken)dsm.c_str(), (RtToken) "z", RI_NULL);
    // At the wall's distance of 8 the map reaches 8 * tan(30) = 4.6 to each side, enough for the
    // whole wall, which ends at 4.
    RtFloat fov = 60;
    RiProjection(RI_PERSPECTIVE, RI_FOV, &fov, RI_NULL);
    RiWorldBegin();
    // Places the map's camera 5 units in front of the scene, where the spot light stands in the
    // second render. If the two differ, the shadow lands in the wrong place.
    RiTranslate(0, 0, 5);
    shadowScene();
    RiWorldEnd();
    RiEnd();
    renderSmall(32, 32, [&] {
        RtString name = (RtString)map.c_str();
        RtPoint from = {0, 0, -5}, to = {0, 0, 0};
        // The angle is in radians and the wall's corners are about 0.62 off the axis, inside the
        // cone. With inverse square falloff, 40 / (8 * 8) = 0.625 reaches the middle of the wall.
        RtFloat angle = 1.0f, intensity = 40;
        RiLightSource((RtToken) "shadowspot", RI_FROM, from, RI_TO, to, RI_SHADOWNAME, &name, RI_CONEANGLE, &angle, RI_INTENSITY,
                      &intensity, RI_NULL);
        // Replaces the constant surface that renderSmall's worlds start with, which would ignore
        // the light and its shadow.
        RiSurface(RI_MATTE, RI_NULL);
        RtPoint wall[4] = {{-4, -4, 3}, {4, -4, 3}, {4, 4, 3}, {-4, 4, 3}};
        RiPolygon(4, RI_P, wall, RI_NULL);
    });
    // Only the map knows the sphere: its shadow falls on the middle of the wall, the rest is lit.
    EXPECT_LT(smallImage.at(16, 16)[0], 10);
    EXPECT_GT(smallImage.at(28, 16)[0], 100);
}

TEST(GeometryTest, GeneralPolygonsKeepHolesAndConcaveNotches)
{
    // A square with a square hole, and an L shape whose notch is the upper right quarter.
    renderSmall(32, 32, [] {
        // The first four points go counter-clockwise around the outside, the last four clockwise
        // around the hole.
        RtPoint frame[8] = {{-1.5f, -1.5f, 0}, {1.5f, -1.5f, 0}, {1.5f, 1.5f, 0}, {-1.5f, 1.5f, 0},
                            {-0.8f, -0.8f, 0}, {-0.8f, 0.8f, 0}, {0.8f, 0.8f, 0}, {0.8f, -0.8f, 0}};
        RtInt loops[2] = {4, 4};
        RiGeneralPolygon(2, loops, RI_P, frame, RI_NULL);
    });
    EXPECT_EQ(smallImage.at(16, 16)[3], 0);
    // These two pixels lie on the rim between 0.8 and 1.5, above and to the left of the hole.
    EXPECT_EQ(smallImage.at(16, 4)[3], 255);
    EXPECT_EQ(smallImage.at(4, 16)[3], 255);
    renderSmall(32, 32, [] {
        // The outline turns inwards at vertex 3, the origin, which makes the face concave.
        RtPoint shape[6] = {{-1.5f, -1.5f, 0}, {1.5f, -1.5f, 0}, {1.5f, 0, 0}, {0, 0, 0}, {0, 1.5f, 0}, {-1.5f, 1.5f, 0}};
        RtInt nverts[1] = {6}, verts[6] = {0, 1, 2, 3, 4, 5};
        RiPointsPolygons(1, nverts, verts, RI_P, shape, RI_NULL);
    });
    EXPECT_EQ(smallImage.at(24, 8)[3], 0);    // notch: upper right
    EXPECT_EQ(smallImage.at(8, 8)[3], 255);   // upper left
    EXPECT_EQ(smallImage.at(24, 24)[3], 255); // lower right
}

#include "dlsubdivisionmesh.h"

TEST(GeometryTest, SubdivisionSmoothsAndHonoursTags)
{
    // Eight corners as flat x, y, z triples, each sqrt(3) = 1.73 from the origin.
    const std::vector<float> cube = {-1, -1, -1, 1, -1, -1, 1, 1, -1, -1, 1, -1, -1, -1, 1, 1, -1, 1, 1, 1, 1, -1, 1, 1};
    DlParamList params;
    DlParam P;
    P.spelled = P.name = "P";
    P.decl = DlDeclaration::parse("vertex point");
    P.floats = cube;
    params.params.push_back(P);
    const std::vector<int> faces(6, 4);
    const std::vector<int> verts = {0, 1, 2, 3, 5, 4, 7, 6, 4, 0, 3, 7, 1, 5, 6, 2, 3, 2, 6, 7, 4, 5, 1, 0};
    auto farthest = [](const DlMesh& mesh) {
        float d = 0;
        for (const DlVec3& p : mesh.P)
            d = std::max(d, dlLength(p));
        return d;
    };
    std::string error;
    // Two levels split a quad into 4 * 4 = 16, each drawn as two triangles. By the Catmull-Clark
    // rules, the first level already moves a corner from 1 to 5/9 on each axis.
    const DlMesh smooth = dlCreateSubdivisionMesh(faces, verts, {}, params, 2, &error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_EQ(smooth.triangleCount(), 6 * 16 * 2);
    EXPECT_LT(farthest(smooth), 1.2f); // corners are rounded off
    EXPECT_EQ(smooth.N.size(), smooth.P.size());

    DlSubdivisionTags tags;
    // Tagging the eight vertices as corners keeps them at sqrt(3), and the hole drops face 0,
    // which leaves five faces' worth of triangles.
    tags.corners = {{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}};
    tags.holes = {0};
    const DlMesh sharp = dlCreateSubdivisionMesh(faces, verts, tags, params, 2, &error);
    EXPECT_NEAR(farthest(sharp), std::sqrt(3.0f), 1e-5f);
    EXPECT_EQ(sharp.triangleCount(), 5 * 16 * 2);

    // The faces ask for 24 indices but get five, and 9 is beyond the eight points. The test
    // expects an empty mesh and some error, not a particular text.
    const DlMesh bad = dlCreateSubdivisionMesh(faces, {0, 1, 2, 3, 9}, {}, params, 2, &error);
    EXPECT_TRUE(bad.empty());
    EXPECT_FALSE(error.empty());
}

// A back face disappears only when the surface is one-sided and culling is on. Reversing the
// orientation and mirroring each flip which side is the back, so either one brings the quad into
// view and both together hide it again.
TEST(GeometryTest, OneSidedSurfacesCullTheirBacksUnlessTold)
{
    struct Case {
        RtInt sides;
        RtInt cullBackfacing;
        bool reversed;
        bool mirrored;
        int alpha;
    };
    // The quad's vertices run counter-clockwise as the camera sees them: in the
    // camera's left-handed space it faces away; mirrored into a right-handed
    // object space the same winding faces the camera.
    const Case cases[] = {{2, 1, false, false, 255}, {1, 1, false, false, 0},  {1, 0, false, false, 255},
                          {1, 1, true, false, 255},  {1, 1, false, true, 255}, {1, 1, true, true, 0}};
    for (const Case& c : cases) {
        renderSmall(16, 16, [&] {
            RiSides(c.sides);
            RtInt cull = c.cullBackfacing;
            RiAttribute((RtToken) "cull", (RtToken) "backfacing", &cull, RI_NULL);
            if (c.reversed)
                RiReverseOrientation();
            // The quad lies at z 0, so the mirroring leaves it in place and changes only the
            // handedness of its space.
            if (c.mirrored)
                RiScale(1, 1, -1);
            RiPolygon(4, RI_P, quad, RI_NULL);
        });
        EXPECT_EQ(smallImage.at(8, 8)[3], c.alpha)
            << c.sides << " " << c.cullBackfacing << " " << c.reversed << " " << c.mirrored;
    }
}

TEST(GeometryTest, ShadersNamedByTheirCompiledFileChooseTheBuiltInModel)
{
    renderSmall(16, 16, [] {
        RiSurface((RtToken) "/home/user/shaders/constant.sdl", RI_NULL);
        RtColor red = {1, 0, 0};
        RiColor(red);
        RiSphere(1, -1, 1, 360, RI_NULL);
    });
    // A constant surface returns its colour unlit, so the red has to arrive exactly.
    EXPECT_EQ(smallImage.at(8, 8)[0], 255);
    EXPECT_EQ(smallImage.at(8, 8)[1], 0);
}

// Big meshes take a path of their own across threads: it must give the fans,
// in order, that one face at a time gives, and the same errors.
TEST(GeometryTest, BigPolygonMeshesFanLikeSmallOnes)
{
    // Faces with fewer than three vertices give no triangle but still use up their indices. Seven
    // faces take 17 indices and give 1 + 2 + 0 + 0 + 0 + 2 + 1 = 6 triangles.
    const int faceSizes[] = {3, 4, 0, 2, 1, 4, 3};
    const int faces = 40000, points = 5;
    std::vector<int> counts, vertices, expected;
    for (int f = 0; f < faces; ++f) {
        const int n = faceSizes[f % 7];
        counts.push_back(n);
        const size_t first = vertices.size();
        for (int k = 0; k < n; ++k)
            vertices.push_back((f + k) % points);
        // A fan around the face's first vertex: a face with four gives (0, 1, 2) and (0, 2, 3),
        // and the condition skips faces with fewer than three.
        for (int k = 1; k + 1 < n; ++k)
            expected.insert(expected.end(), {vertices[first], vertices[first + k], vertices[first + k + 1]});
    }
    DlParamList params;
    DlParam P;
    P.name = "P";
    P.decl = DlDeclaration::parse("vertex point");
    P.floats = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0.5f, 2, 0};
    params.params.push_back(P);
    std::string error;
    const DlMesh mesh = dlCreatePolygonMesh({}, counts, vertices, params, &error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(mesh.triangles, expected);
    EXPECT_EQ(mesh.P.size(), size_t(points));

    // The face's count is replaced by count. A vertex other than 0 is also written into the index
    // list; 0 leaves the list alone.
    struct Case {
        int face, count, vertex;
        const char* error;
    };
    // Face 30000 has four vertices already (30000 % 7 = 5), so the second case spoils just an
    // index. Slot 20000 belongs to a two-vertex face, so indices are checked even where no
    // triangle results. The last case runs past the end at the very last face.
    const Case bad[] = {
        {30000, -1, 0, "more vertices referenced than given"},
        {30000, 4, 7, "vertex index 7 out of range (5 points)"},
        {faces - 1, 9, 0, "more vertices referenced than given"},
    };
    for (const Case& c : bad) {
        std::vector<int> badCounts = counts, badVertices = vertices;
        badCounts[c.face] = c.count;
        if (c.vertex)
            badVertices[20000] = c.vertex;
        std::string message;
        EXPECT_TRUE(dlCreatePolygonMesh({}, badCounts, badVertices, params, &message).empty());
        EXPECT_EQ(message, c.error) << c.count;
    }
}
