#pragma once

#include "ctrianglegrid.h"
#include "cvec3.h"
#include "cworkerpair.h"

#include <cstdint>
#include <string>
#include <vector>

class CClothModel;
class CMesh3d;

// Position-based cloth dynamics (small steps, a few constraint passes
// each) for one garment model. Deterministic: the same inputs give the same bits, on
// one thread or two.
//
// - Mass per vertex: a third of `SquareUnitMass` × rest area of each face
//   around it (the face's panel values, else the model's); byte bit 0 pins.
// - Edges resist stretch with a stiffness blended by their direction in the
//   flat pattern (the face's UVs): k = kx c⁴ + ky s⁴ + 2 c² s² Shear, c and s
//   the cosine and sine of the edge's angle to the U axis; rest lengths are
//   the bound shape's, shortened by ShrinkX c² + ShrinkY s².
// - Bending: the two vertices opposite each edge shared by two faces are held
//   at their rest distance with stiffness `BendSpringConst`.
// - Up to two constraint passes a sub-step, more for fine garments (see
//   kVerticesPerPass). A sub-step's passes stop early once a pass moves no vertex by more than
//   kConvergedShare of `CollisionTolerance` (1 % of the default 0.2 cm:
//   20 µm), far below what a contact or the eye resolves.
// - Stitches sew their point pairs together at most kStitchClosingSpeed.
// - Gravity along Y, wind drag on faces (air of density kAirDensity),
//   velocities losing `SpringDamping` of their value every 10 ms.
// - Collision against the step's bodies: vertices are kept
//   `CollisionTolerance` in front of the nearest body triangle (front = the
//   side the winding's normal points to; of equally near ones the first in
//   the grid's order), with `Friction` against the body's motion. Another
//   garment among the colliders is met from either side: a vertex stays on
//   the side of its faces its first contact in the run found it on.
//   Layers (the panels' `SimLevel`) say which garment lies outside: a vertex
//   meets the faces of its own layer and below, and a garment of a higher
//   layer gives way to it. A vertex near both keeps clear of the nearest
//   garment triangle first and of the nearest body triangle last, so a
//   garment never pushes it into a body. A vertex that starts a run inside a body (behind the body's
//   nearest surface by more than the tolerance) is held still and moved out
//   along the shortest way at kPushOutSpeed, its neighbours following
//   through the constraints, and collides as any other once out.
// - Self intersection (`FlagSelfIntersection` of the garment's set): a
//   vertex also keeps `CollisionTolerance` from the garment's own triangles,
//   on the side it was on, except those whose rest shape lies within
//   kSelfNeighbourhood rest edges of it (its own neighbourhood, which the
//   constraints keep in shape). Before the other colliders: a body still
//   has the last word.
// - Face-body intersection (`FlagFaceBody`): a body vertex sharp enough to
//   reach through a face between garment vertices that keep clear of the
//   body (its faces bend from its normal by more than kSharpReach
//   tolerances over a mean garment edge: a corner, a tip; never a smooth ball)
//   pushes the garment faces over it out along their normal to the
//   tolerance, each corner by its barycentric share, before the vertex
//   collisions, with friction (a point that holds cloth up stops a slide of
//   up to Friction × the tolerance a sub-step, so that resting cloth does
//   not creep off it). Faces with a corner in a body contact are the vertex
//   collisions', and a face the point was already deeper through than the
//   tolerance at the sub-step's start is left to the other side's contacts
//   (a thin body under a garment is not a tip through it). Bodies
//   move from their positions by velocity × dt over a step. Each vertex
//   keeps the triangles within a ball around it that its motion over a step
//   fits in (grown by its speed); sub-steps test those, and the vertex asks
//   the grid again only when it leaves the ball or the bodies move. A
//   triangle's distance from the ball's centre is bounded below by its swept
//   box's and by its distance at the step's start less its corners' largest
//   motion; sub-steps test the triangles nearest bound first and stop at the
//   first that cannot beat the nearest found, so the exact tests are few.
// - Threads: the vertices are split into two halves at the median of the
//   rest shape's widest axis. The motion, collisions and constraints inside
//   each half run on a thread of their own, the constraints joining the
//   halves after them on one; which threads run them changes no bit.
// Statuses: 0 ok; 1 a non-finite value, a step that is not positive or
// beyond kMaxStep, or a runaway position (the model keeps the positions and
// velocities it had before the step); 2 the step was taken, but part of the
// garment stays inside a body (`StuckInside`); 3 nothing to step.
class CClothSolver {
public:
    // Every step is cut into sub-steps no longer than kMaxSubStep, however
    // long the step, so that a long step stays as stable as a short one;
    // steps beyond kMaxStep (thousands of sub-steps each) are refused.
    static constexpr double kMaxSubStep = 1.0 / 800.0;
    static constexpr double kMaxStep = 1.0;
    // One pass lets a fine, stiff cloth ring when it lands; two keep it calm.
    // Garments of more than 2.5 × kVerticesPerPass vertices get a pass more
    // for each kVerticesPerPass, so that their stretch stays low.
    static constexpr int kConstraintPasses = 2;
    static constexpr double kVerticesPerPass = 5000.0;
    static constexpr double kConvergedShare = 0.01;
    static constexpr double kAirDensity = 1.2e-3;
    static constexpr double kStitchClosingSpeed = 100.0;
    static constexpr double kRunawayDistance = 1.0e6;
    // Models smaller than this step on one thread: waking a second costs more.
    static constexpr int kThreadedVertices = 4096;
    // A vertex's ball of reachable triangles is grown by this beyond its
    // motion over a step (so that it serves a resting vertex for many
    // steps), and is at most kMaxBallCells grid cells wide. A thinner rim
    // costs more refills but keeps fewer triangles for the sub-steps to read.
    static constexpr double kBallSlack = 0.2;
    static constexpr double kMaxBallCells = 4;

