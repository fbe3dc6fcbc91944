#pragma once

#include "cframecache.h"
#include "csimparams.h"
#include "cstitchpointlist.h"
#include "optitex_export.h"

#include <cstdint>
#include <string>
#include <vector>

class CSceneGraph3d;
class CClothModel;

// One engine vertex: its index in its mesh and its position and velocity
// (three floats each, inside the mesh's arrays).
struct CVertex3d {
    int index = 0;
    float* position = nullptr;
    float* velocity = nullptr;
};

// A texture entry of a mesh: a name and a 4 × 4 transform, row by row.
struct CTextureEntry {
    std::string name;
    float transform[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

// How a stitch is drawn: three colours and two values, handed on as they came.
struct CDisplayMaterial {
    uint32_t colors[3] = {0, 0, 0};
    float values[2] = {0, 0};
};

// A triangle mesh of the engine: a collision body, a panel of a model, a
// stitch, or (as `CClothModel`) a garment.
//
// Frame cache: `GoToFrame` always copies the cached positions in; with apply
// the frame also becomes the simulation state (velocities zeroed), with
// update the normals and bounds are refreshed.
class OPTITEX_EXPORT CMesh3d {
public:
    enum Kind { KindBody, KindPanel, KindStitch, KindModel };

    explicit CMesh3d(Kind kind = KindBody) : m_kind(kind) {}
    virtual ~CMesh3d() = default;
    CMesh3d(const CMesh3d&) = delete;
    CMesh3d& operator=(const CMesh3d&) = delete;

    Kind GetKind() const { return m_kind; }
    bool IsStitch() const { return m_kind == KindStitch; }
    void MarkAsStitch() { m_kind = KindStitch; }

    CSceneGraph3d* Graph() const { return m_graph; }
    void SetGraph(CSceneGraph3d* graph) { m_graph = graph; }
    const std::string& Name() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }

    // xyz holds 3 × count floats. Velocities become zero. Rebuilds the
    // vertex array, so earlier vertex pointers are void.
    void SetPositions(const float* xyz, int count);
    void SetPositions(std::vector<float> xyz);
    void SetParticles(int count) { m_particleCount = count; }
    int ParticleCount() const { return m_particleCount; }
    // 3 × faceCount vertex corners and as many UV corners (or none).
    void SetFaces(std::vector<int> vertexCorners, int faceCount, std::vector<int> uvCorners);
    void SetUVPoints(std::vector<float> uv) { m_uvPoints = std::move(uv); }
    void SetNormals(std::vector<float> normals) { m_normals = std::move(normals); }
    // Drops faces whose corners name no vertex, records the rest shape the
    // solver measures against and refreshes normals and bounds.
    void Finalize();
    void Refresh(int level, bool normals);

    int VertexCount() const { return int(m_positions.size() / 3); }
    float* Positions() { return m_positions.data(); }
    const float* Positions() const { return m_positions.data(); }
    float* Velocities() { return m_velocities.data(); }
    const float* Velocities() const { return m_velocities.data(); }
    const float* Normals() const { return m_normals.data(); }
    const std::vector<float>& RestPositions() const { return m_restPositions; }
    int FaceCount() const { return int(m_vertexCorners.size() / 3); }
    const int* Face(int face) const { return &m_vertexCorners[size_t(face) * 3]; }
    // UV corners of a face, or null when the mesh has none.
    const int* UVFace(int face) const;
    int UVCount() const { return int(m_uvPoints.size() / 2); }
    const float* UVPoints() const { return m_uvPoints.data(); }
    CVertex3d* VertexArray() { return m_vertexArray.data(); }
    const float* BoundsMin() const { return m_boundsMin; }
    const float* BoundsMax() const { return m_boundsMax; }

    bool IsSimulated() const { return m_simulate; }
    void SetSimulate(bool on) { m_simulate = on; }
    bool IsCollider() const { return m_collide; }
    void SetCollide(bool on) { m_collide = on; }
    float TimeStep() const { return m_timeStep; }
    void SetTimeStep(float seconds) { m_timeStep = seconds; }
    void ResetMotion();

    CSimParams& Params() { return m_params; }
    const CSimParams& Params() const { return m_params; }
    void SetParams(const CSimParams& params) { m_params = params; }

    CDisplayMaterial& DisplayMaterial() { return m_displayMaterial; }
    const CDisplayMaterial& DisplayMaterial() const { return m_displayMaterial; }
    std::vector<CTextureEntry>& TextureEntries() { return m_textures; }
    const std::vector<CTextureEntry>& TextureEntries() const { return m_textures; }

    // Panels: the model faces this panel covers, its layer (never below 1).
    void SetPanel(CClothModel* model, std::vector<int> modelFaces);
    CClothModel* Model() const { return m_model; }
    const std::vector<int>& PanelFaces() const { return m_panelFaces; }
    int Layer() const { return m_params.SimLevel; }
    void SetLayer(int layer);
    // Tells the model that this panel's or stitch's values changed.
    void ReapplyParams();

    // Stitches: the point list and the model whose vertices it names.
    CStitchPointList& StitchPoints() { return m_stitchPoints; }
    const CStitchPointList& StitchPoints() const { return m_stitchPoints; }
    void BindToModel(CClothModel* model) { m_model = model; }

    bool StoreFrame(int frame, bool force);
    bool GoToFrame(int frame, bool apply, bool update);
    bool HasFrame(int frame) const { return m_cache.Has(frame); }
    void ClearCache() { m_cache.Clear(); }
    int FirstFrame() const { return m_cache.First(); }
    int LastFrame() const { return m_cache.Last(); }
    bool HasCachedFrames() const { return !m_cache.IsEmpty(); }
    int CurrentFrame() const { return m_currentFrame; }
    CFrameCache& Cache() { return m_cache; }
    // Writes the cached frames f with first <= f < count to a cache file.
    bool WriteCache(const std::string& path, int first, int count) const;

private:
    void rebuildVertexArray();

    Kind m_kind;
    CSceneGraph3d* m_graph = nullptr;
    CClothModel* m_model = nullptr;
    std::string m_name;
    std::vector<float> m_positions, m_velocities, m_normals, m_restPositions, m_uvPoints;
    std::vector<int> m_vertexCorners, m_uvCorners, m_panelFaces;
    std::vector<CVertex3d> m_vertexArray;
    std::vector<CTextureEntry> m_textures;
    CDisplayMaterial m_displayMaterial;
    int m_particleCount = 0;
    float m_boundsMin[3] = {0, 0, 0}, m_boundsMax[3] = {0, 0, 0};
    bool m_simulate = false, m_collide = false;
    float m_timeStep = 0.01f;
    CSimParams m_params;
    CStitchPointList m_stitchPoints;
    CFrameCache m_cache;
    int m_currentFrame = 0;
};
