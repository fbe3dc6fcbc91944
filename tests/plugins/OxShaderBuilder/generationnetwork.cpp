/*
 * Builds small block networks for tests and generates shader text from one of their roots. The
 * helpers that make blocks pass them through add(), so the `blocks` list owns them until the
 * destructor or takeBlocks(). generate() resets the blocks before each run, so one network can be
 * generated repeatedly and from different roots.
 */
#include "generationnetwork.h"

#include "shadergenerationerror.h"
#include "tparameterblock.h"
#include "trootblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

// Deletes nothing after takeBlocks(), which empties the list.
GenerationNetwork::~GenerationNetwork()
{
    deleteBlocks(blocks);
}

TRootBlock* GenerationNetwork::root(qint32 rootKind, const QString& caption)
{
    return add(new TRootBlock(caption, QStringLiteral("Root"), 0, 0, rootKind));
}

TRootBlock* GenerationNetwork::fedRoot(qint32 rootKind, const QString& caption)
{
    TRootBlock* made = root(rootKind, caption);
    // Each required input gets a variable block of its own, with the input's name and type.
    // Optional inputs stay unconnected.
    for (TShaderInput* input : made->inputs)
        if (input->flags & PortFlag::Required)
            connect(global(input->name, input->type), input);
    return made;
}

TShaderBlock* GenerationNetwork::block(const QString& name, qint32 kind, const QString& evaluateCode)
{
    return add(new TShaderBlock(name, 0, 0, kind, evaluateCode, false));
}

TShaderOutput* GenerationNetwork::global(const QString& variable, qint32 type)
{
    // The variable's name serves as block name, evaluate code and output name at once.
    return block(variable, BlockKind::Variable, variable)->addOutput(0, variable, type, PortFlag::GlobalVariable, QString());
}

TShaderOutput* GenerationNetwork::parameter(const QString& variable, qint32 type, const QString& defaultValue)
{
    // Later calls add their outputs to the same block. It is owned through `blocks` like the
    // others; this pointer only finds it again.
    if (!parameters)
        parameters = add(new TParameterBlock(0, 0, BlockKind::Variable, QStringLiteral("params")));
    TShaderOutput* output = parameters->setParameter(variable, variable, QString(), type, 0x38, 0, QString());
    // Set on the finished output, since setParameter() is not given the default.
    output->defaultValue = defaultValue;
    return output;
}

TShaderBlock* GenerationNetwork::binaryOperator(const QString& name, const QString& operatorText)
{
    TShaderBlock* made = block(name, BlockKind::BinaryOperator, operatorText);
    made->addInput(QStringLiteral("a"), RslType::Variant, PortFlag::Required);
    made->addInput(QStringLiteral("b"), RslType::Variant, PortFlag::Required);
    made->addInput(QStringLiteral("c"), RslType::Variant, 0);
    made->addInput(QStringLiteral("d"), RslType::Variant, 0);
    made->addOutput(0, QStringLiteral("Result"), RslType::Variant, 0, QString());
    return made;
}

TRootBlock* GenerationNetwork::cyclicRoot()
{
    TRootBlock* made = root(RootKind::Surface);
    TShaderBlock* first = block(QStringLiteral("First"), BlockKind::UnaryOperator, QStringLiteral("-"));
    TShaderBlock* second = block(QStringLiteral("Second"), BlockKind::UnaryOperator, QStringLiteral("-"));
    for (TShaderBlock* each : {first, second}) {
        each->addInput(QStringLiteral("x"), RslType::Color, PortFlag::Required);
        each->addOutput(0, QStringLiteral("Result"), RslType::Color, 0, QString());
    }
    connect(first->outputs[0], made->inputs[0]);
    connect(second->outputs[0], first->inputs[0]);
    // Closes the loop: First reads Second and Second reads First, so following the inputs from the
    // root never comes to an end.
    connect(first->outputs[0], second->inputs[0]);
    return made;
}

void GenerationNetwork::connect(TShaderOutput* output, TShaderInput* input)
{
    output->connectInput(input);
}

QString GenerationNetwork::generate(TRootBlock* root, const TUserBlockList* userBlocks)
{
    // Covers the whole network, not just the blocks the root reaches, so nothing is left over from
    // an earlier run with another root.
    for (TShaderBlock* each : qAsConst(blocks))
        each->resetCodeGeneration();
    return root->generateShader(blocks, userBlocks);
}

// Generates without user blocks and drops the text. Exceptions other than ShaderGenerationError
// pass through to the caller.
QString GenerationNetwork::failure(TRootBlock* root)
{
    try {
        generate(root);
    } catch (const ShaderGenerationError& error) {
        return error.message();
    }
    return QString();
}
