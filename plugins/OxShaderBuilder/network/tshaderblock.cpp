/*
 * Manages the ports of a block and answers questions about the network around it. Adding or
 * removing a port ends in calcSize, so the block's height follows the port count and the measured
 * label widths are dropped. Connections run from an output's connectedInputs to the owner of each
 * input, which is the path leadsTo follows downstream.
 */
#include "tshaderblock.h"

#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QSet>
#include <utility>

TShaderBlock::TShaderBlock(const QString& name, qint32 x, qint32 y, qint32 kind, const QString& evaluateCode, bool custom)
    : kind(kind), custom(custom), evaluateCode(evaluateCode), x(x), y(y), name(name)
{
    calcSize();
}

TShaderBlock::~TShaderBlock()
{
    clearPorts();
}

void TShaderBlock::clearPorts()
{
    // Taken off the block first, so that no port being deleted meets a deleted sibling.
    qDeleteAll(std::exchange(outputs, {}));
    qDeleteAll(std::exchange(inputs, {}));
    macroCount = 0;
    initializeCode.clear();
}

TShaderInput* TShaderBlock::addInput(const QString& portName, qint32 type, quint32 flags)
{
    auto* input = new TShaderInput(this, portName, type, flags);
    inputs.append(input);
    calcSize();
    return input;
}

TShaderOutput* TShaderBlock::addOutput(qint32 mappingMode, const QString& portName, qint32 type, quint32 flags,
                                       const QString& mapVariable)
{
    auto* output = new TShaderOutput(this, portName, type, flags, mappingMode, mapVariable);
    outputs.append(output);
    calcSize();
    return output;
}

void TShaderBlock::removeInput(TShaderInput* input)
{
    // Taken off the list before the delete, so the block keeps no dangling pointer. A port of
    // another block would be deleted while that block still lists it.
    inputs.removeOne(input);
    delete input;
    calcSize();
}

void TShaderBlock::removeOutput(TShaderOutput* output)
{
    outputs.removeOne(output);
    delete output;
    calcSize();
}

TShaderInput* TShaderBlock::findInputByVariable(const QString& text) const
{
    for (TShaderInput* input : inputs)
        if (input->variable == text)
            return input;
    return nullptr;
}

TShaderOutput* TShaderBlock::findOutput(const QString& text, bool byVariable) const
{
    // With duplicate names or variables the first output in list order wins.
    for (TShaderOutput* output : outputs)
        if ((byVariable ? output->variable : output->name) == text)
            return output;
    return nullptr;
}

QString TShaderBlock::getKindName() const
{
    return QLatin1String(blockKindName(kind));
}

bool TShaderBlock::leadsTo(const TShaderBlock* target, const std::function<void(const TShaderBlock*)>& onEnter) const
{
    // Each block is entered once per call: a damaged file may hold a cycle,
    // and a lattice of joins would otherwise be walked once per path.
    QSet<const TShaderBlock*> visited{this};
    QList<const TShaderBlock*> pending{this};
    while (!pending.isEmpty()) {
        // Taking the last entry makes the walk depth first, and the explicit list keeps a long
        // chain from using up the call stack.
        const TShaderBlock* block = pending.takeLast();
        if (onEnter)
            onEnter(block);
        for (const TShaderOutput* output : block->outputs)
            for (const TShaderInput* input : output->connectedInputs) {
                // Tested ahead of the visited set, so leadsTo(this) is true when a cycle returns
                // to the start. The return also ends the walk, so onEnter may not have seen all
                // downstream blocks.
                if (input->owner == target)
                    return true;
                if (input->owner && !visited.contains(input->owner)) {
                    visited.insert(input->owner);
                    pending.append(input->owner);
                }
            }
    }
    return false;
}
