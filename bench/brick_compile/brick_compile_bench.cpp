// Compiles a generated network of 2,000 bricks (a binary tree of sum bricks
// over value bricks, under a surface root) and prints the time, with the time
// of the dependency walk alone as the reference measured in the same run.

#include "oxbenchapp.h"
#include "oxbrickcompiler.h"
#include "oxbrickparam.h"
#include "oxbrickset.h"
#include "oxshaderstring.h"
#include "oxundostacklock.h"

#include <QElapsedTimer>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kBricks = 2000;
constexpr int kRuns = 5;

QString var(const char* name, const QStringList& callNames, const QStringList& argNames)
{
    return OxShaderBrick::getVarName(QLatin1String(name), callNames, argNames);
}

class SumBrick : public OxShaderBrick {
public:
    SumBrick()
    {
        // Lives until the constructor returns, so it covers the three parameters added below.
        OxUndoStackLock lock;
        // The order of these calls fixes the indices main connects by: out is 0, a is 1 and b is
        // 2.
        addOutParameter(OxBrickParam::Float, QStringLiteral("out"), QStringLiteral("Out"), false);
        addFloatParameter(QString(), QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("a"), 0.5f, 0.5f);
        addDefaultInParameter(OxBrickParam::Float, QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("s"));
    }
    int type() const override { return 0; }
    QString getPreferredName() const override { return QStringLiteral("Sum"); }
    OxShaderString* getBrickClassShaderCode() const override
    {
        // The function's name and argument order must match the call that getShaderCodeCall
        // writes.
        return new OxShaderString(QStringLiteral("float benchsum(float a, b) { return a + b; }"));
    }
    OxShaderString* getShaderCodeCall(const QStringList& callNames, const QStringList& argNames) const override
    {
        // One arg call with three strings fills the markers in a single pass, so a name that
        // itself held %2 would not be replaced again. For the names x, y and z the line reads x =
        // benchsum(y, z);
        return new OxShaderString(
            QStringLiteral("\t%1 = benchsum(%2, %3);")
                .arg(var("out", callNames, argNames), var("a", callNames, argNames), var("b", callNames, argNames)));
    }
};

class RootBrick : public OxShaderBrick {
public:
    RootBrick()
    {
        OxUndoStackLock lock;
        // The first parameter added here is an input, so the root is connected at index 0, unlike
        // the sums.
        addDefaultInParameter(OxBrickParam::Color, QStringLiteral("c"), QStringLiteral("C"), QStringLiteral("Cs"));
    }
    int type() const override { return 1; }
    QString getPreferredName() const override { return QStringLiteral("Root"); }
    OxShaderString* getShaderCodeCall(const QStringList& callNames, const QStringList& argNames) const override
    {
        return new OxShaderString(QStringLiteral("\tCi = %1;").arg(var("c", callNames, argNames)));
    }
};

} // namespace

int main(int argc, char** argv)
{
    OxBenchApp app(argc, argv);

    // Brick i feeds input a or b of brick (i - 1) / 2, so every brick is upstream of brick 0.
    std::vector<std::unique_ptr<OxShaderBrick>> bricks;
    // One fewer than kBricks, since the root is the last of the 2,000.
    for (int i = 0; i < kBricks - 1; ++i)
        bricks.push_back(std::make_unique<SumBrick>());
    // Odd bricks feed a and even ones b: brick 1 goes to input 1 of brick 0, brick 2 to its input
    // 2, and brick 1998 to input 2 of brick 998. Bricks 999 to 1998 get no connections and keep
    // their default inputs.
    for (int i = 1; i < kBricks - 1; ++i)
        bricks[size_t((i - 1) / 2)]->addConnection(i % 2 ? 1 : 2, bricks[size_t(i)].get(), 0);
    // Declared after the bricks, so the set and the root are destroyed before the bricks they
    // refer to.
    RootBrick root;
    root.addConnection(0, bricks[0].get(), 0);
    OxBrickSet set(&root);

    QElapsedTimer timer;
    timer.start();
    int walked = 0;
    for (int run = 0; run < kRuns; ++run)
        walked = set.getNetwork().size();
    // Nanoseconds to milliseconds, then the mean over the runs, not the best or the median.
    const double walkMs = double(timer.nsecsElapsed()) / 1e6 / kRuns;
    timer.restart();
    int length = 0;
    for (int run = 0; run < kRuns; ++run)
        length = set.compile(QStringLiteral("bench")).size();
    const double compileMs = double(timer.nsecsElapsed()) / 1e6 / kRuns;
    // An empty source counts as a failure; the length tested is that of the last run.
    if (length == 0) {
        std::printf("compile failed: %s\n", qPrintable(set.getError()));
        return 1;
    }
    std::printf("%d bricks, %d characters of source\n", walked, length);
    std::printf("dependency walk %.2f ms, compile %.2f ms, ratio %.1f\n", walkMs, compileMs, compileMs / walkMs);
    return 0;
}
