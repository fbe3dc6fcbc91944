/*
 * Renders lit scenes and checks the pictures, bucket delivery, progress, cancelling and written
 * files, then tests bucket orders, the per-thread lookup table, detail ranges and mip pyramids on
 * their own. The callbacks are plain functions, so they leave their results in file-level
 * variables. RenderTest resets its set before a test, issueScene runs the render, and the test
 * reads the variables afterwards. The threaded comparison keeps separate images and selects one
 * through threadedTarget before it renders.
 */
#include "delightfixture.h"
#include "dldetailrange.h"
#include "dlmippyramid.h"

#include "dlshadowmap.h"
#include "dltexturecache.h"
#include "dlthreadtable.h"

#include <QImage>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <set>
#include <thread>

namespace {

BucketImage image;
// Atomic because the bucket callback sets it and the stopper reads it, possibly on different
// render threads.
std::atomic<bool> stopRequested{false};
// Counts delivered buckets, including those that arrive after the stop was requested.
std::atomic<int> bucketsBeforeStop{0};
std::vector<float> progressValues;

bool receiveBucket(int x, int y, int w, int h, const unsigned char* rgba, void*)
{
    image.add(x, y, w, h, rgba);
    // The increment is atomic, so exactly one call sees the value 1, even when several threads
    // deliver at once.
    if (++bucketsBeforeStop == 1)
        stopRequested = true;
    return true;
}

int neverStop()
{
    return 0;
}
// A result other than 0 asks the renderer to stop. It turns to 1 once receiveBucket has taken the
// first bucket.
int stopAfterFirstBucket()
{
    return stopRequested ? 1 : 0;
}
void recordProgress(float percent)
{
    progressValues.push_back(percent);
}

// With buckets of 16 the width divides evenly, but the height leaves a last row of 12 pixels, so
// partial buckets are covered too.
constexpr int kWidth = 80, kHeight = 60;

// A plastic sphere left of centre and a plastic cube right of it, lit from the upper left and front.
void issueScene(int (*stopper)(), int bucketSize = 16)
{
    RiBegin(nullptr);
    // The option takes the address of a variable that holds the callback, so the function pointer
    // is first stored as an RtPointer.
    RtPointer stopperPtr = reinterpret_cast<RtPointer>(stopper);
    RtPointer progress = reinterpret_cast<RtPointer>(&recordProgress);
    RiOption((RtToken) "render", (RtToken) "stopper_function", &stopperPtr, RI_NULL);
    RiOption((RtToken) "statistics", (RtToken) "progresscallback", &progress, RI_NULL);
    RtInt size[2] = {bucketSize, bucketSize};
    RiOption((RtToken) "limits", (RtToken) "bucketsize", size, RI_NULL);
    displayToBuckets("Nuvora", kWidth, kHeight, 2, &receiveBucket);
    RtFloat fov = 45;
    RiProjection(RI_PERSPECTIVE, RI_FOV, &fov, RI_NULL);
    RiWorldBegin();
    RtFloat ambient = 0.05f;
    RiLightSource(RI_AMBIENTLIGHT, RI_INTENSITY, &ambient, RI_NULL);
    RtPoint from = {-1, 1, -1}, to = {0, 0, 0};
    RiLightSource(RI_DISTANTLIGHT, RI_FROM, from, RI_TO, to, RI_NULL);
    RiSurface(RI_PLASTIC, RI_NULL);
    // The attribute blocks keep each object's transform to itself; without them the cube would be
    // placed relative to the sphere.
    RiAttributeBegin();
    RiTranslate(-1.2f, 0, 5);
    RiSphere(1, -1, 1, 360, RI_NULL);
    RiAttributeEnd();
    RiAttributeBegin();
    RiTranslate(1.4f, 0, 5);
    // The turn shows the camera two sides of the cube instead of one flat face.
    RiRotate(30, 0, 1, 0);
    RtColor red = {1, 0.2f, 0.2f};
    RiColor(red);
    RtPoint P[8] = {{-.5f, -.5f, -.5f}, {.5f, -.5f, -.5f}, {.5f, .5f, -.5f}, {-.5f, .5f, -.5f},
                    {-.5f, -.5f, .5f},  {.5f, -.5f, .5f},  {.5f, .5f, .5f},  {-.5f, .5f, .5f}};
    RtInt nverts[6] = {4, 4, 4, 4, 4, 4};
    // Four indices for each of the six faces, in the order of nverts.
    RtInt verts[24] = {0, 1, 2, 3, 5, 4, 7, 6, 4, 0, 3, 7, 1, 5, 6, 2, 3, 2, 6, 7, 4, 5, 1, 0};
    RiPointsPolygons(6, nverts, verts, RI_P, P, RI_NULL);
    RiAttributeEnd();
    RiWorldEnd();
    RiEnd();
}

// What a threaded render must not change: traced shadows on a ground polygon,
// a reflecting one-sided sphere, a see-through quad and a many-faced mesh,
// drawn into `target` on the given number of threads.
BucketImage threadedImages[2];
// Index of the image that receiveThreadedBucket fills. It has to be set before a render starts.
std::atomic<int> threadedTarget{0};
std::mutex bucketThreadsMutex;
// The threads that delivered buckets in the current render, guarded by the mutex above.
std::set<std::thread::id> bucketThreads;

bool receiveThreadedBucket(int x, int y, int w, int h, const unsigned char* rgba, void*)
{
    threadedImages[threadedTarget].add(x, y, w, h, rgba);
    // Several threads may arrive here together, and a std::set does not allow inserts at the same
    // time.
    std::lock_guard<std::mutex> lock(bucketThreadsMutex);
    bucketThreads.insert(std::this_thread::get_id());
    return true;
}

void issueShadowedScene(int threads)
{
    RiBegin(nullptr);
    RtInt threadCount = threads;
    RiOption((RtToken) "limits", (RtToken) "threads", &threadCount, RI_NULL);
    RtInt size[2] = {8, 8};
    RiOption((RtToken) "limits", (RtToken) "bucketsize", size, RI_NULL);
    RiFormat(kWidth, kHeight, 1);
    // With several samples and a filter two pixels wide, a pixel also draws on samples beyond its
    // own square. Pixels at bucket edges then depend on neighbouring ground, where a difference
    // between thread counts would show.
    RiPixelSamples(3, 3);
    RiPixelFilter(RiGaussianFilter, 2, 2);
    RtPointer function = reinterpret_cast<RtPointer>(&receiveThreadedBucket);
    const std::string driver = stagedDriver("bitmap.dpy");
    RiDisplay((RtToken) "Nuvora", (RtToken)driver.c_str(), RI_RGBA, "function", &function, RI_NULL);
    RtFloat fov = 50;
    RiProjection(RI_PERSPECTIVE, RI_FOV, &fov, RI_NULL);
    RiWorldBegin();
    RtPoint spotFrom = {-2, 3, 1}, spotTo = {0, 0, 5}, pointFrom = {2, 2, 2};
    shadowingLights(spotFrom, spotTo, pointFrom, 12);
    RtFloat kr = 0.5f;
    // Keeps the reflection, the single side and the translation on the sphere; the ground and
    // torus after it start from the outer state.
    RiAttributeBegin();
    RiSurface(RI_PLASTIC, "Kr", &kr, RI_NULL);
    RiSides(1);
    RiTranslate(-0.8f, 0, 5);
    RiSphere(1, -1, 1, 360, RI_NULL);
    RiAttributeEnd();
    RiSurface(RI_MATTE, RI_NULL);
    RiAttributeBegin();
    RtColor halfOpaque = {0.5f, 0.5f, 0.5f};
    RiOpacity(halfOpaque);
    RtPoint quad[4] = {{0.5f, -0.5f, 3.5f}, {1.5f, -0.5f, 3.5f}, {1.5f, 0.8f, 3.5f}, {0.5f, 0.8f, 3.5f}};
    RiPolygon(4, RI_P, quad, RI_NULL);
    RiAttributeEnd();
    RtPoint ground[4] = {{-4, -1, 1}, {4, -1, 1}, {4, -1, 9}, {-4, -1, 9}};
    RiPolygon(4, RI_P, ground, RI_NULL);
    RiTranslate(1.2f, 0, 6);
    RiScale(0.8f, 0.8f, 0.8f);
    RiTorus(1, 0.3f, 0, 360, 360, RI_NULL);
    RiWorldEnd();
    RiEnd();
}

// Sum of red, green and blue from 0 to 765, without alpha, so callers that need coverage test it
// themselves.
float brightness(const unsigned char* p)
{
    return float(p[0] + p[1] + p[2]);
}

} // namespace

