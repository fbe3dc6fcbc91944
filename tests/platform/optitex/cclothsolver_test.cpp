/*
 * Runs whole cloth simulations on small scenes and judges the resulting positions, velocities and
 * status codes. Most tests build a sheet with addCloth, add a sphere or a floor as an obstacle,
 * and step the scene through runSteps, which sets up a CSimulationManager for the run. Others call
 * the manager or the solver directly, to control the step length or read a count. Limits are given
 * as stretch relative to rest length, as distance from a ball's centre, or as the number of edges
 * that cross faces. The models hold the state, so one scene can go through several runs.
 */
#include "cclothmodel.h"
#include "cclothsolver.h"
#include "clothfixtures.h"
#include "cscenegraph3d.h"
#include "cshape.h"
#include "csimulationmanager.h"

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>

using namespace clothfixtures;

namespace {

const double kOrigin[3] = {0, 0, 0};

// Grid vertices are numbered row by row, so the first cells + 1 of them form the top row of a
// vertical cloth. The byte array needs one entry per vertex, and those left at 0 are free.
void pinTopRow(CClothModel& model, int cells)
{
    std::vector<unsigned char> bytes(size_t(model.VertexCount()), 0);
    for (int i = 0; i <= cells; ++i)
        bytes[size_t(i)] = CClothModel::VertexPinned;
    model.SetVertexBytes(bytes.data(), int(bytes.size()));
}

// Steps until the count is reached or a step returns a non-zero status, which becomes the result.
// The callback also runs after the step that failed, so a recorder gets one entry for each step
// tried. Each call makes a new manager, but positions and velocities stay in the models and a
// second call goes on from there.
int runSteps(CSceneGraph3d& graph, int steps, const std::function<void(int)>& afterStep = {})
{
    CSimulationManager manager(&graph, 1);
    manager.Start(true);
    int status = 0;
    for (int s = 0; s < steps && status == 0; ++s) {
        // The negative length leaves the step to the time step set on the model, which is how
        // tests vary it through SetTimeStep.
        status = manager.Step(-1.0);
        if (afterStep)
            afterStep(s);
    }
    manager.Stop(false);
    return status;
}

// Both directions count: an edge at 0.9 of its rest length is as wrong as one at 1.1, and each
// gives 0.1.
double maxStretchError(const CClothModel& model)
{
    double worst = 0;
    for (double ratio : edgeStretch(model))
        worst = std::max(worst, std::fabs(ratio - 1.0));
    return worst;
}

std::array<double, 3> centroid(const CClothModel& model)
{
    std::array<double, 3> sum = {0, 0, 0};
    for (int v = 0; v < model.VertexCount(); ++v)
        for (int k = 0; k < 3; ++k)
            sum[size_t(k)] += model.Positions()[v * 3 + k] / model.VertexCount();
    return sum;
}

void writeObj(const std::string& path, const std::vector<const CMesh3d*>& meshes)
{
    std::ofstream out(path);
    // OBJ numbers vertices from 1 and goes on counting across objects. After a sheet of 961
    // vertices the ball's first vertex is therefore 962, which is why base grows by each mesh's
    // vertex count.
    int base = 1;
    for (const CMesh3d* mesh : meshes) {
        out << "o " << mesh->Name() << "\n";
        for (int v = 0; v < mesh->VertexCount(); ++v)
            out << "v " << mesh->Positions()[v * 3] << " " << mesh->Positions()[v * 3 + 1] << " " << mesh->Positions()[v * 3 + 2]
                << "\n";
        for (int f = 0; f < mesh->FaceCount(); ++f)
            out << "f " << base + mesh->Face(f)[0] << " " << base + mesh->Face(f)[1] << " " << base + mesh->Face(f)[2] << "\n";
        base += mesh->VertexCount();
    }
}

// A 200 cm square dropped from 5 cm above a sphere of radius 50.
struct SphereDrop {
    static constexpr int kCells = 30, kStacks = 24, kSlices = 48;
    static constexpr double kRadius = 50.0;
    CSceneGraph3d graph;
    CClothModel* cloth;
    CMesh3d* sphere;
    const double centre[3] = {100.0, 0.0, 100.0};

    // A default fabric, or one that grips and calms down sooner.
    explicit SphereDrop(int cells = kCells, bool defaultFabric = false)
    {
        // The ball's centre is at height 0 and its top at 50, so the sheet starts at 55. Its 200
        // cm side runs from 0 to 200 in X and Z, which puts its middle right above the centre.
        const double corner[3] = {0.0, kRadius + 5.0, 0.0};
        cloth = addCloth(graph, "Sheet", cells, 200.0, corner, Plane::Horizontal);
        if (!defaultFabric) {
            cloth->Params().Friction = 0.6;
            cloth->Params().SpringDamping = 0.03;
        }
        sphere = addSphere(graph, "Ball", kRadius, centre, kStacks, kSlices);
        cloth->InvalidateSolver();
    }
    // Looks at vertices only; a face between them can come nearer to the centre than the value
    // returned.
    double minCentreDistance() const
    {
        double nearest = 1e300;
        for (int v = 0; v < cloth->VertexCount(); ++v) {
            const float* p = cloth->Positions() + v * 3;
            nearest = std::min(nearest, std::hypot(p[0] - centre[0], p[1] - centre[1], p[2] - centre[2]));
        }
        return nearest;
    }
};

} // namespace

