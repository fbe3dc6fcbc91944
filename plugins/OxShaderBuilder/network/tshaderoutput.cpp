/*
 * Keeps the two ends of a connection in step: an output's list of inputs and the back pointer in
 * the input change together. It also works out the real type of a variant output by walking
 * upstream, from the owner's inputs to the outputs that feed them, until a concrete type turns up.
 * The set of outputs being resolved is passed along that walk and stops it on a cycle.
 */
#include "tshaderoutput.h"

#include "tparameterblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"

#include <QSet>

namespace {

// The evaluate codes whose first two inputs are compared, not chosen from.
const char* const conditionalTemplates[] = {"((%1% == %2%) ? %3% : %4%)", "((%1% != %2%) ? %3% : %4%)",
                                            "((%1% > %2%) ? %3% : %4%)",  "((%1% < %2%) ? %3% : %4%)",
                                            "((%1% >= %2%) ? %3% : %4%)", "((%1% <= %2%) ? %3% : %4%)"};

// Gives the number of leading inputs that steer the choice and are not themselves results. The
// match is on the exact text, so a comparison with other spacing counts as 0.
int firstChoiceInput(const QString& evaluateCode)
{
    if (evaluateCode == QLatin1String("?"))
        return 1;
    for (const char* conditional : conditionalTemplates)
        if (evaluateCode == QLatin1String(conditional))
            return 2;
    return 0;
}

bool isAbstractType(qint32 type)
{
    return type == RslType::Variable || type == RslType::Variant;
}

qint32 resolvedType(const TShaderOutput* output, QSet<const TShaderOutput*>& resolving);

// An output met again while it is being resolved (a cycle of a damaged
// network) gives no type.
qint32 candidateType(const TShaderInput* input, QSet<const TShaderOutput*>& resolving)
{
    if (!isAbstractType(input->type) || !input->connectedOutput)
        return input->type;
    // Variant is abstract, so the caller goes on to its next input instead of stopping here.
    if (resolving.contains(input->connectedOutput))
        return RslType::Variant;
    return resolvedType(input->connectedOutput, resolving);
}

// The type of a variant by the block's inputs; `resolving` holds the outputs
// on the path being resolved.
qint32 variantType(const TShaderOutput* output, QSet<const TShaderOutput*>& resolving)
{
    const QList<TShaderInput*>& inputs = output->owner->inputs;
    const int count = inputs.size();
    // A block may have fewer inputs than its code expects; with one input a comparison starts at
    // 1, not 2, which keeps the last loop inside the list.
    const int start = qMin(firstChoiceInput(output->owner->evaluateCode), count);
    qint32 last = RslType::Variant;
    for (int i = start; i < count; ++i) {
        last = candidateType(inputs[i], resolving);
        if (!isAbstractType(last))
            return last;
    }
    // A Variable from the last choice is accepted before the condition inputs are asked; a Variant
    // is not, and they get their turn.
    if (start < count && last == RslType::Variable)
        return last;
    for (int i = 0; i < start; ++i) {
        last = candidateType(inputs[i], resolving);
        if (!isAbstractType(last))
            return last;
    }
    return last;
}

qint32 resolvedType(const TShaderOutput* output, QSet<const TShaderOutput*>& resolving)
{
    if (output->type != RslType::Variant)
        return output->type;
    resolving.insert(output);
    const qint32 type = variantType(output, resolving);
    // Taken out again so that the set holds the current path alone: two inputs fed by the same
    // output are no cycle.
    resolving.remove(output);
    return type;
}

} // namespace

TShaderOutput::TShaderOutput(TShaderBlock* owner, const QString& name, qint32 type, quint32 flags, qint32 mappingMode,
                             const QString& mapVariable)
    : TShaderInOutBase(owner, name, type, flags, mappingMode, mapVariable)
{
}

TShaderOutput::~TShaderOutput()
{
    if (auto* parameters = dynamic_cast<TParameterBlock*>(owner)) {
        // Other parameters refer to a mapped output by its variable name, so they must drop the
        // name and the mapping mode with it.
        if (hasFlag(PortFlag::Mapped)) {
            for (TShaderOutput* mapped : qAsConst(parameters->outputs))
                if (mapped != this && mapped->mapVariable == variable) {
                    mapped->mapVariable.clear();
                    mapped->mappingMode = MappingMode::None;
                }
        } else {
            parameters->clearMapVariable(this);
        }
    }
    for (TShaderInput* input : qAsConst(connectedInputs))
        input->connectedOutput = nullptr;
}

QString TShaderOutput::getDisplayLabel() const
{
    if (hasFlag(PortFlag::Required) || label == QLatin1String("Result"))
        return label;
    return QLatin1Char('[') + label + QLatin1Char(']');
}

void TShaderOutput::connectInput(TShaderInput* input)
{
    // Nothing here leaves a former output, whose list would still hold an input that was already
    // connected.
    connectedInputs.append(input);
    input->connectedOutput = this;
    input->constant.clear();
}

void TShaderOutput::disconnectInput(TShaderInput* input)
{
    connectedInputs.removeOne(input);
    input->connectedOutput = nullptr;
}

void TShaderOutput::disconnectAll()
{
    while (!connectedInputs.isEmpty())
        connectedInputs.takeFirst()->connectedOutput = nullptr;
}

void TShaderOutput::moveConnectionsTo(TShaderOutput* target)
{
    // The target must be another output: with this one, the final clear would empty the list while
    // its inputs still point here.
    for (TShaderInput* input : qAsConst(connectedInputs)) {
        input->connectedOutput = target;
        if (target)
            target->connectedInputs.append(input);
    }
    connectedInputs.clear();
}

bool TShaderOutput::feedsOnlyRenderTimeBlocks() const
{
    // An output with no inputs gives true, and inputs without an owner are passed over.
    for (const TShaderInput* input : connectedInputs)
        if (input->owner && input->owner->kind != BlockKind::RenderTime)
            return false;
    return true;
}

qint32 TShaderOutput::resolveType() const
{
    QSet<const TShaderOutput*> resolving;
    return resolvedType(this, resolving);
}

void TShaderOutput::getRangeItems(const TShaderInOutBase* port, QStringList& items)
{
    // An input port or a null pointer fails the cast and adds nothing.
    if (const auto* output = dynamic_cast<const TShaderOutput*>(port))
        items += output->range.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}
