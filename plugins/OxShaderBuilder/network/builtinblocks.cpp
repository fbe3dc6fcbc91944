/*
 * Turns entries of the fixed catalogue into new shader blocks. The name comes from the slot table
 * and the rest from the entry with the same index, so a slot can have a name and still build no
 * block.
 */
#include "builtinblocks.h"

#include "builtinblockentry.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <algorithm>

namespace {

// The binary search relies on builtInEntries being sorted by index. It stops at the first entry
// not below the index, which may be a later one, hence the test for equality.
const BuiltInEntry* findBuiltInEntry(int index)
{
    const std::vector<BuiltInEntry>& entries = builtInEntries();
    const auto found =
        std::lower_bound(entries.begin(), entries.end(), index, [](const BuiltInEntry& entry, int i) { return entry.index < i; });
    return found != entries.end() && found->index == index ? &*found : nullptr;
}

// Blocks of these two kinds get no automatic result, only the outputs that their entry lists.
bool builtInHasResult(qint32 kind)
{
    return kind != BlockKind::Procedure && kind != BlockKind::Block;
}

} // namespace

QString builtInBlockName(int index)
{
    if (index < 0 || index >= builtInSlotCount || !builtInNames[index])
        return QString();
    return QString::fromUtf8(builtInNames[index]);
}

TShaderBlock* createBuiltInBlock(int index, qint32 x, qint32 y)
{
    const BuiltInEntry* entry = findBuiltInEntry(index);
    if (!entry)
        return nullptr;
    const QString name = builtInBlockName(index);
    auto* block =
        new TShaderBlock(name, x, y, entry->kind, entry->evaluateCode ? QString::fromUtf8(entry->evaluateCode) : name, false);
    // A null text gives a null string here, so entries may leave these codes out.
    block->initializeCode = QString::fromUtf8(entry->initializeCode);
    block->globalCode = QString::fromUtf8(entry->globalCode);
    // Added before the listed outputs so that the result is the block's first output.
    if (builtInHasResult(entry->kind))
        block->addOutput(MappingMode::None, entry->resultName ? QString::fromUtf8(entry->resultName) : QStringLiteral("Result"),
                         entry->resultType, entry->kind == BlockKind::Variable ? quint32(PortFlag::GlobalVariable) : 0u,
                         QString());
    block->description = QString::fromUtf8(entry->description);
    for (const BuiltInPort& port : entry->inputs) {
        TShaderInput* input = block->addInput(QString::fromUtf8(port.name), port.type, port.flags);
        if (port.text)
            input->defaultValue = QString::fromUtf8(port.text);
    }
    for (const BuiltInPort& port : entry->outputs) {
        TShaderOutput* output =
            block->addOutput(MappingMode::None, QString::fromUtf8(port.name), port.type, port.flags, QString());
        if (!port.text)
            continue;
        // The port's flag decides what its text means: a default value for a default argument,
        // otherwise the variable that the output reads.
        if (port.flags & PortFlag::DefaultArgument)
            output->defaultValue = QString::fromUtf8(port.text);
        else
            output->variable = QString::fromUtf8(port.text);
    }
    return block;
}