TEST(ClothSolver, PinnedClothHangsWithEdgesNearRest)
{
    CSceneGraph3d graph;
    const int cells = 20;
    CClothModel* cloth = addCloth(graph, "Curtain", cells, 100.0, kOrigin, Plane::Vertical);
    pinTopRow(*cloth, cells);
    double peak = 0;
    // The callback keeps the highest kinetic energy of the run, so that settling can be judged
    // against the cloth's own motion and not a fixed number.
    ASSERT_EQ(runSteps(graph, 300, [&](int) { peak = std::max(peak, kineticEnergy(*cloth)); }), 0);
    EXPECT_LT(maxStretchError(*cloth), 0.10);
    // The last vertex is a bottom corner, which hangs about the cloth's full 100 cm below the
    // pinned row.
    EXPECT_NEAR(cloth->Positions()[(cloth->VertexCount() - 1) * 3 + 1], -100.0, 10.0);
    EXPECT_EQ(cloth->Positions()[1], 0.0f) << "a pinned vertex never moves";
    EXPECT_LT(kineticEnergy(*cloth), 0.01 * peak) << "it has settled";
}

TEST(ClothSolver, SheetDroppedOnSphereSettlesOutside)
{
    SphereDrop drop;
    const double tolerance = drop.cloth->Params().CollisionTolerance;
    std::vector<double> energy;
    ASSERT_EQ(runSteps(drop.graph, 600, [&](int) { energy.push_back(kineticEnergy(*drop.cloth)); }), 0);
    const double peak = *std::max_element(energy.begin(), energy.end());
    // The last 100 of 600 entries are compared with the peak. The assertion before guarantees that
    // all steps ran, so the range cannot start before the first entry.
    const double lateMax = *std::max_element(energy.end() - 100, energy.end());
    EXPECT_LT(lateMax, 0.01 * peak);
    // The ball is made of flat faces, whose middles lie closer to the centre than 50. The limit
    // for the cloth therefore comes from the inner radius, less the collision tolerance.
    const double inner = innerRadius(SphereDrop::kRadius, SphereDrop::kStacks, SphereDrop::kSlices);
    EXPECT_GE(drop.minCentreDistance(), inner - tolerance);
    EXPECT_LT(drop.minCentreDistance(), SphereDrop::kRadius + 3 * tolerance) << "the sheet rests on the sphere";
    EXPECT_LT(maxStretchError(*drop.cloth), 0.10);

    const std::string obj = std::string(OPTITEX_TEST_OUTPUT) + "/sphere_drop.obj";
    writeObj(obj, {drop.cloth, drop.sphere});
    // The script gets the same distance limit and stretch limit as the checks above and reports
    // through its exit status. The file is complete by now, because the stream closed when
    // writeObj returned.
    const std::string check = "/usr/bin/python3 " + std::string(OPTITEX_TEST_SOURCE) + "/check_drape.py " + obj + " " +
                              std::to_string(drop.centre[0]) + " " + std::to_string(drop.centre[1]) + " " +
                              std::to_string(drop.centre[2]) + " " + std::to_string(inner - tolerance) + " 0.10";
    EXPECT_EQ(std::system(check.c_str()), 0) << check;
}

TEST(ClothSolver, StitchedPanelsCloseTheirSeam)
{
    CSceneGraph3d graph;
    const int cells = 8;
    const double left[3] = {0, 0, 0}, right[3] = {60, 0, 0};
    // Two panels of one model: the grids are built apart and joined.
    CClothModel* a = addCloth(graph, "A", cells, 50.0, left, Plane::Horizontal);
    CClothModel* b = addCloth(graph, "B", cells, 50.0, right, Plane::Horizontal);
    std::vector<float> xyz(a->Positions(), a->Positions() + a->VertexCount() * 3);
    xyz.insert(xyz.end(), b->Positions(), b->Positions() + b->VertexCount() * 3);
    std::vector<int> faces, panelA, panelB;
    // The second grid's vertices follow the first's, so its indices are raised by the first's
    // vertex count: with 9 × 9 vertices each, vertex 0 of B becomes 81. Panel lists hold face
    // numbers, which are raised by the face count instead.
    const int offset = a->VertexCount();
    for (int f = 0; f < a->FaceCount(); ++f) {
        faces.insert(faces.end(), a->Face(f), a->Face(f) + 3);
        panelA.push_back(f);
    }
    for (int f = 0; f < b->FaceCount(); ++f) {
        for (int k = 0; k < 3; ++k)
            faces.push_back(b->Face(f)[k] + offset);
        panelB.push_back(a->FaceCount() + f);
    }
    auto* shape = new CShape(&graph);
    CClothModel* model = shape->CreateModel();
    shape->SetName("Skirt");
    model->SetPositions(std::move(xyz));
    // Counted before the call, since the vector is moved from there.
    const int faceCount = int(faces.size() / 3);
    model->SetFaces(std::move(faces), faceCount, {});
    model->Finalize();
    // Without gravity it is the stitch that has to draw the panels together.
    model->Params().Gravity = 0.0f;
    for (auto* subset : {&panelA, &panelB}) {
        auto* panel = new CShape(&graph);
        panel->CreateMesh(CMesh3d::KindPanel)->SetPanel(model, *subset);
        model->AddPanel(panel);
    }
    auto* stitch = new CShape(&graph);
    stitch->CreateMesh(CMesh3d::KindStitch);
    // The seam pairs the right border of A with the left border of B, listed as one half and then
    // the other in the same row order. With nine vertices per row the first pairs are 8 with 81
    // and 17 with 90, and they start 10 cm apart, at x = 50 and x = 60.
    const int row = cells + 1;
    for (int j = 0; j <= cells; ++j)
        stitch->Mesh()->StitchPoints().Append(uint32_t(j * row + cells));
    for (int j = 0; j <= cells; ++j)
        stitch->Mesh()->StitchPoints().Append(uint32_t(offset + j * row));
    model->AddStitch(stitch);
    // The two grids served as sources for the joined model. They can go now that their positions
    // and faces are copied, and must go so that they are not simulated beside it.
    graph.RemoveShape(graph.FindShape("A"));
    graph.RemoveShape(graph.FindShape("B"));
    graph.AddShape(shape);
    model->SetRun(true);

    ASSERT_EQ(runSteps(graph, 200), 0);
    for (int j = 0; j <= cells; ++j) {
        const float* p = model->Positions() + (j * row + cells) * 3;
        const float* q = model->Positions() + (offset + j * row) * 3;
        EXPECT_LT(std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]), model->Params().CollisionTolerance) << "pair " << j;
    }
}

