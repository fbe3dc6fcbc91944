#pragma once

#include "dlray.h"

#include <string>
#include <vector>

struct RTCDeviceTy;
struct RTCSceneTy;

// The ray queries of a render: closest hits for camera and traced rays and
// any-hit tests for shadow rays, against one set of triangles and any number
// of placed instances of shared triangle sets. Triangle indices in hits refer
// to the input order of their set. Queries are thread-safe.
class DlRayTracer {
public:
    // Per-triangle filter for hits, e.g. back-face culling; may be empty.
    // hit.t, u and v are not known yet.
    using Accept = bool (*)(const void* user, const DlHit& hit, const DlRay& ray);

    // Triangles shared by instances, in their own space; read in place like
    // the scene's own (see build).
    struct Triangles {
        const std::vector<DlVec3>* positions;
        const std::vector<int>* triangles;
    };
    // One placement of a shared triangle set: hits in it carry its index.
    struct Instance {
        int triangles; // index into the shared sets
        DlMatrix toScene;
    };

    DlRayTracer() = default;
    ~DlRayTracer();
    DlRayTracer(const DlRayTracer&) = delete;
    DlRayTracer& operator=(const DlRayTracer&) = delete;

    // Builds the acceleration structure on at most `threads` threads. The
    // positions and triangles are read in place when each has room for one
    // more element (the tracer reads 16 bytes at a time), else copied; read
    // in place they must stay unchanged while the tracer lives. On failure
    // (no memory, an unsupported processor) says why and leaves nothing to hit.
    // Each shared set is built once however many instances place it.
    bool build(const std::vector<DlVec3>& positions, const std::vector<int>& triangles, const std::vector<Triangles>& shared,
               const std::vector<Instance>& instances, int threads, std::string* error);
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
    std::vector<RTCSceneTy*> m_shared;
};
