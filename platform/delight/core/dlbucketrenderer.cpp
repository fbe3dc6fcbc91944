#include "dlbucketrenderer.h"

#include "dlcontext.h"
#include "dldisplay.h"
#include "dlimagershader.h"
#include "dlray.h"
#include "dlscene.h"
#include "dltexturecache.h"

#include <atomic>
#include <cmath>
#include <mutex>
#include <set>
#include <thread>

namespace dlbucket {

// Deterministic jitter so that an image does not depend on thread timing.
float jitter(uint32_t x, uint32_t y, uint32_t i)
{
    uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ i * 0xcb1ab31fu;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return (h & 0xffffff) / float(0x1000000);
}

// A pixel's depth from its own samples, as the hider's depth filter takes it.
float pixelDepth(const DlSample* samples, int count, DlOptions::DepthFilter filter)
{
    constexpr float kNone = 1e30f;
    float nearest = kNone, farthest = 0, sum = 0;
    int hits = 0;
    for (int k = 0; k < count; ++k) {
        const DlSample& s = samples[k];
        float d = s.depth;
        if (filter == DlOptions::DepthFilter::Midpoint)
            d = s.depthBehind < kNone ? 0.5f * (s.depth + s.depthBehind) : kNone;
        nearest = std::min(nearest, d);
        farthest = std::max(farthest, d);
        if (d < kNone) {
            sum += d;
            ++hits;
        }
    }
    switch (filter) {
    case DlOptions::DepthFilter::Max:
        return count > 0 ? farthest : kNone;
    case DlOptions::DepthFilter::Average:
        return hits > 0 ? sum / float(hits) : kNone;
    default:
        return nearest;
    }
}

constexpr int kMaxSamples = 64;
constexpr float kMaxFilterRadius = 16;
constexpr int kMaxBucketSize = 1024;

} // namespace dlbucket

// Kept from bucket to bucket: every bucket overwrites what it uses, and allocating
// the buffers anew each time made the system hand out and clear fresh pages per bucket.
struct DlBucketRenderer::Scratch {
    std::vector<DlSample> samples;
    std::vector<float> positions;
    std::vector<DlRay> rays;
    std::vector<DlHit> hits;
};

DlBucketRenderer::DlBucketRenderer(const DlOptions& options, const DlScene& scene, const DlMatrix& worldToCamera)
    : m_options(options), m_scene(scene), m_worldToCamera(worldToCamera)
{
    options.screen(m_screen);
    m_tanHalfFov = std::tan(options.fov * float(M_PI) / 360.0f);
    if (!options.backgroundTexture.empty()) {
        m_backdrop = DlTextureCache::get(scene.resolveTexture(options.backgroundTexture));
        if (!m_backdrop)
            DlContext::report(RIE_NOFILE, RIE_WARNING,
                              "RiImager: cannot read the background texture \"" + options.backgroundTexture +
                                  "\"; using the background colour");
    }
}

DlVec3 DlBucketRenderer::background(float x, float y) const
{
    if (m_backdrop)
        return DlTextureCache::lookup(*m_backdrop, x / float(m_options.xres), y / float(m_options.yres));
    return DlVec3(m_options.background[0], m_options.background[1], m_options.background[2]);
}

std::vector<DlBucketRenderer::Bucket> DlBucketRenderer::bucketsInOrder(int x0, int x1, int y0, int y1, int bw, int bh,
                                                                       const std::string& order)
{
    std::vector<Bucket> buckets;
    const int nx = (x1 - x0 + bw - 1) / bw, ny = (y1 - y0 + bh - 1) / bh;
    auto make = [&](int i, int j) {
        return Bucket{x0 + i * bw, y0 + j * bh, std::min(x1, x0 + (i + 1) * bw), std::min(y1, y0 + (j + 1) * bh)};
    };
    if (order == "vertical") {
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j)
                buckets.push_back(make(i, j));
    } else if (order == "zigzag") {
        for (int j = 0; j < ny; ++j)
            for (int k = 0; k < nx; ++k)
                buckets.push_back(make(j % 2 ? nx - 1 - k : k, j));
    } else {
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i)
                buckets.push_back(make(i, j));
        if (order == "spiral" || order == "circle") {
            // From the centre outwards: square rings for spiral, distance for circle.
            const float cx = (nx - 1) / 2.0f, cy = (ny - 1) / 2.0f;
            auto key = [&](const Bucket& b) {
                const float dx = (b.x0 - x0) / float(bw) - cx, dy = (b.y0 - y0) / float(bh) - cy;
                const float ring = order == "spiral" ? std::max(std::fabs(dx), std::fabs(dy)) : std::hypot(dx, dy);
                return std::make_pair(ring, std::atan2(dy, dx));
            };
            std::stable_sort(buckets.begin(), buckets.end(), [&](const Bucket& a, const Bucket& b) { return key(a) < key(b); });
        }
    }
    return buckets;
}

