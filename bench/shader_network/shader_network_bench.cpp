// Times TShaderBlock::leadsTo across a chain of 40 diamonds (2^40 paths from
// its top to its bottom), for a target at the bottom and for one it never
// reaches, which walks the whole chain. The goal: each answer under 10 ms.

#include "benchtiming.h"
#include "tblocklist.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <cstdio>

namespace {

constexpr int kDiamonds = 40;
constexpr double kGoalMs = 10.0;

TShaderBlock* addBlock(TBlockList& blocks)
{
    auto* block = new TShaderBlock(QStringLiteral("b%1").arg(blocks.size()), 0, 0, BlockKind::Function, QString(), false);
    block->addOutput(0, QStringLiteral("Result"), RslType::Float, 0, QString());
    blocks.append(block);
    return block;
}

void connect(TShaderBlock* from, TShaderBlock* to)
{
    from->outputs[0]->connectInput(to->addInput(QStringLiteral("in"), RslType::Float, 0));
}

} // namespace

int main()
{
    TBlockList lattice;
    TShaderBlock* top = addBlock(lattice);
    TShaderBlock* joint = top;
    for (int d = 0; d < kDiamonds; ++d) {
        TShaderBlock* left = addBlock(lattice);
        TShaderBlock* right = addBlock(lattice);
        TShaderBlock* bottom = addBlock(lattice);
        connect(joint, left);
        connect(joint, right);
        connect(left, bottom);
        connect(right, bottom);
        joint = bottom;
    }
    TShaderBlock* elsewhere = addBlock(lattice);
    bool reached = false;
    bool missed = true;
    const double toBottom = benchtiming::bestOf([&] { reached = top->leadsTo(joint); });
    const double nowhere = benchtiming::bestOf([&] { missed = top->leadsTo(elsewhere); });
    std::printf("lattice: %d diamonds, %d blocks\n", kDiamonds, int(lattice.size()));
    std::printf("leadsTo bottom       %8.3f ms  (%s)\n", toBottom, reached ? "reached" : "NOT REACHED");
    std::printf("leadsTo unreachable  %8.3f ms  (%s)\n", nowhere, missed ? "REACHED" : "not reached");
    deleteBlocks(lattice);
    return reached && !missed && std::max(toBottom, nowhere) < kGoalMs ? 0 : 1;
}
