// Every block of the built-in catalogue in a network of its own: its required
// inputs fed by parameters, its result into a root, the generated source
// compiled by the staged compiler as the renderer's compilation does.
#include "builtinblocks.h"
#include "generationnetwork.h"
#include "oxquestions.h"
#include "oxshadercheck.h"
#include "shadergenerationerror.h"
#include "trootblock.h"
#include "tshaderblock.h"
#include "tshaderinput.h"
#include "tshaderkeys.h"
#include "tshaderoutput.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Blocks that read the light-shader globals (Ps, Ns, L, Cl, Ol) or make light.
const QSet<int> lightShaderEntries = {34, 77, 142, 146, 150, 152, 156, 178, 179, 180, 182, 184, 188, 192};

// Functions and variables the staged compiler does not offer (bake3d, caustic,
// determinant, ptlined, rotate, shadername, wnoise, a float trace, dPdtime,
// dtime); their blocks generate, but only a renderer whose compiler knows them
// takes the source.
const QSet<int> beyondStagedCompiler = {10, 12, 22, 57, 63, 69, 89, 111, 137, 138};

qint32 rootKindFor(int index, const TShaderOutput* result)
{
    if (lightShaderEntries.contains(index))
        return RootKind::Light;
    switch (result->type) {
    case RslType::Point:
    case RslType::Vector:
    case RslType::Normal:
        return RootKind::Displacement;
    default:
        return RootKind::Surface;
    }
}

TShaderInput* fittingRootInput(TRootBlock* root, qint32 type)
{
    const qint32 wanted = type == RslType::Vector ? RslType::Normal : type;
    for (TShaderInput* input : root->inputs)
        if (input->type == wanted)
            return input;
    return root->inputs.first();
}

// The parameter type that feeds an input of `type`.
qint32 feedingType(qint32 type)
{
    return type == RslType::Variant || type == RslType::Variable ? RslType::Float : type;
}

QString feedingDefault(qint32 type)
{
    const bool named = type == RslType::String || type == RslType::Texture || type == RslType::Environment;
    return named ? QStringLiteral("\"\"") : defaultValueOfType(type);
}

TEST(BuiltInBlockGeneration, everyBlockGeneratesAndCompilesInANetwork)
{
    const QString delightGuard = QStringLiteral("#ifndef DELIGHT\n#define DELIGHT\n#endif\n");
    int compiled = 0;
    for (int index = 2; index <= 200; ++index) {
        TShaderBlock* made = createBuiltInBlock(index, 0, 0);
        if (!made)
            continue;
        GenerationNetwork network;
        TShaderBlock* block = network.add(made);
        if (block->outputs.isEmpty())
            continue; // a procedure without outputs cannot be reached from a root
        OxQuestions::reset();
        for (int i = 0; i < block->inputs.size(); ++i) {
            TShaderInput* input = block->inputs[i];
            if (!input->hasFlag(PortFlag::Required))
                continue;
            const qint32 type = feedingType(input->type);
            GenerationNetwork::connect(network.parameter(QStringLiteral("p%1").arg(i), type, feedingDefault(type)), input);
        }
        TShaderOutput* result = block->outputs.first();
        TRootBlock* root = network.root(rootKindFor(index, result));
        if (result->type == RslType::String) {
            // A string is looked up as a texture name, whose colour reaches the root.
            TShaderBlock* texture = network.add(createBuiltInBlock(86, 0, 0));
            GenerationNetwork::connect(result, texture->inputs.first());
            GenerationNetwork::connect(texture->outputs.first(), root->inputs.first());
        } else {
            GenerationNetwork::connect(result, fittingRootInput(root, result->type));
        }
        QString source;
        try {
            source = network.generate(root);
        } catch (const ShaderGenerationError& error) {
            ADD_FAILURE() << index << " " << block->name.toStdString() << ": " << error.message().toStdString();
            continue;
        }
        EXPECT_TRUE(OxQuestions::askedQuestions().isEmpty())
            << index << ": " << OxQuestions::askedQuestions().join('\n').toStdString();
        if (beyondStagedCompiler.contains(index))
            continue;
        const oxtest::ShaderCompileResult compiledSource =
            oxtest::compileShaderSource(delightGuard + source, QStringLiteral("catalog%1").arg(index));
        EXPECT_TRUE(compiledSource.ok) << index << " " << block->name.toStdString() << ":\n"
                                       << compiledSource.messages.toStdString() << source.toStdString();
        compiled += compiledSource.ok ? 1 : 0;
    }
    EXPECT_GT(compiled, 150);
}

} // namespace
