// Times one Strinder blend of a generated figure of 60 bones with 100 varying
// morphs and 12 pose dots, and the linear solves inside it against Eigen's
// partial-pivot LU on the same systems (factored per right-hand side, as the
// blend solves). The goal: a blend well under one frame at 30 fps (33 ms).

#include "benchtiming.h"
#include "oxbenchapp.h"
#include "oxbone.h"
#include "oxcontrolpoint.h"
#include "oxfloatproperty.h"
#include "oxmorph.h"
#include "oxobject.h"
#include "oxpivotedelimination.h"
#include "oxscene.h"
#include "oxskeleton.h"
#include "oxstrinderblend.h"
#include "oxstrinderlayer.h"
#include "oxstrinderpose.h"

#include <Eigen/Dense>
#include <cstdio>
#include <random>

namespace {

// The sizes fix the load: each dot is a pose of 60 bones and 100 morphs, and one blend needs 23 *
// 61 + 100 = 1503 right-hand sides by the count below.
constexpr int kBones = 60;
constexpr int kMorphs = 100;
constexpr int kDots = 12;
// Blends in one timed run; main divides the time of a run by it, so the printed figure is a mean
// over 50 control point positions.
constexpr int kBlends = 50;
// Right-hand sides of one blend: 23 per varying node, one per varying morph.
constexpr int kSolvesPerBlend = 23 * (kBones + 1) + kMorphs;

// The bones form ten branches of six under the figure: after b = 5, 11, 17 and so on the parent
// goes back to the figure. The morphs are the only modifiers added to the object, in index order,
// and randomPose relies on that when it casts modifier m to a morph without a check.
OxSkeleton* buildFigure(std::mt19937& random)
{
    auto* figure = new OxSkeleton(QStringLiteral("Figure"));
    OxNode* parent = figure;
    for (int b = 0; b < kBones; ++b) {
        auto* bone = new OxBone(QStringLiteral("bone%1").arg(b));
        parent->addNodeChild(bone);
        // Branches of six bones keep the hierarchy shallow.
        parent = b % 6 == 5 ? static_cast<OxNode*>(figure) : bone;
    }
    figure->setObject(new OxObject(QStringLiteral("body")));
    for (int m = 0; m < kMorphs; ++m) {
        auto* morph = new OxMorph;
        morph->setName(QStringLiteral("morph%1").arg(m));
        figure->getObject()->addModifier(morph);
    }
    oxScene->addNode(figure);
    Q_UNUSED(random);
    return figure;
}

// Sets three channels per bone, one on the figure and one per morph, each from the next draw of
// `random`. The order of the draws is therefore part of the pose: another channel set in between
// changes every later pose of the run. The Y position is scaled down to at most 0.4 either way,
// the morphs stay between 0 and 1.
void randomPose(OxSkeleton* figure, std::mt19937& random)
{
    std::uniform_real_distribution<float> angle(-40.0f, 40.0f);
    QList<OxBone*> bones;
    figure->getAllBones(bones);
    for (OxBone* bone : bones) {
        bone->getXRotControl()->setValue(angle(random));
        bone->getZRotControl()->setValue(angle(random));
        bone->getYPosControl()->setValue(angle(random) * 0.01f);
    }
    figure->getXPosControl()->setValue(angle(random));
    std::uniform_real_distribution<float> amount(0.0f, 1.0f);
    for (int m = 0; m < kMorphs; ++m)
        qobject_cast<OxMorph*>(figure->getObject()->getModifier(m))->getValueChannel()->setValue(amount(random));
}

} // namespace

