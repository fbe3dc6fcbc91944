#pragma once

#include "ctrianglegrid.h"
#include "cvec3.h"

#include <vector>

class CClothModel;
class CMesh3d;

// Position-based cloth dynamics (small steps, two constraint passes each) for
// one garment model. Single-threaded and deterministic.
//
// - Mass per vertex: a third of `SquareUnitMass` × rest area of each face
//   around it (the face's panel values, else the model's); byte bit 0 pins.
// - Edges resist stretch with a stiffness blended by their direction in the
//   flat pattern (the face's UVs): k = kx c⁴ + ky s⁴ + 2 c² s² Shear, c and s
//   the cosine and sine of the edge's angle to the U axis; rest lengths are
//   the bound shape's, shortened by ShrinkX c² + ShrinkY s².
// - Bending: the two vertices opposite each edge shared by two faces are held
//   at their rest distance with stiffness `BendSpringConst`.
// - Stitches sew their point pairs together at most kStitchClosingSpeed.
// - Gravity along Y, wind drag on faces (air of density kAirDensity),
//   velocities losing `SpringDamping` of their value every 10 ms.
// - Collision against the step's bodies: vertices are kept
//   `CollisionTolerance` in front of the body triangles (front = the side
//   the winding's normal points to), with `Friction` against the body's
//   motion. Bodies move from their positions by velocity × dt over a step.
// Statuses: 0 ok; 1 a non-finite value or runaway position (the model keeps
// the positions and velocities it had before the step); 3 nothing to step.
class CClothSolver {
public:
    static constexpr double kMaxSubStep = 1.0 / 800.0;
    static constexpr int kMaxSubSteps = 64;
    // One pass lets a fine, stiff cloth ring when it lands; two keep it calm.
    static constexpr int kConstraintPasses = 2;
    static constexpr double kAirDensity = 1.2e-3;
    static constexpr double kStitchClosingSpeed = 100.0;
    static constexpr double kRunawayDistance = 1.0e6;

    explicit CClothSolver(CClothModel& model);

    int Step(double dt, const std::vector<const CMesh3d*>& bodies);

    struct Constraint {
        int a, b;
        double rest, compliance;
    };

private:
    // A constraint ready for one step's sub-steps: the share of the
    // correction each end takes (its inverse mass over the total weight).
    struct Projection {
        int a, b;
        double rest, shareA, shareB;
    };

    void buildMasses();
    void buildEdges();
    void buildStitches();
    bool paramsFinite() const;
    void buildBodies(const std::vector<const CMesh3d*>& bodies, double dt);
    void addWind(std::vector<CVec3>& acceleration) const;
    void prepare(const std::vector<Constraint>& constraints, double h, std::vector<Projection>& projections) const;
    void solve(const std::vector<Projection>& projections);
    void sew(double h);
    void collide(int vertex, double t, double h, double tolerance);

    CClothModel& m_model;
    std::vector<double> m_inverseMass, m_damping, m_friction;
    std::vector<Constraint> m_stretch, m_bend;
    std::vector<Projection> m_stretchProjections, m_bendProjections;
    std::vector<std::pair<int, int>> m_stitches;
    std::vector<CVec3> m_x, m_p, m_v;
    CTriangleGrid m_bodies;
};
