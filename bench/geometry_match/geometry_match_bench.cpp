// The morph follower's weights for a 20,000-vertex shell over a
// 50,000-vertex figure bone, and the matching of a 100,000-vertex level to a
// 100,000-vertex base, each against the plain scan of every candidate vertex
// measured in the same run. Prints both times and their ratio; fails when a
// search's result differs from the plain scan's.

#include "benchtiming.h"
#include "oxbenchapp.h"
#include "oxdynlodaction.h"
#include "oxmorphtransfer.h"
#include "oxplainvertexscans.h"
#include "oxpolymesh.h"
#include "oxvec3.h"

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

// Prints one search's time against the plain scan's.
void report(const char* what, double searchMs, double plainMs)
{
    std::printf("%s: %.1f ms, plain scan %.1f ms, ratio %.3f\n", what, searchMs, plainMs, searchMs / plainMs);
}

// A tube about the y axis of `around` x `rows` vertices, `radius` wide and a
// unit high, with the quads between them: those at positive x in the face
// group "lChest", the others in "rChest", so that each side follows its own.
std::unique_ptr<OxPolyMesh> tube(int around, int rows, float radius)
{
    auto mesh = std::make_unique<OxPolyMesh>();
    mesh->beginEdit(true);
    for (int row = 0; row < rows; ++row)
        for (int step = 0; step < around; ++step) {
            const float angle = 6.2831853f * float(step) / float(around);
            mesh->addVertex(OxVec3(radius * std::cos(angle), float(row) / float(rows - 1), radius * std::sin(angle)));
        }
    for (int row = 0; row + 1 < rows; ++row)
        for (int step = 0; step < around; ++step) {
            const int a = row * around + step, b = row * around + (step + 1) % around;
            const bool left = mesh->getVerticesPtr()[a].x > 0.0f;
            mesh->deactivateFaceGroup(QLatin1String(left ? "rChest" : "lChest"));
            mesh->activateFaceGroup(QLatin1String(left ? "lChest" : "rChest"));
            mesh->startFace();
            for (int corner : {a, b, b + around, a + around})
                mesh->addFaceEdge(corner);
            mesh->finishFace();
        }
    mesh->finishEdit();
    return mesh;
}

// The level: every base vertex moved by less than the tolerance.
std::unique_ptr<OxPolyMesh> nudged(const OxPolyMesh& base)
{
    auto level = std::make_unique<OxPolyMesh>();
    level->beginEdit(true);
    for (int v = 0; v < base.getNumVertices(); ++v)
        level->addVertex(base.getVerticesPtr()[v] + OxVec3(0.001f, -0.002f, 0.001f));
    level->finishEdit();
    return level;
}

} // namespace

int main(int argc, char** argv)
{
    OxBenchApp app(argc, argv);
    bool same = true;

    const std::unique_ptr<OxPolyMesh> figure = tube(250, 200, 0.2f);
    const std::unique_ptr<OxPolyMesh> item = tube(160, 125, 0.21f);
    OxFollowWeights found;
    QVector<QMap<int, double>> plain;
    const double followMs = benchtiming::bestOf([&] { found = findNearestFigureVertices(*figure, *item); }, 3);
    const QVector<int> sides = classifyVertexSides(*item);
    const double plainFollowMs =
        benchtiming::bestOf([&] { plain = oxtest::plainNearestFigureVertices(*figure, *item, sides); }, 1);
    for (int v = 0; v < found.size() && same; ++v)
        same = found[v].keys() == plain[v].keys();
    report("morph follower, 20000 item vertices over 50000", followMs, plainFollowMs);

    const std::unique_ptr<OxPolyMesh> base(oxtest::scatteredTriangles(100000, 3, 2.0f, OxVec3(-1, -1, -1)));
    const std::unique_ptr<OxPolyMesh> level = nudged(*base);
    QVector<int> matched, plainMatched;
    const double matchMs = benchtiming::bestOf([&] { matched = OxDynLodAction::matchVertices(*base, *level); }, 3);
    const double plainMatchMs = benchtiming::bestOf([&] { plainMatched = oxtest::plainMatchVertices(*base, *level); }, 1);
    same = same && matched == plainMatched;
    report("level matching, 100000 vertices", matchMs, plainMatchMs);

    if (!same) {
        std::printf("a search differs from the plain scan\n");
        return 1;
    }
    return 0;
}