int main(int argc, char** argv)
{
    OxBenchApp app(argc, argv);
    // A fixed seed gives the same poses, places and right-hand sides on each run with the same
    // standard library, so times can be compared.
    std::mt19937 random(7);
    OxSkeleton* figure = buildFigure(random);
    OxStrinderLayer layer;
    layer.setNode(figure);
    std::uniform_int_distribution<int> place(-300, 300);
    for (int d = 0; d < kDots; ++d) {
        // The pose has to be on the figure before addPose, which is handed nothing but the dot's
        // place.
        randomPose(figure, random);
        layer.addPose(place(random), place(random));
    }
    // Counts on through all runs of bestOf instead of starting again, so each blend gets a write
    // time of its own: 0, 160, 320 and up to 249 * 160 = 39840 after five runs of 50.
    int blends = 0;
    const double perBlend = benchtiming::bestOf([&] {
                                for (int b = 0; b < kBlends; ++b, ++blends) {
                                    layer.getControlPoint()->setPosition(float(place(random)), float(place(random)));
                                    layer.setWriteTime(blends * 160);
                                    layer.applyBlend();
                                }
                            }) /
                            kBlends;

    // The systems of one blend, solved alone by each solver.
    const OxStrinderBlend blend(layer.getPoses(), 10.0f, -20.0f);
    const OxDenseMatrix& system = blend.matrix();
    const int n = system.rows();
    Eigen::MatrixXd eigenSystem(n, n);
    // OxDenseMatrix counts rows and columns from 1, Eigen from 0: system(1, 1) becomes
    // eigenSystem(0, 0).
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            eigenSystem(r - 1, c - 1) = system(r, c);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    std::vector<OxDenseMatrix> rightSides(kSolvesPerBlend, OxDenseMatrix(n, 1));
    std::vector<Eigen::VectorXd> eigenSides(kSolvesPerBlend, Eigen::VectorXd::Zero(n));
    // Both solvers get the same numbers: the value of dot 0 goes to row 1 of ours and to entry 0
    // of Eigen's. The first kDots rows alone are filled, so n must be at least kDots.
    for (int s = 0; s < kSolvesPerBlend; ++s)
        for (int d = 0; d < kDots; ++d)
            eigenSides[s](d) = rightSides[s](d + 1, 1) = value(random);
    // The next two loops add and subtract the first unknown of the same systems over the same
    // number of runs, so their shares cancel to rounding when the solvers agree. The interpolated
    // values added later have no such counterpart.
    double checksum = 0.0;
    const double ours = benchtiming::bestOf([&] {
        for (const OxDenseMatrix& b : rightSides) {
            OxDenseMatrix x;
            OxPivotedElimination::solveLinearSystem(system, b, x);
            checksum += x(1, 1);
        }
    });
    // The factoring stays inside the loop, once per right-hand side, to match solveLinearSystem
    // above, which is given the whole matrix each time.
    const double eigen = benchtiming::bestOf([&] {
        for (const Eigen::VectorXd& b : eigenSides)
            checksum -= eigenSystem.partialPivLu().solve(b)(0);
    });
    // As the blend solves: one elimination, every right-hand side substituted.
    QVector<QVector<double>> values(kSolvesPerBlend, QVector<double>(kDots));
    for (int s = 0; s < kSolvesPerBlend; ++s)
        for (int d = 0; d < kDots; ++d)
            values[s][d] = eigenSides[s](d);
    // The blend is built inside the timed step, so its set-up counts once per run, like Eigen's
    // factoring below. It uses the same poses and position as `blend`, hence the same system.
    const double oursOnce = benchtiming::bestOf([&] {
        const OxStrinderBlend once(layer.getPoses(), 10.0f, -20.0f);
        for (const QVector<double>& v : qAsConst(values))
            checksum += once.interpolate(v);
    });
    const double eigenOnce = benchtiming::bestOf([&] {
        const Eigen::PartialPivLU<Eigen::MatrixXd> lu = eigenSystem.partialPivLu();
        for (const Eigen::VectorXd& b : eigenSides)
            checksum -= lu.solve(b)(0);
    });

    std::printf("figure: %d bones, %d morphs, %d dots; system %d x %d, %d solves a blend\n", kBones, kMorphs, kDots, n, n,
                kSolvesPerBlend);
    // A frame at 30 fps is 33.3 ms, so a blend of 5 ms prints as 15.0%.
    std::printf("blend          %8.3f ms  (%.1f%% of a frame at 30 fps)\n", perBlend, perBlend / (1000.0 / 30.0) * 100.0);
    std::printf("one elimination per value:  ours %8.3f ms  Eigen %8.3f ms  ratio %.2f\n", ours, eigen, ours / eigen);
    std::printf("one elimination per blend:  ours %8.3f ms  Eigen %8.3f ms  ratio %.2f  (ours also evaluates)\n", oursOnce,
                eigenOnce, oursOnce / eigenOnce);
    // Printed so that no solve is optimised away.
    std::printf("(sum of first unknowns %.3g)\n", checksum);
    // Only the time of a blend decides the exit code; the ratios to Eigen are for reading.
    return perBlend < 1000.0 / 30.0 ? 0 : 1;
}