    // Vertices that start a run inside a body are moved out along the
    // shortest way to its surface at this speed (cm/s), through the steps.
    static constexpr double kPushOutSpeed = 100.0;

    explicit CClothSolver(CClothModel& model);

    // A vertex still inside a body after this much simulated time (or a
    // pinned one inside at the start) cannot be moved out: the step says so.
    static constexpr double kPushOutTime = 2.0;
    static constexpr double kSelfNeighbourhood = 0.5;
    // A body vertex counts as sharp (FlagFaceBody) when its faces bend away
    // from its normal by more than this many tolerances over a mean garment edge.
    static constexpr double kSharpReach = 4.0;

    // A new run starts: its first step looks for vertices inside bodies.
    void BeginRun() { m_checkStart = true; }
    // How many vertices the last step found still inside a body.
    int VerticesInside() const { return int(m_insideVertices.size()); }
    // The name of the body the garment could not be moved out of (status 2), else empty.
    const std::string& StuckInside() const { return m_stuckInside; }

    int Step(double dt, const std::vector<const CMesh3d*>& bodies);
    // The constraint passes the last step ran, over all its sub-steps.
    int LastStepPasses() const { return m_lastStepPasses; }

    struct Constraint {
        int a, b;
        double rest, compliance;
    };

private:
    // A constraint ready for one step's sub-steps: the share of the
    // correction each end takes (its inverse mass over the total weight).
    // Floats: the sub-steps stream these, and memory is the bound.
    struct Projection {
        uint32_t a, b;
        float rest, shareA, shareB;
    };
    // Constraints solved in one go: stretch, then bending, each ordered in
    // runs that share no vertex.
    struct ConstraintGroup {
        std::vector<Constraint> constraints;
        std::vector<Projection> projections;
    };
    // A ball around a vertex that holds every body triangle the vertex can
    // reach for a while, and those triangles: their grid index, their place
    // in the half's near triangles of the step and a lower bound of their
    // distance from the ball's centre (nearest first). `nearest` is the
    // first one's bound, so that a vertex far from all of them reads none.
    struct Ball {
        CVec3 centre;
        double radius = -1; // below 0: none, the vertex asks the grid
        double nearest = 0;
    };
    struct Candidate {
        uint32_t index, near;
        double distance;
    };
    static constexpr uint32_t kNotNear = UINT32_MAX;
    // One half of the vertices, the constraints inside it and the contacts
    // of its vertices: per vertex k its ball, its candidates
    // candidates[candidateStart[k]] up to the next start, and the copies of
    // the triangles they name in the order the vertices first name them.
    struct Half {
        std::vector<int> vertices;
        ConstraintGroup inside;
        std::vector<Ball> balls;
        std::vector<uint32_t> candidateStart, spareStart;
        std::vector<Candidate> candidates, spare;
        uint64_t ballsGeneration = 0;                    // of the grid the balls were filled from
        std::vector<CTriangleGrid::Footprint> near;      // copies of the grid's footprints
        std::vector<CTriangleGrid::Triangle> nearMoving; // the same, whole, when the bodies move
        std::vector<uint32_t> nearOf;                    // per grid triangle: kNotNear (its place in near while copying)
        CTriangleGrid::Marks marks, selfMarks;
    };
    // One collider's triangle nearest a vertex in a sub-step: its index in
    // its grid and its point nearest the vertex.
    struct Contact {
        bool found = false;
        uint32_t index = 0;
        double distance = 0;
        CVec3 point;
    };
    // A body as the grid was last filed from it.
    struct BodyRecord {
        std::vector<float> positions, velocities;
        std::vector<int> faces;
    };