TEST(ClothSolver, WindPushesClothAlongItsDirection)
{
    CSceneGraph3d graph;
    CClothModel* cloth = addCloth(graph, "Flag", 10, 50.0, kOrigin, Plane::Vertical);
    cloth->Params().Gravity = 0.0f;
    cloth->Params().WindDirection[2] = 1.0f;
    cloth->Params().WindSpeed = 500.0f;
    const auto before = centroid(*cloth);
    ASSERT_EQ(runSteps(graph, 50), 0);
    const auto after = centroid(*cloth);
    // The cloth stands in the XY plane, so wind along Z meets its full face. Drift along X and Y
    // must stay below a tenth of the movement along Z.
    EXPECT_GT(after[2] - before[2], 5.0);
    EXPECT_LT(std::fabs(after[0] - before[0]), 0.1 * (after[2] - before[2]));
    EXPECT_LT(std::fabs(after[1] - before[1]), 0.1 * (after[2] - before[2]));
}

TEST(ClothSolver, ConstraintPassesStopOnceTheyMoveNoVertexBeyondTheThreshold)
{
    // One sub-step of a weightless sheet with its middle vertex pulled along X off its rest
    // shape: the first pass's largest move decides whether a second runs.
    struct Case {
        const char* name;
        double pull;
        int passes;
    };
    // The solver's limit is a share of the collision tolerance, so the pulls are scaled from the
    // default parameters and follow any change to either value.
    const double threshold = CClothSolver::kConvergedShare * CSimParams().CollisionTolerance;
    const std::vector<Case> cases = {
        {"at rest", 0.0, 1},
        {"pulled a tenth of the threshold", 0.1 * threshold, 1},
        {"pulled ten times the threshold", 10.0 * threshold, CClothSolver::kConstraintPasses},
    };
    for (const Case& c : cases) {
        CSceneGraph3d graph;
        CClothModel* cloth = addCloth(graph, "Sheet", 4, 20.0, kOrigin, Plane::Horizontal);
        cloth->Params().Gravity = 0.0f;
        // Vertex 12 is the middle of the 5 × 5 vertices, and times 3 gives its X coordinate. The
        // pull lies in the plane of the sheet, so it stretches and shortens the edges beside it.
        cloth->Positions()[12 * 3] += float(c.pull);
        cloth->InvalidateSolver();
        // The longest sub-step is passed as the whole step, so the pass count read next belongs to
        // a single sub-step.
        ASSERT_EQ(cloth->Solver().Step(CClothSolver::kMaxSubStep, {}), 0) << c.name;
        EXPECT_EQ(cloth->Solver().LastStepPasses(), c.passes) << c.name;
    }
}

TEST(ClothSolver, BadNumbersFailTheStepWithoutTouchingTheFloatingPointEnvironment)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each entry spoils one input of an otherwise sound model, so a failure points to the check
    // for that input.
    const std::vector<std::pair<const char*, std::function<void(CClothModel&)>>> cases = {
        {"huge time step", [](CClothModel& m) { m.SetTimeStep(1.0e6f); }},
        {"a step beyond the longest", [](CClothModel& m) { m.SetTimeStep(float(1.5 * CClothSolver::kMaxStep)); }},
        {"no time step", [](CClothModel& m) { m.SetTimeStep(0.0f); }},
        {"NaN gravity", [nan](CClothModel& m) { m.Params().Gravity = float(nan); }},
        {"NaN stretch", [nan](CClothModel& m) { m.Params().SpringConstX = nan; }},
        {"infinite wind",
         [](CClothModel& m) {
             m.Params().WindDirection[0] = 1.0f;
             m.Params().WindSpeed = std::numeric_limits<float>::infinity();
         }},
        {"NaN position", [nan](CClothModel& m) { m.Positions()[4] = float(nan); }},
    };
    for (const auto& [name, spoil] : cases) {
        CSceneGraph3d graph;
        CClothModel* cloth = addCloth(graph, "Cloth", 6, 30.0, kOrigin, Plane::Horizontal);
        spoil(*cloth);
        cloth->InvalidateSolver();
        // Taken after the spoiling, so the NaN position is part of the expected state. The
        // comparison below is by bytes, because a NaN does not equal itself as a float.
        const std::vector<float> before(cloth->Positions(), cloth->Positions() + cloth->VertexCount() * 3);
        std::fenv_t envBefore, envAfter;
        ASSERT_EQ(fegetenv(&envBefore), 0);
        CSimulationManager manager(&graph, 1);
        manager.Start(true);
        EXPECT_EQ(manager.Step(-1.0), CSimulationManager::StatusFailed) << name;
        bool failed = false;
        int counter = 0;
        // StepAnimated returns true even here: the failure arrives through the flag, and the
        // counter still advances to 1.
        EXPECT_TRUE(manager.StepAnimated(-1.0, &failed, &counter, 0, 1, 1, false)) << name;
        EXPECT_TRUE(failed) << name;
        EXPECT_EQ(counter, 1) << name;
        ASSERT_EQ(fegetenv(&envAfter), 0);
        EXPECT_EQ(std::memcmp(&envBefore, &envAfter, sizeof envBefore), 0) << name;
        EXPECT_EQ(std::memcmp(before.data(), cloth->Positions(), before.size() * sizeof(float)), 0)
            << name << ": the model keeps its last good positions";
    }
}