void DlBucketRenderer::cameraRay(float rx, float ry, float lensU, float lensV, DlRay& ray) const
{
    const float sx = m_screen[0] + rx / m_options.xres * (m_screen[1] - m_screen[0]);
    const float sy = m_screen[3] - ry / m_options.yres * (m_screen[3] - m_screen[2]);
    if (m_options.perspective) {
        ray.origin = DlVec3();
        ray.direction = DlVec3(sx * m_tanHalfFov, sy * m_tanHalfFov, 1);
    } else {
        ray.origin = DlVec3(sx, sy, 0);
        ray.direction = DlVec3(0, 0, 1);
    }
    if (m_options.depthOfField()) {
        // Rays through the whole lens meet on the focal plane, so only what lies there is sharp.
        const float radius = m_options.focalLength / (2 * m_options.fStop) * std::sqrt(lensU);
        const float angle = 2 * float(M_PI) * lensV;
        const DlVec3 focus = ray.origin + ray.direction * m_options.focalDistance;
        ray.origin = ray.origin + DlVec3(radius * std::cos(angle), radius * std::sin(angle), 0);
        ray.direction = (focus - ray.origin) * (1 / m_options.focalDistance);
    }
    // With a unit z component, t is the camera-space depth.
    ray.tMin = std::max(m_options.nearClip, 1e-6f);
    ray.tMax = m_options.farClip;
}

