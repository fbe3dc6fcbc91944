/*
 * Fills a triangle mesh and keeps the data derived from it: vertex pointers, rest shape, normals,
 * bounds and cached frames. Positions, UV points and faces go in first; Finalize then filters the
 * faces against them, takes the rest shape and refreshes. Position changes after that leave
 * normals and bounds stale until Refresh runs. Frames move between the position array and the
 * cache, and parameter changes reach the solver by invalidating it through the model.
 */
#include "cmesh3d.h"

#include "ccachefile.h"
#include "cclothmodel.h"
#include "cvec3.h"

#include <algorithm>

void CMesh3d::SetPositions(const float* xyz, int count)
{
    SetPositions(std::vector<float>(xyz, xyz + size_t(std::max(count, 0)) * 3));
}

void CMesh3d::SetPositions(std::vector<float> xyz)
{
    // Drops an incomplete last triple: 8 floats become 6, which is two vertices.
    xyz.resize(xyz.size() / 3 * 3);
    m_positions = std::move(xyz);
    m_velocities.assign(m_positions.size(), 0.0f);
    // Comes last because the vertex array points into both the position and velocity arrays, which
    // may just have been reallocated.
    rebuildVertexArray();
}

void CMesh3d::SetFaces(std::vector<int> vertexCorners, int faceCount, std::vector<int> uvCorners)
{
    const size_t corners = size_t(std::max(faceCount, 0)) * 3;
    // Taking the smaller size means a faceCount beyond the data adds no zero corners, which would
    // name vertex 0.
    vertexCorners.resize(std::min(vertexCorners.size(), corners));
    m_vertexCorners = std::move(vertexCorners);
    m_uvCorners = std::move(uvCorners);
    // UVFace uses the same offsets as Face, so a UV list of any other length is dropped whole.
    if (m_uvCorners.size() != m_vertexCorners.size())
        m_uvCorners.clear();
}

void CMesh3d::Finalize()
{
    const int vertices = VertexCount();
    const int uvs = UVCount();
    std::vector<int> keptCorners, keptUVs;
    for (int face = 0; face < FaceCount(); ++face) {
        const int* corners = Face(face);
        const int* uvCorners = UVFace(face);
        bool valid = true;
        for (int c = 0; c < 3; ++c)
            valid =
                valid && corners[c] >= 0 && corners[c] < vertices && (!uvCorners || (uvCorners[c] >= 0 && uvCorners[c] < uvs));
        // A bad UV corner drops the face as well, which keeps both corner lists parallel. Faces
        // after a dropped one move down, so face numbers taken before Finalize may no longer fit.
        if (!valid)
            continue;
        keptCorners.insert(keptCorners.end(), corners, corners + 3);
        if (uvCorners)
            keptUVs.insert(keptUVs.end(), uvCorners, uvCorners + 3);
    }
    m_vertexCorners = std::move(keptCorners);
    m_uvCorners = std::move(keptUVs);
    m_restPositions = m_positions;
    Refresh(1, true);
}

const int* CMesh3d::UVFace(int face) const
{
    return m_uvCorners.empty() ? nullptr : &m_uvCorners[size_t(face) * 3];
}

void CMesh3d::Refresh(int, bool normals)
{
    const int count = VertexCount();
    for (int axis = 0; axis < 3; ++axis) {
        // Starts from the first vertex, so the box never includes the origin by accident; an empty
        // mesh gets a zero box.
        m_boundsMin[axis] = count ? m_positions[size_t(axis)] : 0.0f;
        m_boundsMax[axis] = m_boundsMin[axis];
    }
    for (int v = 0; v < count; ++v)
        for (int axis = 0; axis < 3; ++axis) {
            const float value = m_positions[size_t(v) * 3 + size_t(axis)];
            m_boundsMin[axis] = std::min(m_boundsMin[axis], value);
            m_boundsMax[axis] = std::max(m_boundsMax[axis], value);
        }
    // A mesh without faces keeps the normals it was given through SetNormals.
    if (!normals || FaceCount() == 0)
        return;
    std::vector<CVec3> sums(static_cast<size_t>(count));
    for (int face = 0; face < FaceCount(); ++face) {
        const int* c = Face(face);
        const CVec3 a = CVec3::fromFloats(&m_positions[size_t(c[0]) * 3]);
        const CVec3 b = CVec3::fromFloats(&m_positions[size_t(c[1]) * 3]);
        const CVec3 d = CVec3::fromFloats(&m_positions[size_t(c[2]) * 3]);
        // Left unnormalized on purpose: its length is twice the face's area, so larger faces weigh
        // more in the vertex normal.
        const CVec3 areaNormal = (b - a).cross(d - a);
        for (int k = 0; k < 3; ++k)
            sums[size_t(c[k])] += areaNormal;
    }
    m_normals.assign(m_positions.size(), 0.0f);
    for (int v = 0; v < count; ++v)
        sums[size_t(v)].normalized().toFloats(&m_normals[size_t(v) * 3]);
}

void CMesh3d::ResetMotion()
{
    std::fill(m_velocities.begin(), m_velocities.end(), 0.0f);
}

void CMesh3d::SetPanel(CClothModel* model, std::vector<int> modelFaces)
{
    m_kind = KindPanel;
    m_model = model;
    m_panelFaces = std::move(modelFaces);
}

void CMesh3d::SetLayer(int layer)
{
    m_params.SimLevel = std::max(layer, 1);
}

void CMesh3d::ReapplyParams()
{
    if (m_model)
        m_model->InvalidateSolver();
}

bool CMesh3d::StoreFrame(int frame, bool force)
{
    if (!m_cache.Store(frame, m_positions, force))
        return false;
    m_currentFrame = frame;
    return true;
}

bool CMesh3d::GoToFrame(int frame, bool apply, bool update)
{
    const std::vector<float>* positions = m_cache.Find(frame);
    // A frame cached while the mesh had another vertex count is refused, and nothing changes.
    if (!positions || positions->size() != m_positions.size())
        return false;
    // Copying in place keeps the pointers in the vertex array valid.
    std::copy(positions->begin(), positions->end(), m_positions.begin());
    // Records the frame asked for, even when the positions come from an earlier stored one.
    m_currentFrame = frame;
    if (apply)
        ResetMotion();
    if (update)
        Refresh(1, true);
    return true;
}

bool CMesh3d::WriteCache(const std::string& path, int first, int count) const
{
    return CCacheFile::Write(path, m_name, m_cache, first, count, VertexCount());
}

void CMesh3d::rebuildVertexArray()
{
    m_vertexArray.resize(size_t(VertexCount()));
    for (int v = 0; v < VertexCount(); ++v)
        m_vertexArray[size_t(v)] = {v, &m_positions[size_t(v) * 3], &m_velocities[size_t(v) * 3]};
}