TEST(ClothSolver, TwoRunsAreBitIdentical)
{
    // The larger sheet steps on two threads, its halves meeting in the middle.
    const std::vector<std::pair<int, int>> sizes = {{SphereDrop::kCells, 120}, {70, 40}};
    // Two separate scenes are built for each size, with 961 vertices and with 5041, so nothing
    // carries over from the first run to the second.
    for (const auto& [cells, steps] : sizes) {
        SphereDrop first(cells), second(cells);
        ASSERT_EQ(runSteps(first.graph, steps), 0) << cells;
        ASSERT_EQ(runSteps(second.graph, steps), 0) << cells;
        const size_t floats = size_t(first.cloth->VertexCount()) * 3;
        // Bytes are compared and not values within a tolerance, so that sums made in another order
        // show up even in the last bit. Velocities are included because a difference there would
        // reach the positions one step later.
        EXPECT_EQ(std::memcmp(first.cloth->Positions(), second.cloth->Positions(), floats * sizeof(float)), 0) << cells;
        EXPECT_EQ(std::memcmp(first.cloth->Velocities(), second.cloth->Velocities(), floats * sizeof(float)), 0) << cells;
    }
}

TEST(SimulationManager, StepsOnlyTheModelsItWasGiven)
{
    CSceneGraph3d graph;
    const double far[3] = {500, 0, 0};
    CClothModel* stepped = addCloth(graph, "Stepped", 4, 20.0, kOrigin, Plane::Horizontal);
    CClothModel* resting = addCloth(graph, "Resting", 4, 20.0, far, Plane::Horizontal);
    CClothModel* unflagged = addCloth(graph, "Unflagged", 4, 20.0, far, Plane::Vertical);
    unflagged->SetRun(false);
    // The third argument limits this manager to one model; the manager made without it below steps
    // the resting sheet too. Clearing the run flag keeps a model still under both.
    CSimulationManager limited(&graph, 1, stepped);
    EXPECT_EQ(limited.Step(-1.0), CSimulationManager::StatusNotRunning) << "not started";
    limited.Start(true);
    EXPECT_EQ(limited.Step(-1.0), 0);
    EXPECT_LT(stepped->Positions()[1], 0.0f);
    EXPECT_EQ(resting->Positions()[1], 0.0f);
    CSimulationManager all(&graph, 1);
    all.Start(true);
    EXPECT_EQ(all.Step(0.02), 0);
    EXPECT_LT(resting->Positions()[1], 0.0f);
    EXPECT_EQ(unflagged->Positions()[1], 0.0f);
}

TEST(ClothSolver, MovingBodyCarriesTheClothAlong)
{
    // A floor under a cloth, exported with an upward velocity of 100 cm/s:
    // each step of 10 ms lifts the floor by 1 cm, and the cloth stays at
    // least its tolerance above it.
    CSceneGraph3d graph;
    const double clothCorner[3] = {10, 0.1, 10};
    CClothModel* cloth = addCloth(graph, "Cape", 4, 20.0, clothCorner, Plane::Horizontal);
    const double floorCorner[3] = {0, 0, 0};
    CClothModel* floorModel = addCloth(graph, "Floor", 2, 40.0, floorCorner, Plane::Horizontal);
    floorModel->SetRun(false);
    floorModel->SetCollide(true); // its winding faces up (+Y)
    CSimulationManager manager(&graph, 1);
    manager.Start(true);
    for (int step = 1; step <= 5; ++step) {
        // The velocity goes in before the step and the floor's new height after it, so the cloth
        // has to be carried by the velocity within the step itself. At step 3 the floor reaches 3
        // cm, and the cloth must already be above that when the height is written.
        for (int v = 0; v < floorModel->VertexCount(); ++v)
            floorModel->Velocities()[v * 3 + 1] = 100.0f;
        ASSERT_EQ(manager.Step(0.01), 0);
        for (int v = 0; v < floorModel->VertexCount(); ++v)
            floorModel->Positions()[v * 3 + 1] = float(step);
        for (int v = 0; v < cloth->VertexCount(); ++v)
            EXPECT_GE(cloth->Positions()[v * 3 + 1], step + cloth->Params().CollisionTolerance - 0.02) << "step " << step;
    }
}