class RenderTest : public ::testing::Test {
protected:
    // The variables outlive a test. In particular, receiveBucket raises stopRequested in every
    // render, even one that uses neverStop, so without the reset the cancelling test would stop
    // before its first bucket.
    void SetUp() override
    {
        image.reset(kWidth, kHeight);
        stopRequested = false;
        bucketsBeforeStop = 0;
        progressValues.clear();
        RiErrorHandler(RiErrorPrint);
    }
};

TEST_F(RenderTest, BucketsTileTheImageExactlyOnce)
{
    issueScene(&neverStop);
    // Rounded up in both directions: 95 / 16 = 5 columns and 75 / 16 = 4 rows, 20 buckets in all.
    const int expected = ((kWidth + 15) / 16) * ((kHeight + 15) / 16);
    EXPECT_EQ(image.buckets, expected);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(image.hits[size_t(y) * kWidth + x], 1) << "pixel " << x << "," << y;
    ASSERT_FALSE(progressValues.empty());
    // Progress may repeat a value but not go back, and it has to end at 100.
    EXPECT_TRUE(std::is_sorted(progressValues.begin(), progressValues.end()));
    EXPECT_FLOAT_EQ(progressValues.back(), 100.0f);
}

TEST_F(RenderTest, SphereSilhouetteAndHighlightAreWhereExpected)
{
    issueScene(&neverStop);
    // Centre (-1.2, 0, 5) with fov 45 on an 80x60 frame.
    const float tanHalf = std::tan(22.5f * float(M_PI) / 180.0f);
    // The field of view applies to the shorter side, so the screen runs from -1 to 1 in y and from
    // -1.33 to 1.33 in x.
    const float aspect = float(kWidth) / kHeight;
    // -1.2 / (5 * 0.414) = -0.58 on the screen, which maps to about column 22.6 of 80.
    const float cx = (-1.2f / (5 * tanHalf) + aspect) / (2 * aspect) * kWidth;
    const float cy = kHeight / 2.0f;
    // The outline is where sight lines touch the sphere, at tangent 1 / sqrt(5 * 5 - 1) and not 1
    // / 5. That gives about 14.8 pixels.
    const float radius = (1.0f / std::sqrt(24.0f) / tanHalf) / (2 * aspect) * kWidth;
    for (int angle = 0; angle < 360; angle += 30) {
        const float c = std::cos(angle * float(M_PI) / 180), s = std::sin(angle * float(M_PI) / 180);
        // Testing two pixels inside and outside the circle leaves room for the slight stretch of a
        // sphere that is off the view axis.
        const int ix = int(cx + c * (radius - 2)), iy = int(cy + s * (radius - 2));
        const int ox = int(cx + c * (radius + 2)), oy = int(cy + s * (radius + 2));
        EXPECT_EQ(image.at(ix, iy)[3], 255) << "inside at angle " << angle;
        EXPECT_EQ(image.at(ox, oy)[3], 0) << "outside at angle " << angle;
    }
    // The highlight faces the light: upper left of the disc.
    int bestX = 0, bestY = 0;
    // Below any real brightness, so the first pixel inside the disc is taken. The search stays in
    // the left half, away from the cube, and a pixel inside the edge, away from the background.
    float best = -1;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth / 2; ++x)
            if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) < radius - 1 && brightness(image.at(x, y)) > best) {
                best = brightness(image.at(x, y));
                bestX = x;
                bestY = y;
            }
    EXPECT_LT(bestX, cx - 1);
    EXPECT_LT(bestY, cy - 1);
    // The limit is an average of 200 for each of the three channels.
    EXPECT_GT(best, 3 * 200.0f);
    // The lit side is brighter than the side away from the light.
    EXPECT_GT(brightness(image.at(int(cx - radius / 2), int(cy - radius / 2))),
              brightness(image.at(int(cx + radius / 2), int(cy + radius / 2))) + 60);
    // The cube is there and red.
    const unsigned char* cube = image.at(int(kWidth * 0.72f), kHeight / 2);
    EXPECT_EQ(cube[3], 255);
    EXPECT_GT(cube[0], cube[1]);
    // The gap between the two objects, near the top, stays empty.
    EXPECT_EQ(image.at(kWidth / 2, 2)[3], 0);
}