    void buildMasses();
    void buildConstraints();
    void buildStitches();
    bool paramsFinite() const;
    bool bodiesMoved(const std::vector<const CMesh3d*>& bodies, double dt);
    void buildBodies(const std::vector<const CMesh3d*>& bodies, double dt);
    void gatherCandidates(Half& half, double dt, double tolerance, const CVec3& gravity);
    void fillBall(Half& half, size_t k, double radius);
    void copyNearTriangles(Half& half);
    void addWind(std::vector<CVec3>& acceleration, const CVec3& wind) const;
    void prepare(ConstraintGroup& group, double h) const;
    // The projections and velocity keeps of sub-steps of h, when h changed.
    void prepareSubSteps(double h);
    void integrate(const Half& half, double h, const CVec3& gravity, bool windy);
    // Returns the largest distance it moved a vertex when asked to measure
    // (a pass that another may follow), else 0.
    template <bool Measure> double solve(const std::vector<Projection>& projections);
    void sew(double h);
    void finishSubStep(Half& half, bool colliding, double t, double h, double tolerance);
    void collide(Half& half, size_t k, double t, double h, double tolerance);
    // Makes the triangle best's when p is nearer to it (of equally near ones the lower index).
    static void offer(Contact& best, const CVec3& p, uint32_t index, const CVec3 corners[3]);
    // Files the garment's own triangles as the coming step finds them.
    void buildSelf();
    void collideSelf(Half& half, size_t k, double t, double h, double tolerance);
    // Moves p out of the contact's triangle of grid (as it is at t) to
    // tolerance on its front (or, two-sided, on the side x was at the
    // sub-step's start, or the side `remembered` holds once it holds one),
    // with friction; whether it moved p.
    bool resolve(const CTriangleGrid& grid, const Contact& contact, bool twoSided, signed char* remembered, size_t vertex,
                 double t, double h, double tolerance);
    // The body surface nearest p: its point and outward normal; false when there is no body.
    // body: the index of its body among the step's bodies.
    bool nearestBodySurface(const CVec3& p, CTriangleGrid::Marks& marks, CVec3& point, CVec3& normal, uint32_t& body) const;
    // The body vertices sharp enough at this tolerance (see FlagFaceBody) of the bodies just filed.
    void findSharpBodyVertices(const std::vector<const CMesh3d*>& bodies, double dt, double tolerance);
    // The garment faces each sharp vertex near the garment may meet over the coming step.
    void gatherFaceBodyPairs(double dt, double tolerance, const CVec3& gravity);
    void pushFacesOffBodyPoints(double t, double h, double tolerance);
    void findStartingIntersections(double tolerance);
    // Each inside vertex's move per sub-step over the coming step.
    void aimPushOut(double dt, int subSteps, double tolerance);

    CClothModel& m_model;
    std::vector<double> m_inverseMass, m_damping, m_friction, m_keep;
    Half m_halves[2];
    ConstraintGroup m_joining; // constraints with an end in each half
    std::vector<std::pair<int, int>> m_stitches;
    std::vector<CVec3> m_x, m_p, m_v, m_acceleration;
    CTriangleGrid m_bodies;
    // Per grid triangle: whether it is a garment's (met from either side, a
    // body's only from its front) and that garment panel's layer.
    std::vector<unsigned char> m_clothTriangle;
    std::vector<int> m_triangleLayer;
    std::vector<uint32_t> m_triangleBody; // per grid triangle, its body's index
    std::vector<std::string> m_bodyNames;
    std::vector<int> m_layer; // per vertex, the highest layer of its faces' panels
    CTriangleGrid m_self;     // the garment's own triangles, when it meets itself or sharp body vertices
    // A body vertex that may reach through garment faces: where it is at the
    // step's start, its motion over the step and its outward normal.
    struct SharpVertex {
        CVec3 start, motion, normal;
    };
    std::vector<SharpVertex> m_sharp;
    double m_sharpTolerance = -1;                               // the tolerance m_sharp was found for; below 0 none yet
    std::vector<std::pair<uint32_t, uint32_t>> m_faceBodyPairs; // sharp vertex, garment face
    double m_meanEdge = 0;
    bool m_selfColliding = false;
    double m_selfGap = 0; // kSelfNeighbourhood mean rest edges
    bool m_clothColliders = false;
    bool m_checkStart = true;
    double m_stepDt = 0;
    std::vector<unsigned char> m_inside; // per vertex: inside a body, moved out
    std::vector<int> m_insideVertices;
    std::vector<CVec3> m_pushOut;
    // Per vertex, the side of other garments' faces (their winding's: 1 front,
    // -1 back) its first contact in the run found it on; 0 before any.
    std::vector<signed char> m_clothSide;
    // Per vertex, the last sub-step (counted over the run, from 1) a body contact moved it in.
    std::vector<uint32_t> m_onBody;
    uint32_t m_subStep = 1;
    double m_pushingFor = 0; // simulated time since the run started with vertices inside
    std::string m_stuckInside;
    std::vector<BodyRecord> m_bodyRecords;
    double m_bodyDt = 0;
    uint64_t m_gridGeneration = 0;
    int m_lastStepPasses = 0;
    int m_passes = kConstraintPasses;
    double m_preparedSubStep = 0; // 0: nothing prepared yet
    CWorkerPair m_threads;
};