TEST(ClothSolver, LandsOnLargeTrianglesBesideFineAndBrokenBodies)
{
    // The fine sphere makes the collision cells small, so each floor
    // triangle spans a hundred cells and more per axis; the cloth lands far
    // from the floor's corner. A body with a NaN corner is passed over.
    for (const bool withBroken : {false, true}) {
        CSceneGraph3d graph;
        const double clothCorner[3] = {800, 1, 800};
        CClothModel* cloth = addCloth(graph, "Scarf", 4, 20.0, clothCorner, Plane::Horizontal);
        CClothModel* floorModel = addCloth(graph, "Floor", 1, 1000.0, kOrigin, Plane::Horizontal);
        // A cloth model with running off and colliding on serves as a fixed body.
        floorModel->SetRun(false);
        floorModel->SetCollide(true);
        const double fineCentre[3] = {10, 5, 10}, brokenCentre[3] = {30, 5, 10};
        addSphere(graph, "Fine", 5.0, fineCentre, 24, 48);
        if (withBroken)
            addSphere(graph, "Broken", 5.0, brokenCentre, 24, 48)->Positions()[0] = std::numeric_limits<float>::quiet_NaN();
        ASSERT_EQ(runSteps(graph, 30), 0) << "broken body: " << withBroken;
        for (int v = 0; v < cloth->VertexCount(); ++v)
            EXPECT_GE(cloth->Positions()[v * 3 + 1], cloth->Params().CollisionTolerance - 0.02)
                << "vertex " << v << ", broken body: " << withBroken;
    }
}

TEST(ClothSolver, LongStepsAreCutIntoSubStepsThatKeepTheDrapeCalm)
{
    // About three seconds of the drape in steps of each length, up to the longest accepted.
    const double inner = innerRadius(SphereDrop::kRadius, SphereDrop::kStacks, SphereDrop::kSlices);
    for (const double step : {0.01, 0.1, CClothSolver::kMaxStep}) {
        SphereDrop drop;
        drop.cloth->SetTimeStep(float(step));
        // Steps of 0.01 give 300 and of 0.1 give 30. Rounding keeps a quotient just under a whole
        // number from losing a step.
        ASSERT_EQ(runSteps(drop.graph, int(std::lround(3.0 / step))), 0) << step;
        // Two limits are used because a few edges may stretch more than the rest: 95 of 100 must
        // stay within 2 percent, and the worst within 10.
        EXPECT_LT(stretchPercentile(*drop.cloth, 0.95), 1.02) << step;
        EXPECT_LT(stretchPercentile(*drop.cloth, 1.0), 1.10) << step;
        EXPECT_EQ(verticesWithin(*drop.cloth, drop.centre, inner - drop.cloth->Params().CollisionTolerance), 0) << step;
    }
}

TEST(ClothSolver, TheDefaultFabricHoldsASheetOnTheBall)
{
    for (const int cells : {30, 60}) {
        SphereDrop drop(cells, true);
        ASSERT_EQ(runSteps(drop.graph, 400), 0) << cells;
        // A sheet that slid off would have all its vertices below the ball's top, so one above 50
        // is enough to show that it still lies there.
        float top = -1e30f;
        for (int v = 0; v < drop.cloth->VertexCount(); ++v)
            top = std::max(top, drop.cloth->Positions()[v * 3 + 1]);
        EXPECT_GT(top, SphereDrop::kRadius) << cells << ": the sheet still lies on the ball";
    }
}

TEST(ClothSolver, ClothStartingThroughABodyIsMovedOutOfIt)
{
    // A sheet cutting the ball at half its radius, and one through its middle.
    for (const double height : {0.5 * SphereDrop::kRadius, 0.0}) {
        CSceneGraph3d graph;
        const double corner[3] = {0.0, height, 0.0}, centre[3] = {100.0, 0.0, 100.0};
        CClothModel* cloth = addCloth(graph, "Sheet", 30, 200.0, corner, Plane::Horizontal);
        addSphere(graph, "Ball", SphereDrop::kRadius, centre, SphereDrop::kStacks, SphereDrop::kSlices);
        const double inner = innerRadius(SphereDrop::kRadius, SphereDrop::kStacks, SphereDrop::kSlices);
        const double tolerance = cloth->Params().CollisionTolerance;
        // Makes sure the start really is a collision, or the checks after the run would prove
        // nothing. At height 25 the sheet cuts the ball in a circle of about 43 cm radius, which
        // covers well over 100 vertices at a spacing of 6.7 cm.
        ASSERT_GT(verticesWithin(*cloth, centre, inner - tolerance), 100) << height;
        ASSERT_EQ(runSteps(graph, 300), 0) << height;
        EXPECT_EQ(verticesWithin(*cloth, centre, inner - tolerance), 0) << height;
        EXPECT_EQ(cloth->Solver().VerticesInside(), 0) << height;
        EXPECT_LT(stretchPercentile(*cloth, 0.95), 1.02) << height;
    }
}

