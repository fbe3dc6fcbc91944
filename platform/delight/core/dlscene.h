#pragma once

#include "dldisplacementshader.h"
#include "dllight.h"
#include "dlmesh.h"
#include "dlraytracer.h"
#include "dlshader.h"
#include "dlsolidtree.h"
#include "dlthreadtable.h"
#include "dlvolumeshader.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// The look of a group of triangles: the attributes in force when they were declared.
struct DlMaterial {
    std::shared_ptr<DlSurfaceShader> surface;
    std::shared_ptr<const DlDisplacementShader> displacement; // runs first; null when none
    float displacementBound = -1;                             // camera space; negative when none
    std::shared_ptr<const DlVolumeShader> atmosphere;         // along the ray to the surface; null when none
    // Along rays traced from the surface into it and out of it; null when none.
    std::shared_ptr<const DlVolumeShader> interior, exterior;
    std::vector<int> lights; // indices into DlScene::lights
    bool matte = false;
    bool cullBackfacing = false; // one-sided and "cull" "backfacing" on
    int solidLeaf = -1;          // in DlScene::solids; -1 outside solid blocks
    int timeSlice = -1;          // moving geometry: the part of the shutter it is placed for; -1 when still
    int areaLight = -1;          // the light in DlScene::lights these triangles emit; -1 when none
    bool cameraVisible = true;   // false: seen only by the light it emits and by traced rays
};

// What a camera sample sees: premultiplied colour, alpha and depth.
struct DlSample {
    DlVec3 color;
    float alpha = 0;
    float depth = 1e30f;
    float depthBehind = 1e30f; // of the next surface behind the first, where asked for
};

// All triangles of a frame in camera space (an instanced object's kept once
// in its own space and placed by each instance), their materials and the
// lights, with the ray tracing and light gathering that shading models call.
class DlScene : public DlShadingEnvironment {
public:
    // What shading reads of a vertex besides its place, side by side so that a hit
    // reads each of its corners at one go.
    struct ShadingVertex {
        DlVec3 N; // zero for faceted triangles
        DlVec3 Cs, Os;
        float s = 0, t = 0;
    };
    std::vector<DlVec3> P; // per vertex
    std::vector<ShadingVertex> shadingVertices;
    std::vector<int> triangles;
    std::vector<DlVec3> Ng; // per triangle, unit, pointing outside
    std::vector<int> triangleMaterial;
    std::vector<DlMaterial> materials;
    std::vector<std::unique_ptr<DlLight>> lights;
    DlMatrix cameraToWorld;
    int maxDepth = 2;
    std::vector<std::string> texturePath;
    DlSolidTree solids;
    int timeSlices = 1;     // parts the shutter is cut into for moving geometry
    bool hasMotion = false; // known once prepared

    // Adds a mesh: objectToCamera places it; flip turns its outside in. The
    // outside is where the normals of the object space's own handedness rule
    // point (winding) or where the analytic normals point. The mesh waits
    // until prepare() moves it into the scene.
    void addMesh(DlMesh&& mesh, const DlMatrix& objectToCamera, int material, bool flip, const DlVec3& Cs, const DlVec3& Os);
    // Keeps the triangles of a retained object once, in its own space, for
    // instances to share: each mesh with its transform into that space, which
    // must not mirror. Returns the object's index for addInstance.
    int addObject(const std::vector<std::pair<DlMesh, DlMatrix>>& meshes);
    // Places an object kept by addObject as addMesh places each of its meshes,
    // without copying its triangles.
    void addInstance(int object, const DlMatrix& objectToCamera, int material, bool flip, const DlVec3& Cs, const DlVec3& Os);
    // Triangles held for ray tracing, each kept object's counted once.
    size_t storedTriangleCount() const;
    // Moves the added meshes into camera space and builds the ray tracer, on
    // at most `threads` threads. False, with the reason, when the scene
    // cannot be ray traced.
    bool prepare(int threads, std::string* error);

