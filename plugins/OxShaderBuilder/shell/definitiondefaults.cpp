/*
 * Fills a new definition with its starting blocks, appending raw pointers to the definition's
 * block list.
 */
#include "definitiondefaults.h"

#include "builtinblocks.h"
#include "tparameterblock.h"
#include "tshaderkeys.h"

TParameterBlock* appendDefaultParameterBlock(VDShaderDef* definition, const char* description)
{
    auto* block = new TParameterBlock(20, 0, BlockKind::Variable, QStringLiteral("params"));
    block->description = QString::fromUtf8(description);
    definition->blocks.append(block);
    return block;
}

void appendBuiltInBlocks(VDShaderDef* definition, std::initializer_list<BuiltInPlacement> placements)
{
    // An index for which createBuiltInBlock returns null is skipped, so the list gets no null
    // entries and later placements still follow in order.
    for (const BuiltInPlacement& placement : placements)
        if (TShaderBlock* block = createBuiltInBlock(placement.index, placement.x, placement.y))
            definition->blocks.append(block);
}