TEST(ClothSolver, ClothHeldInsideABodyStopsTheRunNamingTheBody)
{
    CSceneGraph3d graph;
    const double corner[3] = {0.0, 0.0, 0.0}, centre[3] = {100.0, 0.0, 100.0};
    CClothModel* cloth = addCloth(graph, "Sheet", 10, 200.0, corner, Plane::Horizontal);
    addSphere(graph, "Ball", SphereDrop::kRadius, centre, SphereDrop::kStacks, SphereDrop::kSlices);
    std::vector<unsigned char> bytes(size_t(cloth->VertexCount()), 0);
    bytes[5 * 11 + 5] = CClothModel::VertexPinned; // the middle, at the ball's centre
    cloth->SetVertexBytes(bytes.data(), int(bytes.size()));
    // A pinned vertex cannot be moved out of the ball, so the run ends with its own status and the
    // solver keeps the body's name.
    EXPECT_EQ(runSteps(graph, 10), CSimulationManager::StatusInsideBody);
    EXPECT_EQ(cloth->Solver().StuckInside(), "Ball");
    // A null array of length 0 clears the pins. The next run goes on from the same positions, and
    // its success must also empty the recorded name.
    cloth->SetVertexBytes(nullptr, 0);
    EXPECT_EQ(runSteps(graph, 10), 0) << "a free sheet is moved out";
    EXPECT_EQ(cloth->Solver().StuckInside(), "");
}

namespace {

// Swapping the second and third corner turns a face's normal round. The texture corners are
// swapped the same way so that each vertex keeps its own UV point. All faces are collected before
// SetFaces, since the loop still reads the old ones.
void flipWinding(CClothModel& model)
{
    std::vector<int> corners, uvCorners;
    for (int f = 0; f < model.FaceCount(); ++f) {
        const int* c = model.Face(f);
        const int* uv = model.UVFace(f);
        corners.insert(corners.end(), {c[0], c[2], c[1]});
        uvCorners.insert(uvCorners.end(), {uv[0], uv[2], uv[1]});
    }
    const int faces = model.FaceCount();
    model.SetFaces(std::move(corners), faces, std::move(uvCorners));
    model.Finalize();
    model.InvalidateSolver();
}

} // namespace

namespace {

// The least height of upper's vertices above lower's surface straight below
// them, over the vertices higher than `above` (where both lie about flat).
double clearanceOnTop(const CClothModel& upper, const CClothModel& lower, double above)
{
    // This is also the result when no vertex above the limit has a face below or above it.
    double least = 1e30;
    for (int v = 0; v < upper.VertexCount(); ++v) {
        const float* p = upper.Positions() + v * 3;
        if (p[1] < above)
            continue;
        for (int f = 0; f < lower.FaceCount(); ++f) {
            const float* a = lower.Positions() + lower.Face(f)[0] * 3;
            const float* b = lower.Positions() + lower.Face(f)[1] * 3;
            const float* c = lower.Positions() + lower.Face(f)[2] * 3;
            // Works in the XZ plane, where det is twice the signed area of the face seen from
            // above; near zero the face stands upright and has no single height at a point. With
            // corners a (0, 0), b (1, 0) and c (0, 1), the point (0.25, 0.5) gives det 1, u 0.25
            // and w 0.5, which lies inside as their sum is at most 1. Dividing by det makes this
            // hold for either winding.
            const double det = double(b[0] - a[0]) * (c[2] - a[2]) - double(c[0] - a[0]) * (b[2] - a[2]);
            if (std::fabs(det) < 1e-12)
                continue;
            const double u = (double(p[0] - a[0]) * (c[2] - a[2]) - double(c[0] - a[0]) * (p[2] - a[2])) / det;
            const double w = (double(b[0] - a[0]) * (p[2] - a[2]) - double(p[0] - a[0]) * (b[2] - a[2])) / det;
            // The difference is signed, so an upper vertex that has sunk below the lower sheet
            // gives a negative clearance.
            if (u >= 0 && w >= 0 && u + w <= 1)
                least = std::min(least, p[1] - (a[1] + u * (b[1] - a[1]) + w * (c[1] - a[1])));
        }
    }
    return least;
}

} // namespace

