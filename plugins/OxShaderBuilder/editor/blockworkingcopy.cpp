#include "blockworkingcopy.h"

#include "tblocklist.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderoutput.h"

namespace {

// The copies of `sources` among `copies`, in the order of the sources.
template <class Port> QList<Port*> copiesOf(const QList<Port*>& sources, const QList<Port*>& copies)
{
    QList<Port*> found;
    for (const Port* source : sources) {
        Port* copy = nullptr;
        for (Port* candidate : copies)
            if (candidate->copySource == source)
                copy = candidate;
        found.append(copy);
    }
    return found;
}

template <class Port> const Port* sourceIn(const QList<Port*>& sources, const QList<Port*>& copies, const Port* copy)
{
    const int index = copy ? copies.indexOf(const_cast<Port*>(copy)) : -1;
    return index >= 0 ? sources.at(index) : nullptr;
}

template <class Port> void forget(QList<Port*>& copies, const Port* port)
{
    for (Port*& copy : copies)
        if (copy == port)
            copy = nullptr;
}

} // namespace

BlockWorkingCopy::BlockWorkingCopy(TShaderBlock* block)
    : m_block(block), m_copy(cloneShaderBlock(block, nullptr, false)), m_sourceInputs(block->inputs),
      m_copyInputs(copiesOf(block->inputs, m_copy->inputs)), m_sourceOutputs(block->outputs),
      m_copyOutputs(copiesOf(block->outputs, m_copy->outputs))
{
}

BlockWorkingCopy::~BlockWorkingCopy()
{
    delete m_copy;
}

const TShaderInput* BlockWorkingCopy::sourceOf(const TShaderInput* copy) const
{
    return sourceIn(m_sourceInputs, m_copyInputs, copy);
}

const TShaderOutput* BlockWorkingCopy::sourceOf(const TShaderOutput* copy) const
{
    return sourceIn(m_sourceOutputs, m_copyOutputs, copy);
}

void BlockWorkingCopy::removeInput(TShaderInput* input)
{
    forget(m_copyInputs, input);
    m_copy->removeInput(input);
}

void BlockWorkingCopy::removeOutput(TShaderOutput* output)
{
    forget(m_copyOutputs, output);
    m_copy->removeOutput(output);
}

TShaderInOutBase* BlockWorkingCopy::moveToOtherSide(TShaderInOutBase* port)
{
    const QString name = port->getName();
    const qint32 type = port->type;
    const quint32 flags = port->flags;
    if (auto* output = dynamic_cast<TShaderOutput*>(port)) {
        removeOutput(output);
        return m_copy->addInput(name, type, flags);
    }
    removeInput(static_cast<TShaderInput*>(port));
    return m_copy->addOutput(0, name, type, flags, QString());
}

bool BlockWorkingCopy::isConnected(const TShaderInOutBase* port) const
{
    if (const auto* output = dynamic_cast<const TShaderOutput*>(port)) {
        const TShaderOutput* source = sourceOf(output);
        return !output->connectedInputs.isEmpty() || (source && !source->connectedInputs.isEmpty());
    }
    const auto* input = static_cast<const TShaderInput*>(port);
    const TShaderInput* source = sourceOf(input);
    return input->connectedOutput || (source && source->connectedOutput);
}

void BlockWorkingCopy::disconnect(TShaderInOutBase* port)
{
    if (auto* output = dynamic_cast<TShaderOutput*>(port))
        output->disconnectAll();
    else if (auto* input = static_cast<TShaderInput*>(port); input->connectedOutput)
        input->connectedOutput->disconnectInput(input);
}

void BlockWorkingCopy::writeBack()
{
    for (int i = 0; i < m_sourceInputs.size(); ++i) {
        TShaderInput* original = m_sourceInputs.at(i);
        TShaderInput* copy = m_copyInputs.at(i);
        const bool counts = copy && m_copy->inputs.contains(copy) && copy->type == original->type;
        if (TShaderOutput* feeder = original->connectedOutput) {
            feeder->connectedInputs.removeAll(original);
            original->connectedOutput = nullptr;
            if (counts)
                feeder->connectInput(copy);
        }
    }
    for (int i = 0; i < m_sourceOutputs.size(); ++i) {
        TShaderOutput* original = m_sourceOutputs.at(i);
        TShaderOutput* copy = m_copyOutputs.at(i);
        const bool counts = copy && m_copy->outputs.contains(copy) && copy->type == original->type;
        original->moveConnectionsTo(counts ? copy : nullptr);
    }
    cloneShaderBlock(m_copy, m_block, true);
}