TEST_F(RenderTest, StopperCancelsWithinOneBucketPerThread)
{
    // Buckets of 8 make 10 * 8 = 80 of them, which leaves plenty undone when the stop takes
    // effect.
    issueScene(&stopAfterFirstBucket, 8);
    const int total = ((kWidth + 7) / 8) * ((kHeight + 7) / 8);
    // hardware_concurrency may return 0 when the number is not known.
    const int threads = int(std::max(1u, std::thread::hardware_concurrency()));
    EXPECT_GE(image.buckets, 1);
    // The first bucket raises the stop, and each thread may still deliver the one it is working
    // on.
    EXPECT_LE(image.buckets, 1 + threads);
    EXPECT_LT(image.buckets, total);
}

TEST_F(RenderTest, ImageFilesAndShadowMapsAreWritten)
{
    QTemporaryDir dir;
    const std::string png = dir.filePath("out.png").toStdString();
    const std::string tiff = dir.filePath("out.tif").toStdString();
    const std::string shadow = dir.filePath("light.shd").toStdString();
    // The same scene goes through three drivers. PNG and TIFF are chosen by their bare type name,
    // the shadow map by the path of a staged driver.
    for (const auto& [name, type] : {std::pair{png, "png"}, std::pair{tiff, "tiff"}, std::pair{shadow, "dsm"}}) {
        RiBegin(nullptr);
        RiFormat(32, 24, 1);
        // Type is a character pointer, so it becomes a std::string before the comparison, which
        // would otherwise compare addresses.
        const std::string driver = std::string(type) == "dsm" ? stagedDriver("dsm.dpy") : std::string(type);
        RiDisplay((RtToken)name.c_str(), (RtToken)driver.c_str(), RI_RGBA, RI_NULL);
        RtFloat fov = 40;
        RiProjection(RI_PERSPECTIVE, RI_FOV, &fov, RI_NULL);
        RiWorldBegin();
        RiSurface(RI_CONSTANT, RI_NULL);
        RiTranslate(0, 0, 4);
        RiSphere(1, -1, 1, 360, RI_NULL);
        RiWorldEnd();
        RiEnd();
    }
    const QImage written(QString::fromStdString(png));
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), QSize(32, 24));
    EXPECT_EQ(qAlpha(written.pixel(16, 12)), 255);
    EXPECT_EQ(qAlpha(written.pixel(0, 0)), 0);
    QFile tif(QString::fromStdString(tiff));
    ASSERT_TRUE(tif.open(QIODevice::ReadOnly));
    // The mark of a little-endian TIFF. The length is given because the fourth byte is zero and
    // would end the string early.
    EXPECT_EQ(tif.read(4), QByteArray("II*\0", 4));
    // Texture lookups read the TIFF back.
    const auto texture = DlTextureCache::get(tiff);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->size(), QSize(32, 24));
    EXPECT_EQ(qAlpha(texture->pixel(16, 12)), 255);
    std::string error;
    const auto map = DlShadowMap::read(shadow, &error);
    ASSERT_TRUE(map) << error;
    EXPECT_EQ(map->width, 32);
    // Row 12, column 16 looks at the middle of the sphere, whose front is at 4 - 1 = 3.
    EXPECT_NEAR(map->depth[12 * 32 + 16], 3.0f, 0.05f);
    // Where nothing was hit, the map holds a huge depth, so points there are not in shadow.
    EXPECT_GT(map->depth[0], 1e29f);
    // A point behind the sphere, seen from the map's camera, is in shadow; one beside it is not.
    EXPECT_LT(map->visibility(DlVec3(0, 0, 6)), 0.5f);
    // At depth 6 the map reaches 6 * tan(20) * 4 / 3 = 2.91 to each side, so x 3 is just beyond
    // its edge, and such a point has to count as lit.
    EXPECT_GT(map->visibility(DlVec3(3, 0, 6)), 0.5f);
}