void DlBucketRenderer::renderBucket(const Bucket& b, Scratch& scratch, std::vector<float>& rgba, std::vector<float>& depth) const
{
    // Bounded so that absurd options cannot overflow the sample arithmetic.
    const int xs = int(std::lround(std::clamp(m_options.xSamples, 1.0f, float(dlbucket::kMaxSamples))));
    const int ys = int(std::lround(std::clamp(m_options.ySamples, 1.0f, float(dlbucket::kMaxSamples))));
    const float rx = std::clamp(m_options.filterWidth[0] * 0.5f, 0.5f, dlbucket::kMaxFilterRadius);
    const float ry = std::clamp(m_options.filterWidth[1] * 0.5f, 0.5f, dlbucket::kMaxFilterRadius);
    const int mx = int(std::ceil(rx - 0.5f)), my = int(std::ceil(ry - 0.5f));
    // Sample the bucket and a margin as wide as the filter reaches.
    const int sx0 = b.x0 - mx, sy0 = b.y0 - my, sw = b.x1 - b.x0 + 2 * mx, sh = b.y1 - b.y0 + 2 * my;
    const int perPixel = xs * ys;
    const int slices = m_scene.hasMotion ? m_scene.timeSlices : 1;
    const size_t count = size_t(sw) * sh * perPixel;
    scratch.samples.resize(count);
    scratch.positions.resize(count * 2);
    scratch.rays.resize(count);
    // Through plain pointers: the vectors' own could change in any call, as far as the compiler knows.
    DlSample* samples = scratch.samples.data();
    float* positions = scratch.positions.data();
    DlRay* rays = scratch.rays.data();
    const bool pinhole = !m_options.depthOfField();
    for (int py = 0; py < sh; ++py)
        for (int px = 0; px < sw; ++px)
            for (int j = 0; j < ys; ++j)
                for (int i = 0; i < xs; ++i) {
                    const int gx = sx0 + px, gy = sy0 + py, k = j * xs + i;
                    const float fx = gx + (i + dlbucket::jitter(gx, gy, 2 * k)) / xs;
                    const float fy = gy + (j + dlbucket::jitter(gx, gy, 2 * k + 1)) / ys;
                    const size_t index = (size_t(py) * sw + px) * perPixel + k;
                    // Lens samples use jitter indices apart from the pixel's; a pinhole has none.
                    const uint32_t lens = 2 * (dlbucket::kMaxSamples * dlbucket::kMaxSamples + k);
                    if (pinhole)
                        cameraRay(fx, fy, 0, 0, rays[index]);
                    else
                        cameraRay(fx, fy, dlbucket::jitter(gx, gy, lens), dlbucket::jitter(gx, gy, lens + 1), rays[index]);
                    if (slices > 1) {
                        // A pixel's samples step through the shutter from a start of its own.
                        const int start = int(dlbucket::jitter(gx, gy, lens + 2 * dlbucket::kMaxSamples * dlbucket::kMaxSamples) *
                                              float(slices));
                        rays[index].timeSlice = (start + k) % slices;
                    }
                    positions[2 * index] = fx;
                    positions[2 * index + 1] = fy;
                }
    // The bucket's camera rays travel together through the scene.
    m_scene.firstCameraHits(scratch.rays, scratch.hits);
    const DlHit* hits = scratch.hits.data();
    const bool midpoint = m_options.depthFilter == DlOptions::DepthFilter::Midpoint;
    for (size_t index = 0; index < count; ++index)
        samples[index] = m_scene.traceCamera(rays[index], hits[index], midpoint);
    const int w = b.x1 - b.x0, h = b.y1 - b.y0;
    rgba.assign(size_t(w) * h * 4, 0.0f);
    depth.assign(size_t(w) * h, 1e30f);
    const bool background = m_options.haveBackground;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float cx = b.x0 + x + 0.5f, cy = b.y0 + y + 0.5f;
            float sum[4] = {0, 0, 0, 0}, weights = 0;
            for (int py = y; py <= y + 2 * my; ++py)
                for (int px = x; px <= x + 2 * mx; ++px)
                    for (int k = 0; k < perPixel; ++k) {
                        const size_t index = (size_t(py) * sw + px) * perPixel + k;
                        const float dx = positions[2 * index] - cx, dy = positions[2 * index + 1] - cy;
                        if (std::fabs(dx) > rx || std::fabs(dy) > ry)
                            continue;
                        const float wgt = m_options.filter(dx, dy, 2 * rx, 2 * ry);
                        const DlSample& s = samples[index];
                        sum[0] += wgt * s.color.x;
                        sum[1] += wgt * s.color.y;
                        sum[2] += wgt * s.color.z;
                        sum[3] += wgt * s.alpha;
                        weights += wgt;
                    }
            depth[size_t(y) * w + x] =
                dlbucket::pixelDepth(&samples[(size_t(y + my) * sw + x + mx) * perPixel], perPixel, m_options.depthFilter);
            float* out = &rgba[(size_t(y) * w + x) * 4];
            for (int c = 0; c < 4; ++c)
                out[c] = weights != 0 ? sum[c] / weights : 0.0f;
            if (background) {
                const DlVec3 behind = this->background(cx, cy);
                out[0] += (1 - out[3]) * behind.x;
                out[1] += (1 - out[3]) * behind.y;
                out[2] += (1 - out[3]) * behind.z;
                out[3] = 1;
            }
            if (m_options.imager)
                m_options.imager->apply(cx, cy, out);
            for (int c = 0; c < 3; ++c) {
                const float v = std::max(0.0f, out[c] * m_options.gain);
                out[c] = m_options.gamma == 1.0f ? v : std::pow(v, 1.0f / m_options.gamma);
            }
        }
}

