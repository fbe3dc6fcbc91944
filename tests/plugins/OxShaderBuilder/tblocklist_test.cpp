/*
 * Tests copying and searching of block networks built in memory. Blocks are joined by pointers
 * between outputs and inputs, so networkConnections turns these into list indices that can be
 * compared between a source and its copy. The copy tests use a generated network, while the
 * leadsTo tests join blocks by hand through networkBlock and connectBlocks. The lists hold raw
 * pointers, and each test frees its networks with deleteBlocks.
 */
#include "tblocklist.h"
#include "tparameterblock.h"
#include "trootblock.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QHash>
#include <gtest/gtest.h>
#include <random>
#include <tuple>
#include <vector>

namespace {

// Every connection of a network as (block, output, block, input) indices.
using NetworkConnection = std::tuple<int, int, int, int>;

// The result is ordered by block, then output, then position among the connected inputs, so
// comparing two results also compares the fan-out order. An owner that is not in the list gets
// block index -1.
std::vector<NetworkConnection> networkConnections(const TBlockList& blocks)
{
    std::vector<NetworkConnection> connections;
    for (int k = 0; k < blocks.size(); ++k)
        for (int g = 0; g < blocks[k]->outputs.size(); ++g)
            for (TShaderInput* input : qAsConst(blocks[k]->outputs[g]->connectedInputs))
                connections.emplace_back(k, g, blocks.indexOf(input->owner), input->owner->inputs.indexOf(input));
    return connections;
}

// A list of `count` blocks of three inputs and two outputs, each input fed at
// random by an earlier block, with the first a parameter block and the last a root.
TBlockList generatedNetwork(int count)
{
    // A fixed seed, used without a distribution class, gives the same network on every run and
    // platform, as the standard fixes the sequence of mt19937.
    std::mt19937 random(108);
    TBlockList blocks;
    auto* parameters = new TParameterBlock(20, 0, BlockKind::Variable, QStringLiteral("params"));
    parameters->setParameter(QStringLiteral("Kd"), QStringLiteral("Kd"), QString(), RslType::Float, PortFlag::MacroVariable, 0,
                             QString());
    parameters->setParameter(QStringLiteral("Ks"), QStringLiteral("Ks"), QString(), RslType::Float, PortFlag::MacroVariable, 0,
                             QString());
    blocks.append(parameters);
    // Leaves room for the root at the end: a count of 3 gives the parameter block, one function
    // block and the root.
    for (int b = 1; b < count - 1; ++b) {
        auto* block = new TShaderBlock(QStringLiteral("b%1").arg(b), b, b, BlockKind::Function, QStringLiteral("f"), false);
        for (int i = 0; i < 3; ++i)
            block->addInput(QStringLiteral("in%1").arg(i), RslType::Float, 0)->constant = QStringLiteral("%1").arg(i);
        block->addOutput(0, QStringLiteral("Result"), RslType::Float, 0, QString());
        block->addOutput(0, QStringLiteral("other"), RslType::Float, 0, QString());
        blocks.append(block);
    }
    blocks.append(new TRootBlock(QStringLiteral("shader"), QStringLiteral("Surface"), 0, 0, RootKind::Surface));
    // Starts at 1 because block 0 has no earlier block to feed it, and random() % 0 would be
    // undefined. Feeders always have a lower index, so the network has no cycle, and the root is
    // never picked as one.
    for (int b = 1; b < count; ++b)
        for (TShaderInput* input : qAsConst(blocks[b]->inputs)) {
            // About a quarter of the inputs stay unconnected. For 500 blocks that leaves roughly
            // 1120 connections out of 498 * 3 + 3 = 1497 inputs.
            if (random() % 4 == 0)
                continue;
            TShaderBlock* feeder = blocks[int(random() % b)];
            feeder->outputs[int(random() % feeder->outputs.size())]->connectInput(input);
        }
    return blocks;
}

TEST(CopyNetwork, copiesALargeNetworkConnectedTheSameWayAndLeavesTheSourceAlone)
{
    TBlockList source = generatedNetwork(500);
    const std::vector<NetworkConnection> before = networkConnections(source);
    // Guards against a nearly empty network, with which the comparisons below would prove little.
    ASSERT_GT(before.size(), 900u);
    // A copy of the pointers themselves, to show later that the source was neither reordered nor
    // given new blocks.
    QList<TShaderBlock*> sourceBlocks = source;
    // Starts with a block of its own: a size of 500 rather than 501 shows that old content is
    // replaced, not added to.
    TBlockList destination{new TShaderBlock(QStringLiteral("replaced"), 0, 0, 0, QString(), false)};
    copyNetwork(destination, source);
    ASSERT_EQ(destination.size(), 500);
    EXPECT_EQ(networkConnections(destination), before);
    EXPECT_EQ(networkConnections(source), before);
    EXPECT_EQ(source, sourceBlocks);
    // The copies must keep their derived class; copying through the base type would lose it.
    EXPECT_NE(dynamic_cast<TParameterBlock*>(destination.first()), nullptr);
    EXPECT_NE(dynamic_cast<TRootBlock*>(destination.last()), nullptr);
    for (int k = 0; k < 500; ++k) {
        // Both lists are deleted separately below, so a shared block would be freed twice.
        EXPECT_NE(destination[k], source[k]);
        for (int i = 0; i < source[k]->inputs.size(); ++i)
            EXPECT_EQ(destination[k]->inputs[i]->constant, source[k]->inputs[i]->constant);
    }
    deleteBlocks(destination);
    deleteBlocks(source);
    EXPECT_TRUE(source.isEmpty());
}

TEST(CopyNetwork, leavesOutAConnectionToABlockOutsideTheList)
{
    // Lives on the stack and in no list, so deleteBlocks never touches it.
    TShaderBlock outside(QStringLiteral("outside"), 0, 0, BlockKind::Function, QString(), false);
    TShaderInput* outsideInput = outside.addInput(QStringLiteral("in"), RslType::Float, 0);
    TBlockList source = generatedNetwork(3);
    source[0]->outputs[0]->connectInput(outsideInput);
    std::vector<NetworkConnection> inside = networkConnections(source);
    // The link to the outside block appears as output 0 of block 0 going to input 0 of block -1.
    // Without it, the list is what the copy should have.
    inside.erase(std::remove(inside.begin(), inside.end(), NetworkConnection(0, 0, -1, 0)), inside.end());

    TBlockList destination;
    copyNetwork(destination, source);
    EXPECT_EQ(networkConnections(destination), inside);
    // An input knows just one output, so a copy that connected to it would have taken it away from
    // the source.
    EXPECT_EQ(outsideInput->connectedOutput, source[0]->outputs[0]);
    deleteBlocks(destination);
    deleteBlocks(source);
    // Deleting the source has to reset the surviving input, or it would point to a freed output.
    EXPECT_EQ(outsideInput->connectedOutput, nullptr);
}

// Connects output 0 of `from` to a new input of `to`.
void connectBlocks(TShaderBlock* from, TShaderBlock* to)
{
    // The output is made once and then shared, while each call adds a new input. Two calls with
    // the same target therefore give it two inputs.
    if (from->outputs.isEmpty())
        from->addOutput(0, QStringLiteral("Result"), RslType::Float, 0, QString());
    from->outputs[0]->connectInput(to->addInput(QStringLiteral("in"), RslType::Float, 0));
}

// The list keeps the block; the returned pointer is valid until deleteBlocks.
TShaderBlock* networkBlock(TBlockList& blocks)
{
    blocks.append(new TShaderBlock(QStringLiteral("b%1").arg(blocks.size()), 0, 0, BlockKind::Function, QString(), false));
    return blocks.last();
}

TEST(LeadsTo, followsConnectionsDownstreamOnly)
{
    TBlockList blocks;
    TShaderBlock* a = networkBlock(blocks);
    TShaderBlock* b = networkBlock(blocks);
    TShaderBlock* c = networkBlock(blocks);
    TShaderBlock* loose = networkBlock(blocks);
    connectBlocks(a, b);
    connectBlocks(b, c);
    EXPECT_TRUE(a->leadsTo(c));
    EXPECT_TRUE(a->leadsTo(b));
    EXPECT_FALSE(c->leadsTo(a));
    // A block does not count as leading to itself; this changes below when c feeds a and closes
    // the ring a, b, c.
    EXPECT_FALSE(a->leadsTo(a));
    EXPECT_FALSE(a->leadsTo(loose));
    connectBlocks(c, a);
    EXPECT_TRUE(a->leadsTo(a));
    deleteBlocks(blocks);
}

TEST(LeadsTo, endsOnACycleAndEntersEachBlockOnceAcrossALatticeOfDiamonds)
{
    TBlockList cycle;
    TShaderBlock* first = networkBlock(cycle);
    connectBlocks(first, networkBlock(cycle));
    connectBlocks(cycle[1], networkBlock(cycle));
    connectBlocks(cycle[2], first);
    TShaderBlock outside(QStringLiteral("outside"), 0, 0, BlockKind::Function, QString(), false);
    // The target is not on the ring, so the search can only end by noticing blocks it has already
    // entered.
    EXPECT_FALSE(first->leadsTo(&outside));
    EXPECT_TRUE(cycle[2]->leadsTo(cycle[1]));
    deleteBlocks(cycle);

    // Forty diamonds in a row: 2^40 paths from the top to the bottom.
    TBlockList lattice;
    TShaderBlock* top = networkBlock(lattice);
    TShaderBlock* joint = top;
    for (int d = 0; d < 40; ++d) {
        TShaderBlock* left = networkBlock(lattice);
        TShaderBlock* right = networkBlock(lattice);
        TShaderBlock* bottom = networkBlock(lattice);
        connectBlocks(joint, left);
        connectBlocks(joint, right);
        connectBlocks(left, bottom);
        connectBlocks(right, bottom);
        joint = bottom;
    }
    TShaderBlock* unreachable = networkBlock(lattice);
    QHash<const TShaderBlock*, int> entered;
    const auto count = [&entered](const TShaderBlock* block) { ++entered[block]; };
    // An unreachable target forces a search of the whole lattice, which would not finish in
    // practice if it followed each path.
    EXPECT_FALSE(top->leadsTo(unreachable, count));
    // The top block and 40 * 3 more make 121 entered blocks out of 122. The start itself is
    // counted; only the unreachable block is missing.
    EXPECT_EQ(entered.size(), lattice.size() - 1);
    for (int visits : qAsConst(entered))
        EXPECT_EQ(visits, 1);
    // Without this, blocks entered by both searches would count as 2.
    entered.clear();
    EXPECT_TRUE(top->leadsTo(joint, count));
    for (int visits : qAsConst(entered))
        EXPECT_EQ(visits, 1);
    deleteBlocks(lattice);
}

} // namespace