TEST(ClothSolver, LayeredSheetsStayOutsideTheBallAndEachOther)
{
    // Two sheets dropped onto the ball, the upper 10 cm above the lower, for
    // either winding and either order in the scene, together and one after the
    // other, the upper on a higher layer or both on one (each then meets the
    // other from the side it starts on).
    const double centre[3] = {100.0, 0.0, 100.0};
    const double inner = innerRadius(SphereDrop::kRadius, SphereDrop::kStacks, SphereDrop::kSlices);
    // For 30 cells this is 15 * 31 + 15 = 480, the vertex that starts right above the ball's
    // centre.
    const int cells = 30, middle = (cells / 2) * (cells + 1) + cells / 2;
    for (const bool flipped : {false, true})
        for (const bool upperFirst : {false, true})
            for (const bool sequential : {false, true})
                for (const bool sameLayer : {false, true}) {
                    const std::string name = std::string(flipped ? "facing down" : "facing up") +
                                             (upperFirst ? ", upper first" : ", lower first") +
                                             (sequential ? ", sequential" : ", together") + (sameLayer ? ", same layer" : "");
                    CSceneGraph3d graph;
                    const double low[3] = {0.0, SphereDrop::kRadius + 2.0, 0.0}, high[3] = {0.0, SphereDrop::kRadius + 12.0, 0.0};
                    CClothModel* upper = nullptr;
                    CClothModel* lower = nullptr;
                    // The order of the two addCloth calls sets the order in the scene, and the
                    // result must not depend on it.
                    if (upperFirst)
                        upper = addCloth(graph, "Shirt", cells, 200.0, high, Plane::Horizontal);
                    lower = addCloth(graph, "Skirt", cells, 200.0, low, Plane::Horizontal);
                    if (!upperFirst)
                        upper = addCloth(graph, "Shirt", cells, 200.0, high, Plane::Horizontal);
                    addSphere(graph, "Ball", SphereDrop::kRadius, centre, SphereDrop::kStacks, SphereDrop::kSlices);
                    for (CClothModel* sheet : {upper, lower}) {
                        if (flipped)
                            flipWinding(*sheet);
                        sheet->Params().Friction = 0.6;
                        sheet->Params().SpringDamping = 0.03;
                        sheet->InvalidateSolver();
                    }
                    if (!sameLayer)
                        upper->Params().SimLevel = 2;
                    // In the sequential case the lower sheet drapes alone first, while the upper
                    // waits at its start height. Then the roles change: the lower sheet stands
                    // still as a body and the upper falls onto it. Together, both run and both
                    // collide from the first step.
                    if (sequential) {
                        upper->SetRun(false);
                        ASSERT_EQ(runSteps(graph, 300), 0) << name;
                        upper->SetRun(true);
                        lower->SetRun(false);
                        lower->SetCollide(true);
                    } else {
                        upper->SetCollide(true);
                        lower->SetCollide(true);
                    }
                    ASSERT_EQ(runSteps(graph, 300), 0) << name;
                    const double tolerance = upper->Params().CollisionTolerance;
                    EXPECT_EQ(verticesWithin(*lower, centre, inner - tolerance), 0) << name;
                    EXPECT_EQ(verticesWithin(*upper, centre, inner - tolerance), 0) << name;
                    // Only vertices above 45 are measured, near the top of the ball, where a
                    // height difference is close to the true distance between the sheets.
                    EXPECT_GT(clearanceOnTop(*upper, *lower, 0.9 * SphereDrop::kRadius), tolerance - 0.05)
                        << name << ": the upper sheet lies on the lower";
                    // The clearance sets a lower limit and this an upper one: the middle of the
                    // upper sheet may lie at most five tolerances above the ball's top.
                    EXPECT_LT(upper->Positions()[middle * 3 + 1], SphereDrop::kRadius + 5 * tolerance)
                        << name << ": and nothing floats";
                }
}

TEST(ClothSolver, StretchStaysLowAsTheGarmentGetsFiner)
{
    // The same sheet dropped on the ball at 961 and at 20 164 vertices.
    for (const int cells : {30, 141}) {
        // The edges shrink from about 6.7 cm to 1.4 cm, while the step count and both limits stay
        // the same for the two sizes.
        SphereDrop drop(cells, true);
        ASSERT_EQ(runSteps(drop.graph, 300), 0) << cells;
        EXPECT_LT(stretchPercentile(*drop.cloth, 0.95), 1.05) << cells;
        EXPECT_LT(stretchPercentile(*drop.cloth, 1.0), 1.15) << cells;
    }
}

namespace {

// Whether the segment from origin to origin + direction crosses triangle (a, b, c).
bool segmentCrosses(const CVec3& origin, const CVec3& direction, const CVec3& a, const CVec3& b, const CVec3& c)
{
    // Solves for the point where the line meets the triangle's plane: u and w place it within the
    // triangle, along is the fraction of the segment. For corners (0, 0, 0), (1, 0, 0), (0, 1, 0),
    // origin (0.25, 0.25, 1) and direction (0, 0, -2), det is 2, u and w are 0.25 and along is
    // 0.5. A segment parallel to the plane has det near 0 and counts as no crossing, even if it
    // lies in the triangle.
    const CVec3 e1 = b - a, e2 = c - a;
    const CVec3 q = direction.cross(e2);
    const double det = e1.dot(q);
    if (std::fabs(det) < 1e-12)
        return false;
    const CVec3 s = origin - a;
    const double u = s.dot(q) / det;
    const CVec3 r = s.cross(e1);
    const double w = direction.dot(r) / det, along = e2.dot(r) / det;
    return u >= 0 && w >= 0 && u + w <= 1 && along >= 0 && along <= 1;
}

// How many of the model's edges pass through one of its faces that shares no vertex with them.
int selfCrossings(const CClothModel& model)
{
    auto at = [&](int v) { return CVec3::fromFloats(model.Positions() + v * 3); };
    int crossings = 0;
    for (int e = 0; e < model.FaceCount(); ++e)
        for (int k = 0; k < 3; ++k) {
            const int a = model.Face(e)[k], b = model.Face(e)[(k + 1) % 3];
            // Neighbouring faces with the same winding run through their shared edge in opposite
            // directions, so one of the two has a < b.
            if (a > b)
                continue; // each shared edge once (an edge on the border may count twice)
            for (int f = 0; f < model.FaceCount(); ++f) {
                const int* c = model.Face(f);
                // Such a face touches the edge at the shared vertex and would be counted although
                // nothing passes through.
                if (c[0] == a || c[1] == a || c[2] == a || c[0] == b || c[1] == b || c[2] == b)
                    continue;
                crossings += segmentCrosses(at(a), at(b) - at(a), at(c[0]), at(c[1]), at(c[2])) ? 1 : 0;
            }
        }
    return crossings;
}

// A thin four-sided spike body: a 4 cm square base at y = 0 round (x, z), its tip at `height`.
CMesh3d* addSpike(CSceneGraph3d& graph, double x, double z, double height)
{
    auto* shape = new CShape(&graph);
    CMesh3d* mesh = shape->CreateMesh();
    shape->SetName("Spike");
    // Vertices 0 to 3 go round the base and 4 is the tip; the six faces are four sides and two
    // halves of the base.
    mesh->SetPositions({float(x - 2), 0, float(z - 2), float(x + 2), 0, float(z - 2), float(x + 2), 0, float(z + 2), float(x - 2),
                        0, float(z + 2), float(x), float(height), float(z)});
    // Outward: the sides' normals point away from the axis, the base's down.
    mesh->SetFaces({0, 4, 1, 1, 4, 2, 2, 4, 3, 3, 4, 0, 0, 1, 2, 0, 2, 3}, 6, {});
    mesh->Finalize();
    mesh->SetCollide(true);
    graph.AddShape(shape);
    return mesh;
}

// Whether a cloth face lies between `tip` and `inside`: the tip has come through the cloth.
bool pierces(const CVec3& tip, const CVec3& inside, const CClothModel& cloth)
{
    auto at = [&](int v) { return CVec3::fromFloats(cloth.Positions() + v * 3); };
    for (int f = 0; f < cloth.FaceCount(); ++f) {
        const int* c = cloth.Face(f);
        // The segment runs up the spike's axis, so a face crossing it means that the cloth there
        // lies below the tip, inside the spike.
        if (segmentCrosses(inside, tip - inside, at(c[0]), at(c[1]), at(c[2])))
            return true;
    }
    return false;
}

} // namespace

