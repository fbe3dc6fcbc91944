#pragma once

#include "cmesh3d.h"
#include "optitex_export.h"

#include <memory>
#include <string>
#include <vector>

class CShape;
class CClothSolver;

// A garment: a mesh with one particle per vertex, its panels (face subsets
// sharing its vertices, each with its own fabric values) and stitches, the
// garment-wide parameter set (`Params`) and one byte of state per vertex
// (bit 0 pins the vertex).
//
// The run flag is the simulate flag of the mesh. Panels and stitches added
// here are owned by the model; sub-shapes run panels and stitches in the
// order they were added.
class OPTITEX_EXPORT CClothModel : public CMesh3d {
public:
    enum : unsigned { SolverRebuildBending = 0x4000000 };
    enum : unsigned char { VertexPinned = 0x01 };

    CClothModel();
    ~CClothModel() override;

    void SetBindFlag(int flag) { m_bindFlag = flag; }
    int BindFlag() const { return m_bindFlag; }
    void SetFileName(const std::string& name) { m_fileName = name; }
    const std::string& FileName() const { return m_fileName; }

    // Takes ownership of a panel or stitch shape.
    void AddPanel(CShape* panel);
    void AddStitch(CShape* stitch);
    int SubShapeCount() const { return int(m_subShapes.size()); }
    CShape* SubShape(int index) const { return m_subShapes.at(size_t(index)).get(); }
    // Detaches a sub-shape without freeing it; false when it is none of ours.
    bool ReleaseSubShape(CShape* shape);

    void SetVertexBytes(const unsigned char* bytes, int length);
    const std::vector<unsigned char>& VertexBytes() const { return m_vertexBytes; }
    void SetStitchedPointTotal(int total) { m_stitchedPoints = total; }
    int StitchedPointTotal() const { return m_stitchedPoints; }

    void SetDrapeRequest(bool on) { m_drapeRequest = on; }
    bool DrapeRequest() const { return m_drapeRequest; }
    void SetRun(bool on) { SetSimulate(on); }
    bool IsRunning() const { return IsSimulated(); }
    void SetActive(bool on) { m_active = on; }
    bool IsActive() const { return m_active; }
    void SetReady(bool first, bool second)
    {
        m_ready[0] = first;
        m_ready[1] = second;
    }
    bool IsReady() const { return m_ready[0] && m_ready[1]; }

    // Zero velocities: the drape starts at rest.
    void ResetSolver() { ResetMotion(); }
    // Rebuilds constraints and masses from the current values at next step.
    void ReinitSolver() { InvalidateSolver(); }
    void InvalidateSolver();
    void AddSolverFlags(unsigned flags);
    unsigned SolverFlags() const { return m_solverFlags; }
    void LayerEditUpdate() { InvalidateSolver(); }
    void ShiftLayers(int delta);
    // The model's solver, built on first use.
    CClothSolver& Solver();
    // A new run starts (a solver built later starts one anyway).
    void BeginRun();

    // Each vertex's index becomes its place in the model.
    void RenumberVertices();
    // Rebuilds the display geometry of every stitch (a ribbon) and button
    // (an n-gon at its first point, along that vertex's normal).
    void RebuildStitchShapes();

private:
    int m_bindFlag = 0;
    std::string m_fileName;
    std::vector<std::unique_ptr<CShape>> m_subShapes;
    std::vector<unsigned char> m_vertexBytes;
    int m_stitchedPoints = 0;
    bool m_drapeRequest = false, m_active = false;
    bool m_ready[2] = {false, false};
    unsigned m_solverFlags = 0;
    std::unique_ptr<CClothSolver> m_solver;
};
