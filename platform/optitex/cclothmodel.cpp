/*
 * Holds a garment's panels, stitches and vertex states, and builds its solver on demand. The
 * solver copies masses and constraints out of the model, so edits that change them drop it through
 * InvalidateSolver, and the next call of Solver() builds a new one from the current values.
 */
#include "cclothmodel.h"

#include "cclothsolver.h"
#include "cshape.h"
#include "cstitchgeometry.h"

#include <algorithm>

CClothModel::CClothModel() : CMesh3d(KindModel) {}

CClothModel::~CClothModel() = default;

void CClothModel::AddPanel(CShape* panel)
{
    m_subShapes.emplace_back(panel);
    // A mesh that is already a panel keeps its binding; another becomes a panel of this model with
    // the faces it lists.
    if (panel->Mesh() && panel->Mesh()->GetKind() != KindPanel)
        panel->Mesh()->SetPanel(this, panel->Mesh()->PanelFaces());
    InvalidateSolver();
}

void CClothModel::AddStitch(CShape* stitch)
{
    m_subShapes.emplace_back(stitch);
    if (stitch->Mesh()) {
        stitch->Mesh()->MarkAsStitch();
        stitch->Mesh()->BindToModel(this);
    }
    InvalidateSolver();
}

bool CClothModel::ReleaseSubShape(CShape* shape)
{
    auto found = std::find_if(m_subShapes.begin(), m_subShapes.end(), [shape](const auto& s) { return s.get() == shape; });
    if (found == m_subShapes.end())
        return false;
    // Ownership is given up before the erase, which would otherwise delete the shape the caller is
    // about to keep.
    found->release();
    m_subShapes.erase(found);
    InvalidateSolver();
    return true;
}

void CClothModel::SetVertexBytes(const unsigned char* bytes, int length)
{
    // Zeros first, so a short array leaves the remaining vertices unpinned and a long one is cut:
    // 3 bytes for 5 vertices set the first three.
    m_vertexBytes.assign(size_t(VertexCount()), 0);
    if (bytes && length > 0)
        std::copy(bytes, bytes + std::min(length, VertexCount()), m_vertexBytes.begin());
    InvalidateSolver();
}

void CClothModel::InvalidateSolver()
{
    m_solver.reset();
}

void CClothModel::AddSolverFlags(unsigned flags)
{
    m_solverFlags |= flags;
    if (flags & SolverRebuildBending)
        InvalidateSolver();
}

void CClothModel::ShiftLayers(int delta)
{
    for (const auto& shape : m_subShapes)
        if (shape->Mesh() && shape->Mesh()->GetKind() == KindPanel)
            shape->Mesh()->SetLayer(shape->Mesh()->Layer() + delta);
}

// The reference holds only until the next InvalidateSolver, which destroys the solver.
CClothSolver& CClothModel::Solver()
{
    if (!m_solver)
        m_solver = std::make_unique<CClothSolver>(*this);
    return *m_solver;
}

void CClothModel::BeginRun()
{
    if (m_solver)
        m_solver->BeginRun();
}

void CClothModel::RenumberVertices()
{
    for (int v = 0; v < VertexCount(); ++v)
        VertexArray()[v].index = v;
}

void CClothModel::RebuildStitchShapes()
{
    Refresh(1, true);
    for (const auto& shape : m_subShapes) {
        CMesh3d* mesh = shape->Mesh();
        if (!mesh || !mesh->IsStitch())
            continue;
        if (!shape->IsButton()) {
            CStitchGeometry::BuildRibbon(*this, *mesh);
            continue;
        }
        const auto& points = mesh->StitchPoints().points;
        // A button without points, or whose first point names no vertex of the model, keeps its
        // present geometry.
        if (points.empty() || points.front().vertex >= uint32_t(VertexCount()))
            continue;
        const size_t at = size_t(points.front().vertex) * 3;
        shape->PlaceButton(Positions() + at, Normals() + at);
    }
}
