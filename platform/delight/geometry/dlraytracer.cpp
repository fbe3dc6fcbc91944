#include "dlraytracer.h"

#include <embree3/rtcore.h>

#include <algorithm>
#include <cstring>

namespace dlraytracer {

// An intersection context that carries the caller's hit filter; Embree hands
// the context to the filter callback, which finds the filter through it.
struct FilterContext {
    RTCIntersectContext context; // first, so that a context pointer is a FilterContext pointer
    DlRayTracer::Accept accept;
    const void* user;
    const DlRay* rays; // indexed by the Embree ray id
};

// The scene's own triangles are geometry 0 of the top scene, instance i is geometry i + 1.
int instanceOf(unsigned instID)
{
    return instID == RTC_INVALID_GEOMETRY_ID ? -1 : int(instID) - 1;
}

void filterHit(const RTCFilterFunctionNArguments* args)
{
    const auto* fc = reinterpret_cast<const FilterContext*>(args->context);
    for (unsigned i = 0; i < args->N; ++i) {
        if (args->valid[i] == 0)
            continue;
        DlHit hit;
        hit.triangle = int(RTCHitN_primID(args->hit, args->N, i));
        hit.instance = instanceOf(RTCHitN_instID(args->hit, args->N, i, 0));
        const unsigned id = RTCRayN_id(args->ray, args->N, i);
        if (!fc->accept(fc->user, hit, fc->rays[id]))
            args->valid[i] = 0;
    }
}

void setRay(const DlRay& in, RTCRay& out, unsigned id = 0)
{
    out.org_x = in.origin.x;
    out.org_y = in.origin.y;
    out.org_z = in.origin.z;
    out.dir_x = in.direction.x;
    out.dir_y = in.direction.y;
    out.dir_z = in.direction.z;
    out.tnear = in.tMin;
    out.tfar = in.tMax;
    out.time = 0;
    out.mask = ~0u;
    out.id = id;
    out.flags = 0;
}

void setContext(FilterContext& fc, DlRayTracer::Accept accept, const void* user, const DlRay* rays)
{
    rtcInitIntersectContext(&fc.context);
    if (accept) {
        fc.context.filter = &filterHit;
        fc.accept = accept;
        fc.user = user;
        fc.rays = rays;
    }
}

void setRayHit(const DlRay& in, RTCRayHit& out, unsigned id)
{
    setRay(in, out.ray, id);
    out.hit.geomID = RTC_INVALID_GEOMETRY_ID;
    out.hit.instID[0] = RTC_INVALID_GEOMETRY_ID;
}

// The array as a geometry buffer: shared when it has room for the tracer's
// wide reads past its last element, else copied into a buffer of the tracer's.
template <typename T>
bool setBuffer(RTCGeometry geometry, RTCBufferType type, RTCFormat format, size_t stride, const std::vector<T>& values)
{
    const size_t count = values.size() * sizeof(T) / stride;
    if (values.capacity() > values.size()) {
        rtcSetSharedGeometryBuffer(geometry, type, 0, format, values.data(), 0, stride, count);
        return true;
    }
    void* buffer = rtcSetNewGeometryBuffer(geometry, type, 0, format, stride, count);
    if (buffer)
        std::memcpy(buffer, values.data(), count * stride);
    return buffer != nullptr;
}

DlHit hitOf(const RTCRayHit& in)
{
    DlHit hit;
    if (in.hit.geomID == RTC_INVALID_GEOMETRY_ID)
        return hit;
    hit.triangle = int(in.hit.primID);
    hit.instance = instanceOf(in.hit.instID[0]);
    hit.t = in.ray.tfar;
    hit.u = in.hit.u;
    hit.v = in.hit.v;
    return hit;
}

// Adds a triangle set to a scene as its geometry 0.
void attachTriangles(RTCDevice device, RTCScene scene, const std::vector<DlVec3>& positions, const std::vector<int>& triangles)
{
    RTCGeometry geometry = rtcNewGeometry(device, RTC_GEOMETRY_TYPE_TRIANGLE);
    if (setBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, RTC_FORMAT_FLOAT3, sizeof(DlVec3), positions) &&
        setBuffer(geometry, RTC_BUFFER_TYPE_INDEX, RTC_FORMAT_UINT3, 3 * sizeof(int), triangles)) {
        rtcCommitGeometry(geometry);
        rtcAttachGeometryByID(scene, geometry, 0);
    }
    rtcReleaseGeometry(geometry);
}

RTCScene newScene(RTCDevice device)
{
    RTCScene scene = rtcNewScene(device);
    rtcSetSceneFlags(scene, RTC_SCENE_FLAG_CONTEXT_FILTER_FUNCTION);
    return scene;
}