#include "dlbucketrenderer.h"

TEST(BucketOrderTest, EveryOrderCoversEveryBucketOnce)
{
    for (const char* order : {"horizontal", "vertical", "zigzag", "spiral", "circle"}) {
        // The region starts at (3, 5), off the bucket grid, and is 67 x 35 pixels. That takes five
        // columns of 16 and five rows of 8, some of them partial.
        const auto buckets = DlBucketRenderer::bucketsInOrder(3, 70, 5, 40, 16, 8, order);
        // Covers the full 70 x 40 area, so a bucket that spills to the left of or above the region
        // is noticed.
        std::vector<int> hits(size_t(70) * 40, 0);
        for (const auto& b : buckets)
            for (int y = b.y0; y < b.y1; ++y)
                for (int x = b.x0; x < b.x1; ++x)
                    ++hits[size_t(y) * 70 + x];
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 70; ++x) {
                const bool inside = x >= 3 && y >= 5;
                EXPECT_EQ(hits[size_t(y) * 70 + x], inside ? 1 : 0) << order << " " << x << "," << y;
            }
        EXPECT_EQ(buckets.size(), size_t(5 * 5)) << order;
    }
    const auto spiral = DlBucketRenderer::bucketsInOrder(0, 48, 0, 48, 16, 16, "spiral");
    EXPECT_EQ(spiral.front().x0, 16); // the centre bucket comes first
    EXPECT_EQ(spiral.front().y0, 16);
    // Two buckets to a row, so entry 2 is the first of the second row.
    const auto zigzag = DlBucketRenderer::bucketsInOrder(0, 32, 0, 32, 16, 16, "zigzag");
    EXPECT_EQ(zigzag[2].x0, 16); // the second row runs right to left
}

