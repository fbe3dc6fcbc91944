#pragma once

#include <QList>

class TShaderBlock;

// A network: an ordered list of blocks that owns them (deleteBlocks deletes
// them); connections run between blocks of one list.
using TBlockList = QList<TShaderBlock*>;

// Copies `source` into `target`, or into a new block of the source's class;
// with `moveConnections` the copy takes over the source's connections. A map
// target of a parameter follows right after the parameter that names it.
TShaderBlock* cloneShaderBlock(const TShaderBlock* source, TShaderBlock* target, bool moveConnections);
// Replaces `destination` with copies of the blocks of `source`, connected as
// they are; a connection to a block outside `source` is left out.
void copyNetwork(TBlockList& destination, const TBlockList& source);
void deleteBlocks(TBlockList& blocks);