    // The nearest hits of camera rays that lie close together, e.g. one bucket's.
    void firstCameraHits(const std::vector<DlRay>& rays, std::vector<DlHit>& hits) const;
    // What a camera ray sees, given its nearest hit (triangle -1 for none); depthBehind
    // asks for the depth of the surface behind the one seen as well.
    DlSample traceCamera(const DlRay& ray, const DlHit& firstHit, bool depthBehind) const;

    void illuminance(const DlShadingPoint& sp, std::vector<DlLightSample>& out) const override;
    bool lightsAsk(const DlShadingPoint& sp, const std::string& function) const override;
    DlVec3 trace(const DlShadingPoint& sp, const DlVec3& direction) const override;
    bool traceHit(const DlShadingPoint& sp, const DlVec3& direction, DlRayHit& found) const override;
    DlVec3 texture(const std::string& name, float s, float t) const override;
    DlVec3 filteredTexture(const std::string& name, float s, float t, float swidth, float twidth) const override;
    // A texture file's path, looked up along the texture search path when relative.
    std::string resolveTexture(const std::string& name) const override;
    bool visible(const DlVec3& from, const DlVec3& to) const override;

    // The material and the unit normal pointing outside of a hit's triangle.
    int materialOf(const DlHit& hit) const;
    DlVec3 outsideNormalOf(const DlHit& hit) const;

private:
    struct PendingMesh {
        DlMesh mesh;
        DlMatrix objectToCamera;
        int material;
        bool flip;
        DlVec3 Cs, Os;
    };
    // A retained object's triangles in its own space, shared by its instances.
    struct SharedObject {
        std::vector<DlVec3> P, N; // N unit, zero where the mesh gives none
        std::vector<float> st;    // two per vertex
        std::vector<DlVec3> Cs, Os;
        std::vector<char> ownColor; // per vertex: kOwnCs and kOwnOs where the mesh gives them
        std::vector<int> triangles;
        std::vector<DlMesh::Facing> facing; // per triangle
    };
    struct Instance {
        int object;
        DlMatrix objectToCamera, cameraToObject;
        int material;
        bool flip;
        DlVec3 Cs, Os; // where the object's vertices give none
    };
    // A hit triangle's corners in camera space, as shading sees them; P only where asked
    // for (always for an instance's, which its Ng needs).
    struct Corners {
        DlVec3 P[3];
        ShadingVertex at[3];
        DlVec3 Ng;
        int material;
    };
    Corners cornersOf(const DlHit& hit, bool places) const;
    Corners instanceCorners(const DlHit& hit) const;
    void placeVertices(const PendingMesh& pending, size_t base);
    void placeTriangles(const PendingMesh& pending, size_t vertexBase, size_t triangleBase, std::vector<char>& keep);
    void placePendingMeshes();
    // Gives each area light the triangles that emit it and spreads its samples over them.
    void placeAreaLightSamples();
    // Adds a light sample unless the light's shadows hide it from sp; what is added is moved out of s.
    void addShadowedSample(const DlShadingPoint& sp, const DlLight& light, DlLightSample& s, float distance,
                           std::vector<DlLightSample>& out) const;

    // Moves hit along the ray past the surfaces of solids that the solid's
    // operations carve away; false when nothing is seen behind them.
    bool seeThroughCarvedSurfaces(DlRay ray, DlHit& hit) const;
    // The camera-space depth of the next surface along the ray behind its hit `first`; 1e30 for none.
    float depthBehind(DlRay ray, const DlHit& first) const;
    // crossed: the volume a traced ray went through, in place of the hit's atmosphere.
    DlVec3 shadeHit(const DlRay& ray, const DlHit& hit, int depth, DlVec3& Oi, const DlVolumeShader* crossed = nullptr,
                    std::optional<DlShaderValues>* surfaceValues = nullptr) const;

    std::vector<PendingMesh> m_pending;
    std::vector<SharedObject> m_objects;
    std::vector<Instance> m_instances;
    DlRayTracer m_tracer;
    bool m_filtersCameraHits = false; // for back faces culled or moving geometry
    // The textures shaders name, each found along the texture path once per thread.
    DlThreadTable m_images, m_pyramids;
};