TEST(ThreadedRenderTest, OneAndEightThreadsGiveTheSamePicture)
{
    RiErrorHandler(RiErrorPrint);
    const int threadCounts[2] = {1, 8};
    std::set<std::thread::id> threadsUsed[2];
    for (int i = 0; i < 2; ++i) {
        threadedImages[i].reset(kWidth, kHeight);
        // Target and thread set are prepared before the render, because the callback uses both as
        // soon as buckets arrive.
        threadedTarget = i;
        bucketThreads.clear();
        issueShadowedScene(threadCounts[i]);
        threadsUsed[i] = bucketThreads;
        // Counts the pixels delivered exactly once; a missing or repeated pixel lowers the number.
        EXPECT_EQ(std::count(threadedImages[i].hits.begin(), threadedImages[i].hits.end(), 1), kWidth * kHeight);
    }
    // One thread renders on the caller's thread alone.
    EXPECT_EQ(threadsUsed[0], std::set<std::thread::id>{std::this_thread::get_id()});
    int lit = 0, shadowed = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const unsigned char* one = threadedImages[0].at(x, y);
            const unsigned char* eight = threadedImages[1].at(x, y);
            // Compared byte for byte with no tolerance, so even a rounding difference between
            // thread counts fails.
            ASSERT_TRUE(std::equal(one, one + 4, eight)) << "pixel " << x << "," << y;
            lit += brightness(one) > 30;
            // Full alpha is required because the empty background is dark too and would pass for
            // shadow.
            shadowed += one[3] == 255 && brightness(one) < 6;
        }
    // The picture is not trivially equal: light and traced shadow both show.
    EXPECT_GT(lit, kWidth * kHeight / 10);
    EXPECT_GT(shadowed, 20);
}

TEST(ThreadTableTest, EachThreadFetchesANameOnceAndAllSeeTheSharedThing)
{
    QTemporaryDir dir;
    QImage checker(4, 4, QImage::Format_RGBA8888);
    checker.fill(Qt::red);
    const std::string path = dir.filePath("checker.png").toStdString();
    ASSERT_TRUE(checker.save(QString::fromStdString(path)));
    // Drops images that earlier tests may have loaded, so this test starts from an empty cache.
    DlTextureCache::clear();
    const DlThreadTable table;
    std::atomic<int> fetched{0};
    // Makes a loader that counts its calls. The loader holds its own copy of the name instead of a
    // reference to fetch's parameter.
    auto fetch = [&](const std::string& file) {
        return [&, file] {
            ++fetched;
            return DlTextureCache::get(file);
        };
    };
    constexpr int kThreads = 4, kLookups = 100;
    // Each thread writes to its own slot, so these need no lock; they are read after the threads
    // are joined.
    std::vector<const QImage*> seen(kThreads), missing(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kLookups; ++i) {
                // A hundred lookups of the same name should run the loader once in each thread.
                seen[t] = table.get<QImage>("checker", fetch(path));
                missing[t] = table.get<QImage>("absent", fetch(dir.filePath("absent.png").toStdString()));
            }
        });
    for (auto& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t) {
        // The same address as the cache's image, so the threads share one picture and not copies
        // of it.
        EXPECT_EQ(seen[t], DlTextureCache::get(path).get()) << "thread " << t;
        EXPECT_EQ(missing[t], nullptr) << "thread " << t;
    }
    // Each thread fetches each name once, one that cannot be read too.
    EXPECT_EQ(fetched, 2 * kThreads);
}