TEST(ClothSolver, FaceBodyIntersectionKeepsASpikeFromPiercingACoarseSheet)
{
    // A sheet of 5 × 5 cells of 10 cm dropped onto a spike under its middle: the tip
    // meets the middle cell (the edge between its two faces) far from any vertex,
    // and no vertex touches the body.
    for (const bool faceBody : {false, true}) {
        SCOPED_TRACE(faceBody);
        CSceneGraph3d graph;
        const double corner[3] = {0.0, 25.0, 0.0};
        CClothModel* cloth = addCloth(graph, "Sheet", 5, 50.0, corner, Plane::Horizontal);
        addSpike(graph, 25.0, 25.0, 20.0);
        // Both branches write the flag, so the test does not depend on its default.
        if (faceBody)
            cloth->Params().Flags |= CSimParams::FlagFaceBody;
        else
            cloth->Params().Flags &= ~unsigned(CSimParams::FlagFaceBody);
        cloth->InvalidateSolver();
        const CVec3 inside(25.0, 1.0, 25.0), tip(25.0, 20.0, 25.0);
        bool pierced = false;
        // The result is kept once true, so a tip that comes through at one step counts even if the
        // cloth is clear of it at the end.
        ASSERT_EQ(runSteps(graph, 100, [&](int) { pierced = pierced || pierces(tip, inside, *cloth); }), 0);
        // The middle cell's corners: vertices 14, 15, 20 and 21 of the 6 × 6.
        double middle = 0;
        for (int v : {14, 15, 20, 21})
            middle += cloth->Positions()[v * 3 + 1] / 4.0;
        if (faceBody) {
            EXPECT_FALSE(pierced);
            // The spike is 20 cm high, so a mean above 15 at the four corners round the tip shows
            // that the sheet was held and did not slide down.
            EXPECT_GT(middle, 15.0) << "the sheet hangs on the tip";
        } else {
            EXPECT_TRUE(pierced) << "the tip comes through the sheet unless asked not to";
        }
    }
}

TEST(ClothSolver, AGarmentMeetingItselfDoesNotPassThroughItselfWhenAsked)
{
    // A sheet folded in two at its middle, its upper half rising to 3 cm above its lower, dropped onto a floor.
    const int cells = 20, row = cells + 1;
    for (const bool self : {false, true}) {
        CSceneGraph3d graph;
        const double corner[3] = {0.0, 1.0, 0.0}, floorCorner[3] = {-200.0, 0.0, -200.0};
        CClothModel* cloth = addCloth(graph, "Scarf", cells, 100.0, corner, Plane::Horizontal);
        CClothModel* floorModel = addCloth(graph, "Floor", 1, 400.0, floorCorner, Plane::Horizontal);
        floorModel->SetRun(false);
        floorModel->SetCollide(true);
        for (int v = 0; v < cloth->VertexCount(); ++v)
            if (v % row > cells / 2) {
                // Each vertex right of the fold takes the X of its mirror column in the same row,
                // and its height grows with the distance from the fold. Column 13 goes back 6
                // places to column 7 and rises to 1 + 3 * 3 / 10 = 1.9; column 20 lies over column
                // 0 at height 4. The mirror is left of the fold, so its position has not been
                // changed.
                const int mirror = v - 2 * (v % row - cells / 2);
                cloth->Positions()[v * 3] = cloth->Positions()[mirror * 3];
                cloth->Positions()[v * 3 + 1] = 1.0f + 3.0f * float(v % row - cells / 2) / float(cells / 2);
            }
        if (self)
            cloth->Params().Flags |= CSimParams::FlagSelfIntersection;
        cloth->InvalidateSolver();
        ASSERT_EQ(runSteps(graph, 200), 0) << self;
        if (self)
            EXPECT_EQ(selfCrossings(*cloth), 0);
        else
            EXPECT_GT(selfCrossings(*cloth), 0) << "the fold passes through itself unless asked not to";
    }
}
