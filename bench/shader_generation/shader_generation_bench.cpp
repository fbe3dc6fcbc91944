// Times the generation of one shader from a tree of 2,000 colour additions in
// which a few results feed two inputs. The goal: under one second.

#include "generationtree.h"
#include "trootblock.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kOperators = 2000;
constexpr int kShared = 5;
constexpr double kGoalMs = 1000.0;

} // namespace

int main()
{
    TBlockList blocks = buildGenerationTree(kOperators, kShared);
    auto* root = static_cast<TRootBlock*>(blocks.first());
    double best = 1e300;
    int length = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (TShaderBlock* block : blocks)
            block->resetCodeGeneration();
        length = root->generateShader(blocks, nullptr).size();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("tree: %d operators, %d results used twice\n", kOperators, kShared);
    std::printf("generateShader  %8.3f ms  (%d characters)\n", best, length);
    deleteBlocks(blocks);
    return best < kGoalMs ? 0 : 1;
}
