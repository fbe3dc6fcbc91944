/*
 * Copies single blocks and whole networks, and deletes them. Each copied port records its source
 * in copySource, and copyNetwork relies on that to restore the connections in a second pass, once
 * all the blocks exist. A clone can instead take over the source's connections, which leaves the
 * source block in place but unconnected. The destination list of copyNetwork owns its blocks,
 * since they are deleted before the copy starts.
 */
#include "tblocklist.h"

#include "tparameterblock.h"
#include "trendertimeblock.h"
#include "trootblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QSet>

namespace {

TShaderBlock* newBlockLike(const TShaderBlock* source)
{
    // The special classes are tested before the plain fallback. A further block class needs a test
    // of its own here, or its copies come out as plain TShaderBlock objects.
    if (const auto* root = dynamic_cast<const TRootBlock*>(source))
        return new TRootBlock(root->caption, root->name, root->x, root->y, root->rootKind);
    if (dynamic_cast<const TParameterBlock*>(source))
        return new TParameterBlock(source->x, source->y, source->kind, source->evaluateCode);
    if (dynamic_cast<const TRenderTimeBlock*>(source))
        return new TRenderTimeBlock(source->evaluateCode, source->x, source->y);
    return new TShaderBlock(source->name, source->x, source->y, source->kind, source->evaluateCode, source->custom);
}

// What every port's copy takes over; the copy remembers its source.
void copyPortFields(TShaderInOutBase* copy, const TShaderInOutBase* source)
{
    copy->variable = source->variable;
    copy->label = source->label;
    copy->mappingMode = source->mappingMode;
    copy->mapVariable = source->mapVariable;
    copy->defaultValue = source->defaultValue;
    copy->copySource = source;
}

void copyInput(TShaderBlock* target, TShaderInput* input, bool moveConnections)
{
    TShaderInput* copy = target->addInput(input->name, input->type, input->flags);
    copyPortFields(copy, input);
    copy->constant = input->constant;
    if (moveConnections && input->connectedOutput) {
        // Held in a local because the link is read from the input that is about to be
        // disconnected. The old connection is undone first, so the feeder does not serve both
        // inputs.
        TShaderOutput* feeder = input->connectedOutput;
        feeder->disconnectInput(input);
        feeder->connectInput(copy);
    }
}

void copyOutput(TShaderBlock* target, TShaderOutput* output, bool moveConnections)
{
    // Added without a mapping; copyPortFields then sets the source's mapping mode and map
    // variable.
    TShaderOutput* copy = target->addOutput(MappingMode::None, output->name, output->type, output->flags, QString());
    copyPortFields(copy, output);
    copy->propertyClass = output->propertyClass;
    copy->range = output->range;
    copy->group = output->group;
    copy->values = output->values;
    if (moveConnections)
        output->moveConnectionsTo(copy);
}

TShaderOutput* outputCopiedFrom(const TShaderBlock* copy, const TShaderOutput* source)
{
    // Compares addresses and not names, so it works only while the source block is alive and the
    // copy's copySource is unchanged.
    for (TShaderOutput* output : copy->outputs)
        if (output->copySource == source)
            return output;
    return nullptr;
}

} // namespace

TShaderBlock* cloneShaderBlock(const TShaderBlock* source, TShaderBlock* target, bool moveConnections)
{
    if (!target)
        target = newBlockLike(source);
    // Ports made by a constructor or held by a given target have to go first: copyNetwork counts
    // on the inputs of copy and source having the same indexes. Name, kind and position of a given
    // target are not touched here.
    target->clearPorts();
    target->description = source->description;
    target->width = source->width;
    target->height = source->height;
    target->initializeCode = source->initializeCode;
    target->evaluateCode = source->evaluateCode;
    target->globalCode = source->globalCode;
    target->macroCount = source->macroCount;
    target->requiredBlocks = source->requiredBlocks;
    target->annotation = source->annotation;
    target->passes = source->passes;

    // Ports are appended while the source's lists are walked; with
    // moveConnections the source changes only in its connections.
    const QList<TShaderInput*> inputs = source->inputs;
    for (TShaderInput* input : inputs)
        copyInput(target, input, moveConnections);
    // Maps that were copied along with their parameter, so the walk passes over them when it
    // reaches them later.
    QSet<const TShaderOutput*> copied;
    const QList<TShaderOutput*> outputs = source->outputs;
    for (TShaderOutput* output : outputs) {
        // An output flagged Mapped is not copied on its own turn but directly behind the parameter
        // that names it. If "b" is the map of "a", the outputs b, c, a are copied as c, a, b, so
        // output indexes may differ between source and copy.
        if (copied.contains(output) || output->hasFlag(PortFlag::Mapped))
            continue;
        copyOutput(target, output, moveConnections);
        if (output->mappingMode == MappingMode::None || output->mapVariable.isEmpty())
            continue;
        if (TShaderOutput* map = source->findOutput(output->mapVariable, true)) {
            copied.insert(map);
            copyOutput(target, map, moveConnections);
        }
    }
    return target;
}

void copyNetwork(TBlockList& destination, const TBlockList& source)
{
    // Deletes the old blocks before the source is read, so the two lists must not share blocks.
    deleteBlocks(destination);
    for (const TShaderBlock* block : source)
        destination.append(cloneShaderBlock(block, nullptr, false));
    // The first pass appended the clones in order, so destination[k] is the copy of source[k].
    // Connecting waits until now because an output may feed a block that stands later in the list.
    for (int k = 0; k < source.size(); ++k)
        for (const TShaderOutput* output : qAsConst(source[k]->outputs)) {
            // Looked up by source and not by index, since cloning may reorder or leave out
            // outputs.
            TShaderOutput* copy = outputCopiedFrom(destination[k], output);
            if (!copy)
                continue; // a mapped output that no parameter names is not copied
            for (TShaderInput* input : output->connectedInputs) {
                const int m = source.indexOf(input->owner);
                if (m < 0)
                    continue; // the block lies outside the network being copied
                // Inputs are cloned one for one and in order, so the index of an input in its
                // owner also finds its copy.
                copy->connectInput(destination[m]->inputs[input->owner->inputs.indexOf(input)]);
            }
        }
}

void deleteBlocks(TBlockList& blocks)
{
    // Emptied right after the deletion, so the list does not keep pointers to freed blocks.
    qDeleteAll(blocks);
    blocks.clear();
}