void DlBucketRenderer::render()
{
    int x0, x1, y0, y1;
    m_options.cropPixels(x0, x1, y0, y1);
    if (x1 <= x0 || y1 <= y0)
        return;
    DlFrameInfo frame;
    frame.width = x1 - x0;
    frame.height = y1 - y0;
    frame.originX = x0;
    frame.originY = y0;
    frame.fullWidth = m_options.xres;
    frame.fullHeight = m_options.yres;
    frame.worldToCamera = m_worldToCamera;
    frame.perspective = m_options.perspective;
    frame.tanHalfFov = m_tanHalfFov;
    std::copy(m_screen, m_screen + 4, frame.screen);

    // A framebuffer stands for a window; it never overwrites the file another display writes.
    std::set<std::string> filesWritten;
    for (const DlDisplayRequest& request : m_options.displays)
        if (request.type != "framebuffer")
            filesWritten.insert(DlDisplay::writtenFile(request));
    std::vector<std::unique_ptr<DlDisplay>> displays;
    for (const DlDisplayRequest& request : m_options.displays) {
        // Files written for other renderers name displays of their own; the
        // picture still goes to the displays this renderer has.
        if (!DlDisplay::supports(request.type)) {
            DlContext::report(RIE_UNIMPLEMENT, RIE_WARNING,
                              "RiDisplay: \"" + request.name + "\": unknown display type \"" + request.type + "\", skipped");
            continue;
        }
        if (request.type == "framebuffer" && !filesWritten.insert(DlDisplay::writtenFile(request)).second) {
            DlContext::report(RIE_NOERROR, RIE_INFO,
                              "RiDisplay: \"" + request.name + "\": no window can be shown for the framebuffer and \"" +
                                  DlDisplay::framebufferFile(request.name) + "\" is written by another display; skipped");
            continue;
        }
        std::string error;
        std::unique_ptr<DlDisplay> display;
        try {
            display = DlDisplay::open(request, frame, &error);
        } catch (const std::bad_alloc&) {
            error = "not enough memory for the image";
        }
        if (display && request.type == "framebuffer")
            DlContext::report(RIE_UNIMPLEMENT, RIE_WARNING,
                              "RiDisplay: \"" + request.name +
                                  "\": no window can be shown for the framebuffer; the image is written to \"" +
                                  DlDisplay::framebufferFile(request.name) + "\"");
        if (display)
            displays.push_back(std::move(display));
        else
            DlContext::report(RIE_NOFILE, RIE_ERROR, "RiDisplay: \"" + request.name + "\": " + error);
    }
    if (displays.empty())
        return;

    const std::vector<Bucket> buckets =
        bucketsInOrder(x0, x1, y0, y1, std::min(m_options.bucketSize[0], dlbucket::kMaxBucketSize),
                       std::min(m_options.bucketSize[1], dlbucket::kMaxBucketSize), m_options.bucketOrder);
    std::atomic<size_t> next{0};
    std::atomic<bool> stopped{false};
    std::atomic<bool> outOfMemory{false};
    std::mutex deliverMutex;
    size_t done = 0;
    auto work = [&]() {
        Scratch scratch;
        std::vector<float> rgba, depth;
        while (!stopped) {
            if (m_options.stopper && m_options.stopper() == 1) {
                stopped = true;
                break;
            }
            const size_t index = next++;
            if (index >= buckets.size())
                break;
            const Bucket& b = buckets[index];
            try {
                renderBucket(b, scratch, rgba, depth);
            } catch (const std::bad_alloc&) {
                // An exception must not leave a worker thread; stop the render instead.
                outOfMemory = true;
                stopped = true;
                break;
            }
            std::lock_guard<std::mutex> lock(deliverMutex);
            for (auto& display : displays)
                display->writeBucket(b.x0 - x0, b.y0 - y0, b.x1 - b.x0, b.y1 - b.y0, rgba.data(), depth.data());
            ++done;
            if (m_options.progress)
                m_options.progress(100.0f * float(done) / float(buckets.size()));
        }
    };
    const int threads = std::min<int>(m_options.threadCount(), int(buckets.size()));
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (auto& t : pool)
        t.join();
    if (outOfMemory)
        DlContext::report(RIE_NOMEM, RIE_SEVERE, "RiWorldEnd: not enough memory to render; the render was stopped");
    for (auto& display : displays) {
        std::string error;
        if (!display->close(&error))
            DlContext::report(RIE_SYSTEM, RIE_ERROR, "RiDisplay: " + error);
    }
}