TEST(DetailRangeTest, RepresentationsFadeAcrossTheTransitionRanges)
{
    // The weight rises from 10 to 20, stays at 1 up to 100 and falls to 0 at 300. So 15 gives 5 /
    // 10 = 0.5 and 200 gives 100 / 200 = 0.5.
    const DlDetailRange range{10, 20, 100, 300};
    const std::pair<float, float> cases[] = {{5, 0},   {10, 0},     {15, 0.5f}, {20, 1},  {60, 1},
                                             {100, 1}, {200, 0.5f}, {300, 0},   {301, 0}, {INFINITY, 0}};
    for (const auto& [detail, weight] : cases)
        EXPECT_FLOAT_EQ(range.weight(detail), weight) << "detail " << detail;
    // Without transitions the ranges switch sharply and meet without a gap.
    const DlDetailRange coarse{0, 0, 100, 100}, fine{100, 100, RI_INFINITY, RI_INFINITY};
    // At 100, where the ranges meet, the weights must add up to 1, not 0 or 2. An infinite detail
    // must still fall in the range that ends at RI_INFINITY.
    for (float detail : {0.0f, 50.0f, 100.0f, 1e6f, float(INFINITY)})
        EXPECT_FLOAT_EQ(coarse.weight(detail) + fine.weight(detail), 1.0f) << "detail " << detail;
}

// A pyramid halves down to one texel, odd sizes included. Over a one-texel checker a
// lookup of no width reads the texel, one two texels wide reads the level whose texels
// each cover two by two squares (grey), and one between those blends the two levels.
TEST(MipPyramidTest, LevelsHalveAndWidthChoosesBetweenThem)
{
    // The longer side sets the count: 64, 32, 16, 8, 4, 2, 1 makes seven levels. Odd sizes round
    // down, so 5 x 3 becomes 2 x 1 and then 1 x 1, three levels.
    for (const auto& size : {std::make_pair(QSize(64, 16), 7), std::make_pair(QSize(5, 3), 3)}) {
        QImage plain(size.first, QImage::Format_RGB32);
        plain.fill(Qt::gray);
        EXPECT_EQ(DlMipPyramid(std::vector<QImage>{plain}).levelCount(), size.second)
            << size.first.width() << " x " << size.first.height();
    }
    QImage checker(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            checker.setPixelColor(x, y, (x + y) % 2 ? Qt::white : Qt::black);
    const DlMipPyramid pyramid(std::vector<QImage>{checker});
    const float texel = 1.0f / 8, centre = texel / 2; // (centre, centre) is a black texel's middle
    // Widths are fractions of the texture, and the level follows the base 2 logarithm of the width
    // in texels. For sqrt(2) texels that is 0.5, so half of black (0) and half of grey (0.5) give
    // 0.25.
    const struct {
        float swidth, twidth, expected;
    } cases[] = {
        {0, 0, 0},                           // the texel itself
        {texel, 0, 0},                       // one texel wide: still the full-size level
        {2 * texel, 0, 0.5f},                // the level of two by two means
        {0, 2 * texel, 0.5f},                // either direction's width counts
        {std::sqrt(2.0f) * texel, 0, 0.25f}, // halfway between the two levels
        {8, 8, 0.5f},                        // wider than the texture: its mean
        {-2 * texel, 0, 0.5f},               // widths count by their size
        {std::nanf(""), 0, 0},               // an undefined width reads the full-size level
    };
    for (const auto& c : cases) {
        const DlVec3 v = pyramid.lookup(centre, centre, c.swidth, c.twidth);
        // The checker has no colour, so the first and last channels have to agree.
        EXPECT_NEAR(v.x, c.expected, 1e-4) << c.swidth << " x " << c.twidth;
        EXPECT_NEAR(v.z, c.expected, 1e-4) << c.swidth << " x " << c.twidth;
    }
}
