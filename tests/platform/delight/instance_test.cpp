#include "delightfixture.h"
#include "dlscene.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

constexpr int kInstanceWidth = 96, kInstanceHeight = 72;
BucketImage instanceImage;

bool instanceBucket(int x, int y, int w, int h, const unsigned char* rgba, void*)
{
    instanceImage.add(x, y, w, h, rgba);
    return true;
}

// A box with its own vertex colours on one face and a small sphere moved
// inside the definition: what a retained object holds.
void issuePart()
{
    RtPoint P[8] = {{-.5f, -.5f, -.5f}, {.5f, -.5f, -.5f}, {.5f, .5f, -.5f}, {-.5f, .5f, -.5f},
                    {-.5f, -.5f, .5f},  {.5f, -.5f, .5f},  {.5f, .5f, .5f},  {-.5f, .5f, .5f}};
    RtInt nverts[6] = {4, 4, 4, 4, 4, 4};
    RtInt verts[24] = {0, 1, 2, 3, 5, 4, 7, 6, 4, 0, 3, 7, 1, 5, 6, 2, 3, 2, 6, 7, 4, 5, 1, 0};
    RiPointsPolygons(6, nverts, verts, RI_P, P, RI_NULL);
    RiTransformBegin();
    RiTranslate(0, 0.8f, 0);
    RiScale(1, 0.6f, 1);
    RiSphere(0.4f, -0.4f, 0.4f, 360, RI_NULL);
    RiTransformEnd();
    RtColor Cs[4] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}};
    RtPoint front[4] = {{-.4f, -.4f, -.51f}, {.4f, -.4f, -.51f}, {.4f, .4f, -.51f}, {-.4f, .4f, -.51f}};
    RiPolygon(4, RI_P, front, RI_CS, Cs, RI_NULL);
}

// Each instance: its transform (rotated, scaled unevenly, mirrored) and the
// attributes in force where it is placed (colour, orientation, opacity, culling).
const std::vector<std::function<void()>> kPlacements = {
    [] { RiTranslate(-1.6f, -0.4f, 5); },
    [] {
        RiTranslate(0, -0.3f, 6);
        RiRotate(35, 0.3f, 1, 0.2f);
        RiScale(1.4f, 0.7f, 1.1f);
        RtColor blue = {0.3f, 0.4f, 1};
        RiColor(blue);
    },
    [] {
        RiTranslate(1.7f, -0.2f, 5.5f);
        RiRotate(-50, 0, 1, 0);
        RiScale(-0.8f, 1.2f, 0.8f); // mirrored
        RiOrientation(RI_INSIDE);
    },
    [] {
        RiTranslate(0.4f, 1.2f, 7);
        RiRotate(70, 1, 0, 0);
        RtColor halfOpaque = {0.5f, 0.5f, 0.5f};
        RiOpacity(halfOpaque);
        RiSides(1);
        RtInt cull = 1; // its back faces are not seen through its front
        RiAttribute((RtToken) "cull", (RtToken) "backfacing", &cull, RI_NULL);
    },
};

// Instances of the part (or the same geometry written out for each), casting
// traced shadows on a ground polygon and seen in a reflecting sphere.
void renderParts(bool instanced)
{
    instanceImage.reset(kInstanceWidth, kInstanceHeight);
    RiBegin(nullptr);
    displayToBuckets("instances", kInstanceWidth, kInstanceHeight, 2, &instanceBucket);
    RtFloat fov = 50;
    RiProjection(RI_PERSPECTIVE, RI_FOV, &fov, RI_NULL);
    RiWorldBegin();
    RtPoint spotFrom = {-2, 4, 2}, spotTo = {0, 0, 6}, pointFrom = {3, 3, 3};
    shadowingLights(spotFrom, spotTo, pointFrom, 14);
    RiSurface(RI_PLASTIC, RI_NULL);
    RtObjectHandle part = nullptr;
    if (instanced) {
        part = RiObjectBegin();
        issuePart();
        RiObjectEnd();
    }
    for (const auto& place : kPlacements) {
        RiAttributeBegin();
        place();
        if (instanced)
            RiObjectInstance(part);
        else
            issuePart();
        RiAttributeEnd();
    }
    RiAttributeBegin();
    RtFloat kr = 0.6f;
    RiSurface(RI_PLASTIC, "Kr", &kr, RI_NULL);
    RiTranslate(0.3f, 2.2f, 9);
    RiSphere(1.2f, -1.2f, 1.2f, 360, RI_NULL);
    RiAttributeEnd();
    RiSurface(RI_MATTE, RI_NULL);
    RtPoint ground[4] = {{-5, -1.2f, 1}, {5, -1.2f, 1}, {5, -1.2f, 12}, {-5, -1.2f, 12}};
    RiPolygon(4, RI_P, ground, RI_NULL);
    RiWorldEnd();
    RiEnd();
}

} // namespace

TEST(InstanceTest, InstancesLookLikeTheGeometryWrittenOutForEach)
{
    RiErrorHandler(RiErrorPrint);
    renderParts(false);
    const std::vector<unsigned char> inlined = instanceImage.rgba;
    renderParts(true);
    // Instances are placed by their transform as a whole, copies point by point: the two roundings
    // may move a ray grazing an edge to the other side, nothing more.
    int differing = 0, covered = 0;
    for (size_t i = 0; i < inlined.size(); i += 4) {
        int largest = 0;
        for (int c = 0; c < 4; ++c)
            largest = std::max(largest, std::abs(int(inlined[i + c]) - int(instanceImage.rgba[i + c])));
        differing += largest > 2;
        covered += inlined[i + 3] > 0;
    }
    EXPECT_LE(differing, 3) << "of " << inlined.size() / 4 << " pixels";
    EXPECT_GT(covered, kInstanceWidth * kInstanceHeight / 3);
}

TEST(InstanceTest, SceneKeepsOneCopyOfAnObjectsTrianglesAndHitsEachInstance)
{
    DlMesh square;
    square.P = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    square.addTriangle(0, 1, 2);
    square.addTriangle(0, 2, 3);
    DlScene scene;
    scene.materials.emplace_back();
    const int object = scene.addObject({{square, DlMatrix::scale(0.5f, 0.5f, 1)}});
    constexpr int kInstances = 5;
    for (int i = 0; i < kInstances; ++i)
        scene.addInstance(object, DlMatrix::translate(float(i - 2), 0, float(3 + i)), 0, false, {1, 1, 1}, {1, 1, 1});
    DlMesh own = square;
    scene.addMesh(std::move(own), DlMatrix::translate(0, 5, 5), 0, false, {1, 1, 1}, {1, 1, 1});
    std::string error;
    ASSERT_TRUE(scene.prepare(2, &error)) << error;
    EXPECT_EQ(scene.storedTriangleCount(), size_t(2 * 2));

    std::vector<DlRay> rays;
    for (int i = 0; i < kInstances; ++i) {
        DlRay ray;
        ray.origin = {float(i - 2) + 0.2f, 0.1f, 0};
        ray.direction = {0, 0, 1};
        rays.push_back(ray);
    }
    DlRay outside = rays.front();
    outside.origin.x -= 0.8f; // past the scaled square's edge
    rays.push_back(outside);
    std::vector<DlHit> hits;
    scene.firstCameraHits(rays, hits);
    for (int i = 0; i < kInstances; ++i) {
        EXPECT_EQ(hits[i].instance, i);
        EXPECT_NEAR(hits[i].t, float(3 + i), 1e-5f);
        EXPECT_GE(hits[i].triangle, 0);
    }
    EXPECT_EQ(hits.back().triangle, -1);
}
