// Times the generation of one shader from a tree of 2,000 colour additions in
// which a few results feed two inputs. The goal: under one second.

#include "benchtiming.h"
#include "generationtree.h"
#include "trootblock.h"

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
    int length = 0;
    const double best = benchtiming::bestOf([&] {
        for (TShaderBlock* block : blocks)
            block->resetCodeGeneration();
        length = root->generateShader(blocks, nullptr).size();
    });
    std::printf("tree: %d operators, %d results used twice\n", kOperators, kShared);
    std::printf("generateShader  %8.3f ms  (%d characters)\n", best, length);
    deleteBlocks(blocks);
    return best < kGoalMs ? 0 : 1;
}
