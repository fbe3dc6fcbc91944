#pragma once

#include "dlray.h"

#include <string>
#include <vector>

struct RTCDeviceTy;
struct RTCSceneTy;

// The ray queries of a render: closest hits for camera and traced rays and
// any-hit tests for shadow rays, against one set of triangles. Triangle
// indices in hits refer to the input order. Queries are thread-safe.
class DlRayTracer {
public:
    // Per-triangle filter for hits, e.g. back-face culling; may be empty.
    using Accept = bool (*)(const void* user, int triangle, const DlRay& ray);

    DlRayTracer() = default;
    ~DlRayTracer();
    DlRayTracer(const DlRayTracer&) = delete;
    DlRayTracer& operator=(const DlRayTracer&) = delete;

    // Builds the acceleration structure on at most `threads` threads. The
    // positions and triangles are read in place when each has room for one
    // more element (the tracer reads 16 bytes at a time), else copied; read
    // in place they must stay unchanged while the tracer lives. On failure
    // (no memory, an unsupported processor) says why and leaves nothing to hit.
    bool build(const std::vector<DlVec3>& positions, const std::vector<int>& triangles, int threads, std::string* error);
    bool intersect(const DlRay& ray, DlHit& hit, Accept accept = nullptr, const void* user = nullptr) const;
    // Closest hits of many rays that start close together and point alike,
    // as camera rays of one bucket do; hits[i].triangle is -1 for a miss.
    void intersectCoherent(const std::vector<DlRay>& rays, std::vector<DlHit>& hits, Accept accept = nullptr,
                           const void* user = nullptr) const;
    // True when anything lies between tMin and tMax.
    bool occluded(const DlRay& ray) const;
    bool empty() const { return m_scene == nullptr; }

private:
    void release();

    RTCDeviceTy* m_device = nullptr;
    RTCSceneTy* m_scene = nullptr;
};