// Places a committed scene by a transform without projection.
void attachInstance(RTCDevice device, RTCScene scene, RTCScene placed, const DlMatrix& toScene, unsigned id)
{
    // Embree's column-major 3x4 holds the images of the axes, then the translation: our first three rows.
    float columns[12];
    for (int row = 0; row < 4; ++row)
        for (int c = 0; c < 3; ++c)
            columns[3 * row + c] = toScene.m[row][c];
    RTCGeometry geometry = rtcNewGeometry(device, RTC_GEOMETRY_TYPE_INSTANCE);
    rtcSetGeometryInstancedScene(geometry, placed);
    rtcSetGeometryTransform(geometry, 0, RTC_FORMAT_FLOAT3X4_COLUMN_MAJOR, columns);
    rtcCommitGeometry(geometry);
    rtcAttachGeometryByID(scene, geometry, id);
    rtcReleaseGeometry(geometry);
}

} // namespace dlraytracer

DlRayTracer::~DlRayTracer()
{
    release();
}

void DlRayTracer::release()
{
    if (m_scene)
        rtcReleaseScene(m_scene);
    for (RTCScene shared : m_shared)
        if (shared)
            rtcReleaseScene(shared);
    if (m_device)
        rtcReleaseDevice(m_device);
    m_scene = nullptr;
    m_shared.clear();
    m_device = nullptr;
}

bool DlRayTracer::build(const std::vector<DlVec3>& positions, const std::vector<int>& triangles,
                        const std::vector<Triangles>& shared, const std::vector<Instance>& instances, int threads,
                        std::string* error)
{
    static_assert(sizeof(DlVec3) == 3 * sizeof(float), "positions are copied as packed float triples");
    release();
    if (triangles.size() < 3 && instances.empty())
        return true;
    const std::string config = "threads=" + std::to_string(std::max(1, threads));
    m_device = rtcNewDevice(config.c_str());
    if (!m_device) {
        *error = "the ray tracer cannot start on this processor";
        return false;
    }
    // Shared sets are built when an instance first needs them, each once.
    m_shared.assign(shared.size(), nullptr);
    std::vector<char> built(shared.size(), 0);
    m_scene = dlraytracer::newScene(m_device);
    if (triangles.size() >= 3)
        dlraytracer::attachTriangles(m_device, m_scene, positions, triangles);
    for (size_t i = 0; i < instances.size(); ++i) {
        const size_t set = size_t(instances[i].triangles);
        if (!built[set] && shared[set].triangles->size() >= 3) {
            m_shared[set] = dlraytracer::newScene(m_device);
            dlraytracer::attachTriangles(m_device, m_shared[set], *shared[set].positions, *shared[set].triangles);
            rtcCommitScene(m_shared[set]);
        }
        built[set] = 1;
        if (m_shared[set])
            dlraytracer::attachInstance(m_device, m_scene, m_shared[set], instances[i].toScene, unsigned(i + 1));
    }
    rtcCommitScene(m_scene);
    const RTCError code = rtcGetDeviceError(m_device);
    if (code == RTC_ERROR_NONE)
        return true;
    *error = code == RTC_ERROR_OUT_OF_MEMORY ? "not enough memory for the ray tracer" : "the ray tracer failed to build";
    release();
    return false;
}

bool DlRayTracer::intersect(const DlRay& ray, DlHit& hit, Accept accept, const void* user) const
{
    if (!m_scene)
        return false;
    dlraytracer::FilterContext fc;
    dlraytracer::setContext(fc, accept, user, &ray);
    RTCRayHit rayHit;
    dlraytracer::setRayHit(ray, rayHit, 0);
    rtcIntersect1(m_scene, &fc.context, &rayHit);
    hit = dlraytracer::hitOf(rayHit);
    return hit.triangle >= 0;
}

void DlRayTracer::intersectCoherent(const std::vector<DlRay>& rays, std::vector<DlHit>& hits, Accept accept,
                                    const void* user) const
{
    if (!m_scene || rays.empty()) {
        hits.assign(rays.size(), DlHit());
        return;
    }
    // Every hit and stream entry is written below: neither is cleared first. The
    // stream is kept per thread so that a bucket's rays allocate nothing once it runs.
    hits.resize(rays.size());
    thread_local std::vector<RTCRayHit> kept;
    kept.resize(rays.size());
    RTCRayHit* stream = kept.data(); // the thread's buffer looked up once, not at every use
    dlraytracer::FilterContext fc;
    dlraytracer::setContext(fc, accept, user, rays.data());
    fc.context.flags = RTC_INTERSECT_CONTEXT_FLAG_COHERENT;
    for (size_t i = 0; i < rays.size(); ++i)
        dlraytracer::setRayHit(rays[i], stream[i], unsigned(i));
    rtcIntersect1M(m_scene, &fc.context, stream, unsigned(rays.size()), sizeof(RTCRayHit));
    for (size_t i = 0; i < rays.size(); ++i)
        hits[i] = dlraytracer::hitOf(stream[i]);
}

bool DlRayTracer::occluded(const DlRay& ray) const
{
    if (!m_scene)
        return false;
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    RTCRay shadowRay;
    dlraytracer::setRay(ray, shadowRay);
    rtcOccluded1(m_scene, &context, &shadowRay);
    // Embree marks a blocked ray by setting tfar to minus infinity.
    return shadowRay.tfar < 0;
}
